#include "finder/GameFinder.h"

#include "finder/GameSearch.h"
#include "finder/LinuxSources.h"
#include "finder/WindowsSources.h"

#include <optional>

namespace zarn {

namespace {

struct SourceStep {
    GameSource source;
    std::optional<FinderPlatform> platform; // none: every platform
    void (*run)(GameSearch &);
};

// The order decides which source a folder found twice is shown with: what the player named
// first, then what installers and launchers recorded, then the broader searches. A folder the
// player named is one look, not a walk, so no time limit cuts it short.
const SourceStep kSteps[] = {
    {GameSource::remembered, std::nullopt,
        [](GameSearch &search) { search.checkFolder(search.request().rememberedFolder, GameSource::remembered); }},
    {GameSource::defaultFolder, std::nullopt,
        [](GameSearch &search) { search.checkFolder(search.request().defaultFolder, GameSource::defaultFolder); }},
    {GameSource::commandLine, std::nullopt,
        [](GameSearch &search) { search.checkFolder(search.request().commandLineFolder, GameSource::commandLine); }},
    {GameSource::uninstallEntry, FinderPlatform::windows, searchUninstallEntries},
    {GameSource::steamLibrary, FinderPlatform::windows, searchSteamOnWindows},
    {GameSource::startMenu, FinderPlatform::windows, searchStartMenu},
    {GameSource::gamesFolder, FinderPlatform::windows, searchGamesFolders},
#ifndef _WIN32
    // Wine's and the launchers' prefixes exist on Linux only.
    {GameSource::winePrefixVariable, FinderPlatform::posix, searchWinePrefixVariable},
    {GameSource::wineHome, FinderPlatform::posix, searchWineHome},
    {GameSource::lutris, FinderPlatform::posix, searchLutris},
    {GameSource::bottles, FinderPlatform::posix, searchBottles},
    {GameSource::portProton, FinderPlatform::posix, searchPortProton},
    {GameSource::heroic, FinderPlatform::posix, searchHeroic},
    {GameSource::winetricks, FinderPlatform::posix, searchWinetricks},
    {GameSource::playOnLinux, FinderPlatform::posix, searchPlayOnLinux},
    {GameSource::proton, FinderPlatform::posix, searchProton},
    {GameSource::steamShortcut, FinderPlatform::posix, searchSteamShortcuts},
    {GameSource::wineMenu, FinderPlatform::posix, searchWineMenu},
    {GameSource::faugus, FinderPlatform::posix, searchFaugus},
    {GameSource::crossOver, FinderPlatform::posix, searchCrossOver},
    {GameSource::mountedDisk, FinderPlatform::posix, searchMountedDisks},
#endif
};

} // namespace

FinderPlatform currentFinderPlatform()
{
#ifdef _WIN32
    return FinderPlatform::windows;
#else
    return FinderPlatform::posix;
#endif
}

GameSearchResult findGames(const FinderSystem &system, const FinderRequest &request, const std::atomic<bool> *cancel)
{
    GameSearch search(system, request, cancel);
    for (const SourceStep &step : kSteps) {
        if (search.cancelled())
            break;
        if (step.platform && *step.platform != request.platform)
            continue;
        search.startSource(step.source);
        step.run(search);
    }
    return search.takeResult();
}

} // namespace zarn
