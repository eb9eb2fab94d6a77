#pragma once

#include "app/CommandLine.h"
#include "settings/ReadResult.h"

#include <QTextStream>

namespace zarn {
class ConsoleServices;
class SettingsForm;
class WindowLogic;
} // namespace zarn

namespace zarn::cli {

// What a command works with once the window logic is assembled.
struct Session {
    const Invocation &call;
    ConsoleServices &services;
    WindowLogic &assembled;
    SettingsForm &form;
    QTextStream &out;
    QTextStream &err;
    // What the read before the command came to; none for a command that reads nothing.
    ReadResult read {};
};

// Flushes what the command wrote and hands its status on.
ExitStatus finish(Session &s, ExitStatus status);

} // namespace zarn::cli
