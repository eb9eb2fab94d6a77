#pragma once

#include "document/FileProblem.h"
#include "document/StagedFile.h"
#include "install/ArchiveExtraction.h"
#include "install/ModPack.h"

#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <system_error>
#include <vector>

namespace zarn {

// The files of the player's settings, whose previous versions are kept beside them as "<name>.bak":
// the configuration and the skin loader.
bool isBackedUpFile(const QString &fileName);

struct StagingHooks {
    // Writes one piece of a staged file and returns the error, if any. Empty: StagedFile::write.
    // Tests put a failing or a wrong write here.
    std::function<std::error_code(StagedFile &file, QByteArrayView piece)> write;
    // Runs before each target of the pass is replaced; an error stands for a failed replace there.
    std::function<std::error_code(const QString &target)> beforeReplace;
};

// One install into a game folder, all or nothing. First every file of the pack is staged beside
// its target (missing folders are made) and checked against the manifest, and each file of the
// player's settings that is to be replaced by a different one gets its backup staged too. Then
// replaceAll puts them all in place in one pass, each old file moved aside under a staging name
// until the pass is done, so that a failure anywhere puts every replaced file back. Until then, and whenever
// the object goes without a successful pass, everything staged is removed again, with the folders
// it made: the game folder is as it was. A link, or an entry of the wrong kind, where the pack has
// a folder or a file is never followed nor replaced.
//
// Run as root, what the install makes takes the owner and group of the game folder; a replaced
// file keeps its own owner, group and mode.
class PackStaging {
public:
    PackStaging(const QString &gameFolder, const StagingHooks &hooks);
    ~PackStaging();
    PackStaging(const PackStaging &) = delete;
    PackStaging &operator=(const PackStaging &) = delete;

    using DataReader = std::function<ArchiveReader::Data(const std::function<bool(QByteArrayView)> &take)>;

    // A folder of the pack, by its '/'-separated path below the game folder: made when missing.
    bool stageFolder(const QString &relative);
    // A file of the pack: its data, read by `read`, is written beside the target and then checked
    // to be `expected` on disk.
    bool stageFile(const QString &relative, const PackFile &expected, const DataReader &read);
    // Replaces every target by its staged file; on a failure puts back what it replaced.
    bool replaceAll();

    // What stopped the staging or the pass.
    const FileProblem &problem() const { return problem_; }

private:
    struct Item {
        QString target;
        StagedFile staged;
        bool existed = false;
        QString kept; // the staging name the old file is moved aside to while the pass runs
        bool replaced = false;
        int keptHold = -1; // a held descriptor of the old file, so that no cleaner takes it
        bool keptLinked = false; // the old file's second name: the target still names it too
    };

    bool fail(const QString &path, std::error_code error);
    bool failInTheWay(const QString &path);
    std::error_code write(StagedFile &file, QByteArrayView piece);
    bool stageBackup(const QString &target);
    void putBack();
    void release(Item &item);

    QString gameFolder_;
    StagingHooks hooks_;
    std::vector<Item> items_;
    QStringList madeFolders_;
    QSet<QString> folders_; // the folders seen to be there, so that each is looked at once
    bool done_ = false;
    FileProblem problem_;
};

} // namespace zarn
