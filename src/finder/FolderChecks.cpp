#include "finder/FolderChecks.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#ifndef _WIN32
#include <QFile>
#include <sys/stat.h>
#endif

namespace zarn {

QFileInfoList subfolders(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

bool holdsResMods(const QFileInfoList &subfolders)
{
    for (const QFileInfo &info : subfolders) {
        if (info.fileName().compare(QLatin1String("res_mods"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isGameFolder(const QString &folder)
{
    return holdsResMods(subfolders(folder));
}

bool namesTheGame(const QString &name)
{
    QString text = name;
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text.contains(QLatin1String("World of Tanks"), Qt::CaseInsensitive)
        || text.contains(QString::fromUtf8("Мир танков"), Qt::CaseInsensitive);
}

QString folderIdentity(const QString &folder)
{
    if (folder.isEmpty())
        return {};
#ifdef _WIN32
    // Windows spells one folder in any letter case; the canonical path resolves links and junctions.
    const QFileInfo info(folder);
    if (!info.isDir())
        return {};
    return info.canonicalFilePath().toCaseFolded();
#else
    struct stat status { };
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    return QString::number(static_cast<qulonglong>(status.st_dev)) + QLatin1Char(':')
        + QString::number(static_cast<qulonglong>(status.st_ino));
#endif
}

QString childPath(const QString &folder, const QString &relativePath)
{
    qsizetype end = folder.size();
    while (end > 0 && (folder.at(end - 1) == QLatin1Char('/') || folder.at(end - 1) == QLatin1Char('\\')))
        --end;
    return folder.left(end) + QLatin1Char('/') + relativePath;
}

QString folderOfPath(const QString &path)
{
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (separator <= 0)
        return {};
    return path.left(separator);
}

} // namespace zarn
