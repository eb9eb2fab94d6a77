#include "app/ConfigCommand.h"

#include "app/CommandLine.h"
#include "app/CommandTexts.h"
#include "app/Commands.h"
#include "app/ConsoleServices.h"
#include "assembly/RememberedPlaces.h"
#include "assembly/WindowLogic.h"
#include "document/GamePaths.h"
#include "finder/GameSource.h"

#include <QFileInfo>
#include <QSettings>
#include <QThread>

namespace zarn {

namespace {

// The folder a command that reads works in when the line names none, said on standard error: the
// one the window last read, else the one game the search finds, else the field's starting text.
void takeFolderOfTheWindowOrTheSearch(WindowLogic &assembled, QTextStream &err)
{
    SettingsForm &form = assembled.form();
    const std::unique_ptr<QSettings> store = userSettingsStore();
    if (const GameFolder remembered = RememberedPlaces(store.get()).gameFolder(); !remembered.isEmpty()) {
        form.setGameFolder(remembered);
        err << cli::texts::programPrefix << cli::texts::folderRemembered.arg(form.gameFolderText()) << '\n';
        return;
    }
    GameFolderSearch &search = assembled.gameSearch();
    const GameSearchResult result = search.search(search.request(), nullptr);
    if (const GameCandidate *game = GameFolderSearch::soleGame(result.candidates)) {
        form.setGameFolder(game->folder);
        err << cli::texts::programPrefix
            << cli::texts::folderFound.arg(form.gameFolderText(), sourceCaption(game->source)) << '\n';
        return;
    }
    err << cli::texts::programPrefix
        << (result.candidates.isEmpty()
                   ? cli::texts::folderDefault.arg(form.gameFolderText())
                   : cli::texts::folderDefaultAmongSeveral.arg(form.gameFolderText()).arg(result.candidates.size()))
        << '\n';
}

} // namespace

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
    if (line.help || line.version) {
        out << (line.help ? configCommandHelp() : cli::texts::configVersion);
        out.flush();
        return static_cast<int>(ExitStatus::success);
    }
    const cli::Invocation &call = line.call;
    const cli::CommandRow &row = *call.row;

    ConsoleServices services(out, err);
    services.setCarryOverAnswer(call.has(cli::Option::keepSettings));
    services.setInstallWithoutGameAnswer(call.has(cli::Option::yes));
    WindowLogic assembled(services);
    SettingsForm &form = assembled.form();
    if (call.clientVersion)
        form.setClientVersion(*call.clientVersion);
    const bool reads = row.start != cli::Start::assembled;
    if (call.gameFolder)
        form.setGameFolder(*call.gameFolder);
    else if (reads)
        takeFolderOfTheWindowOrTheSearch(assembled, err);
    // For the tests of two writers at once: a pause between a save's check and its first rename.
    if (const int pause = qEnvironmentVariableIntValue("ZARN_TEST_PAUSE_BEFORE_RENAME_MS"); pause > 0)
        form.beforeReplaceObserver = [pause] { QThread::msleep(static_cast<unsigned long>(pause)); };
    cli::Session session {call, services, assembled, form, out, err};

    // A read that leaves the settings editable goes on as in the window, also after a message
    // (a missing skin loader file); the exit status still reports that message.
    // The read has said why (one message, Russian, as the window's box); nothing more follows.
    if (reads) {
        session.read = form.read();
        // A folder without the mod may be the wrong one: the search lists the right ones.
        if (!session.read && !QFileInfo(form.modFile(modfiles::kConfigTail)).isFile())
            err << cli::texts::programPrefix << cli::texts::tryFindGames << '\n';
        if (row.start == cli::Start::readDocument && !session.read)
            return static_cast<int>(cli::finish(session, ExitStatus::failure));
    }
    return static_cast<int>(row.run(session));
}

} // namespace zarn
