#include "app/ConfigCommand.h"

#include "app/ConsoleServices.h"
#include "assembly/ZarnForm.h"

namespace zarn {

namespace {

const char kUsage[] = R"(Usage: zarn-config [--game-dir TEXT] [--client-version TEXT] COMMAND [ARG...]

Runs the settings window's own logic without a display.

Options:
  --game-dir TEXT        what the game folder field holds (default: the field's default text,
                         C:\Games\World_of_Tanks\). Backslashes are kept; on this system they are
                         read as '/', and a leading C: names the Wine prefix's drive.
  --client-version TEXT  what the version label holds (default "0.9.15.0.1")
  --help                 show this text

Commands:
  show                   press "Read data" as the window does, then print every settings control of
                         the tab pages, one line each, fields separated by one TAB:
                           NAME  enabled|disabled  VALUE
                         VALUE: a check box "checked" or "unchecked"; an edit its text; a list the
                         selected item's text (empty when none); a label nothing. For skinLoader a
                         fourth field lists its items joined by "|".
  set NAME=VALUE...      press "Read data", act on each named control in order as a player would,
                         then press "Save changes":
                           check box: true or false ticks or unticks it;
                           edit: the text is typed (every character must pass the numeric key
                                 filter), then the edit is left;
                           list: VALUE is an item's text, picked as a player picks it.
                         An unknown name, a control that is disabled at that moment, or a value the
                         control cannot take stops with exit status 2 and names the control;
                         nothing is written then. A read that fails writes nothing either; a
                         read that shows a message yet leaves the settings editable (no
                         skinLoader.json) goes on as in the window, and the exit status is 1.
  install                press "Install Zarn": unpack the mod pack this program carries into the
                         game folder.

Every message the window would show is printed on a line of its own: the two success messages to
standard output, all others (and error texts) to standard error.

Exit status: 0 success; 1 a read, save or install showed a failure message or an error; 2 a usage
error or a refused assignment.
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
        if (c.name() == QLatin1String("skinLoader"))
            out << '\t' << c.items().join(QLatin1Char('|'));
        out << '\n';
    }
    out.flush();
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
            form.userClick(*c);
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
            if (form.zoomXSteps1KeyPress(character) != character)
                return QStringLiteral("%1: the character '%2' cannot be typed into this edit").arg(name, character);
        form.userEnter(*c);
        form.userEditText(*c, value);
        form.userExit(*c);
        return {};
    }
    default:
        return QStringLiteral("%1: the control takes no value").arg(name);
    }
}

} // namespace

int runConfigCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QString gameDir;
    QString clientVersion;
    bool haveGameDir = false, haveVersion = false;
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << QString::fromUtf8(kUsage);
            out.flush();
            return 0;
        }
        if ((a == QLatin1String("--game-dir") || a == QLatin1String("--client-version")) && rest.isEmpty()) {
            if (i + 1 >= arguments.size()) {
                err << "zarn-config: " << a << " needs a value\n";
                err.flush();
                return 2;
            }
            (a == QLatin1String("--game-dir") ? gameDir : clientVersion) = arguments.at(++i);
            (a == QLatin1String("--game-dir") ? haveGameDir : haveVersion) = true;
            continue;
        }
        rest << a;
    }
    if (rest.isEmpty()) {
        err << "zarn-config: no command given; see zarn-config --help\n";
        err.flush();
        return 2;
    }
    const QString command = rest.takeFirst();
    if (command != QLatin1String("show") && command != QLatin1String("set") && command != QLatin1String("install")) {
        err << "zarn-config: unknown command \"" << command << "\"; see zarn-config --help\n";
        err.flush();
        return 2;
    }
    if (command != QLatin1String("set") && !rest.isEmpty()) {
        err << "zarn-config: " << command << " takes no arguments\n";
        err.flush();
        return 2;
    }
    std::vector<std::pair<QString, QString>> assignments;
    for (const QString &a : rest) {
        const qsizetype eq = a.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            err << "zarn-config: \"" << a << "\" is not NAME=VALUE\n";
            err.flush();
            return 2;
        }
        assignments.emplace_back(a.left(eq), a.mid(eq + 1));
    }
    if (command == QLatin1String("set") && assignments.empty()) {
        err << "zarn-config: set needs at least one NAME=VALUE\n";
        err.flush();
        return 2;
    }

    ConsoleServices services(out, err);
    ZarnForm assembled(services);
    SettingsForm &form = assembled.form();
    if (haveGameDir)
        form.control(QStringLiteral("edSelected")).setText(gameDir);
    if (haveVersion)
        form.control(QStringLiteral("verciy")).setText(clientVersion);

    if (command == QLatin1String("install")) {
        form.userClick(form.control(QStringLiteral("Button3")));
        out.flush();
        err.flush();
        return services.failed() ? 1 : 0;
    }

    form.userClick(form.control(QStringLiteral("Button1")));
    if (command == QLatin1String("show")) {
        printControls(form, out);
        err.flush();
        return services.failed() ? 1 : 0;
    }

    // A read that leaves the settings editable goes on as in the window, also after a message
    // (a missing skin loader file); the exit status still reports that message.
    if (!form.control(QStringLiteral("btnsav")).isEnabled()) {
        err << "zarn-config: the settings could not be read; nothing was written\n";
        err.flush();
        return 1;
    }
    const bool readFailed = services.failed();
    services.resetFailure();
    for (const auto &[name, value] : assignments) {
        const QString refusal = assign(form, name, value);
        if (!refusal.isEmpty()) {
            err << "zarn-config: " << refusal << "; nothing was written\n";
            err.flush();
            return 2;
        }
        if (services.failed()) {
            err << "zarn-config: " << name << ": the change raised an error; nothing was written\n";
            err.flush();
            return 1;
        }
    }
    form.userClick(form.control(QStringLiteral("btnsav")));
    out.flush();
    err.flush();
    return readFailed || services.failed() ? 1 : 0;
}

} // namespace zarn
