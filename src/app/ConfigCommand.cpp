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

// Whether a setting can be edited after the read: "missing" when the file does not hold it (or the
// read failed), "off" when its master switch is off, else "editable".
QString stateOf(SettingsForm &form, const QString &name)
{
    if (!form.hasReadDocument())
        return QStringLiteral("missing");
    if (name == profile::kSkinName)
        return form.hasSkinLoaderDocument() ? QStringLiteral("editable") : QStringLiteral("missing");
    const std::optional<Setting> setting = settingNamed(name);
    if (!setting || !form.isLocated(*setting))
        return QStringLiteral("missing");
    const SettingControl *row = settingControlOf(controlsOfSetting(*setting).front());
    if (row->master && !form.control(*row->master).isChecked())
        return QStringLiteral("off");
    return QStringLiteral("editable");
}

void printSettings(SettingsForm &form, const QStringList &names, QTextStream &out)
{
    const profile::Profile values = profile::profileOfForm(form);
    for (const QString &name : profile::profileNames()) {
        if (!names.isEmpty() && !names.contains(name))
            continue;
        out << name << '\t' << stateOf(form, name) << '\t';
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
        return QStringLiteral("%1: no settings control of that name takes a value").arg(name);
    if (!c->isEnabled())
        return QStringLiteral("%1: the control is disabled").arg(name);
    switch (c->kind()) {
    case ControlKind::CheckBox: {
        if (value != QLatin1String("true") && value != QLatin1String("false"))
            return QStringLiteral("%1: a check box takes true or false, not \"%2\"").arg(name, value);
        if (c->isChecked() != (value == QLatin1String("true")))
            form.userPress(*c);
        return {};
    }
    case ControlKind::ComboBox: {
        const qsizetype index = c->items().indexOf(value);
        if (index < 0)
            return QStringLiteral("%1: the list has no item \"%2\" (items: %3)")
                .arg(name, value, c->items().join(QLatin1Char('|')));
        form.userPick(*c, static_cast<int>(index));
        return {};
    }
    case ControlKind::Edit: {
        for (const QChar character : value)
            if (form.userTypeKey(*c, character) != character)
                return QStringLiteral("%1: the character '%2' cannot be typed into this edit").arg(name, character);
        form.userTypeInto(*c, value);
        return {};
    }
    default:
        return QStringLiteral("%1: the control takes no value").arg(name);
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
    return call.operands.isEmpty() ? QString() : call.command + QStringLiteral(" takes no arguments");
}

QString settingNames(Invocation &call)
{
    for (const QString &name : call.operands) {
        if (!profile::profileNames().contains(name))
            return QStringLiteral("%1: no setting has this name").arg(profile::printableName(name));
        call.names << name;
    }
    return {};
}

QString assignments(Invocation &call)
{
    for (const QString &a : call.operands) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return QStringLiteral("\"%1\" is not NAME=VALUE").arg(a);
        call.assignments.emplace_back(a.left(eq), a.mid(eq + 1));
    }
    return call.assignments.empty() ? call.command + QStringLiteral(" needs at least one NAME=VALUE") : QString();
}

QString settingAssignments(Invocation &call)
{
    if (QString problem = assignments(call); !problem.isEmpty())
        return problem;
    for (const auto &[name, value] : call.assignments)
        if (!profile::profileNames().contains(name))
            return QStringLiteral("%1: no setting has this name; nothing was written")
                .arg(profile::printableName(name));
    return {};
}

// Only the flag given may follow the command, as often as the caller likes.
QString onlyFlag(Invocation &call, const char *flag, bool &set)
{
    for (const QString &a : call.operands) {
        if (a != QLatin1String(flag))
            return QStringLiteral("%1 takes only %2, not \"%3\"").arg(call.command, QLatin1String(flag), a);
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
        return QStringLiteral("export takes at most one FILE");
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
            return QStringLiteral("import takes one FILE and --dry-run, not \"%1\"").arg(a);
    }
    if (call.file.isEmpty())
        return QStringLiteral("import needs a FILE");
    try {
        call.settings = profile::readProfileFile(call.file);
    } catch (const ProgramError &error) {
        return error.message() + QStringLiteral("; nothing was written");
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
            s.err << "zarn-config: " << refusal << "; nothing was written\n";
            return finish(s, ExitStatus::usage);
        }
        if (s.services.failed()) {
            s.err << "zarn-config: " << name << ": the change raised an error; nothing was written\n";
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
        values.values.emplace_back(name, parseValue(value));
    profile::Outcome outcome;
    const bool applied = s.form.dispatch([&] { outcome = profile::applyProfile(s.form, values); });
    if (!applied || s.services.failed()) {
        s.err << "zarn-config: the change raised an error; nothing was written\n";
        return finish(s, ExitStatus::failure);
    }
    if (!outcome.skipped.empty()) {
        for (const profile::Skipped &skipped : outcome.skipped)
            s.err << "zarn-config: " << profile::printableName(skipped.name) << ": " << skipped.reason << '\n';
        s.err << "zarn-config: nothing was written\n";
        return finish(s, ExitStatus::usage);
    }
    s.form.save();
    return finish(s, failedIf(readFailed || s.services.failed()));
}

ExitStatus runExport(Session &s)
{
    QStringList leftOut;
    const profile::Profile settings = profile::profileOfForm(s.form, &leftOut);
    for (const QString &name : leftOut)
        s.err << "zarn-config: " << name << ": the file's value cannot go into a profile; left out\n";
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
        s.out << change.name << ": " << profile::compactValue(change.before) << QString::fromUtf8(" → ")
              << profile::compactValue(change.after) << '\n';
    for (const profile::Skipped &skipped : outcome.skipped)
        s.err << "zarn-config: skipped " << profile::printableName(skipped.name) << ": " << skipped.reason << '\n';
    if (!applied) {
        s.err << "zarn-config: the profile raised an error; nothing was written\n";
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
        s.err << "zarn-config: the mod pack is missing from the program; nothing was written\n";
        return finish(s, ExitStatus::failure);
    }
    return applyValues(s, *defaults);
}

ExitStatus runRestoreSettings(Session &s)
{
    const std::optional<profile::Profile> backup = backupValues(s.form);
    if (!backup) {
        s.err << "zarn-config: there is no mod_zarn.json.bak or skinLoader.json.bak beside the files; nothing was "
                 "written\n";
        return finish(s, ExitStatus::failure);
    }
    return applyValues(s, *backup);
}

ExitStatus runFindGames(Session &s)
{
    FinderRequest request = s.assembled.gameSearch().request();
    request.commandLineFolder = s.call.haveGameDir ? s.call.gameDir : QString();
    const QList<GameCandidate> found = s.assembled.gameSearch().search(request, nullptr);
    for (const GameCandidate &candidate : found)
        s.out << candidate.folder << '\t' << sourceKey(candidate.source) << '\t'
              << (candidate.modInstalled ? "mod" : "game") << '\n';
    if (found.isEmpty())
        s.err << "zarn-config: no game folder found\n";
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
        {"show", "[NAME...]",
            R"(press "Read data" as the window does, then print one line per setting
and one for the skin (all of them, or those named), in the order of the
setting table with "skin" last, fields separated by one TAB:
  NAME  STATE  VALUE
STATE: "editable"; "off" when the setting's master switch is off, so that
the window shows its controls disabled; "missing" when the file does not
hold the setting or it cannot be edited. VALUE: the value the file holds as
compact JSON (true, [2,350], "large"), empty when the line holds none.)",
            Start::read, settingNames, runShow},
        {"set", "NAME=VALUE...",
            R"(press "Read data", apply each value in order as import applies a profile
(through the setting's controls and their handlers), then press "Save
changes". NAME is a setting's name or "skin"; VALUE is written as in a
profile: battleChat=false, arcadeDistance=[2,350], zoomXSteps=[2,4,6],
sixthSenseDuration=2.5; a bare word is a text: playersPanelState=large,
skin=Halcyon. A name that is no setting's, or a value its controls cannot
take, stops with exit status 2 and names the setting; nothing is written.)",
            Start::readDocument, settingAssignments, runSetSettings},
        {"controls show", "",
            R"(press "Read data", then print every settings control of the tab pages, one
line each, fields separated by one TAB:
  NAME  enabled|disabled  VALUE
VALUE: a check box "checked" or "unchecked"; an edit its text; a list the
selected item's text (empty when none); a label nothing. For skinLoader a
fourth field lists its items joined by "|".)",
            Start::read, noOperands, runControlsShow},
        {"controls set", "NAME=VALUE...",
            R"(press "Read data", act on each named control in order as a player would,
then press "Save changes":
  check box: true or false ticks or unticks it;
  edit: the text is typed (every character must pass the numeric key
        filter), then the edit is left;
  list: VALUE is an item's text, picked as a player picks it.
An unknown name, a control that is disabled at that moment, or a value the
control cannot take stops with exit status 2 and names the control;
nothing is written then.
For set and controls set, a read that fails writes nothing; a read that
shows a message yet leaves the settings editable (no skinLoader.json) goes
on as in the window, and the exit status is 1.)",
            Start::readDocument, assignments, runSetControls},
        {"install", "[--keep-settings]",
            R"(press "Install Zarn": unpack the mod pack this program carries into the
game folder. When the install replaces a mod_zarn.json or skinLoader.json
(kept as mod_zarn.json.bak and skinLoader.json.bak) whose values differ
from the new files', the window asks whether to carry them over, the skin
included: --keep-settings answers yes (the values go into the new files as
a profile, which is saved, and one message says how many were carried and
which could not be); without it the answer is no.)",
            Start::assembled, installOperands, runInstall},
        {"export", "[FILE]",
            R"(press "Read data", then write a settings profile of the file read: UTF-8
JSON holding the value of every setting the file holds, keyed by its name
("battleChat": true, "arcadeDistance": [2, 100], "skin": "Halcyon", ...),
with "format": "zarn-settings-profile" and "formatVersion": 1 at the top.
Without FILE the profile goes to standard output. A setting whose line
holds no value a profile can carry is left out and named on standard error.)",
            Start::readDocument, exportOperands, runExport},
        {"import", "FILE [--dry-run]",
            R"(press "Read data", apply the profile in FILE as a player would (each value
through its controls and their handlers), then press "Save changes" when
anything changed. Prints one line per changed setting on standard output:
  NAME: OLD → NEW
(values as JSON; null for a line that held none), and on standard error one
line per setting skipped whole because the file does not hold it, its value
is one the controls cannot take, or the name is no setting's. --dry-run
prints the same and writes nothing. A FILE that is no settings profile
stops with exit status 2 before anything is read or written.)",
            Start::readDocument, importOperands, runImport},
        {"find-games", "",
            R"(look for game folders where installers and launchers keep them and print
one line per folder, fields separated by one TAB:
  FOLDER  SOURCE  STATE
FOLDER as --game-dir takes it; SOURCE where it was found first: game-dir
(the --game-dir given), default, uninstall, steam, start-menu, drive (on
Windows), wineprefix, wine, lutris, bottles, proton (Wine prefixes
elsewhere); STATE "mod" when mod_zarn.json is there for the client
version, else "game". Each folder once, however it is spelt. Nothing is
written; the exit status is 1 when no folder was found.)",
            Start::assembled, noOperands, runFindGames},
        {"defaults", "[--dry-run]",
            R"(as import, with the values of the mod pack this program carries: every
setting as a fresh installation's mod_zarn.json holds it, and its skin.)",
            Start::readDocument, dryRunOnly, runDefaults},
        {"restore-settings", "[--dry-run]",
            R"(as import, with the values of mod_zarn.json.bak and skinLoader.json.bak,
the backups an install keeps beside the files (the backups are only read).
Without either backup nothing is written and the exit status is 1.)",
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

const char kUsageHead[] = R"(Usage: zarn-config [--game-dir TEXT] [--client-version TEXT] COMMAND [ARG...]

Runs the settings window's own logic without a display.

Options:
  --game-dir TEXT        what the game folder field holds (default: the field's default text,
                         C:\Games\World_of_Tanks\). It names the same folder with or without its
                         last separator, with '/' or '\', and in the double quotes and blanks that
                         pasting adds. Backslashes are read as '/' where the system wants it, and a
                         leading C: names the Wine prefix's drive.
  --client-version TEXT  what the version label holds (default "0.9.15.0.1")
  --help                 show this text

Commands:
)";

const char kUsageTail[] = R"(
Every message the window would show is printed on a line of its own: the success messages (saved,
installed, settings carried) to standard output, all others (and error texts) to standard error.
A save never writes over a mod_zarn.json or skinLoader.json that another program changed between
the read and the save: the window's question is printed on standard error, nothing is written, and
the exit status is 1.

Exit status: 0 success; 1 a read, save or install showed a failure message or an error; 2 a usage
error (an unknown option or command, a missing or extra operand), a refused assignment or value,
or a FILE that is no settings profile. Settings an import skips leave the status 0: the others are
applied and saved.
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
                *problem = a + QStringLiteral(" needs a value");
                return ExitStatus::usage;
            }
            const bool gameDir = a == QLatin1String("--game-dir");
            (gameDir ? call.gameDir : call.clientVersion) = arguments.at(++i);
            (gameDir ? call.haveGameDir : call.haveClientVersion) = true;
            continue;
        }
        if (a.startsWith(QLatin1Char('-'))) {
            *problem = QStringLiteral("unknown option \"%1\"; see zarn-config --help").arg(a);
            return ExitStatus::usage;
        }
        call.command = a;
    }
    if (call.command.isEmpty()) {
        *problem = QStringLiteral("no command given; see zarn-config --help");
        return ExitStatus::usage;
    }
    // Two-word commands: "controls show" and "controls set".
    if (call.command == QLatin1String("controls")) {
        const QString level = call.operands.value(0);
        if (!commandNamed(call.command + QLatin1Char(' ') + level)) {
            *problem = QStringLiteral("controls takes show or set; see zarn-config --help");
            return ExitStatus::usage;
        }
        call.command += QLatin1Char(' ') + level;
        call.operands.removeFirst();
    }
    const CommandRow *row = commandNamed(call.command);
    if (!row) {
        *problem = QStringLiteral("unknown command \"%1\"; see zarn-config --help").arg(call.command);
        return ExitStatus::usage;
    }
    *problem = row->parse(call);
    return problem->isEmpty() ? ExitStatus::success : ExitStatus::usage;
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
    if (parseCommandLine(arguments, call, &problem, &helpAsked) != ExitStatus::success) {
        err << "zarn-config: " << problem << '\n';
        err.flush();
        return static_cast<int>(ExitStatus::usage);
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
    if (row.start == Start::readDocument && !read) {
        err << "zarn-config: the settings could not be read; nothing was written\n";
        return static_cast<int>(finish(session, ExitStatus::failure));
    }
    return static_cast<int>(row.run(session));
}

} // namespace zarn
