/*
 * Works out why a game folder shows no mod and words it for the player. The checks run from the
 * folder itself inwards: no folder named, folder missing, res_mods chosen by mistake, no res_mods
 * inside. Each of these ends the search with its own answer; past them, a note on other versions
 * and the install offer may be joined, one per line.
 */
#include "assembly/MissingModAdvice.h"

#include "document/GamePaths.h"
#include "finder/FolderChecks.h"
#include "settings/ControlTable.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace zarn {

namespace {

bool isVersionName(const QString &name)
{
    static const QRegularExpression version(QStringLiteral("^\\d+(\\.\\d+)+$"));
    return version.match(name).hasMatch();
}

// The version folders of a res_mods folder other than the one the pack needs: those that hold the
// mod, and all of them.
struct OtherVersions {
    QStringList withMod;
    QStringList all;
};

OtherVersions otherVersionsIn(const GameFolder &gameFolder, const QString &clientVersion)
{
    OtherVersions versions;
    for (const FolderEntry &entry :
        listFolder(childPath(gameFolder.local(), gameFolder.resModsSpelling())).subfolders) {
        const QString name = entry.fileName();
        if (!isVersionName(name) || name == clientVersion)
            continue;
        // Listed before the check for the mod's file, so withMod is always a part of all.
        versions.all << name;
        if (QFileInfo(gameFolder.modFile(name, modfiles::kConfigTail)).isFile())
            versions.withMod << name;
    }
    return versions;
}

QString installOffer()
{
    return texts::modInstallSuggested.arg(controlEntry(ControlId::installButton).caption);
}

} // namespace

QString missingModAdvice(const GameFolder &gameFolder, const QString &clientVersion)
{
    const QString &folder = gameFolder.local();
    if (folder.isEmpty())
        return {};
    if (!QFileInfo(folder).isDir())
        return texts::modFolderMissing.arg(gameFolder.windowsForm());
    // Without this, a path ending in a slash would give an empty file name: "D:/Game/res_mods/"
    // becomes "D:/Game/res_mods", with "D:/Game" as the parent to check.
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString parent = QFileInfo(cleanFolder).path();
    if (QFileInfo(cleanFolder).fileName().compare(modfiles::kResModsName, Qt::CaseInsensitive) == 0
        && parent != cleanFolder && isGameFolder(parent))
        return texts::modFolderIsResMods.arg(GameFolder::fromLocal(parent).fieldText());
    if (!holdsResModsFolder(folder))
        return texts::modFolderWithoutResMods;
    QStringList advice;
    const OtherVersions versions = otherVersionsIn(gameFolder, clientVersion);
    // Versions that hold the mod say more than bare ones, so they go first; bare ones are named
    // only while the client's own version folder is missing.
    if (!versions.withMod.isEmpty())
        advice << texts::modForOtherVersions.arg(versions.withMod.join(QStringLiteral(", ")), clientVersion);
    else if (!versions.all.isEmpty() && !QFileInfo(gameFolder.modFile(clientVersion, QString())).isDir())
        advice << texts::onlyOtherVersions.arg(versions.all.join(QStringLiteral(", ")), clientVersion);
    if (isGameFolder(folder))
        advice << installOffer();
    // Empty when neither note applies, as in a folder with res_mods that isGameFolder does not
    // accept.
    return advice.join(QLatin1Char('\n'));
}

} // namespace zarn
