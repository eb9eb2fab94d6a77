#include "app/ConfigCommand.h"

#include "app/CommandLine.h"
#include "app/CommandTexts.h"
#include "app/Commands.h"
#include "app/ConsoleServices.h"
#include "assembly/WindowLogic.h"

#include <QThread>

namespace zarn {

CommandLineCheck checkCommandLine(const QStringList &arguments)
{
    const cli::CheckedLine line = cli::readCommandLine(arguments);
    return {line.status, line.call.command, line.problem, line.help};
}

int runConfigCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const cli::CheckedLine line = cli::readCommandLine(arguments);
    if (line.status != ExitStatus::success) {
        err << cli::texts::programPrefix << line.problem << '\n';
        err.flush();
        return static_cast<int>(line.status);
    }
    if (line.help) {
        out << configCommandHelp();
        out.flush();
        return static_cast<int>(ExitStatus::success);
    }
    const cli::Invocation &call = line.call;
    const cli::CommandRow &row = *call.row;

    ConsoleServices services(out, err);
    services.setCarryOverAnswer(call.has(cli::Option::keepSettings));
    WindowLogic assembled(services);
    SettingsForm &form = assembled.form();
    if (call.gameDir)
        form.setGameFolder(*call.gameDir);
    if (call.clientVersion)
        form.setClientVersion(*call.clientVersion);
    // For the tests of two writers at once: a pause between a save's check and its first rename.
    if (const int pause = qEnvironmentVariableIntValue("ZARN_TEST_PAUSE_BEFORE_RENAME_MS"); pause > 0)
        form.beforeReplaceObserver = [pause] { QThread::msleep(static_cast<unsigned long>(pause)); };
    cli::Session session {call, services, assembled, form, out, err};

    // A read that leaves the settings editable goes on as in the window, also after a message
    // (a missing skin loader file); the exit status still reports that message.
    // The read has said why (one message, Russian, as the window's box); nothing more follows.
    if (row.start != cli::Start::assembled)
        session.read = form.read();
    if (row.start == cli::Start::readDocument && !session.read)
        return static_cast<int>(cli::finish(session, ExitStatus::failure));
    return static_cast<int>(row.run(session));
}

} // namespace zarn
