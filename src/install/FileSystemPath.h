#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

namespace zarn {

// A Qt path as the standard library's path, in the encoding the system's file calls take.
inline std::filesystem::path toFileSystemPath(const QString &path)
{
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

inline QString fromFileSystemPath(const std::filesystem::path &path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

} // namespace zarn
