#pragma once

#include "finder/FinderSystem.h"
#include "finder/FolderEntry.h"

#include <QFileInfoList>
#include <QList>
#include <QString>

#include <utility>

namespace zarn {

// How many folder listings listFolder() and entryNamesOf() have made on the calling thread:
// the search's cost on a cold disk, which the search bounds per prefix.
qint64 folderReadsOnThisThread();

using FolderEntries = QList<FolderEntry>;

// What one listing of a folder tells: its subfolders, by name, symbolic links to folders included;
// and whether a Windows program (a regular file named *.exe in any letter case, or a link to one)
// lies directly in it. FIFOs, sockets and devices are never among the subfolders nor programs,
// whatever their names. Nothing when the folder cannot be listed or the path is empty.
struct FolderListing {
    FolderEntries subfolders;
    bool holdsWindowsProgram = false;
};
FolderListing listFolder(const QString &folder);

// For tests: lists folders as on a file system whose listings tell nothing of what each entry is,
// so that each entry is looked at on its own.
void setListingTypesUnknownForTests(bool unknown);

// The names of everything in a folder, unsorted and without a look at what each is: for a folder
// whose entries the caller picks by name. Counted as a folder listing like listFolder().
QStringList entryNamesOf(const QString &folder);

// The game keeps the mod's files in res_mods; Windows and Wine match its name in any letter case.
bool holdsResMods(const FolderEntries &subfolders);
// A folder with res_mods in it: where the mod can go.
bool holdsResModsFolder(const QString &folder);
// A game folder: res_mods and at least one Windows program (.exe, any letter case) directly beside
// it. The mod pack's own tree, unpacked somewhere, has res_mods and no program.
bool isGameFolder(const QString &folder);
bool holdsWindowsProgram(const QString &folder);

// At most maxSize bytes of a regular file (or a link to one); empty when the path names anything
// else. A FIFO, a socket or a device is never opened, so a read cannot block.
QByteArray readRegularFile(const QString &path, qint64 maxSize);

// Whether a program's or a shortcut's name names the game: "World of Tanks" or "Мир танков" in any
// letter case, an underscore counting as a blank.
bool namesTheGame(const QString &name);

// The same key for every spelling of one existing folder, symbolic links included; empty when
// the path names no folder.
QString folderIdentity(const QString &folder);

// A path below a folder, joined with one separator whatever the folder ends with.
QString childPath(const QString &folder, const QString &relativePath);

// A path a launcher's file names, as a path of this system: a leading "~/" read as the home folder,
// then fileSystemPath, so that a launcher's ":/…" is never one of the program's resources.
QString launcherPath(const QString &path, const QString &homeFolder);

// The game folder an uninstall entry names as a Windows path: its InstallLocation, or else the
// folder of the program its DisplayIcon names ("C:\Games\WoT\WorldOfTanks.exe",0).
QString folderOfUninstallEntry(const UninstallEntry &entry);

// The folder part of a file path in either kind of separator; empty when there is none.
QString folderOfPath(const QString &path);

} // namespace zarn
