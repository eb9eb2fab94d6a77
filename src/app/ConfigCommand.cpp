#include "app/ConfigCommand.h"

#include "app/ConsoleServices.h"
#include "assembly/SettingsSources.h"
#include "assembly/ZarnForm.h"
#include "document/Errors.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingControls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace zarn {

namespace {

// An assignment operand as the help and the messages write it.
#define ZARN_ASSIGNMENT "ИМЯ=ЗНАЧЕНИЕ"
constexpr char kAssignmentsOperand[] = ZARN_ASSIGNMENT "...";

const QString kNothingWrittenWords = QString::fromUtf8("ничего не записано");
// Ends every message after which the command stops without writing.
const QString kNothingWritten = QStringLiteral("; ") + kNothingWrittenWords;

// A message that ends a sentence of its own, followed by kNothingWritten.
QString nothingWrittenAfter(QString message)
{
    if (message.endsWith(QLatin1Char('.')))
        message.chop(1);
    return message + kNothingWritten;
}

bool isSettingsControl(const Control &c)
{
    if (!c.entry().onTabPage())
        return false;
    switch (c.kind()) {
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::Edit:
    case ControlKind::Label:
        return true;
    default:
        return false;
    }
}

QString valueOf(const Control &c)
{
    switch (c.kind()) {
    case ControlKind::CheckBox:
        return c.isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    case ControlKind::ComboBox:
        return c.selectedText();
    case ControlKind::Edit:
        return c.text();
    default:
        return {};
    }
}

void printControls(SettingsForm &form, QTextStream &out)
{
    for (const Control &c : form.controls()) {
        if (!isSettingsControl(c))
            continue;
        out << c.name() << '\t' << (c.isEnabled() ? "enabled" : "disabled") << '\t' << valueOf(c);
        if (c.id() == ControlId::skinLoader)
            out << '\t' << c.items().join(QLatin1Char('|'));
        out << '\n';
    }
    out.flush();
}

// Whether a setting can be edited after the read.
enum class SettingState {
    missing, // the file does not hold it, or the read failed
    off, // its master switch is off
    editable,
};

// As scripts read it; these words never change once released.
const char *stateWord(SettingState state)
{
    switch (state) {
    case SettingState::missing:
        return "missing";
    case SettingState::off:
        return "off";
    case SettingState::editable:
        return "editable";
    }
    Q_UNREACHABLE();
}

SettingState stateOf(SettingsForm &form, const QString &name)
{
    if (!form.hasReadDocument())
        return SettingState::missing;
    if (name == profile::kSkinName)
        return form.hasSkinLoaderDocument() ? SettingState::editable : SettingState::missing;
    const std::optional<Setting> setting = settingNamed(name);
    if (!setting || !form.isLocated(*setting))
        return SettingState::missing;
    const SettingControl *row = settingControlOf(controlsOfSetting(*setting).front());
    if (row->master && !form.control(*row->master).isChecked())
        return SettingState::off;
    return SettingState::editable;
}

void printSettings(SettingsForm &form, const QStringList &names, QTextStream &out)
{
    const profile::Profile values = profile::profileOfForm(form);
    for (const QString &name : profile::profileNames()) {
        if (!names.isEmpty() && !names.contains(name))
            continue;
        out << name << '\t' << stateWord(stateOf(form, name)) << '\t';
        if (const QJsonValue *value = values.find(name))
            out << profile::compactValue(*value);
        out << '\n';
    }
    out.flush();
}

// A value as a profile writes it; a text that is no JSON value is a word.
QJsonValue parseValue(const QString &text)
{
    QJsonParseError error {};
    const QJsonDocument parsed = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    if (error.error == QJsonParseError::NoError && parsed.array().size() == 1)
        return parsed.array().at(0);
    return QJsonValue(text);
}

// Acts on one control as a player would; returns an error text when the assignment is refused.
QString assign(SettingsForm &form, const QString &name, const QString &value)
{
    Control *c = form.find(name);
    if (!c || !isSettingsControl(*c) || c->kind() == ControlKind::Label)
        return QString::fromUtf8("%1: нет поля настройки с таким именем").arg(name);
    if (!c->isEnabled())
        return QString::fromUtf8("%1: поле сейчас недоступно").arg(name);
    switch (c->kind()) {
    case ControlKind::CheckBox: {
        if (value != QLatin1String("true") && value != QLatin1String("false"))
            return QString::fromUtf8("%1: флажок принимает true или false, а не «%2»").arg(name, value);
        if (c->isChecked() != (value == QLatin1String("true")))
            form.userPress(*c);
        return {};
    }
    case ControlKind::ComboBox: {
        const qsizetype index = c->items().indexOf(value);
        if (index < 0)
            return QString::fromUtf8("%1: в списке нет пункта «%2» (пункты: %3)")
                .arg(name, value, c->items().join(QLatin1Char('|')));
        form.userPick(*c, static_cast<int>(index));
        return {};
    }
    case ControlKind::Edit: {
        for (const QChar character : value)
            if (form.userTypeKey(*c, character) != std::optional<QChar>(character))
                return QString::fromUtf8("%1: символ «%2» в это поле не вводится").arg(name, character);
        form.userTypeInto(*c, value);
        return {};
    }
    default:
        return QString::fromUtf8("%1: поле не принимает значений").arg(name);
    }
}

// The command line: the options, the command and what follows it, checked before anything runs.
struct Invocation {
    QString gameDir;
    bool haveGameDir = false;
    QString clientVersion;
    bool haveClientVersion = false;
    QString command; // "controls show" and "controls set" are one command each
    QStringList operands;
    QStringList names; // show
    std::vector<std::pair<QString, QString>> assignments; // set, controls set
    QString file; // export, import
    bool keepSettings = false; // install
    bool dryRun = false; // import, defaults, restore-settings
    profile::Profile settings; // import: read before anything else, so that a bad file changes nothing
    // How a problem with the operands ends the command: a usage error, or a file that could not be
    // read (import), which is a failed read as any other.
    ExitStatus problemStatus = ExitStatus::usage;
};

// What a command works with once the window logic is assembled.
struct Session {
    const Invocation &call;
    ConsoleServices &services;
    ZarnForm &assembled;
    SettingsForm &form;
    QTextStream &out;
    QTextStream &err;
};

ExitStatus finish(Session &s, ExitStatus status)
{
    s.out.flush();
    s.err.flush();
    return status;
}

ExitStatus failedIf(bool failed)
{
    return failed ? ExitStatus::failure : ExitStatus::success;
}

// Operand checks; each returns a usage error, or an empty text.
QString noOperands(Invocation &call)
{
    return call.operands.isEmpty() ? QString()
                                   : QString::fromUtf8("команда %1 не принимает аргументов").arg(call.command);
}

QString settingNames(Invocation &call)
{
    for (const QString &name : call.operands) {
        if (!profile::profileNames().contains(name))
            return profile::printableName(name) + QStringLiteral(": ") + texts::noSuchSetting;
        call.names << name;
    }
    return {};
}

QString assignments(Invocation &call)
{
    for (const QString &a : call.operands) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return QString::fromUtf8("«%1» не имеет вида " ZARN_ASSIGNMENT).arg(a);
        call.assignments.emplace_back(a.left(eq), a.mid(eq + 1));
    }
    return call.assignments.empty() ? QString::fromUtf8("команде %1 нужно хотя бы одно " ZARN_ASSIGNMENT).arg(call.command)
                                    : QString();
}

QString settingAssignments(Invocation &call)
{
    if (QString problem = assignments(call); !problem.isEmpty())
        return problem;
    for (const auto &[name, value] : call.assignments)
        if (!profile::profileNames().contains(name))
            return profile::printableName(name) + QStringLiteral(": ") + texts::noSuchSetting + kNothingWritten;
    return {};
}

// Only the flag given may follow the command, as often as the caller likes.
QString onlyFlag(Invocation &call, const char *flag, bool &set)
{
    for (const QString &a : call.operands) {
        if (a != QLatin1String(flag))
            return QString::fromUtf8("команда %1 принимает только %2, а не «%3»")
                .arg(call.command, QLatin1String(flag), a);
        set = true;
    }
    return {};
}

QString installOperands(Invocation &call)
{
    return onlyFlag(call, "--keep-settings", call.keepSettings);
}

QString dryRunOnly(Invocation &call)
{
    return onlyFlag(call, "--dry-run", call.dryRun);
}

QString exportOperands(Invocation &call)
{
    if (call.operands.size() > 1)
        return QString::fromUtf8("команда export принимает не больше одного ФАЙЛА");
    call.file = call.operands.value(0);
    return {};
}

QString importOperands(Invocation &call)
{
    for (const QString &a : call.operands) {
        if (a == QLatin1String("--dry-run"))
            call.dryRun = true;
        else if (call.file.isEmpty() && !a.isEmpty())
            call.file = a;
        else
            return QString::fromUtf8("команда import принимает один ФАЙЛ и --dry-run, а не «%1»").arg(a);
    }
    if (call.file.isEmpty())
        return QString::fromUtf8("команде import нужен ФАЙЛ");
    try {
        call.settings = profile::readProfileFile(call.file);
    } catch (const FileError &error) {
        call.problemStatus = ExitStatus::failure;
        return nothingWrittenAfter(error.message());
    } catch (const ProgramError &error) {
        return nothingWrittenAfter(error.message());
    }
    return {};
}

ExitStatus runShow(Session &s)
{
    printSettings(s.form, s.call.names, s.out);
    return finish(s, failedIf(s.services.failed()));
}

ExitStatus runControlsShow(Session &s)
{
    printControls(s.form, s.out);
    return finish(s, failedIf(s.services.failed()));
}

ExitStatus runInstall(Session &s)
{
    s.form.userPress(s.form.control(ControlId::installButton));
    return finish(s, failedIf(s.services.failed()));
}

ExitStatus runSetControls(Session &s)
{
    const bool readFailed = s.services.failed();
    s.services.resetFailure();
    for (const auto &[name, value] : s.call.assignments) {
        const QString refusal = assign(s.form, name, value);
        if (!refusal.isEmpty()) {
            s.err << "zarn-config: " << refusal << kNothingWritten << '\n';
            return finish(s, ExitStatus::usage);
        }
        if (s.services.failed()) {
            s.err << "zarn-config: " << name << QString::fromUtf8(": изменение вызвало ошибку") << kNothingWritten
                  << '\n';
            return finish(s, ExitStatus::failure);
        }
    }
    s.form.save();
    return finish(s, failedIf(readFailed || s.services.failed()));
}

ExitStatus runSetSettings(Session &s)
{
    const bool readFailed = s.services.failed();
    s.services.resetFailure();
    profile::Profile values;
    for (const auto &[name, value] : s.call.assignments)
        values.values.emplace_back(profile::keyNamed(name).value(), parseValue(value));
    profile::Outcome outcome;
    const bool applied = s.form.dispatch([&] { outcome = profile::applyProfile(s.form, values); });
    if (!applied || s.services.failed()) {
        s.err << "zarn-config: " << QString::fromUtf8("изменение вызвало ошибку") << kNothingWritten << '\n';
        return finish(s, ExitStatus::failure);
    }
    if (!outcome.skipped.empty()) {
        for (const profile::Skipped &skipped : outcome.skipped)
            s.err << "zarn-config: " << profile::printableName(skipped.name) << ": " << skipped.reason << '\n';
        s.err << "zarn-config: " << kNothingWrittenWords << '\n';
        return finish(s, ExitStatus::usage);
    }
    s.form.save();
    return finish(s, failedIf(readFailed || s.services.failed()));
}

ExitStatus runExport(Session &s)
{
    std::vector<profile::Skipped> leftOut;
    const profile::Profile settings = profile::profileOfForm(s.form, &leftOut);
    for (const profile::Skipped &left : leftOut)
        s.err << "zarn-config: " << profile::printableName(left.name) << ": " << left.reason
              << QString::fromUtf8(", пропущено") << '\n';
    if (s.call.file.isEmpty())
        s.out << QString::fromUtf8(profile::serializeProfile(settings));
    else if (!s.form.dispatch([&] { profile::writeProfileFile(settings, s.call.file); }))
        return finish(s, ExitStatus::failure);
    return finish(s, failedIf(s.services.failed()));
}

// Applies values as a profile (or plans them with --dry-run) and saves when anything changed.
ExitStatus applyValues(Session &s, const profile::Profile &settings)
{
    const bool readFailed = s.services.failed();
    s.services.resetFailure();
    profile::Outcome outcome;
    const bool applied = s.form.dispatch([&] {
        outcome = s.call.dryRun ? profile::planProfile(s.form, settings) : profile::applyProfile(s.form, settings);
    });
    for (const profile::Change &change : outcome.changes)
        s.out << profile::nameOf(change.key) << ": " << profile::compactValue(change.before) << QString::fromUtf8(" → ")
              << profile::compactValue(change.after) << '\n';
    for (const profile::Skipped &skipped : outcome.skipped)
        s.err << "zarn-config: " << QString::fromUtf8("пропущено ") << profile::printableName(skipped.name) << ": "
              << skipped.reason << '\n';
    if (!applied) {
        s.err << "zarn-config: " << QString::fromUtf8("профиль вызвал ошибку") << kNothingWritten << '\n';
        return finish(s, ExitStatus::failure);
    }
    if (!s.call.dryRun && !outcome.changes.empty())
        s.form.save();
    return finish(s, failedIf(readFailed || s.services.failed()));
}

ExitStatus runImport(Session &s)
{
    return applyValues(s, s.call.settings);
}

ExitStatus runDefaults(Session &s)
{
    const std::optional<profile::Profile> defaults = packDefaults(s.assembled.installer().archive());
    if (!defaults) {
        s.err << "zarn-config: " << QString::fromUtf8("в программе нет архива модификации") << kNothingWritten << '\n';
        return finish(s, ExitStatus::failure);
    }
    return applyValues(s, *defaults);
}

ExitStatus runRestoreSettings(Session &s)
{
    const std::optional<profile::Profile> backup = backupValues(s.form);
    if (!backup) {
        s.err << "zarn-config: "
              << QString::fromUtf8("рядом с файлами нет резервных копий mod_zarn.json.bak и skinLoader.json.bak")
              << kNothingWritten << '\n';
        return finish(s, ExitStatus::failure);
    }
    return applyValues(s, *backup);
}

ExitStatus runFindGames(Session &s)
{
    FinderRequest request = s.assembled.gameSearch().request();
    request.commandLineFolder = s.call.haveGameDir ? s.call.gameDir : QString();
    const GameSearchResult result = s.assembled.gameSearch().search(request, nullptr);
    const QList<GameCandidate> &found = result.candidates;
    for (const GameCandidate &candidate : found)
        s.out << candidate.folder << '\t' << sourceKey(candidate.source) << '\t'
              << (candidate.modInstalled ? "mod" : "game") << '\n';
    for (const GameSource source : result.cutOffSources)
        s.err << "zarn-config: " << texts::gameSourceCutOff.arg(sourceCaption(source)) << '\n';
    if (found.isEmpty())
        s.err << "zarn-config: " << QString::fromUtf8("папка с игрой не найдена") << '\n';
    return finish(s, failedIf(found.isEmpty()));
}

// What happens before a command runs.
enum class Start {
    assembled, // the window logic is there, nothing pressed
    read, // "Read data" is pressed first
    readDocument, // "Read data" is pressed first, and a read that leaves nothing editable stops
};

// One row per command: its name, its operands as the help shows them, its help text (lines after
// the first are indented to the help column; further blanks at their start are kept), how it
// starts, the check of its operands and the work.
struct CommandRow {
    const char *name;
    const char *operands;
    const char *help;
    Start start;
    QString (*parse)(Invocation &);
    ExitStatus (*run)(Session &);
};

const std::vector<CommandRow> &commandTable()
{
    static const std::vector<CommandRow> table {
        {"show", "[ИМЯ...]",
            R"(нажать «Считать данные», как в окне, и вывести по строке на каждую
настройку и на скин (все или названные) в порядке таблицы настроек, скин
последним; поля разделены одним TAB:
  ИМЯ  СОСТОЯНИЕ  ЗНАЧЕНИЕ
СОСТОЯНИЕ: "editable"; "off", когда главный выключатель настройки выключен
и окно показывает её поля недоступными; "missing", когда в файле нет этой
настройки или её нельзя изменить. ЗНАЧЕНИЕ: значение из файла в виде
краткого JSON (true, [2,350], "large"); пусто, если в строке его нет.
Если файл не прочитан, выводится одно сообщение о причине и ничего больше.)",
            Start::readDocument, settingNames, runShow},
        {"set", kAssignmentsOperand,
            R"(нажать «Считать данные», применить значения по порядку, как import
применяет профиль (через поля настройки и их обработчики), и нажать
«Сохранить изменения». ИМЯ: имя настройки или "skin"; ЗНАЧЕНИЕ пишется как
в профиле: battleChat=false, arcadeDistance=[2,350], zoomXSteps=[2,4,6],
sixthSenseDuration=2.5; слово без кавычек считается текстом:
playersPanelState=large, skin=Halcyon. Имя, которого нет среди настроек,
или значение, которое поля не принимают, останавливает команду с кодом 2
и называет настройку; тогда ничего не записывается.)",
            Start::readDocument, settingAssignments, runSetSettings},
        {"controls show", "",
            R"(нажать «Считать данные» и вывести каждое поле настроек на вкладках, по
строке на поле, поля разделены одним TAB:
  ИМЯ  enabled|disabled  ЗНАЧЕНИЕ
ЗНАЧЕНИЕ: у флажка "checked" или "unchecked"; у поля ввода его текст; у
списка текст выбранного пункта (пусто, если не выбран); у подписи ничего.
У skinLoader четвёртое поле: его пункты через "|".)",
            Start::read, noOperands, runControlsShow},
        {"controls set", kAssignmentsOperand,
            R"(нажать «Считать данные», изменить названные поля по порядку, как это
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
skinLoader.json), команда продолжает, как окно, и код завершения 1.)",
            Start::readDocument, assignments, runSetControls},
        {"install", "[--keep-settings]",
            R"(нажать «Установить Zarn»: распаковать в папку с игрой архив модификации,
который несёт программа. Если установка заменяет mod_zarn.json или
skinLoader.json (прежние остаются как mod_zarn.json.bak и
skinLoader.json.bak) со значениями, отличными от новых, окно спрашивает,
перенести ли их, скин тоже: --keep-settings отвечает «да» (значения
переносятся в новые файлы как профиль и сохраняются, итоговое сообщение
говорит, сколько перенесено и что не удалось); без него ответ «нет».)",
            Start::assembled, installOperands, runInstall},
        {"export", "[ФАЙЛ]",
            R"(нажать «Считать данные» и записать профиль настроек прочитанного файла:
JSON в UTF-8 со значением каждой настройки, которая есть в файле, по её
имени ("battleChat": true, "arcadeDistance": [2, 100], "skin": "Halcyon",
...), и с "format": "zarn-settings-profile" и "formatVersion": 1 в начале.
Без ФАЙЛА профиль выводится на стандартный вывод. Настройка, в строке
которой нет значения, годного для профиля, пропускается и называется на
стандартном выводе ошибок; так же скин, если нет skinLoader.json или он
не называет ни одного скина из списка.)",
            Start::readDocument, exportOperands, runExport},
        {"import", "ФАЙЛ [--dry-run]",
            R"(нажать «Считать данные», применить профиль из ФАЙЛА, как это сделал бы
игрок (каждое значение через его поля и их обработчики), и нажать
«Сохранить изменения», если что-то изменилось. На стандартный вывод идёт
по строке на изменённую настройку:
  ИМЯ: СТАРОЕ → НОВОЕ
(значения в JSON; null, если в строке значения не было), на стандартный
вывод ошибок — по строке на каждую пропущенную настройку: её нет в файле,
поля не принимают её значение или такой настройки нет. --dry-run выводит
то же и ничего не записывает. ФАЙЛ, который не является профилем
настроек, останавливает команду с кодом 2 до чтения и записи, а ФАЙЛ,
который не удаётся прочитать (его нет, нет прав), — с кодом 1.)",
            Start::readDocument, importOperands, runImport},
        {"find-games", "",
            R"(искать папки с игрой там, где их хранят установщики и лаунчеры, и
вывести по строке на папку, поля разделены одним TAB:
  ПАПКА  ИСТОЧНИК  СОСТОЯНИЕ
ПАПКА в том виде, в каком её принимает --game-dir; ИСТОЧНИК — где она
найдена впервые: game-dir (данный --game-dir), default, uninstall, steam,
start-menu, drive (в Windows), wineprefix, wine, lutris, bottles,
portproton, heroic, winetricks, playonlinux, proton (префиксы Wine в
других системах); СОСТОЯНИЕ "mod", если для версии
клиента есть mod_zarn.json, иначе "game". Каждая папка один раз, как бы
ни был записан путь. Источник, просмотренный не до конца, называется в
stderr. Ничего не записывается; код завершения 1, если не найдено ни одной
папки.)",
            Start::assembled, noOperands, runFindGames},
        {"defaults", "[--dry-run]",
            R"(как import, но со значениями архива модификации, который несёт
программа: каждая настройка как в mod_zarn.json новой установки, и её скин.)",
            Start::readDocument, dryRunOnly, runDefaults},
        {"restore-settings", "[--dry-run]",
            R"(как import, но со значениями mod_zarn.json.bak и skinLoader.json.bak,
резервных копий, которые установка оставляет рядом с файлами (копии только
читаются). Если нет ни одной копии, ничего не записывается и код
завершения 1.)",
            Start::readDocument, dryRunOnly, runRestoreSettings},
    };
    return table;
}

const CommandRow *commandNamed(const QString &name)
{
    for (const CommandRow &row : commandTable())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

const char kUsageHead[]
    = R"(Использование: zarn-config [--game-dir ТЕКСТ] [--client-version ТЕКСТ] КОМАНДА [АРГУМЕНТ...]

Выполняет логику окна настроек без окна.

Параметры:
  --game-dir ТЕКСТ        что содержит поле папки с игрой (по умолчанию его начальный текст,
                          C:\Games\World_of_Tanks\). Одна и та же папка с последним
                          разделителем и без него, с '/' или '\', а также в кавычках и с
                          пробелами, которые добавляет вставка пути. Обратная косая черта
                          читается как '/', где этого требует система, а C: в начале означает
                          диск префикса Wine.
  --client-version ТЕКСТ  что содержит надпись версии клиента (по умолчанию "0.9.15.0.1")
  --help                  показать этот текст

Команды:
)";

const char kUsageTail[] = R"(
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
)";

ExitStatus parseCommandLine(const QStringList &arguments, Invocation &call, QString *problem, bool *helpAsked)
{
    *helpAsked = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            *helpAsked = true;
            return ExitStatus::success;
        }
        if (!call.command.isEmpty()) {
            call.operands << a;
            continue;
        }
        if (a == QLatin1String("--game-dir") || a == QLatin1String("--client-version")) {
            if (i + 1 >= arguments.size()) {
                *problem = QString::fromUtf8("параметру %1 нужно значение").arg(a);
                return ExitStatus::usage;
            }
            const bool gameDir = a == QLatin1String("--game-dir");
            (gameDir ? call.gameDir : call.clientVersion) = arguments.at(++i);
            (gameDir ? call.haveGameDir : call.haveClientVersion) = true;
            continue;
        }
        if (a.startsWith(QLatin1Char('-'))) {
            *problem = QString::fromUtf8("неизвестный параметр «%1»; см. zarn-config --help").arg(a);
            return ExitStatus::usage;
        }
        call.command = a;
    }
    if (call.command.isEmpty()) {
        *problem = QString::fromUtf8("не указана команда; см. zarn-config --help");
        return ExitStatus::usage;
    }
    // Two-word commands: "controls show" and "controls set".
    if (call.command == QLatin1String("controls")) {
        const QString level = call.operands.value(0);
        if (!commandNamed(call.command + QLatin1Char(' ') + level)) {
            *problem = QString::fromUtf8("после controls нужно show или set; см. zarn-config --help");
            return ExitStatus::usage;
        }
        call.command += QLatin1Char(' ') + level;
        call.operands.removeFirst();
    }
    const CommandRow *row = commandNamed(call.command);
    if (!row) {
        *problem = QString::fromUtf8("неизвестная команда «%1»; см. zarn-config --help").arg(call.command);
        return ExitStatus::usage;
    }
    *problem = row->parse(call);
    return problem->isEmpty() ? ExitStatus::success : call.problemStatus;
}

} // namespace

QString configCommandHelp()
{
    constexpr qsizetype kHelpColumn = 25;
    QString help = QString::fromUtf8(kUsageHead);
    for (const CommandRow &row : commandTable()) {
        QString synopsis = QStringLiteral("  ") + QString::fromUtf8(row.name);
        if (*row.operands)
            synopsis += QLatin1Char(' ') + QString::fromUtf8(row.operands);
        // The first line of help beside the synopsis when two blanks fit between, else below it.
        const QString indent(kHelpColumn, QLatin1Char(' '));
        help += synopsis.size() <= kHelpColumn - 2 ? synopsis.leftJustified(kHelpColumn)
                                                   : synopsis + QLatin1Char('\n') + indent;
        const QStringList lines = QString::fromUtf8(row.help).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            help += (i ? indent : QString()) + lines.at(i) + QLatin1Char('\n');
    }
    return help + QString::fromUtf8(kUsageTail);
}

CommandLineCheck checkCommandLine(const QStringList &arguments)
{
    Invocation call;
    CommandLineCheck check;
    check.status = parseCommandLine(arguments, call, &check.problem, &check.help);
    check.command = call.command;
    return check;
}

int runConfigCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    Invocation call;
    QString problem;
    bool helpAsked = false;
    if (const ExitStatus status = parseCommandLine(arguments, call, &problem, &helpAsked);
        status != ExitStatus::success) {
        err << "zarn-config: " << problem << '\n';
        err.flush();
        return static_cast<int>(status);
    }
    if (helpAsked) {
        out << configCommandHelp();
        out.flush();
        return static_cast<int>(ExitStatus::success);
    }
    const CommandRow &row = *commandNamed(call.command);

    ConsoleServices services(out, err);
    services.setCarryOverAnswer(call.keepSettings);
    ZarnForm assembled(services);
    SettingsForm &form = assembled.form();
    if (call.haveGameDir)
        form.setGameFolder(call.gameDir);
    if (call.haveClientVersion)
        form.setClientVersion(call.clientVersion);
    Session session {call, services, assembled, form, out, err};

    const bool read = row.start != Start::assembled && form.read();
    // A read that leaves the settings editable goes on as in the window, also after a message
    // (a missing skin loader file); the exit status still reports that message.
    // The read has said why (one message, Russian, as the window's box); nothing more follows.
    if (row.start == Start::readDocument && !read)
        return static_cast<int>(finish(session, ExitStatus::failure));
    return static_cast<int>(row.run(session));
}

} // namespace zarn
