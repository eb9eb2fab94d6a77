#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <system_error>

namespace zarn {

// The names of the files this program writes before they take a file's place: ".<name>.zarn-<random>"
// beside the file they are to replace, in the same folder and so on the same file system. Nothing
// else uses the pattern, so a leftover of a killed run is recognised by its name.
QString stagingPathFor(const QString &target);
bool isStagingName(const QString &fileName);

// A new file under a staging name beside its target, written, put on disk and then renamed over the
// target in one step, so that the target is always either the old file or the new one, whole.
// While the object lives, the file is held (an advisory lock on Linux, an open handle that refuses
// deletion on Windows), so that removeStaleStagingFiles never takes it for a leftover. A file never
// put in place is removed again when the object goes.
//
// Every call reports the system's error instead of throwing, so that each caller can name the file
// in its own words; the calls are the plain system calls, so a test can fail any of them.
class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(StagedFile &&other) noexcept;
    StagedFile &operator=(StagedFile &&other) noexcept;
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Makes a new staging file beside target, with the mode a new file of this user gets.
    std::error_code create(const QString &target);
    // Writes all of data; a short write is retried, and one that writes nothing names its cause
    // (a full disk as a full disk).
    std::error_code write(QByteArrayView data);
    // Puts the written data on the disk. Data written after it is not, until the next sync.
    std::error_code sync();
    // Gives the file the owner, group and mode of the existing file `like` (mode only, and only
    // where this user may: a user who is not the owner keeps it but learns that it differs).
    // On Windows, where the replace keeps the old file's attributes and security, it does nothing.
    std::error_code takeOwnerAndModeOf(const QString &like);
    // Gives the file the owner and group of `folder` when this program runs as root, so that a file
    // an administrator installs or saves in a player's folder stays the player's. Else nothing.
    std::error_code takeOwnerOf(const QString &folder);
    // Renames the file over target (made when missing). After success the object holds nothing.
    std::error_code replace(const QString &target);
    // Removes the file now; the object then holds nothing.
    void discard();

    const QString &path() const { return path_; }
    bool isOpen() const { return handle_ != kNoHandle; }

private:
    std::error_code closeHandle();
#ifdef _WIN32
    using Handle = void *;
    static inline Handle const kNoHandle = reinterpret_cast<void *>(static_cast<long long>(-1));
#else
    using Handle = int;
    static constexpr Handle kNoHandle = -1;
#endif
    Handle handle_ = kNoHandle;
    QString path_;
    bool synced_ = false; // the data written so far is on the disk
};

// Removes the staging files in these folders that no running program holds: what a killed save or
// install left behind. Only regular files with the staging pattern are touched; a folder that does
// not exist is skipped. Gives the paths removed.
QStringList removeStaleStagingFiles(const QStringList &folders);

} // namespace zarn
