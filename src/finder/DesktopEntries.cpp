/*
 * Finds out from a desktop entry which Wine prefix and working folder a program is started with,
 * and from the user-dirs settings where the desktop folder lies. An Exec value is decoded twice,
 * first by desktopValue for the escapes of the file format, then by execArguments for the quoting
 * of the command. The prefix is taken from the command's environment or, failing that, from a path
 * that lies inside one. Text that does not fit gives an empty result, not an error.
 */
#include "finder/DesktopEntries.h"

#include <QList>
#include <QStringList>

namespace zarn {

namespace {

// A value of a desktop entry: \s, \n, \t, \r and \\ stand for a blank, line breaks, a tab and a
// backslash.
QString desktopValue(QStringView raw)
{
    QString value;
    for (qsizetype at = 0; at < raw.size(); ++at) {
        const QChar c = raw.at(at);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || at + 1 == raw.size()) {
            value += c;
            continue;
        }
        switch (raw.at(++at).unicode()) {
        case 's':
            value += QLatin1Char(' ');
            break;
        case 'n':
            value += QLatin1Char('\n');
            break;
        case 't':
            value += QLatin1Char('\t');
            break;
        case 'r':
            value += QLatin1Char('\r');
            break;
        default:
            // The backslash is dropped and the character after it kept, which also turns a doubled
            // backslash into one. Four in an Exec value become two here and one after
            // execArguments.
            value += raw.at(at);
        }
    }
    return value;
}

// The arguments of an Exec command: split at blanks outside double quotes; in quotes a backslash
// keeps the next character, and outside them too, as the shell Wine writes for reads it.
QStringList execArguments(const QString &command)
{
    QStringList arguments;
    QString argument;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype at = 0; at < command.size(); ++at) {
        const QChar c = command.at(at);
        if (c == QLatin1Char('\\') && at + 1 < command.size()) {
            argument += command.at(++at);
            inArgument = true;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            // A quote starts an argument even when nothing stands in it, so "" gives an empty
            // argument, and a"b c"d stays one argument, ab cd.
            inArgument = true;
        } else if (!quoted && c.isSpace()) {
            if (inArgument)
                arguments.append(argument);
            argument.clear();
            inArgument = false;
        } else {
            argument += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.append(argument);
    return arguments;
}

// The prefix a path inside one lies in: the folder above its dosdevices or drive_c.
QString prefixOfPathInside(const QString &path)
{
    for (const QLatin1String inside : {QLatin1String("/dosdevices/"), QLatin1String("/drive_c/")}) {
        const qsizetype at = path.indexOf(inside);
        // At 0 there is no folder above, so such a path names no prefix.
        // /home/u/.wine/drive_c/Games gives /home/u/.wine.
        if (at > 0)
            return path.left(at);
    }
    return {};
}

} // namespace

WineDesktopEntry wineDesktopEntry(const QByteArray &desktopFile)
{
    const QString text = QString::fromUtf8(desktopFile);
    bool inEntry = false;
    QString exec;
    QString path;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Keys count only under this heading; the next heading of another group, such as an
            // action with its own Exec, switches them off again.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inEntry || equals < 0)
            continue;
        const QStringView key = line.left(equals).trimmed();
        const QStringView value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Exec"))
            exec = desktopValue(value);
        else if (key == QLatin1String("Path"))
            path = desktopValue(value);
    }
    const QStringList arguments = execArguments(exec);
    // env NAME=VALUE … wine PROGRAM …: only an entry that runs Wine names a prefix.
    qsizetype program = 0;
    QString prefix;
    if (arguments.value(0) == QLatin1String("env")) {
        // Stops at the first argument without an equals sign, which is the program. For env
        // WINEPREFIX=/p wine a.exe that is index 2; without env it stays 0.
        for (program = 1; program < arguments.size() && arguments.at(program).contains(QLatin1Char('=')); ++program) {
            if (arguments.at(program).startsWith(QLatin1String("WINEPREFIX=")))
                prefix = arguments.at(program).mid(11);
        }
    }
    // Only the last part of the path counts, so /usr/bin/wine64 passes. An empty or missing Exec
    // gives an empty runner and so an empty entry.
    const QString runner = arguments.value(program).section(QLatin1Char('/'), -1);
    if (!runner.startsWith(QLatin1String("wine")))
        return {};
    WineDesktopEntry entry;
    entry.workingFolder = path;
    entry.prefix = prefix;
    // An explicit WINEPREFIX comes first, then the working folder, then the first argument after
    // the runner that lies in a prefix.
    if (entry.prefix.isEmpty())
        entry.prefix = prefixOfPathInside(path);
    for (qsizetype at = program + 1; entry.prefix.isEmpty() && at < arguments.size(); ++at)
        entry.prefix = prefixOfPathInside(arguments.at(at));
    return entry;
}

QString desktopFolderFromUserDirs(const QByteArray &userDirs, const QString &homeFolder)
{
    for (const QByteArray &rawLine : userDirs.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (!line.startsWith(QLatin1String("XDG_DESKTOP_DIR=")))
            continue;
        // The value is read like a command so that its quotes fall away. Nothing at all, or
        // several words from an unquoted blank, is refused.
        const QStringList value = execArguments(line.mid(16));
        if (value.size() != 1)
            return {};
        QString folder = value.first();
        // Cuts the five characters of $HOME and keeps the slash: $HOME/Desktop with /home/u
        // becomes /home/u/Desktop. With no home folder the text stays unexpanded and fails the
        // test for an absolute path below.
        if (folder.startsWith(QLatin1String("$HOME/")) && !homeFolder.isEmpty())
            folder = homeFolder + folder.mid(5);
        return folder.startsWith(QLatin1Char('/')) ? folder : QString();
    }
    return {};
}

} // namespace zarn
