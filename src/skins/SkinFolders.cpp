#include "skins/SkinSelection.h"

#include "document/SkinNames.h"

#include <QDirIterator>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zarn {

namespace {

// QDir leaves out hidden entries on request, but not those that Windows marks as the system's.
bool isSystemEntry([[maybe_unused]] const QString &path)
{
#ifdef Q_OS_WIN
    const DWORD attributes = ::GetFileAttributesW(reinterpret_cast<const wchar_t *>(path.utf16()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_SYSTEM) != 0;
#else
    return false;
#endif
}

} // namespace

QStringList skinFolders(const QString &skinsFolder)
{
    // An empty path (a field that names no folder) would list the working folder.
    if (skinsFolder.isEmpty())
        return {};
    // Without QDir::Hidden the iterator skips what the platform calls hidden (a leading dot here,
    // the attribute on Windows); system folders are left out as well.
    QDirIterator entries(skinsFolder, QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList names;
    while (entries.hasNext()) {
        entries.next();
        // A name that no include line can hold is no skin the player could pick.
        if (!isSystemEntry(entries.filePath()) && !skinNameFault(entries.fileName()))
            names << entries.fileName();
    }
    // The file system's own order differs between platforms (Windows' compares the names in upper
    // case, Linux has none at all): every platform shows Windows' order, so "Ё" comes before "Б".
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const QString upperA = a.toUpper(), upperB = b.toUpper();
        return upperA != upperB ? upperA < upperB : a < b;
    });
    return names;
}

} // namespace zarn
