#include "assembly/RememberedPlaces.h"

#include "document/GamePaths.h"

#include <QFileInfo>
#include <QSettings>

namespace zarn {

namespace {

const QString kGameFolderKey = QStringLiteral("gameFolder");
const QString kProfileFolderKey = QStringLiteral("profileFolder");

} // namespace

QString RememberedPlaces::gameFolder() const
{
    if (!store_)
        return {};
    const QString text = store_->value(kGameFolderKey).toString();
    return !text.isEmpty() && QFileInfo(localGameFolder(text)).isDir() ? text : QString();
}

void RememberedPlaces::keepGameFolder(const QString &folderText)
{
    // Kept in normal form, so that the same folder typed another way is the same kept text.
    const QString folder = normalGameFolder(folderText);
    if (store_ && store_->value(kGameFolderKey).toString() != folder)
        store_->setValue(kGameFolderKey, folder);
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
    return std::make_unique<QSettings>(
        QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zarn"), QStringLiteral("zarn-settings"));
}

void RememberedPlaces::keepProfileFolderOf(const QString &filePath)
{
    if (store_ && !filePath.isEmpty())
        store_->setValue(kProfileFolderKey, QFileInfo(filePath).absolutePath());
}

} // namespace zarn
