#pragma once

#include "document/GameFolder.h"
#include "finder/FinderSystem.h"
#include "finder/GameSource.h"

#include <QList>
#include <QString>

#include <atomic>
#include <chrono>

namespace zarn {

struct GameCandidate {
    // In the spelling first found, as the game folder field shows a folder found
    // (GameFolder::inFoundSpelling).
    GameFolder folder;
    // Where it was found first.
    GameSource source;
    // The mod's configuration file is there for the request's client version.
    bool modInstalled;
};

enum class FinderPlatform { windows, posix }; // posix: Linux and the like, with Wine prefixes
FinderPlatform currentFinderPlatform();

struct FinderRequest {
    GameFolder rememberedFolder; // empty: none
    GameFolder defaultFolder; // e.g. "C:\\Games\\World_of_Tanks\\"
    GameFolder commandLineFolder; // zarn-config --game-dir, empty: none
    QString clientVersion; // "0.9.15.0.1"
    FinderPlatform platform = currentFinderPlatform();
    std::chrono::milliseconds sourceTimeLimit {2000};
};

struct GameSearchResult {
    // Each game folder once, in the order of the sources.
    QList<GameCandidate> candidates;
    // The sources not searched to their end: stopped by their time limit, or with a Wine prefix
    // larger than a search walks. A game may lie there unseen.
    QList<GameSource> cutOffSources;
    // The player cancelled; the candidates are what was found until then.
    bool cancelled = false;
    // Folder listings made, for measurements.
    qint64 folderReads = 0;
};

// Runs every source in order and returns each game folder once. Never writes anything. `cancel`
// (may be null) is checked often; a cancelled search returns what it has found so far.
GameSearchResult findGames(
    const FinderSystem &system, const FinderRequest &request, const std::atomic<bool> *cancel = nullptr);

} // namespace zarn
