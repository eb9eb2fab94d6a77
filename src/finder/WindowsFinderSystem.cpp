/*
 * Tells a game search what Windows itself knows: programs listed in the registry, Steam's folders,
 * Start menu folders, shortcut targets and local drives. The class holds no state, so each call
 * reads the system afresh and the calls may come in any order. Registry texts are passed on as
 * found; choosing the entries that fit is left to the caller. systemFinderSystem hands the class
 * out behind the FinderSystem interface.
 */
#ifdef _WIN32

#include "finder/FinderSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace zarn {

namespace {

const QString kMachine = QStringLiteral("HKEY_LOCAL_MACHINE\\");
const QString kUser = QStringLiteral("HKEY_CURRENT_USER\\");

// 32-bit installers write below WOW6432Node, which only the 32-bit view shows.
constexpr QSettings::Format kRegistryViews[] = {QSettings::Registry64Format, QSettings::Registry32Format};

class WindowsFinderSystem final : public FinderSystem {
public:
    QString homeFolder() const override { return QDir::homePath(); }

    QString environmentVariable(const char *name) const override { return qEnvironmentVariable(name); }

    QList<UninstallEntry> uninstallEntries() const override
    {
        const QString uninstall = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall");
        QList<UninstallEntry> entries;
        for (const QString &root : {kMachine, kUser}) {
            // Most of HKEY_CURRENT_USER is shared between the two views, so a program installed
            // for one user can appear in the list twice.
            for (const QSettings::Format view : kRegistryViews) {
                QSettings programs(root + uninstall, view);
                for (const QString &program : programs.childGroups()) {
                    // Values are read relative to the open group, so endGroup must close it before
                    // the next program. A missing value reads as an empty string and the entry is
                    // still added.
                    programs.beginGroup(program);
                    entries.append(UninstallEntry {programs.value(QStringLiteral("DisplayName")).toString(),
                        programs.value(QStringLiteral("InstallLocation")).toString(),
                        programs.value(QStringLiteral("DisplayIcon")).toString()});
                    programs.endGroup();
                }
            }
        }
        return entries;
    }

    QStringList steamFoldersFromRegistry() const override
    {
        const struct {
            QString key;
            QString value;
        } places[] = {
            {kUser + QStringLiteral("Software\\Valve\\Steam"), QStringLiteral("SteamPath")},
            {kMachine + QStringLiteral("SOFTWARE\\Valve\\Steam"), QStringLiteral("InstallPath")},
        };
        QStringList folders;
        for (const auto &place : places) {
            for (const QSettings::Format view : kRegistryViews) {
                const QString folder = QSettings(place.key, view).value(place.value).toString();
                // A missing key or value gives an empty text. Spellings that differ only in letter
                // case count once, so "C:/Steam" and "c:/steam" give one folder, while "c:\steam"
                // stays a second one.
                if (!folder.isEmpty() && !folders.contains(folder, Qt::CaseInsensitive))
                    folders.append(folder);
            }
        }
        return folders;
    }

    QStringList startMenuFolders() const override
    {
        QStringList folders;
        // This is the user's own Programs folder; the one shared by all users is built from
        // ProgramData below.
        const QString user = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        if (!user.isEmpty())
            folders.append(user);
        const QString programData = qEnvironmentVariable("ProgramData");
        if (!programData.isEmpty())
            folders.append(programData + QStringLiteral("\\Microsoft\\Windows\\Start Menu\\Programs"));
        return folders;
    }

    // Qt reads a .lnk file's target.
    QString shortcutTarget(const QString &shortcutPath) const override
    {
        return QFileInfo(shortcutPath).symLinkTarget();
    }

    QStringList fixedDrives() const override
    {
        QStringList drives;
        const DWORD present = GetLogicalDrives();
        for (int letter = 0; letter < 26; ++letter) {
            // Bit 0 stands for A:, so bit 2 gives the letter L'A' + 2 and the root "C:\".
            if (!(present & (DWORD(1) << letter)))
                continue;
            const wchar_t root[] = {wchar_t(L'A' + letter), L':', L'\\', L'\0'};
            // Leaves out network, removable and optical drives.
            if (GetDriveTypeW(root) == DRIVE_FIXED)
                drives.append(QString::fromWCharArray(root));
        }
        return drives;
    }
};

} // namespace

std::unique_ptr<FinderSystem> systemFinderSystem()
{
    return std::make_unique<WindowsFinderSystem>();
}

} // namespace zarn

#endif
