#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zarn::test {

// A throw-away game folder laid out as the mod expects it.
class GameFolderFixture {
public:
    explicit GameFolderFixture(const QString &clientVersion = QStringLiteral("0.9.15.0.1"));
    bool isValid() const { return dir_.isValid(); }

    QString root() const { return dir_.path(); }
    // The text the game folder field holds for this folder: its path with a backslash appended.
    QString fieldText() const { return dir_.path() + QLatin1Char('\\'); }
    QString modsDir() const; // .../res_mods/<version>/scripts/client/gui/mods
    QString skinsDir() const; // .../mods/mod_zarn/skins
    QString configPath() const { return modsDir() + QStringLiteral("/mod_zarn.json"); }
    QString skinLoaderPath() const { return skinsDir() + QStringLiteral("/skinLoader.json"); }

    void writeConfig(const QByteArray &content) const;
    void writeSkinLoader(const QByteArray &content) const;
    void addSkinFolder(const QString &name) const;
    QByteArray config() const;
    QByteArray skinLoader() const;
    // The shipped configuration and skin loader with the eight skin folders.
    void installShippedFiles() const;

private:
    QTemporaryDir dir_;
    QString version_;
};

} // namespace zarn::test
