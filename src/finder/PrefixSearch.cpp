#include "finder/PrefixSearch.h"

#include "document/GamePaths.h"
#include "finder/FolderChecks.h"
#include "finder/GameSearch.h"

namespace zarn {

namespace {

void searchFolder(GameSearch &search, const QString &folder, int level, GameSource source)
{
    if (search.mustStop())
        return;
    const QFileInfoList children = subfolders(folder);
    if (level > 0 && holdsResMods(children)) {
        // A res_mods without a program beside it (the mod pack's own tree) is no game, and nothing
        // below it is one either.
        if (holdsWindowsProgram(folder))
            search.keepGameFolder(folder, normalGameFolder(folder), source);
        return;
    }
    if (level == kPrefixSearchDepth)
        return;
    for (const QFileInfo &child : children) {
        if (child.isSymLink())
            continue;
        if (level == 0 && child.fileName().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
            continue;
        searchFolder(search, child.filePath(), level + 1, source);
        if (search.mustStop())
            return;
    }
}

} // namespace

void searchWinePrefix(GameSearch &search, const QString &prefix, GameSource source)
{
    if (prefix.isEmpty())
        return;
    const QString driveC = childPath(prefix, QStringLiteral("drive_c"));
    if (search.mustStop() || !search.firstPrefixVisit(driveC))
        return;
    searchFolder(search, driveC, 0, source);
}

} // namespace zarn
