#ifndef _WIN32

#include "finder/FinderSystem.h"

#include <QDir>

namespace zarn {

namespace {

// Without a registry, drive letters or shortcuts the search reads only the home folder and the
// environment here.
class PosixFinderSystem final : public FinderSystem {
public:
    QString homeFolder() const override { return QDir::homePath(); }
    QString environmentVariable(const char *name) const override { return qEnvironmentVariable(name); }
    QList<UninstallEntry> uninstallEntries() const override { return {}; }
    QStringList steamFoldersFromRegistry() const override { return {}; }
    QStringList startMenuFolders() const override { return {}; }
    QString shortcutTarget(const QString &) const override { return {}; }
    QStringList fixedDrives() const override { return {}; }
};

} // namespace

std::unique_ptr<FinderSystem> systemFinderSystem()
{
    return std::make_unique<PosixFinderSystem>();
}

} // namespace zarn

#endif
