/*
 * Gives each game source its key for scripts and its Russian caption, and lists the sources, all
 * from one table. namesOf() finds a row by its enum value, so the key and caption do not depend on
 * row order. gameSources() returns the rows as they stand, so they have to keep the order of the
 * search.
 */
#include "finder/GameSource.h"

#include <QtGlobal>

namespace zarn {

namespace {

struct SourceNames {
    GameSource source;
    // Has to stay ASCII, because sourceKey() reads it as Latin-1.
    const char *key;
    const char *caption; // UTF-8
};

// One row per source; the keys are read by scripts, so they never change once released.
constexpr SourceNames kSourceNames[] = {
    {GameSource::remembered, "remembered", "запомненная папка"},
    {GameSource::defaultFolder, "default", "папка по умолчанию"},
    {GameSource::commandLine, "game-dir", "командная строка"},
    {GameSource::uninstallEntry, "uninstall", "список установленных программ"},
    {GameSource::steamLibrary, "steam", "библиотека Steam"},
    {GameSource::startMenu, "start-menu", "ярлык в меню «Пуск»"},
    {GameSource::gamesFolder, "drive", "папка Games на диске"},
    {GameSource::winePrefixVariable, "wineprefix", "префикс Wine (WINEPREFIX)"},
    {GameSource::wineHome, "wine", "Wine (~/.wine)"},
    {GameSource::lutris, "lutris", "Lutris"},
    {GameSource::bottles, "bottles", "Bottles"},
    {GameSource::portProton, "portproton", "PortProton"},
    {GameSource::heroic, "heroic", "Heroic"},
    {GameSource::winetricks, "winetricks", "winetricks"},
    {GameSource::playOnLinux, "playonlinux", "PlayOnLinux"},
    {GameSource::proton, "proton", "Steam Proton"},
    {GameSource::steamShortcut, "steam-shortcut", "игра, добавленная в Steam"},
    {GameSource::wineMenu, "wine-menu", "ярлык Wine в меню или на рабочем столе"},
    {GameSource::faugus, "faugus", "Faugus Launcher"},
    {GameSource::crossOver, "crossover", "CrossOver"},
    {GameSource::mountedDisk, "disk", "папка Games на подключённом диске"},
};

const SourceNames &namesOf(GameSource source)
{
    for (const SourceNames &names : kSourceNames) {
        if (names.source == source)
            return names;
    }
    // A source without a row ends here, which is undefined behaviour, so a new GameSource value
    // needs its row in kSourceNames as well.
    Q_UNREACHABLE();
}

} // namespace

std::vector<GameSource> gameSources()
{
    std::vector<GameSource> sources;
    for (const SourceNames &names : kSourceNames)
        sources.push_back(names.source);
    return sources;
}

QString sourceKey(GameSource source)
{
    return QLatin1String(namesOf(source).key);
}

QString sourceCaption(GameSource source)
{
    // Cyrillic letters take two bytes each in UTF-8; read as Latin-1, like the keys, each would
    // become two wrong characters.
    return QString::fromUtf8(namesOf(source).caption);
}

} // namespace zarn
