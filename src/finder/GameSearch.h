#pragma once

#include "finder/GameFinder.h"

#include <QSet>

namespace zarn {

// The state one findGames call shares between its sources: what was found, what was already
// searched, and when the running source has to give up.
class GameSearch {
public:
    GameSearch(const FinderSystem &system, const FinderRequest &request, const std::atomic<bool> *cancel);

    const FinderSystem &system() const { return system_; }
    const FinderRequest &request() const { return request_; }
    // The home folder and the folder an environment variable names, as absolute paths of the file
    // system (fileSystemPath); empty when the system gives none or a relative one.
    QString homeFolder() const;
    QString environmentFolder(const char *name) const;

    // Starts the next source and its time limit.
    void startSource(GameSource source);
    bool cancelled() const;
    // Cancelled, or the running source is past its time limit (which counts it as cut off).
    bool mustStop();
    // The running source leaves something unsearched.
    void cutOff();

    // Keeps a folder of this system when it is a game folder not found before.
    void checkFolder(const QString &localFolder, GameSource source);
    // The same for a folder as the player or Windows writes it (quoted, "C:\…" inside the Wine
    // prefix), which it keeps spelt so; an empty one is none.
    void checkFolder(const GameFolder &folder, GameSource source);
    void checkFolderText(const QString &folderText, GameSource source)
    {
        checkFolder(GameFolder::fromFieldText(folderText), source);
    }
    // Every direct subfolder of the folder, checked so.
    void checkSubfolders(const QString &localFolder, GameSource source);
    // For a walk that has already seen the folder's res_mods.
    void keepGameFolder(const QString &localFolder, GameSource source);

    // True the first time an existing prefix (or Steam library) is met, so that one reached
    // through two sources or two links is searched once.
    bool firstPrefixVisit(const QString &localFolder) { return firstVisit(localFolder, visitedPrefixes_); }
    bool firstLibraryVisit(const QString &localFolder) { return firstVisit(localFolder, visitedLibraries_); }

    GameSearchResult takeResult();

private:
    using Clock = std::chrono::steady_clock;
    static bool firstVisit(const QString &localFolder, QSet<QString> &visited);
    // `folder` is the folder as it was found; its local path is what is opened.
    void check(const GameFolder &folder, GameSource source);
    void keep(const QString &identity, const GameFolder &folder, GameSource source);

    const FinderSystem &system_;
    const FinderRequest &request_;
    const std::atomic<bool> *cancel_;
    Clock::time_point deadline_;
    GameSource source_ = GameSource::remembered;
    qint64 folderReadsAtStart_;
    GameSearchResult result_;
    QSet<QString> foundFolders_;
    QSet<QString> visitedPrefixes_;
    QSet<QString> visitedLibraries_;
};

} // namespace zarn
