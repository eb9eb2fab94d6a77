/*
 * Collects folders from the places where Windows and Steam record programs and hands them to the
 * search for checking. The four searches share no state but the GameSearch, whose system supplies
 * the raw records and whose mustStop is asked between steps. Uninstall entries and shortcuts must
 * first pass namesTheGame; Steam libraries and Games folders go to checkSubfolders without a name
 * test here.
 */
#include "finder/WindowsSources.h"

#include "document/GamePaths.h"
#include "finder/FolderChecks.h"
#include "finder/GameSearch.h"
#include "finder/SteamLibraries.h"

#include <QDir>

namespace zarn {

namespace {

// Start menu shortcuts lie in the Programs folder or in a vendor's folder two levels below it.
constexpr int kShortcutDepth = 3;

// Levels count from 1 at the start menu folder, so a limit of 3 reads that folder and two levels
// below it.
void searchShortcuts(GameSearch &search, const QString &folder, int level)
{
    if (folder.isEmpty() || search.mustStop())
        return;
    const QFileInfoList shortcuts = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &shortcut : shortcuts) {
        if (search.mustStop())
            return;
        // The name is tested before the target is asked for, so shortcuts to other programs are
        // never resolved. Just the last suffix is cut: My.Game.lnk is tested as My.Game.
        if (!shortcut.fileName().endsWith(QLatin1String(".lnk"), Qt::CaseInsensitive)
            || !namesTheGame(shortcut.completeBaseName()))
            continue;
        // The shortcut may start the game or a helper in a subfolder of it.
        const QString programFolder = folderOfPath(search.system().shortcutTarget(shortcut.filePath()));
        search.checkFolderText(programFolder, GameSource::startMenu);
        search.checkFolderText(folderOfPath(programFolder), GameSource::startMenu);
    }
    if (level == kShortcutDepth)
        return;
    for (const FolderEntry &child : listFolder(folder).subfolders) {
        // Links are not walked into, which keeps the walk within the start menu's own tree.
        if (!child.isSymLink())
            searchShortcuts(search, child.filePath(), level + 1);
    }
}

} // namespace

void searchUninstallEntries(GameSearch &search)
{
    for (const UninstallEntry &entry : search.system().uninstallEntries()) {
        if (search.mustStop())
            return;
        if (!namesTheGame(entry.displayName))
            continue;
        search.checkFolderText(folderOfUninstallEntry(entry), GameSource::uninstallEntry);
    }
}

// The registry's folders come before the usual place below Program Files. Both may name the same
// folder; steamLibraries lists it once.
void searchSteamOnWindows(GameSearch &search)
{
    QStringList steamFolders;
    for (const QString &folder : search.system().steamFoldersFromRegistry())
        steamFolders.append(localFolder(folder));
    const QString programFiles = search.system().environmentVariable("ProgramFiles(x86)");
    // Steam is appended without a separator, so this relies on normalFolderText ending its result
    // with one. Without the test for empty text, an unset variable would leave the relative path
    // Steam.
    if (!normalFolderText(programFiles).isEmpty())
        steamFolders.append(localFolder(normalFolderText(programFiles) + QStringLiteral("Steam")));
    for (const QString &library : steamLibraries(search, steamFolders)) {
        if (search.mustStop())
            return;
        search.checkSubfolders(childPath(library, QStringLiteral("steamapps/common")), GameSource::steamLibrary);
    }
}

void searchStartMenu(GameSearch &search)
{
    for (const QString &folder : search.system().startMenuFolders()) {
        if (!normalFolderText(folder).isEmpty())
            searchShortcuts(search, localFolder(folder), 1);
    }
}

void searchGamesFolders(GameSearch &search)
{
    for (const QString &drive : search.system().fixedDrives()) {
        if (search.mustStop())
            return;
        // An empty drive text is passed over, as Games alone would be a relative path.
        if (!normalFolderText(drive).isEmpty())
            search.checkSubfolders(
                localFolder(normalFolderText(drive) + QStringLiteral("Games")), GameSource::gamesFolder);
    }
}

} // namespace zarn
