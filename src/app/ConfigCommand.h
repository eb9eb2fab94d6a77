#pragma once

#include <QStringList>
#include <QTextStream>

namespace zarn {

// The headless companion: runs the window's logic from a command line. Returns the exit status:
// 0 success, 1 a read, save or install showed a failure or an error, 2 a usage error or a refused
// assignment.
int runConfigCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace zarn
