/*
 * Gathers the game folders that the sources offer, keeps each real folder once and tells a running
 * source when to give up. A folder is compared by its folderIdentity, not its spelling, and the
 * source that offers it first is the one it is shown with. startSource() has to come before a
 * source that asks mustStop(), because the constructor sets a deadline that has already passed.
 * takeResult() moves the result out, so it comes last.
 */
#include "finder/GameSearch.h"

#include "document/GamePaths.h"
#include "finder/FolderChecks.h"

#include <QDir>
#include <QFileInfo>

namespace zarn {

GameSearch::GameSearch(const FinderSystem &system, const FinderRequest &request, const std::atomic<bool> *cancel)
    : system_(system)
    , request_(request)
    , cancel_(cancel)
    , deadline_(Clock::now())
    , folderReadsAtStart_(folderReadsOnThisThread())
{
}

namespace {

QString absoluteFolder(const QString &outsidePath)
{
    const QString path = fileSystemPath(outsidePath);
    // A relative path would depend on the working folder, so it counts as none.
    return QDir::isAbsolutePath(path) ? path : QString();
}

} // namespace

QString GameSearch::homeFolder() const
{
    return absoluteFolder(system_.homeFolder());
}

QString GameSearch::environmentFolder(const char *name) const
{
    return absoluteFolder(system_.environmentVariable(name));
}

void GameSearch::startSource(GameSource source)
{
    source_ = source;
    const Clock::time_point now = Clock::now();
    // Comparing the limit with the time left before the clock's maximum keeps the addition from
    // overflowing: a huge sourceTimeLimit becomes no limit.
    const auto room = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::time_point::max() - now);
    deadline_ = request_.sourceTimeLimit >= room ? Clock::time_point::max() : now + request_.sourceTimeLimit;
}

bool GameSearch::cancelled() const
{
    return cancel_ && cancel_->load(std::memory_order_relaxed);
}

bool GameSearch::mustStop()
{
    // Tested before the deadline, so that a cancelled source is not listed as cut off here.
    if (cancelled())
        return true;
    if (Clock::now() < deadline_)
        return false;
    cutOff();
    return true;
}

void GameSearch::cutOff()
{
    if (!result_.cutOffSources.contains(source_))
        result_.cutOffSources.append(source_);
}

GameSearchResult GameSearch::takeResult()
{
    result_.cancelled = cancelled();
    // The counter is per thread and runs on, so the difference is right only on the thread that
    // constructed this object.
    result_.folderReads = folderReadsOnThisThread() - folderReadsAtStart_;
    return std::move(result_);
}

void GameSearch::checkFolder(const QString &localFolder, GameSource source)
{
    check(GameFolder::fromLocal(localFolder), source);
}

void GameSearch::checkFolder(const GameFolder &folder, GameSource source)
{
    if (!folder.isEmpty())
        check(folder, source);
}

void GameSearch::check(const GameFolder &folder, GameSource source)
{
    if (cancelled())
        return;
    const QString identity = folderIdentity(folder.local());
    // The order saves disk work: isGameFolder() lists the folder, so it runs only for an existing
    // folder not yet kept.
    if (identity.isEmpty() || foundFolders_.contains(identity) || !isGameFolder(folder.local()))
        return;
    keep(identity, folder, source);
}

void GameSearch::checkSubfolders(const QString &localFolder, GameSource source)
{
    for (const FolderEntry &folder : listFolder(localFolder).subfolders) {
        if (mustStop())
            return;
        checkFolder(folder.filePath(), source);
    }
}

void GameSearch::keepGameFolder(const QString &localFolder, GameSource source)
{
    // Unlike check(), this neither lists the folder nor tests for cancelling; the caller vouches
    // for its contents.
    const QString identity = folderIdentity(localFolder);
    if (!identity.isEmpty() && !foundFolders_.contains(identity))
        keep(identity, GameFolder::fromLocal(localFolder), source);
}

bool GameSearch::firstVisit(const QString &localFolder, QSet<QString> &visited)
{
    const QString identity = folderIdentity(localFolder);
    // A path that names no folder is not recorded.
    if (identity.isEmpty() || visited.contains(identity))
        return false;
    visited.insert(identity);
    return true;
}

void GameSearch::keep(const QString &identity, const GameFolder &folder, GameSource source)
{
    foundFolders_.insert(identity);
    const GameFolder shown = folder.inFoundSpelling();
    const bool modInstalled = QFileInfo(shown.modFile(request_.clientVersion, modfiles::kConfigTail)).isFile();
    result_.candidates.append(GameCandidate {shown, source, modInstalled});
}

} // namespace zarn
