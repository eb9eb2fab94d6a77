/*
 * Holds the Russian wording that the settings layer shows, as constants built once at program
 * start, with a few functions that pick or assemble a text when the wording depends on data. Many
 * constants are templates: %1, %2 and %3 stay in them until the code that shows the text fills
 * them with arg. Some texts are pieces meant to be joined, so their lower-case start, trailing
 * space or missing full stop is part of how they fit together. Constants built from other
 * constants rely on those standing earlier here, since initialisation runs from top to bottom.
 */
#include "settings/Messages.h"

namespace zarn::texts {

// The include above matters for linkage: a const object at namespace scope is private to its
// source file unless an extern declaration was seen first. A new text therefore needs its extern
// line in the header too, or other files fail to link. These objects are initialised dynamically,
// so a static initialiser in another source file must not count on them being filled yet.
const QString windowCaption = QString::fromUtf8("Настройка ZARN");
QString windowCaptionOf(const QString &folder)
{
    // The folder is joined on, not passed through arg, so a folder name that contains a percent
    // sign and a digit appears unchanged.
    return windowCaption + QString::fromUtf8(" — ") + folder;
}
// This wording, tabChangeHelp and resetHelp look alike but differ in line breaks and punctuation:
// three lines here, two after a tab change, one after a reset. Merging them would change the
// layout of the help box.
const QString initialHelp = QString::fromUtf8(
    "Справка по компонентам.\nДублируется наведением курсора на компонент и \nудержанием над ним на 1 сек ");
const QString tabChangeHelp = QString::fromUtf8(
    "Справка по компонентам\nДублируется наведением курсора на компонент и удержанием над ним 1 сек.");
const QString loadedHelp = QString::fromUtf8("Справка по компонентам");
const QString menuHelp
    = QString::fromUtf8("Правый щелчок по нижней полосе открывает меню: профили настроек, значения по умолчанию, "
                        "резервные копии, поиск папки с игрой. Сохранить изменения: Ctrl+S.");
const QString resetHelp = QString::fromUtf8(
    "Справка по компонентам. Дублируется наведением курсора на компонент и удержанием над ним на 1 сек ");
const QString modNotFound = QString::fromUtf8("Модификация не найдена. Проверьте правильность пути.");
const QString modFileLooked = QString::fromUtf8("Нет файла «%1».");
const QString modFolderMissing = QString::fromUtf8("Папки «%1» нет.");
const QString modFolderIsResMods
    = QString::fromUtf8("Это папка res_mods внутри папки с игрой; укажите саму папку с игрой: «%1».");
// The numbers follow the order of the arguments: the versions found come first, the needed one
// second. Swapping them would still read as a correct sentence but tell the user the opposite.
const QString modForOtherVersions
    = QString::fromUtf8("В папке res_mods есть модификация для версии %1, а этой программе нужна версия %2.");
const QString onlyOtherVersions
    = QString::fromUtf8("В папке res_mods есть только папки версий %1, а модификации нужна версия %2.");
const QString modFolderWithoutResMods
    = QString::fromUtf8("В этой папке нет папки res_mods: похоже, это не папка с игрой.");
const QString modInstallSuggested
    = QString::fromUtf8("Это папка с игрой: чтобы поставить в неё модификацию, нажмите «%1».");

// Gives one to three lines: the fixed sentence, then the file if one is named, then the advice if
// there is any. With an empty file and the advice "A" the result is modNotFound, a line break and
// "A". The advice is appended as it is, so its own placeholders must be filled before the call.
QString modNotFoundMessage(const QString &file, const QString &advice)
{
    // A folder text that names no folder of its own has no file to name.
    const QString message = file.isEmpty() ? modNotFound : modNotFound + QLatin1Char('\n') + modFileLooked.arg(file);
    return advice.isEmpty() ? message : message + QLatin1Char('\n') + advice;
}

const QString extendedModRefused = QString::fromUtf8("Расширенный мод в данный момент не поддерживается.");
const QString dataSaved = QString::fromUtf8("Данные перезаписаны.");
const QString documentFolderNote = QString::fromUtf8("Папка, из которой считаны эти данные: «%1».");
const QString skinLoaderMissing = QString::fromUtf8(
    "Не найден файл «%1».\nБез него скин выбрать нельзя; остальные настройки можно изменить и сохранить.");
const QString configGoneAtSave = QString::fromUtf8("Файла «%1» больше нет. Ничего не записано.");
// Both placeholders take file names. With chained arg calls, a first name that itself contains
// "%2" would be altered by the second call; passing both names to a single arg call avoids that.
const QString skinLoaderGoneAtSave
    = QString::fromUtf8("Файл «%1» записан.\nФайла «%2» больше нет, поэтому выбранный скин не записан.");
const QString writeLockBusy = QString::fromUtf8(
    "Другая программа сейчас сохраняет файлы модификации в папке «%1». Ничего не записано, попробуйте ещё раз.");
const QString backupNotMade = QString::fromUtf8("Резервная копия не сделана, поэтому файл «%1» не сохранён.");
const QString onlyConfigSaved = QString::fromUtf8("Файл «%1» сохранён, а «%2» — нет.");
const QString ownerNotKept
    = QString::fromUtf8("Владелец файла «%1» сменился: у программы нет прав сохранить прежнего владельца.");
const QString settingsNotWritten = QString::fromUtf8("Не записано (в поле нет числа, осталось прежнее значение):");
const QString configFileEmpty = QString::fromUtf8("Файл настроек пуст: «%1». Настройки не считаны.");
const QString configWithoutSettings
    = QString::fromUtf8("В файле «%1» нет ни одной настройки модификации. Настройки не считаны.");
// The line number, %3, stands before the file, %2, in the sentence. Placeholders are matched by
// number and not by position, so the arguments still go in as caption, file, line.
const QString valueUnreadable
    = QString::fromUtf8("Не удалось прочитать настройку «%1»: значение в строке %3 файла «%2» "
                        "записано в виде, которого программа не понимает. Настройки не считаны.");
const QString valuesLeftUnread = QString::fromUtf8(
    "В файле «%1» есть значения, которые программа не может прочитать точно; их поля оставлены пустыми:");
const QString valueLineNotNumber = QString::fromUtf8("строка %1: «%2» — не число, строка останется без изменений");
const QString valueLineNotWhole = QString::fromUtf8("строка %1: «%2» — не целое число, строка останется без изменений");
const QString valueLineNotTenths
    = QString::fromUtf8("строка %1: «%2» — не число секунд вида 2.5, строка останется без изменений");

// Returns a reference to one of the constants above, valid as long as they live, with its
// placeholders still unfilled. The caller supplies the line number and the file's text.
const QString &valueLineUnread(UnreadReason reason)
{
    // There is no default branch, so compilers that check switches over enums can warn when a new
    // UnreadReason has no text here.
    switch (reason) {
    case UnreadReason::notNumber:
        return valueLineNotNumber;
    case UnreadReason::notWhole:
        return valueLineNotWhole;
    case UnreadReason::notTenths:
        return valueLineNotTenths;
    }
    // Reaching this point is undefined behaviour, not a fallback text. A new UnreadReason needs
    // its case in the same change, and a number cast to the enum must be one of its enumerators.
    Q_UNREACHABLE();
}
const QString folderNotFound = QString::fromUtf8("Папка не найдена");
const QString folderDialogTitle = QString::fromUtf8("Ищем папку \"Мир танков\"");
const QString installDone = QString::fromUtf8("Модификация установлена.");
const QString installCopyFailed = QString::fromUtf8("Ошибка при копировании папки.");
const QString installCleanupFailed = QString::fromUtf8("Ошибка: папка не удалена.");
// folderNotFound must stay defined above this line; otherwise it would still be empty when copied
// here. The joined text keeps one placeholder, for the folder.
const QString installFolderMissing = folderNotFound + QString::fromUtf8(": «%1». Модификация не установлена.");
const QString installFolderEmpty = QString::fromUtf8("Папка с игрой не указана. Модификация не установлена.");
// Each placeholder takes a finished size, so kilobytes or megabytes is filled with its number
// first. 2048 in the kilobytes text gives "2048 КБ", which then goes in as %1 or %2 here.
const QString installNoRoom
    = QString::fromUtf8("Модификация не установлена: на диске нет места (нужно %1, свободно %2).");
const QString kilobytes = QString::fromUtf8("%1 КБ");
const QString megabytes = QString::fromUtf8("%1 МБ");
const QString modFilesBusy = QString::fromUtf8("Файлы модификации в папке «%1» сейчас записывает другая программа.");
// The %1 of modFilesBusy carries over, so this text needs the folder too. The leading space
// separates the two sentences.
const QString installBusy = modFilesBusy + QString::fromUtf8(" Модификация не установлена.");
const QString installWithoutGameQuestion = QString::fromUtf8(
    "В папке «%1» нет папки res_mods: похоже, это не папка с игрой.\nВсё равно установить модификацию в неё?");
// gamesFoundChoose quotes this menu item word for word, as a literal of its own. Renaming the item
// means changing both texts, or the help will point to an entry the user cannot find.
const QString gameSearchItem = QString::fromUtf8("Найти папку с игрой…");
const QString gameSearchBusy = QString::fromUtf8("Ищем папку с игрой…");
const QString gameSearchFoundNothing
    = QString::fromUtf8("Папка с игрой не найдена. Укажите её в поле «Выберите папку с игрой:» или кнопкой с папкой.");
const QString gameSearchChoiceTitle = QString::fromUtf8("Найденные папки с игрой");
const QString gameFolderColumn = QString::fromUtf8("Папка");
const QString gameFoundInColumn = QString::fromUtf8("Где найдена");
const QString gameModColumn = QString::fromUtf8("Модификация");
const QString gameChooseButton = QString::fromUtf8("Выбрать");
const QString gameWithMod = QString::fromUtf8("установлена");
const QString gameWithoutMod = QString::fromUtf8("не установлена");
const QString gameFoundWithMod
    = QString::fromUtf8("Найдена папка с игрой и модификацией:\n%1\nНажмите «Считать данные».");
// The button's words are written into the sentence, whereas modInstallSuggested receives the
// caption as %1. A change to the button's caption does not reach this text by itself.
const QString gameFoundWithoutMod
    = QString::fromUtf8("Найдена папка с игрой:\n%1\nМодификация в ней не установлена: нажмите «Установить Zarn».");
const QString gamesFoundChoose = QString::fromUtf8("Найдено папок с игрой: %1. Выберите нужную: правый щелчок по "
                                                   "нижней панели, «Найти папку с игрой…».");
const QString gameSearchIncomplete
    = QString::fromUtf8("Поиск неполный, не до конца просмотрено: %1. Папка с игрой может быть и там.");
const QString gameSourceCutOff
    = QString::fromUtf8("источник «%1» просмотрен не до конца, папка с игрой может быть и там");
const QString noSuchSetting = QString::fromUtf8("нет настройки с таким именем");
const QString signature = QString::fromUtf8("Настройка ZARN — редактор настроек модпака zarn");
const QString saveProfileItem = QString::fromUtf8("Сохранить профиль настроек…");
const QString loadProfileItem = QString::fromUtf8("Загрузить профиль настроек…");
const QString carryOverQuestion = QString::fromUtf8("Перенести ваши прежние настройки в новую версию модификации?");
const QString yes = QString::fromUtf8("Да");
const QString no = QString::fromUtf8("Нет");
const QString settingsCarried = QString::fromUtf8("Перенесено настроек: %1.");
const QString settingsNotCarried = QString::fromUtf8("Не удалось перенести:");
const QString carryOverFailed = QString::fromUtf8("Прежние настройки не перенесены, они остались в %1.");
const QString modPackMissing = QString::fromUtf8("В программе нет архива модификации.");
const QString notSavedYet
    = QString::fromUtf8("Изменения пока только в окне: в файлы они попадут после «Сохранить изменения».");
const QString profileSaved = QString::fromUtf8("Профиль настроек сохранён: «%1».");
const QString profileLeftOut = QString::fromUtf8("Не вошли в профиль:");
const QString needsReadHint = QString::fromUtf8("Сначала нажмите «Считать данные».");
const QString noBackupHint = QString::fromUtf8("Резервных копий mod_zarn.json.bak и skinLoader.json.bak нет.");
const QString cancel = QString::fromUtf8("Отмена");
const QString configChangedOnDisk = QString::fromUtf8(
    "Файл mod_zarn.json изменён другой программой после чтения. Записать поверх него ваши изменения?");
const QString skinLoaderChangedOnDisk = QString::fromUtf8(
    "Файл skinLoader.json изменён другой программой после чтения. Записать поверх него ваши изменения?");
const QString saveChangesQuestion = QString::fromUtf8("Сохранить изменения в mod_zarn.json?");
const QString saveSkinChangesQuestion = QString::fromUtf8("Сохранить изменения в skinLoader.json?");
const QString saveBothChangesQuestion = QString::fromUtf8("Сохранить изменения в mod_zarn.json и skinLoader.json?");
const QString moreChanges = QString::fromUtf8("и ещё %1");
const QString switchedOn = QString::fromUtf8("вкл.");
const QString switchedOff = QString::fromUtf8("выкл.");
const QString packDefaultsItem = QString::fromUtf8("Вернуть значения модификации по умолчанию…");
const QString backupSettingsItem = QString::fromUtf8("Перенести настройки из резервной копии…");
const QString packDefaultsQuestion = QString::fromUtf8("Вернуть значения модификации по умолчанию?");
const QString revertToFileItem = QString::fromUtf8("Вернуть значение из файла");
const QString revertToDefaultItem = QString::fromUtf8("Вернуть значение по умолчанию");
const QString undoItem = QString::fromUtf8("Отменить");
const QString redoItem = QString::fromUtf8("Повторить");
const QString backupSettingsQuestion = QString::fromUtf8("Перенести настройки из резервной копии?");
const QString backupChoiceTitle = QString::fromUtf8("Из какой резервной копии перенести настройки?");
const QString backupDateColumn = QString::fromUtf8("Дата");
const QString backupKindColumn = QString::fromUtf8("Какая копия");
const QString backupFilesColumn = QString::fromUtf8("Файлы");
const QString backupBeforeInstall = QString::fromUtf8("до установки модификации");
const QString backupBeforeFirstSave = QString::fromUtf8("как было до первого сохранения");
const QString backupBeforeSave = QString::fromUtf8("до сохранения");
const QString backupBothFiles = QString::fromUtf8("mod_zarn.json и skinLoader.json");
const QString backupSameAsFile = QString::fromUtf8("Резервная копия совпадает с файлом.");
// The reason is a finished phrase, so its own placeholders are filled before it goes in here. With
// 12 in profileNotJson the result is: Файл не является профилем настроек: это не JSON (ошибка в
// байте 12). The reasons start in lower case and carry no full stop because this sentence supplies
// both.
const QString notAProfile = QString::fromUtf8("Файл не является профилем настроек: %1.");
const QString profileTooLarge = QString::fromUtf8("он больше %1 байт");
const QString profileNotJson = QString::fromUtf8("это не JSON (ошибка в байте %1)");
const QString profileNotAnObject = QString::fromUtf8("его JSON не является объектом");
// The expected value stands in quotes here because it is text; profileFieldNotNumber leaves them
// out, so the user can tell the text "1" from the number 1.
const QString profileFieldNotText = QString::fromUtf8("«%1» не равно «%2»");
const QString profileFieldNotNumber = QString::fromUtf8("«%1» не равно %2");
const QString profileFieldNotAnObject = QString::fromUtf8("«%1» не является объектом");
const QString newerProfile
    = QString::fromUtf8("Профиль настроек создан более новой программой (версия формата %1), эта читает версию %2.");
// The trailing space is needed, as the range's words are appended directly: with the limits 1 and
// 400 the result reads "принимает целое число от 1 до 400".
const QString takes = QString::fromUtf8("принимает ");
const QString takesTrueOrFalse = QString::fromUtf8("принимает только true или false");
const QString takesOneOfWords = QString::fromUtf8("принимает одно из слов %1");
const QString takesWholeBetween = QString::fromUtf8("принимает целое число от %1 до %2");
const QString takesTenths = QString::fromUtf8("принимает секунды с одним знаком после точки, от 0 до 9.9");
// PairValue::inputFor appends the range's words right after the dash, so the space at the end must
// stay. The range describes each of the two numbers, not the pair as a whole.
const QString takesPair = QString::fromUtf8("принимает два числа в скобках, каждое — ");
const QString outOfRangeHelp = QString::fromUtf8("%1: значение вне допустимого, нужно %2.");
const QString outOfRangeQuestion = QString::fromUtf8("Эти значения вне допустимых пределов:\n%1\nВсё равно сохранить?");
const QString notChangeable = QString::fromUtf8("не изменяется");
const QString noSuchSkinFolder = QString::fromUtf8("такой папки скина в этой установке нет");
const QString takesSkinFolder = QString::fromUtf8("принимает имя папки скина");
const QString skinNameUnwritable = QString::fromUtf8("имя папки скина нельзя записать в skinLoader.json: %1");
const QString skinNameHasDoubleQuote = QString::fromUtf8("в нём есть двойная кавычка");
const QString skinNameHasBackslash = QString::fromUtf8("в нём есть обратная косая черта");
const QString skinNameHasLineBreak = QString::fromUtf8("в нём есть перевод строки");
const QString skinNameHasControlCharacter = QString::fromUtf8("в нём есть управляющий символ");
// The backslash and the double quote are absent from this list because they have faults and texts
// of their own.
const QString skinNameHasWindowsForbidden
    = QString::fromUtf8("в нём есть знак, недопустимый в именах папок Windows (< > : | ? * /)");
const QString skinNameHasUnprintable = QString::fromUtf8("в нём есть непечатаемый символ");
const QString settingNotHeld = QString::fromUtf8("в файле нет этой настройки");
const QString noSkinLoaderFile = QString::fromUtf8("в этой установке нет файла skinLoader.json");
const QString noSkinSelected = QString::fromUtf8("skinLoader.json не называет ни одного скина из списка");
const QString valueNotForProfile = QString::fromUtf8("значение из файла не годится для профиля");
const QString noSkinLinesToReplace = QString::fromUtf8("в skinLoader.json нет строк скина, которые можно заменить");
const QString lineRefusedValue = QString::fromUtf8("строка настройки не приняла значение");
const QString outOfMemory = QString::fromUtf8("Недостаточно памяти.");

// Produces a phrase without a capital or a full stop, so that it fits after takes or takesPair and
// inside outOfRangeHelp. A rule that has nothing more exact to say leaves the switch and gets the
// plain words at the end. chosenSteps matters only for oneOfSteps; the other rules ignore it.
QString rangeWords(const ValueRange &range, const QStringList &chosenSteps)
{
    // The limits are doubles, and this format drops needless decimals: 400.0 becomes "400" and 2.5
    // stays "2.5". Ten significant digits are kept, so a whole number of more than ten digits
    // turns to exponent form, as 10000000000 becomes "1e+10".
    const auto number = [](double value) { return QString::number(value, 'g', 10); };
    switch (range.rule) {
    case ValueRange::Rule::any:
        break;
    case ValueRange::Rule::bounds:
        // Both limits are tested together first. If a single-limit test came before this one, a
        // range from 1 to 400 would be described as "не меньше 1" and lose its upper end.
        if (range.hasLeast() && range.hasMost())
            return QString::fromUtf8("целое число от %1 до %2").arg(number(range.least), number(range.most));
        if (range.hasLeast())
            return QString::fromUtf8("целое число не меньше %1").arg(number(range.least));
        if (range.hasMost())
            return QString::fromUtf8("целое число не больше %1").arg(number(range.most));
        // A bounds range with neither limit set ends up here and is described like the rule any.
        break;
    case ValueRange::Rule::steps:
        // Two different ranges meet in this sentence: how many numbers the brackets may hold, and
        // what each number may be. With fewest 1, mostCount 5, least 2 and most 30 it reads "от 1
        // до 5 целых чисел в скобках, каждое от 2 до 30 и больше предыдущего". Neither hasLeast
        // nor hasMost is asked, so a range with this rule must have both limits set.
        return QString::fromUtf8("от %1 до %2 целых чисел в скобках, каждое от %3 до %4 и больше предыдущего")
            .arg(QString::number(range.fewest), QString::number(range.mostCount), number(range.least),
                number(range.most));
    case ValueRange::Rule::oneOfSteps:
        // Without known steps the parentheses are left out, as they would be empty. The default
        // argument leads here as well.
        if (chosenSteps.isEmpty())
            return QString::fromUtf8("одно из выбранных значений зума");
        // The steps are shown as the caller wrote them and in its order: "2", "4" and "8" give
        // "одно из выбранных значений зума (2, 4, 8)".
        return QString::fromUtf8("одно из выбранных значений зума (%1)").arg(chosenSteps.join(QStringLiteral(", ")));
    }
    return QString::fromUtf8("целое число");
}

// The phrase returned is meant for the %1 of skinNameUnwritable and needs no filling itself. It is
// a reference to a constant above, so nothing is copied until the caller does so.
const QString &skinNameFaultText(SkinNameFault fault)
{
    switch (fault) {
    case SkinNameFault::doubleQuote:
        return skinNameHasDoubleQuote;
    case SkinNameFault::backslash:
        return skinNameHasBackslash;
    case SkinNameFault::lineBreak:
        return skinNameHasLineBreak;
    case SkinNameFault::controlCharacter:
        return skinNameHasControlCharacter;
    // The text for this fault spells out the forbidden characters, so it has to change together
    // with the check that reports the fault.
    case SkinNameFault::notInWindowsNames:
        return skinNameHasWindowsForbidden;
    case SkinNameFault::unprintable:
        return skinNameHasUnprintable;
    }
    // As in valueLineUnread, a fault without a case would make this undefined behaviour, so a new
    // SkinNameFault needs both a text and a case.
    Q_UNREACHABLE();
}

} // namespace zarn::texts
