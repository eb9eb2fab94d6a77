#pragma once

#include <QStringList>
#include <QTextStream>

namespace zarn {

// How zarn-config ends; each value is the process's exit status.
enum class ExitStatus : int {
    success = 0,
    failure = 1, // a read, save or install showed a failure message or an error
    usage = 2, // a usage error, a refused assignment or value, a file that is no settings profile
};

// The headless companion: runs the window's logic from a command line. Returns the exit status.
int runConfigCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

// What a command line asks for, checked without running anything: the command ("controls set"),
// or the usage error, or the help.
struct CommandLineCheck {
    ExitStatus status = ExitStatus::success;
    QString command;
    QString problem;
    bool help = false;
    bool version = false;
};
CommandLineCheck checkCommandLine(const QStringList &arguments);

// The --help text, made from the command table.
QString configCommandHelp();

} // namespace zarn
