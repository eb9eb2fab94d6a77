#include "finder/PrefixSearch.h"

#include "finder/FolderChecks.h"
#include "finder/GameSearch.h"
#include "finder/WineRegistry.h"

#include <QFileInfo>
#include <QQueue>

namespace zarn {

namespace {

// A registry file of a prefix runs to a few megabytes; a larger file is not one.
constexpr qint64 kMaxRegistryFileSize = 64 * 1024 * 1024;

// What Wine makes in drive_c for itself, by level below drive_c: no game lies there, and users and
// ProgramData hold most of a prefix's folders.
bool isWineOwnFolder(const QString &name, int level, const QString &parentName)
{
    static const QStringList kTopLevel
        = {QStringLiteral("windows"), QStringLiteral("users"), QStringLiteral("ProgramData")};
    static const QStringList kPrograms = {QStringLiteral("Common Files"), QStringLiteral("Internet Explorer"),
        QStringLiteral("Windows Media Player"), QStringLiteral("Windows NT")};
    if (level == 1)
        return kTopLevel.contains(name, Qt::CaseInsensitive);
    return level == 2 && parentName.startsWith(QLatin1String("Program Files"), Qt::CaseInsensitive)
        && kPrograms.contains(name, Qt::CaseInsensitive);
}

// The games the prefix's registry names: what installers recorded, on whatever drive.
void searchRegistry(GameSearch &search, const QString &prefix, GameSource source)
{
    for (const QString &file : {QStringLiteral("system.reg"), QStringLiteral("user.reg")}) {
        const QList<UninstallEntry> entries
            = wineUninstallEntries(readRegularFile(childPath(prefix, file), kMaxRegistryFileSize));
        for (const UninstallEntry &entry : entries) {
            if (search.mustStop())
                return;
            if (!namesTheGame(entry.displayName))
                continue;
            const QString folder = prefixFolderOfWindowsPath(prefix, folderOfUninstallEntry(entry));
            if (!folder.isEmpty())
                search.checkFolder(folder, source);
        }
    }
}

struct PendingFolder {
    QString path;
    QString name;
    int level;
};

void searchDriveC(GameSearch &search, const QString &driveC, GameSource source)
{
    QQueue<PendingFolder> pending;
    pending.enqueue({driveC, QString(), 0});
    const qint64 readsAtStart = folderReadsOnThisThread();
    while (!pending.isEmpty()) {
        if (search.mustStop())
            return;
        if (folderReadsOnThisThread() - readsAtStart >= kPrefixFolderReads) {
            search.cutOff();
            return;
        }
        const PendingFolder folder = pending.dequeue();
        const FolderListing listing = listFolder(folder.path);
        if (folder.level > 0 && holdsResMods(listing.subfolders)) {
            // A res_mods without a program beside it (the mod pack's own tree) is no game, and
            // nothing below it is one either.
            if (listing.holdsWindowsProgram)
                search.keepGameFolder(folder.path, source);
            continue;
        }
        if (folder.level == kPrefixSearchDepth)
            continue;
        for (const FolderEntry &child : listing.subfolders) {
            const QString &name = child.fileName();
            if (isWineOwnFolder(name, folder.level + 1, folder.name))
                continue;
            if (child.isSymLink())
                search.checkFolder(child.filePath(), source);
            else
                pending.enqueue({child.filePath(), name, folder.level + 1});
        }
    }
}

// The drives of a prefix besides c: (drive_c itself) and z: (the root of this system): those the
// player or a launcher linked to another disk or folder. d:: and the like are devices, not drives.
void searchOtherDrives(GameSearch &search, const QString &prefix, GameSource source)
{
    // Picked by name first: every prefix has c: and z:, which need no look at all.
    const QString dosdevices = childPath(prefix, QStringLiteral("dosdevices"));
    QStringList drives;
    for (const QString &name : entryNamesOf(dosdevices)) {
        if (name.size() == 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter()
            && name.compare(QLatin1String("c:"), Qt::CaseInsensitive) != 0
            && name.compare(QLatin1String("z:"), Qt::CaseInsensitive) != 0)
            drives.append(name);
    }
    drives.sort();
    for (const QString &drive : drives) {
        if (search.mustStop())
            return;
        // Spelt where it is, not through the prefix's drive links, as its registry's folders are.
        const QFileInfo link(childPath(dosdevices, drive));
        if (link.isDir())
            searchGamesFolderOfDrive(search, link.canonicalFilePath(), source);
    }
}

} // namespace

void searchGamesFolderOfDrive(GameSearch &search, const QString &root, GameSource source)
{
    for (const FolderEntry &child : listFolder(root).subfolders) {
        if (search.mustStop())
            return;
        if (child.fileName().compare(QLatin1String("Games"), Qt::CaseInsensitive) == 0)
            search.checkSubfolders(child.filePath(), source);
    }
}

void searchWinePrefix(GameSearch &search, const QString &prefix, GameSource source)
{
    if (prefix.isEmpty())
        return;
    const QString driveC = childPath(prefix, QStringLiteral("drive_c"));
    if (search.mustStop() || !search.firstPrefixVisit(driveC))
        return;
    searchRegistry(search, prefix, source);
    searchDriveC(search, driveC, source);
    searchOtherDrives(search, prefix, source);
}

} // namespace zarn
