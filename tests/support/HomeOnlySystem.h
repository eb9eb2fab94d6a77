#pragma once

#include "finder/FinderSystem.h"

#include <QString>
#include <QStringList>
#include <utility>

namespace zarn::test {

// A system with a home folder of the test's, whose Wine prefix's drive C is also its one fixed
// drive: the search elsewhere than on Windows finds the games of the prefix, the one on Windows
// those of the drive's Games folder, the same folders. No registry and no shortcuts.
class HomeOnlySystem final : public FinderSystem {
public:
    explicit HomeOnlySystem(QString home)
        : home_(std::move(home))
    {
    }
    QString homeFolder() const override { return home_; }
    QString environmentVariable(const char *) const override { return {}; }
    QList<UninstallEntry> uninstallEntries() const override { return {}; }
    QStringList steamFoldersFromRegistry() const override { return {}; }
    QStringList startMenuFolders() const override { return {}; }
    QString shortcutTarget(const QString &) const override { return {}; }
    QStringList fixedDrives() const override { return {home_ + QStringLiteral("/.wine/drive_c")}; }

private:
    QString home_;
};

} // namespace zarn::test
