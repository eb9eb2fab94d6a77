#include "finder/LutrisGames.h"

#include "finder/FolderChecks.h"
#include "finder/LauncherYaml.h"

#include <QDir>
#include <QHash>

namespace zarn {

namespace {

// A game file is a page of settings; a larger file is not one.
constexpr qint64 kMaxGameFileSize = 1024 * 1024;

} // namespace

LutrisGame lutrisGameFromYaml(const QByteArray &yaml, const QString &homeFolder)
{
    const QHash<QString, QString> game = yamlScalars(yaml, QStringLiteral("game"));
    LutrisGame found;
    const QString exe = launcherPath(game.value(QStringLiteral("exe")), homeFolder);
    if (QDir::isAbsolutePath(exe))
        found.programFolder = folderOfPath(exe);
    const QString prefix = launcherPath(game.value(QStringLiteral("prefix")), homeFolder);
    if (!prefix.isEmpty()) {
        if (QDir::isAbsolutePath(prefix))
            found.prefix = prefix;
        return found;
    }
    // Without a prefix Lutris runs the program in the prefix it lies in: the folder above drive_c.
    const qsizetype driveC = exe.indexOf(QLatin1String("/drive_c/"));
    if (QDir::isAbsolutePath(exe) && driveC > 0)
        found.prefix = exe.left(driveC);
    return found;
}

QString lutrisPrefixFromYaml(const QByteArray &yaml, const QString &homeFolder)
{
    return lutrisGameFromYaml(yaml, homeFolder).prefix;
}

QList<LutrisGame> lutrisGames(const QString &homeFolder)
{
    QList<LutrisGame> games;
    // Lutris keeps its game files in its configuration folder (older releases) or its data folder;
    // installed from Flatpak, in the same folders of its sandbox.
    for (const QString &lutrisFolder :
        {QStringLiteral(".config/lutris/games"), QStringLiteral(".local/share/lutris/games"),
            QStringLiteral(".var/app/net.lutris.Lutris/config/lutris/games"),
            QStringLiteral(".var/app/net.lutris.Lutris/data/lutris/games")}) {
        const QFileInfoList gameFiles
            = QDir(childPath(homeFolder, lutrisFolder))
                  .entryInfoList({QStringLiteral("*.yml")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &gameFile : gameFiles) {
            const LutrisGame game
                = lutrisGameFromYaml(readRegularFile(gameFile.filePath(), kMaxGameFileSize), homeFolder);
            if (!game.prefix.isEmpty() || !game.programFolder.isEmpty())
                games.append(game);
        }
    }
    return games;
}

} // namespace zarn
