#include "app/ConfigCommand.h"

#include "app/ConsoleServices.h"
#include "assembly/SettingsSources.h"
#include "assembly/ZarnForm.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingControls.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace zarn {

namespace {

const char kUsage[] = R"(Usage: zarn-config [--game-dir TEXT] [--client-version TEXT] COMMAND [ARG...]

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
  show [NAME...]         press "Read data" as the window does, then print one line per setting
                         and one for the skin (all of them, or those named), in the order of the
                         setting table with "skin" last, fields separated by one TAB:
                           NAME  STATE  VALUE
                         STATE: "editable"; "off" when the setting's master switch is off, so that
                         the window shows its controls disabled; "missing" when the file does not
                         hold the setting or it cannot be edited. VALUE: the value the file holds as
                         compact JSON (true, [2,350], "large"), empty when the line holds none.
  set NAME=VALUE...      press "Read data", apply each value in order as import applies a profile
                         (through the setting's controls and their handlers), then press "Save
                         changes". NAME is a setting's name or "skin"; VALUE is written as in a
                         profile: battleChat=false, arcadeDistance=[2,350], zoomXSteps=[2,4,6],
                         sixthSenseDuration=2.5; a bare word is a text: playersPanelState=large,
                         skin=Halcyon. A name that is no setting's, or a value its controls cannot
                         take, stops with exit status 2 and names the setting; nothing is written.
  controls show          press "Read data", then print every settings control of the tab pages, one
                         line each, fields separated by one TAB:
                           NAME  enabled|disabled  VALUE
                         VALUE: a check box "checked" or "unchecked"; an edit its text; a list the
                         selected item's text (empty when none); a label nothing. For skinLoader a
                         fourth field lists its items joined by "|".
  controls set NAME=VALUE...
                         press "Read data", act on each named control in order as a player would,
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
                         on as in the window, and the exit status is 1.
  install [--keep-settings]
                         press "Install Zarn": unpack the mod pack this program carries into the
                         game folder. When the install replaces a mod_zarn.json or skinLoader.json
                         (kept as mod_zarn.json.bak and skinLoader.json.bak) whose values differ
                         from the new files', the window asks whether to carry them over, the skin
                         included: --keep-settings answers yes (the values go into the new files as
                         a profile, which is saved, and one message says how many were carried and
                         which could not be); without it the answer is no.
  export [FILE]          press "Read data", then write a settings profile of the file read: UTF-8
                         JSON holding the value of every setting the file holds, keyed by its name
                         ("battleChat": true, "arcadeDistance": [2, 100], "skin": "Halcyon", ...),
                         with "format": "zarn-settings-profile" and "formatVersion": 1 at the top.
                         Without FILE the profile goes to standard output. A setting whose line holds
                         no value a profile can carry is left out and named on standard error.
  import FILE [--dry-run]
                         press "Read data", apply the profile in FILE as a player would (each value
                         through its controls and their handlers), then press "Save changes" when
                         anything changed. Prints one line per changed setting on standard output:
                           NAME: OLD → NEW
                         (values as JSON; null for a line that held none), and on standard error one
                         line per setting skipped whole because the file does not hold it, its value
                         is one the controls cannot take, or the name is no setting's. --dry-run
                         prints the same and writes nothing. A FILE that is no settings profile
                         stops with exit status 2 before anything is read or written.
  find-games             look for game folders where installers and launchers keep them and print
                         one line per folder, fields separated by one TAB:
                           FOLDER  SOURCE  STATE
                         FOLDER as --game-dir takes it; SOURCE where it was found first: game-dir
                         (the --game-dir given), default, uninstall, steam, start-menu, drive (on
                         Windows), wineprefix, wine, lutris, bottles, proton (Wine prefixes
                         elsewhere); STATE "mod" when mod_zarn.json is there for the client
                         version, else "game". Each folder once, however it is spelt. Nothing is
                         written; the exit status is 1 when no folder was found.
  defaults [--dry-run]   as import, with the values of the mod pack this program carries: every
                         setting as a fresh installation's mod_zarn.json holds it, and its skin.
  restore-settings [--dry-run]
                         as import, with the values of mod_zarn.json.bak and skinLoader.json.bak,
                         the backups an install keeps beside the files (the backups are only read).
                         Without either backup nothing is written and the exit status is 1.

Every message the window would show is printed on a line of its own: the success messages (saved,
installed, settings carried) to standard output, all others (and error texts) to standard error.
A save never writes over a mod_zarn.json or skinLoader.json that another program changed between
the read and the save: the window's question is printed on standard error, nothing is written, and
the exit status is 1.

Exit status: 0 success; 1 a read, save or install showed a failure message or an error; 2 a usage
error, a refused assignment or value, or a FILE that is no settings profile. Settings an import
skips leave the status 0: the others are applied and saved.
)";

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
            if (form.numericKeyFilter(character) != character)
                return QStringLiteral("%1: the character '%2' cannot be typed into this edit").arg(name, character);
        form.userEnter(*c);
        form.userEditText(*c, value);
        form.userLeave(*c);
        return {};
    }
    default:
        return QStringLiteral("%1: the control takes no value").arg(name);
    }
}

// The command line after the options: the command and what follows it.
struct Invocation {
    QString command; // "controls show" and "controls set" are one command each
    QStringList names; // show
    QStringList operands;
    std::vector<std::pair<QString, QString>> assignments; // set
    QString file; // export, import
    bool keepSettings = false; // install
    bool dryRun = false; // import, defaults, restore-settings
};

// Checks the operands of the command; returns a usage error, or an empty text.
QString parseOperands(Invocation &call)
{
    if (call.command == QLatin1String("controls")) {
        const QString level = call.operands.value(0);
        if (level != QLatin1String("show") && level != QLatin1String("set"))
            return QStringLiteral("controls takes show or set; see zarn-config --help");
        call.command = QStringLiteral("controls ") + level;
        call.operands.removeFirst();
    }
    const QString &command = call.command;
    if (command == QLatin1String("controls show"))
        return call.operands.isEmpty() ? QString() : QStringLiteral("controls show takes no arguments");
    if (command == QLatin1String("show")) {
        for (const QString &name : call.operands) {
            if (!profile::profileNames().contains(name))
                return QStringLiteral("%1: no setting has this name").arg(profile::printableName(name));
            call.names << name;
        }
        return {};
    }
    if (command == QLatin1String("find-games"))
        return call.operands.isEmpty() ? QString() : QStringLiteral("find-games takes no arguments");
    if (command == QLatin1String("install")) {
        for (const QString &a : call.operands) {
            if (a != QLatin1String("--keep-settings"))
                return QStringLiteral("install takes only --keep-settings, not \"%1\"").arg(a);
            call.keepSettings = true;
        }
        return {};
    }
    if (command == QLatin1String("export")) {
        if (call.operands.size() > 1)
            return QStringLiteral("export takes at most one FILE");
        call.file = call.operands.value(0);
        return {};
    }
    if (command == QLatin1String("import")) {
        for (const QString &a : call.operands) {
            if (a == QLatin1String("--dry-run"))
                call.dryRun = true;
            else if (call.file.isEmpty() && !a.isEmpty())
                call.file = a;
            else
                return QStringLiteral("import takes one FILE and --dry-run, not \"%1\"").arg(a);
        }
        return call.file.isEmpty() ? QStringLiteral("import needs a FILE") : QString();
    }
    if (command == QLatin1String("defaults") || command == QLatin1String("restore-settings")) {
        for (const QString &a : call.operands) {
            if (a != QLatin1String("--dry-run"))
                return QStringLiteral("%1 takes only --dry-run, not \"%2\"").arg(command, a);
            call.dryRun = true;
        }
        return {};
    }
    if (command == QLatin1String("set") || command == QLatin1String("controls set")) {
        for (const QString &a : call.operands) {
            const qsizetype eq = a.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return QStringLiteral("\"%1\" is not NAME=VALUE").arg(a);
            call.assignments.emplace_back(a.left(eq), a.mid(eq + 1));
        }
        if (call.assignments.empty())
            return command + QStringLiteral(" needs at least one NAME=VALUE");
        if (command == QLatin1String("set"))
            for (const auto &[name, value] : call.assignments)
                if (!profile::profileNames().contains(name))
                    return QStringLiteral("%1: no setting has this name; nothing was written")
                        .arg(profile::printableName(name));
        return {};
    }
    return QStringLiteral("unknown command \"%1\"; see zarn-config --help").arg(command);
}

int usageError(QTextStream &err, const QString &message)
{
    err << "zarn-config: " << message << '\n';
    err.flush();
    return 2;
}

int finish(QTextStream &out, QTextStream &err, int status)
{
    out.flush();
    err.flush();
    return status;
}

int runSetControls(
    SettingsForm &form, ConsoleServices &services, const Invocation &call, QTextStream &out, QTextStream &err)
{
    const bool readFailed = services.failed();
    services.resetFailure();
    for (const auto &[name, value] : call.assignments) {
        const QString refusal = assign(form, name, value);
        if (!refusal.isEmpty()) {
            err << "zarn-config: " << refusal << "; nothing was written\n";
            return finish(out, err, 2);
        }
        if (services.failed()) {
            err << "zarn-config: " << name << ": the change raised an error; nothing was written\n";
            return finish(out, err, 1);
        }
    }
    form.userPress(form.control(ControlId::saveButton));
    return finish(out, err, readFailed || services.failed() ? 1 : 0);
}

int runSetSettings(
    SettingsForm &form, ConsoleServices &services, const Invocation &call, QTextStream &out, QTextStream &err)
{
    const bool readFailed = services.failed();
    services.resetFailure();
    profile::Profile values;
    for (const auto &[name, value] : call.assignments)
        values.values.emplace_back(name, parseValue(value));
    profile::Outcome outcome;
    const bool applied = form.dispatch([&] { outcome = profile::applyProfile(form, values); });
    if (!applied || services.failed()) {
        err << "zarn-config: the change raised an error; nothing was written\n";
        return finish(out, err, 1);
    }
    if (!outcome.skipped.empty()) {
        for (const profile::Skipped &skipped : outcome.skipped)
            err << "zarn-config: " << profile::printableName(skipped.name) << ": " << skipped.reason << '\n';
        err << "zarn-config: nothing was written\n";
        return finish(out, err, 2);
    }
    form.userPress(form.control(ControlId::saveButton));
    return finish(out, err, readFailed || services.failed() ? 1 : 0);
}

int runExport(SettingsForm &form, ConsoleServices &services, const Invocation &call, QTextStream &out, QTextStream &err)
{
    QStringList leftOut;
    const profile::Profile settings = profile::profileOfForm(form, &leftOut);
    for (const QString &name : leftOut)
        err << "zarn-config: " << name << ": the file's value cannot go into a profile; left out\n";
    if (call.file.isEmpty()) {
        out << QString::fromUtf8(profile::serializeProfile(settings));
    } else if (!form.dispatch([&] { profile::writeProfileFile(settings, call.file); })) {
        return finish(out, err, 1);
    }
    return finish(out, err, services.failed() ? 1 : 0);
}

int runFindGames(ZarnForm &assembled, const QString &commandLineFolder, QTextStream &out, QTextStream &err)
{
    FinderRequest request = assembled.gameSearch().request();
    request.commandLineFolder = commandLineFolder;
    const QList<GameCandidate> found = assembled.gameSearch().search(request, nullptr);
    for (const GameCandidate &candidate : found)
        out << candidate.folder << '\t' << sourceKey(candidate.source) << '\t'
            << (candidate.modInstalled ? "mod" : "game") << '\n';
    if (found.isEmpty())
        err << "zarn-config: no game folder found\n";
    return finish(out, err, found.isEmpty() ? 1 : 0);
}

int runImport(SettingsForm &form, ConsoleServices &services, const Invocation &call, const profile::Profile &settings,
    QTextStream &out, QTextStream &err)
{
    const bool readFailed = services.failed();
    services.resetFailure();
    profile::Outcome outcome;
    const bool applied = form.dispatch(
        [&] { outcome = call.dryRun ? profile::planProfile(form, settings) : profile::applyProfile(form, settings); });
    for (const profile::Change &change : outcome.changes)
        out << change.name << ": " << profile::compactValue(change.before) << QString::fromUtf8(" → ")
            << profile::compactValue(change.after) << '\n';
    for (const profile::Skipped &skipped : outcome.skipped)
        err << "zarn-config: skipped " << profile::printableName(skipped.name) << ": " << skipped.reason << '\n';
    if (!applied) {
        err << "zarn-config: the profile raised an error; nothing was written\n";
        return finish(out, err, 1);
    }
    if (!call.dryRun && !outcome.changes.empty())
        form.userPress(form.control(ControlId::saveButton));
    return finish(out, err, readFailed || services.failed() ? 1 : 0);
}

} // namespace

int runConfigCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QString gameDir;
    QString clientVersion;
    bool haveGameDir = false, haveVersion = false;
    Invocation call;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << QString::fromUtf8(kUsage);
            out.flush();
            return 0;
        }
        if (call.command.isEmpty() && (a == QLatin1String("--game-dir") || a == QLatin1String("--client-version"))) {
            if (i + 1 >= arguments.size())
                return usageError(err, a + QStringLiteral(" needs a value"));
            (a == QLatin1String("--game-dir") ? gameDir : clientVersion) = arguments.at(++i);
            (a == QLatin1String("--game-dir") ? haveGameDir : haveVersion) = true;
            continue;
        }
        if (call.command.isEmpty())
            call.command = a;
        else
            call.operands << a;
    }
    if (call.command.isEmpty())
        return usageError(err, QStringLiteral("no command given; see zarn-config --help"));
    if (const QString problem = parseOperands(call); !problem.isEmpty())
        return usageError(err, problem);

    // A profile is read before anything else, so that one that cannot be read changes nothing.
    profile::Profile settings;
    if (call.command == QLatin1String("import")) {
        try {
            settings = profile::readProfileFile(call.file);
        } catch (const ProgramError &error) {
            return usageError(err, error.message() + QStringLiteral("; nothing was written"));
        }
    }

    ConsoleServices services(out, err);
    services.setCarryOverAnswer(call.keepSettings);
    ZarnForm assembled(services);
    SettingsForm &form = assembled.form();
    if (haveGameDir)
        form.setGameFolder(gameDir);
    if (haveVersion)
        form.setClientVersion(clientVersion);

    if (call.command == QLatin1String("find-games"))
        return runFindGames(assembled, haveGameDir ? gameDir : QString(), out, err);
    if (call.command == QLatin1String("install")) {
        form.userPress(form.control(ControlId::installButton));
        return finish(out, err, services.failed() ? 1 : 0);
    }

    form.userPress(form.control(ControlId::readButton));
    if (call.command == QLatin1String("controls show")) {
        printControls(form, out);
        return finish(out, err, services.failed() ? 1 : 0);
    }
    if (call.command == QLatin1String("show")) {
        printSettings(form, call.names, out);
        return finish(out, err, services.failed() ? 1 : 0);
    }

    // A read that leaves the settings editable goes on as in the window, also after a message
    // (a missing skin loader file); the exit status still reports that message.
    if (!form.hasReadDocument()) {
        err << "zarn-config: the settings could not be read; nothing was written\n";
        return finish(out, err, 1);
    }
    if (call.command == QLatin1String("export"))
        return runExport(form, services, call, out, err);
    if (call.command == QLatin1String("import"))
        return runImport(form, services, call, settings, out, err);
    if (call.command == QLatin1String("defaults")) {
        const std::optional<profile::Profile> defaults = packDefaults(assembled.installer().archive());
        if (!defaults) {
            err << "zarn-config: the mod pack is missing from the program; nothing was written\n";
            return finish(out, err, 1);
        }
        return runImport(form, services, call, *defaults, out, err);
    }
    if (call.command == QLatin1String("restore-settings")) {
        const std::optional<profile::Profile> backup = backupValues(form);
        if (!backup) {
            err << "zarn-config: there is no mod_zarn.json.bak or skinLoader.json.bak beside the files; nothing was "
                   "written\n";
            return finish(out, err, 1);
        }
        return runImport(form, services, call, *backup, out, err);
    }
    if (call.command == QLatin1String("set"))
        return runSetSettings(form, services, call, out, err);
    return runSetControls(form, services, call, out, err);
}

} // namespace zarn
