#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace zarn::test {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString fixturePath(const QString &name)
{
    return QStringLiteral(ZARN_SOURCE_FIXTURES_DIR "/") + name;
}

QByteArray fixture(const QString &name)
{
    return readFile(fixturePath(name));
}

QString modpackDir()
{
    return QStringLiteral(ZARN_SOURCE_MODPACK_DIR);
}

static QString shippedModsDir()
{
    return modpackDir() + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods");
}

QByteArray shippedConfig()
{
    return readFile(shippedModsDir() + QStringLiteral("/mod_zarn.json"));
}

QByteArray shippedSkinLoader()
{
    return readFile(shippedModsDir() + QStringLiteral("/mod_zarn/skins/skinLoader.json"));
}

QString programDir()
{
    return QStringLiteral(ZARN_BUILD_BIN_DIR);
}

GameFolder::GameFolder(const QString &clientVersion)
    : version_(clientVersion)
{
}

QString GameFolder::modsDir() const
{
    return dir_.path() + QStringLiteral("/res_mods/") + version_ + QStringLiteral("/scripts/client/gui/mods");
}

QString GameFolder::skinsDir() const
{
    return modsDir() + QStringLiteral("/mod_zarn/skins");
}

void GameFolder::addSkinFolder(const QString &name) const
{
    QDir().mkpath(skinsDir() + QLatin1Char('/') + name);
}

void GameFolder::installShippedFiles() const
{
    writeConfig(shippedConfig());
    writeSkinLoader(shippedSkinLoader());
    const QDir skins(shippedModsDir() + QStringLiteral("/mod_zarn/skins"));
    for (const QString &name : skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        addSkinFolder(name);
}

} // namespace zarn::test
