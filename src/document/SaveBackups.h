#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

namespace zarn {

// One copy a save kept of a file: where it lies, when it was made, and whether it is the file as the
// player had it before the program first saved into its folder.
struct BackupCopy {
    QString path;
    QDateTime made; // in UTC
    bool original = false;
};

// The copies saves keep of one file of the player's, beside it, so that no save is ever final:
// "<name>.original.bak", the file as it was before the first save into its folder, made once and
// never replaced; and "<name>.<UTC time of the save>.bak", the versions the last kKeptVersions saves
// replaced, older ones removed. The names end in ".bak", which the game loads no file by. Each copy
// is staged beside its place and renamed there whole, as a save writes; the caller holds the game
// folder's write lock.
class SaveBackups {
public:
    static constexpr int kKeptVersions = 3;

    explicit SaveBackups(QString file)
        : file_(std::move(file))
    {
    }

    // Keeps the file as it stands now, before a save replaces it: as the original when there is
    // none yet, else as the newest version. Throws FileError naming the copy when it cannot be made.
    void keepBeforeSave() const;
    // The copies there are, the newest first, the original last.
    std::vector<BackupCopy> copies() const;
    QString originalPath() const { return file_ + QStringLiteral(".original.bak"); }

private:
    QString file_;
};

} // namespace zarn
