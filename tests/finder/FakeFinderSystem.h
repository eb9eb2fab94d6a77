#pragma once

#include "finder/FinderSystem.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zarn::test {

// A registry, drives, start menu and home folder made up by the test. Records each call so a
// test can see what the search read, and can act at a call through `onCall`.
class FakeFinderSystem final : public FinderSystem {
public:
    QString home;
    QHash<QString, QString> environment;
    QList<UninstallEntry> uninstall;
    QStringList steamFolders;
    QStringList startMenu;
    QHash<QString, QString> shortcuts; // shortcutKey of a .lnk file → its target
    // The same key for every spelling of a shortcut's path. Not its canonical path: Windows counts a
    // .lnk file as a link and would resolve it.
    static QString shortcutKey(const QString &path)
    {
        return QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toCaseFolded();
    }
    QStringList drives;
    QByteArray mounts;

    mutable QStringList calls;
    std::function<void(const QString &call)> onCall;

    QString homeFolder() const override
    {
        record(QStringLiteral("homeFolder"));
        return home;
    }
    QString environmentVariable(const char *name) const override
    {
        record(QString::fromLatin1(name));
        return environment.value(QString::fromLatin1(name));
    }
    QList<UninstallEntry> uninstallEntries() const override
    {
        record(QStringLiteral("uninstallEntries"));
        return uninstall;
    }
    QStringList steamFoldersFromRegistry() const override
    {
        record(QStringLiteral("steamFoldersFromRegistry"));
        return steamFolders;
    }
    QStringList startMenuFolders() const override
    {
        record(QStringLiteral("startMenuFolders"));
        return startMenu;
    }
    QString shortcutTarget(const QString &shortcutPath) const override
    {
        record(QStringLiteral("shortcutTarget"));
        return shortcuts.value(shortcutKey(shortcutPath));
    }
    QStringList fixedDrives() const override
    {
        record(QStringLiteral("fixedDrives"));
        return drives;
    }

    QByteArray mountTable() const override
    {
        record(QStringLiteral("mountTable"));
        return mounts;
    }

private:
    void record(const QString &call) const
    {
        calls.append(call);
        if (onCall)
            onCall(call);
    }
};

} // namespace zarn::test
