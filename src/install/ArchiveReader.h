#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

struct archive;

namespace zarn {

// Reads the entries of an archive held in memory, one after the other, without writing anything:
// the installer stages each file itself. Only folders and regular files are taken, and only under
// names that stay inside the folder they are unpacked into: an entry with an absolute name, a ".."
// step, a link of either kind or any other file type stops the reading as refused.
class ArchiveReader {
public:
    enum class Step { entry, end, refused, broken };

    // The bytes must outlive the reader; they are read in place.
    explicit ArchiveReader(const QByteArray &archive);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader &) = delete;
    ArchiveReader &operator=(const ArchiveReader &) = delete;

    // Moves to the next entry. After `entry`, name() and isFolder() describe it.
    Step next();
    // The entry's name below the folder it is unpacked into, '/'-separated, without "./" steps.
    const QString &name() const { return name_; }
    bool isFolder() const { return folder_; }
    // Why the reading stopped, in the library's words (for a log, never for a player).
    const QString &reason() const { return reason_; }
    // Whether it stopped because the library itself could not be loaded.
    bool libraryMissing() const { return libraryMissing_; }

    enum class Data { done, broken, stopped };
    // Hands the data of the current file entry to `take`, piece by piece; `take` returns false to
    // stop, which gives `stopped`.
    Data readData(const std::function<bool(QByteArrayView)> &take);

private:
    struct Deleter {
        void operator()(archive *a) const;
    };
    std::unique_ptr<archive, Deleter> reader_;
    bool opened_ = false;
    bool libraryMissing_ = false;
    QString name_;
    bool folder_ = false;
    QString reason_;
};

} // namespace zarn
