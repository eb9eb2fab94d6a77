/*
 * Hands the command line, without the program's own name, to runConfigCommand.
 */
#include "app/ConfigCommand.h"
#include "app/StandardStream.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    zarn::StandardStream standardOutput(stdout);
    zarn::StandardStream standardError(stderr);
    // Declared after the devices, so each text stream is destroyed, and flushed, first.
    QTextStream out(&standardOutput);
    QTextStream err(&standardError);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return zarn::runConfigCommand(arguments, out, err);
}
