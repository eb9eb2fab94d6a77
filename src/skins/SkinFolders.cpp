#include "skins/SkinSelection.h"

#include <QDirIterator>

namespace zarn {

QStringList skinFolders(const QString &skinsFolder)
{
    // No sorting: the list keeps the file system's own order. Without QDir::Hidden and QDir::System
    // the iterator skips what the platform calls hidden (a leading dot here, the attribute on
    // Windows) and system entries.
    QDirIterator entries(skinsFolder, QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList names;
    while (entries.hasNext()) {
        entries.next();
        names << entries.fileName();
    }
    return names;
}

} // namespace zarn
