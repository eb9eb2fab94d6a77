/*
 * Builds the wording that the help, the usage errors and the commands' messages are put together
 * from. The strings are constructed before main in the order they stand here, so one that is
 * joined from another, such as notAnAssignment from assignmentOperand, has to come after it. The
 * order between source files is not fixed, so initialisers at namespace scope elsewhere must not
 * read them: Commands.cpp keeps only pointers to the source notes and copies the help texts on the
 * first call of commandTable. Numbered places such as %1 are filled by whoever prints the text.
 */
#include "app/CommandTexts.h"

namespace zarn::cli::texts {

// Ends in a colon and a blank, so the message follows directly; the callers add the line break
// themselves.
const QString programPrefix = QStringLiteral("zarn-config: ");

// A const at namespace scope is private to its file unless declared extern before, so each text
// here needs its declaration in the header to be linked from elsewhere.
const QString nameOperand = QString::fromUtf8("ИМЯ");
// Gives ИМЯ=ЗНАЧЕНИЕ. notAnAssignment below ends with it too, so the help and the error name the
// same form.
const QString assignmentOperand = nameOperand + QString::fromUtf8("=ЗНАЧЕНИЕ");
const QString fileOperand = QString::fromUtf8("ФАЙЛ");
const QString fileOperandGenitive = QString::fromUtf8("ФАЙЛА");

// The raw literal lets quotes and backslashes stand unescaped, but a closing parenthesis directly
// followed by a double quote would end it early. The closing line break makes the first command
// start on a line of its own. The descriptions of the options are aligned by hand.
const QString usageHead
    = QString::fromUtf8(R"(Использование: zarn-config [--game-dir ТЕКСТ] [--client-version ТЕКСТ] КОМАНДА [АРГУМЕНТ...]

Выполняет логику окна настроек без окна.

Параметры:
  --game-dir ТЕКСТ        что содержит поле папки с игрой. Без него команды, которые читают
                          файлы, берут папку, прочитанную в окне последней, иначе
                          единственную папку с игрой, которую находит поиск (find-games),
                          иначе начальный текст поля, %1,
                          и называют взятую папку в stderr; install — начальный текст поля.
                          ~ и ~/ в начале — домашняя папка (кроме Windows). Одна и та же
                          папка с последним разделителем и без него, с '/' или '\', а также
                          в кавычках и с пробелами, которые добавляет вставка пути. Обратная
                          косая черта читается как '/', где этого требует система, а C:
                          в начале означает диск префикса Wine. Относительная папка
                          отсчитывается от текущей.
  --client-version ТЕКСТ  что содержит надпись версии клиента (по умолчанию "%2")
  --help                  показать этот текст
  --version               показать версию программы

Команды:
)");
// The command helps carry no line break at either end. The four state words must stay the same as
// those stateWord returns in Commands.cpp. An "unreadable" setting is printed with an empty value
// there, and its name goes to standard error as well.
const QString showHelp = QString::fromUtf8(R"(нажать «Считать данные», как в окне, и вывести по строке на каждую
настройку и на скин (все или названные) в порядке таблицы настроек, скин
последним; поля разделены одним TAB:
  ИМЯ  СОСТОЯНИЕ  ЗНАЧЕНИЕ
СОСТОЯНИЕ: "editable"; "off", когда главный выключатель настройки выключен
и окно показывает её поля недоступными; "unreadable", когда значение
в строке нельзя прочитать точно (окно оставляет поле пустым, поток
ошибок называет настройку); "missing", когда в файле нет этой
настройки или её нельзя изменить. ЗНАЧЕНИЕ: значение из файла в виде
краткого JSON (true, [2,350], "large"); пусто, если в строке его нет.
Если файл не прочитан, выводится одно сообщение о причине и ничего больше.)");
// The rule for bare words is parseValue's: the text is put in brackets and parsed as JSON, and
// counts as a value only if exactly one element results. [2,350] becomes [[2,350]] and is one
// array; large does not parse and stays text; 2,4 gives two elements and so stays text too.
const QString setHelp = QString::fromUtf8(R"(нажать «Считать данные», применить значения по порядку, как import
применяет профиль (через поля настройки и их обработчики), и нажать
«Сохранить изменения». ИМЯ: имя настройки или "skin"; ЗНАЧЕНИЕ пишется как
в профиле: battleChat=false, arcadeDistance=[2,350], zoomXSteps=[2,4,6],
sixthSenseDuration=2.5; слово без кавычек считается текстом:
playersPanelState=large, skin=Halcyon. Имя, которого нет среди настроек,
или значение, которое поля не принимают, останавливает команду с кодом 2
и называет настройку; тогда ничего не записывается.)");
// The fourth field is printed for skinLoader alone. Unlike show, this command starts with
// Start::read, so the fields are listed even after a read that leaves nothing editable.
const QString controlsShowHelp
    = QString::fromUtf8(R"(нажать «Считать данные» и вывести каждое поле настроек на вкладках, по
строке на поле, поля разделены одним TAB:
  ИМЯ  enabled|disabled  ЗНАЧЕНИЕ
ЗНАЧЕНИЕ: у флажка "checked" или "unchecked"; у поля ввода его текст; у
списка текст выбранного пункта (пусто, если не выбран); у подписи ничего.
У skinLoader четвёртое поле: его пункты через "|".)");
// The last paragraph speaks for set as well, whose own help leaves this out. The exit code 1 after
// a saved change comes from changeAndSave, which counts an incomplete read as a failure; a refused
// value stops earlier with its own status.
const QString controlsSetHelp
    = QString::fromUtf8(R"(нажать «Считать данные», изменить названные поля по порядку, как это
сделал бы игрок, и нажать «Сохранить изменения»:
  флажок: true или false ставит или снимает его;
  поле ввода: текст набирается (каждый символ должен пройти фильтр цифр),
        затем поле покидается;
  список: ЗНАЧЕНИЕ — текст пункта, он выбирается, как его выбирает игрок.
Неизвестное имя, поле, недоступное в этот момент, или значение, которое
поле не принимает, останавливает команду с кодом 2 и называет поле; тогда
ничего не записывается.
Для set и controls set: если файл не прочитан, ничего не записывается;
если чтение показало сообщение, но настройки можно менять (нет
skinLoader.json), команда продолжает, как окно, и код завершения 1.)");
const QString installHelp
    = QString::fromUtf8(R"(нажать «Установить Zarn»: распаковать в папку с игрой архив модификации,
который несёт программа. Если установка заменяет mod_zarn.json или
skinLoader.json (прежние остаются как mod_zarn.json.bak и
skinLoader.json.bak) со значениями, отличными от новых, окно спрашивает,
перенести ли их, скин тоже: --keep-settings отвечает «да» (значения
переносятся в новые файлы как профиль и сохраняются, итоговое сообщение
говорит, сколько перенесено и что не удалось); без него ответ «нет».
В папку без res_mods (не похожую на папку с игрой) окно ставит, только
если на вопрос ответить «Да»: --yes отвечает «Да», без него ответ «Нет».
Установка делается целиком или никак: сначала проверяется место на
диске, каждый файл записывается рядом со своим и сверяется с архивом,
затем все заменяются разом; при сбое папка с игрой остаётся такой, какой
была.)");
const QString exportHelp = QString::fromUtf8(R"(нажать «Считать данные» и записать профиль настроек прочитанного файла:
JSON в UTF-8 со значением каждой настройки, которая есть в файле, по её
имени ("battleChat": true, "arcadeDistance": [2, 100], "skin": "Halcyon",
...), и с "format": "zarn-settings-profile" и "formatVersion": 1 в начале.
Без ФАЙЛА профиль выводится на стандартный вывод. Настройка, в строке
которой нет значения, годного для профиля, пропускается и называется на
стандартном выводе ошибок; так же скин, если нет skinLoader.json или он
не называет ни одного скина из списка.)");
// The line with the arrow is the format applyValues prints, and scripts may read it. defaults and
// restore-settings run through the same function and their helps refer to this one, so a change
// here must hold for all three.
const QString importHelp = QString::fromUtf8(R"(нажать «Считать данные», применить профиль из ФАЙЛА, как это сделал бы
игрок (каждое значение через его поля и их обработчики), и нажать
«Сохранить изменения», если что-то изменилось. На стандартный вывод идёт
по строке на изменённую настройку:
  ИМЯ: СТАРОЕ → НОВОЕ
(значения в JSON; null, если в строке значения не было), на стандартный
вывод ошибок — по строке на каждую пропущенную настройку: её нет в файле,
поля не принимают её значение или такой настройки нет. --dry-run выводит
то же и ничего не записывает. ФАЙЛ, который не является профилем
настроек, останавливает команду с кодом 2 до чтения и записи, а ФАЙЛ,
который не удаётся прочитать (его нет, нет прав), — с кодом 1.)");
// Ends at the colon without a line break, because flowedInto adds the source names after it, each
// preceded by a blank.
const QString findGamesHelpBefore
    = QString::fromUtf8(R"(искать папки с игрой там, где их хранят установщики и лаунчеры, и
вывести по строке на папку, поля разделены одним TAB:
  ПАПКА  ИСТОЧНИК  СОСТОЯНИЕ
ПАПКА в том виде, в каком её показывает поле окна и принимает --game-dir
(папка на диске C: префикса Wine из WINEPREFIX или ~/.wine — как C:\...\);
ИСТОЧНИК — где она найдена впервые:)");
// findGamesHelp splits the notes at their blanks so that they can wrap like other words, and puts
// the comma after the last one: "(данный", then "--game-dir),".
const QString commandLineSourceNote = QString::fromUtf8("(данный --game-dir)");
const QString windowsSourceNote = QString::fromUtf8("(в Windows)");
const QString wineSourcesNote = QString::fromUtf8("(префиксы Wine в других системах)");
const QString mountedDisksNote = QString::fromUtf8("(диски, подключённые в других системах)");
// After the flowed list of sources, whose last line may be full: it starts a line of its own.
const QString findGamesHelpAfter = QString::fromUtf8(R"(;
СОСТОЯНИЕ "mod", если для версии клиента есть mod_zarn.json,
иначе "game". Каждая папка один раз, как бы ни был записан путь.
Источник, просмотренный не до конца, называется в stderr. Ничего не
записывается; код завершения 1, если не найдено ни одной папки.)");
// Without the mod pack's archive values the command stops with a failure before changing anything.
const QString defaultsHelp = QString::fromUtf8(R"(как import, но со значениями архива модификации, который несёт
программа: каждая настройка как в mod_zarn.json новой установки, и её скин.)");
const QString restoreSettingsHelp
    = QString::fromUtf8(R"(как import, но со значениями mod_zarn.json.bak и skinLoader.json.bak,
резервных копий, которые установка оставляет рядом с файлами (копии только
читаются). Если нет ни одной копии, ничего не записывается и код
завершения 1.)");
// The line break right after the opening parenthesis is part of the text and sets the tail apart
// from the commands. The last lines hold for import and export, which report skipped settings
// without changing the status; set treats a skipped value as a usage error and saves nothing.
const QString usageTail = QString::fromUtf8(R"(
Каждое сообщение, которое показало бы окно, выводится отдельной строкой (то же сообщение два
раза подряд — один раз): сообщения об успехе (сохранено, установлено, настройки перенесены) на
стандартный вывод, все остальные (и тексты ошибок) на стандартный вывод ошибок. Сохранение
никогда не записывает поверх mod_zarn.json или skinLoader.json, которые другая программа
изменила между чтением и сохранением: вопрос окна выводится на стандартный вывод ошибок, ничего
не записывается, код завершения 1. Имена, состояния, значения и JSON в выводе команд остаются
латиницей, чтобы их могли читать другие программы.

Код завершения:
  0  успех;
  1  чтение, сохранение или установка показали сообщение о неудаче или ошибку;
  2  ошибка в командной строке (неизвестный параметр или команда, недостающий или лишний
     аргумент), отклонённое присваивание или значение, или ФАЙЛ, который не является профилем
     настроек.
Настройки, пропущенные при import, оставляют код 0: остальные применяются и сохраняются;
пропущенные при export тоже: остальные записываются в профиль.
)");

// ZARN_VERSION has to be a quoted literal, since it is joined with its neighbours at compile time.
// The line break is already included.
const QString configVersion = QStringLiteral("zarn-config " ZARN_VERSION "\n");
const QString settingsVersion = QStringLiteral("zarn-settings " ZARN_VERSION "\n");
const QString settingsUsage = QString::fromUtf8(R"(Использование: zarn-settings [--help | --version]

Открывает окно настроек модпака zarn. Окно начинает с папки с игрой, которую
оно последний раз успешно прочитало, а если такой нет, ищет игру само.

Параметры:
  --help     показать этот текст и выйти, не открывая окна
  --version  показать версию программы и выйти

Те же настройки без окна, из сценариев, меняет zarn-config (см. zarn-config --help).
)");

// Starts with a semicolon because it is only ever joined to the end of another text.
const QString seeHelp = QString::fromUtf8("; см. zarn-config --help");
const QString optionNeedsValue = QString::fromUtf8("параметру %1 нужно значение");
const QString unknownOption = QString::fromUtf8("неизвестный параметр «%1»") + seeHelp;
const QString noCommand = QString::fromUtf8("не указана команда") + seeHelp;
// For the word controls alone this reads "после controls нужно show или set", the second words
// joined by alternativesSeparator.
const QString secondWordNeeded = QString::fromUtf8("после %1 нужно %2") + seeHelp;
const QString alternativesSeparator = QString::fromUtf8(" или ");
const QString unknownCommand = QString::fromUtf8("неизвестная команда «%1»") + seeHelp;

const QString takesNoArguments = QString::fromUtf8("команда %1 не принимает аргументов");
// With optionsSeparator between the options, install given an extra word x reads "команда install
// принимает только --keep-settings и --yes, а не «x»".
const QString takesOnlyOptions = QString::fromUtf8("команда %1 принимает только %2, а не «%3»");
const QString takesAtMostOne = QString::fromUtf8("команда %1 принимает не больше одного %2");
const QString takesOneAndOptions = QString::fromUtf8("команда %1 принимает один %2 и %3, а не «%4»");
const QString needsOne = QString::fromUtf8("команде %1 нужен %2");
// The neuter "одно" agrees with ИМЯ=ЗНАЧЕНИЕ, the operand of both commands that take one or more.
// A command needing one or more files would need another wording.
const QString needsAtLeastOne = QString::fromUtf8("команде %1 нужно хотя бы одно %2");
const QString optionsSeparator = QString::fromUtf8(" и ");
const QString notAnAssignment = QString::fromUtf8("«%1» не имеет вида ") + assignmentOperand;

// Stands alone on a last line when several refusals were listed before it, as after values out of
// range; nothingWritten is for a single message.
const QString nothingWrittenWords = QString::fromUtf8("ничего не записано");
const QString nothingWritten = QStringLiteral("; ") + nothingWrittenWords;

// Turns "Нет файла." into "Нет файла; ничего не записано". The message is taken by value, so the
// caller's text stays as it was.
QString nothingWrittenAfter(QString message)
{
    // Just one full stop is dropped, and an empty message passes through unchanged.
    if (message.endsWith(QLatin1Char('.')))
        message.chop(1);
    return message + nothingWritten;
}

// The refusals carry no full stop, since sayNothingWritten continues each with a semicolon.
const QString noSuchField = QString::fromUtf8("%1: нет поля настройки с таким именем");
const QString fieldDisabled = QString::fromUtf8("%1: поле сейчас недоступно");
const QString checkBoxValue = QString::fromUtf8("%1: флажок принимает true или false, а не «%2»");
const QString noSuchItem = QString::fromUtf8("%1: в списке нет пункта «%2» (пункты: %3)");
const QString characterRefused = QString::fromUtf8("%1: символ «%2» в это поле не вводится");
// The range is checked after all assignments are made, so this can name a field whose value was
// accepted when it was typed.
const QString valueOutOfRange = QString::fromUtf8("%1: значение вне допустимого, поле принимает %2");
const QString fieldTakesNoValue = QString::fromUtf8("%1: поле не принимает значений");

// Has to read well both after a field's name and a colon, as controls set prints it, and alone, as
// set does.
const QString changeFailed = QString::fromUtf8("изменение вызвало ошибку");
const QString profileFailed = QString::fromUtf8("профиль вызвал ошибку");
const QString settingUnread = QString::fromUtf8(
    "значение в файле прочитать точно нельзя, поле оставлено пустым, строка останется без изменений");
// import prints it before the name and the reason, export after them, so it must fit both places.
const QString skipped = QString::fromUtf8("пропущено");
const QString noBackups
    = QString::fromUtf8("рядом с файлами нет резервных копий mod_zarn.json.bak и skinLoader.json.bak");
const QString noGameFolderFound = QString::fromUtf8("папка с игрой не найдена");
const QString folderRemembered = QString::fromUtf8("папка с игрой: %1 (последняя прочитанная в окне)");
const QString folderFound = QString::fromUtf8("папка с игрой: %1 (найдена поиском: %2)");
const QString folderDefault = QString::fromUtf8("папка с игрой: %1 (по умолчанию: поиск не нашёл игру)");
// The number follows a colon so that the noun need not agree with it in Russian.
const QString folderDefaultAmongSeveral = QString::fromUtf8(
    "папка с игрой: %1 (по умолчанию: поиск нашёл папок: %2, нужную назовите в --game-dir, см. find-games)");
const QString tryFindGames = QString::fromUtf8("папки с игрой на этом компьютере перечисляет zarn-config find-games");

} // namespace zarn::cli::texts
