#pragma once

#include "finder/FinderSystem.h"

#include <QString>
#include <QStringList>
#include <utility>

namespace zarn::test {

// A system with a home folder of the test's, whose Wine prefix's drive C is also its one fixed
// drive: the search elsewhere than on Windows finds the games of the prefix, the one on Windows
// those of the drive's Games folder, the same folders. No registry and no shortcuts. A caller that
// names the fixed drives itself (none, for a search of the home alone) gets those instead.
class HomeOnlySystem final : public FinderSystem {
public:
    explicit HomeOnlySystem(const QString &home)
        : HomeOnlySystem(home, {home + QStringLiteral("/.wine/drive_c")})
    {
    }
    HomeOnlySystem(QString home, QStringList fixedDrives)
        : home_(std::move(home))
        , fixedDrives_(std::move(fixedDrives))
    {
    }
    QString homeFolder() const override { return home_; }
    QString environmentVariable(const char *) const override { return {}; }
    QList<UninstallEntry> uninstallEntries() const override { return {}; }
    QStringList steamFoldersFromRegistry() const override { return {}; }
    QStringList startMenuFolders() const override { return {}; }
    QString shortcutTarget(const QString &) const override { return {}; }
    QStringList fixedDrives() const override { return fixedDrives_; }

private:
    QString home_;
    QStringList fixedDrives_;
};

} // namespace zarn::test
