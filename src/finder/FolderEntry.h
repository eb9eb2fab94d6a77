#pragma once

#include <QString>

#include <utility>

namespace zarn {

// A subfolder as its folder's listing gave it: its name, its path and whether it is a symbolic link
// to a folder, known without a further look at the disk.
class FolderEntry {
public:
    FolderEntry(QString name, QString path, bool symLink)
        : name_(std::move(name))
        , path_(std::move(path))
        , symLink_(symLink)
    {
    }
    const QString &fileName() const { return name_; }
    const QString &filePath() const { return path_; }
    bool isSymLink() const { return symLink_; }

private:
    QString name_;
    QString path_;
    bool symLink_;
};

} // namespace zarn
