/*
 * Reads and writes the two remembered folders in the settings store. Both getters check the disk
 * on every call and give an empty result for a folder that is gone, but leave the stored text
 * alone, so the place counts again once the folder is back. The store is not owned here and has to
 * outlive the object.
 */
#include "assembly/RememberedPlaces.h"

#include "document/GamePaths.h"

#include <QFileInfo>
#include <QSettings>

namespace zarn {

namespace {

const QString kGameFolderKey = QStringLiteral("gameFolder");
const QString kProfileFolderKey = QStringLiteral("profileFolder");

} // namespace

GameFolder RememberedPlaces::gameFolder() const
{
    if (!store_)
        return {};
    const GameFolder folder = GameFolder::fromFieldText(store_->value(kGameFolderKey).toString());
    return folder.namesFolder() && QFileInfo(folder.local()).isDir() ? folder : GameFolder();
}

void RememberedPlaces::keepGameFolder(const GameFolder &folder)
{
    // Kept in normal form, so that the same folder typed another way is the same kept text.
    if (store_ && store_->value(kGameFolderKey).toString() != folder.windowsForm())
        store_->setValue(kGameFolderKey, folder.windowsForm());
}

QString RememberedPlaces::profileFolder() const
{
    if (!store_)
        return {};
    const QString folder = fileSystemPath(store_->value(kProfileFolderKey).toString());
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

std::unique_ptr<QSettings> userSettingsStore()
{
    // The organisation and program names pick the place in the store; changing either would lose
    // sight of what earlier runs kept.
    return std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zarn"), QStringLiteral("zarn-settings"));
}

void RememberedPlaces::keepProfileFolderOf(const QString &filePath)
{
    // The file's name is dropped: "/home/a/my.json" keeps "/home/a".
    if (store_ && !filePath.isEmpty())
        store_->setValue(kProfileFolderKey, QFileInfo(filePath).absolutePath());
}

} // namespace zarn
