#ifndef _WIN32

#include "finder/FinderSystem.h"

#include <QDir>
#include <QFile>

namespace zarn {

namespace {

// A mount table holds a line per mount; a few thousand mounts are far less than this.
constexpr qint64 kMaxMountTableSize = 4 * 1024 * 1024;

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
    QByteArray mountTable() const override
    {
        // The kernel makes the file as it is read; it reports no size.
        QFile table(QStringLiteral("/proc/self/mountinfo"));
        return table.open(QIODevice::ReadOnly) ? table.read(kMaxMountTableSize) : QByteArray();
    }
};

} // namespace

std::unique_ptr<FinderSystem> systemFinderSystem()
{
    return std::make_unique<PosixFinderSystem>();
}

} // namespace zarn

#endif
