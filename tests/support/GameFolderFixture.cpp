/*
 * Lays out a temporary game folder on disk and writes and reads the mod's files in it. The paths
 * build on one another, from the temporary folder through the version's mods folder to the skins
 * folder, so another client version moves them all together. Writing creates missing folders on
 * the way, while reading a file that was not written first throws.
 */
#include "GameFolderFixture.h"

#include "TestSupport.h"

#include <QDir>

namespace zarn::test {

GameFolderFixture::GameFolderFixture(const QString &clientVersion)
    : version_(clientVersion)
{
    // Every game folder holds res_mods, also before the mod is installed.
    QDir(dir_.path()).mkdir(QStringLiteral("res_mods"));
}

QString GameFolderFixture::modsDir() const
{
    return dir_.path() + QStringLiteral("/res_mods/") + version_ + QStringLiteral("/scripts/client/gui/mods");
}

QString GameFolderFixture::skinsDir() const
{
    return modsDir() + QStringLiteral("/mod_zarn/skins");
}

void GameFolderFixture::addSkinFolder(const QString &name) const
{
    QDir().mkpath(skinsDir() + QLatin1Char('/') + name);
}

void GameFolderFixture::installShippedFiles() const
{
    writeConfig(shippedConfig());
    writeSkinLoader(shippedSkinLoader());
    const QDir skins(shippedModsDir() + QStringLiteral("/mod_zarn/skins"));
    // Takes only the names of the shipped skin folders; each is created empty.
    for (const QString &name : skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        addSkinFolder(name);
}

void GameFolderFixture::writeConfig(const QByteArray &content) const
{
    writeFile(configPath(), content);
}

void GameFolderFixture::writeSkinLoader(const QByteArray &content) const
{
    writeFile(skinLoaderPath(), content);
}

QByteArray GameFolderFixture::config() const
{
    return readFile(configPath());
}

QByteArray GameFolderFixture::skinLoader() const
{
    return readFile(skinLoaderPath());
}

} // namespace zarn::test
