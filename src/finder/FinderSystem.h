#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace zarn {

// One program of the Windows list of installed programs, as its uninstall key holds it.
struct UninstallEntry {
    QString displayName;
    QString installLocation;
    QString displayIcon;
};

// Everything the search reads from the system apart from plain folder listings: one seam, so
// tests give a fake registry, fake drives and fake home folders.
class FinderSystem {
public:
    virtual ~FinderSystem() = default;
    virtual QString homeFolder() const = 0;
    virtual QString environmentVariable(const char *name) const = 0;
    // Windows: HKLM and HKCU, 64- and 32-bit views.
    virtual QList<UninstallEntry> uninstallEntries() const = 0;
    // Windows: Valve Steam SteamPath/InstallPath values.
    virtual QStringList steamFoldersFromRegistry() const = 0;
    // Windows: the user's and the common Programs folders.
    virtual QStringList startMenuFolders() const = 0;
    // The target of a .lnk; empty if none.
    virtual QString shortcutTarget(const QString &shortcutPath) const = 0;
    // Windows: roots of the fixed drives ("C:\", "D:\").
    virtual QStringList fixedDrives() const = 0;
    // Linux: the mount table, as /proc/self/mountinfo gives it; empty elsewhere, and by default so
    // that no fake system hands a test the real machine's disks.
    virtual QByteArray mountTable() const { return {}; }
};

// The system the program runs on. Elsewhere than on Windows the registry-side calls return
// empty lists.
std::unique_ptr<FinderSystem> systemFinderSystem();

} // namespace zarn
