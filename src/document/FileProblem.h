#pragma once

#include <QString>
#include <system_error>

namespace zarn {

// Why a file or folder could not be written, in the words a player reads.
enum class FileCause {
    missing, // the file or the folder it goes into is not there
    noRights, // the system refuses access to this user
    heldByAnotherProgram, // another program keeps the file open
    diskFull,
    writeProtected, // a read-only file, or a read-only disk
    inTheWay, // something of another kind (a file, a folder, a link) stands where it must go
    brokenArchive, // the mod pack the program carries cannot be unpacked
    unpackerMissing, // the library that unpacks the mod pack cannot be loaded
    differsFromPack, // a file written for the mod pack is not on disk as the pack holds it
    notRegular, // a FIFO, a device or a socket where a file is expected
    tooLarge, // a file far larger than any of the mod, which is not read
    other,
};

// What was being done to the file.
enum class FileAction { write, read };

// The file or folder that failed, and why.
struct FileProblem {
    QString path;
    FileCause cause = FileCause::other;
    int code = 0; // the system's error number, shown only for causes without words of their own
    FileAction action = FileAction::write;

    // "Не удалось записать «path»: cause." ("прочитать" for a read), or the cause alone when no
    // path is known.
    QString describe() const;
};

// The cause an error code of a file call stands for.
FileCause fileCauseOf(std::error_code error);

// The problem at path: the cause of the error code, made more precise by a look at the file (held
// open by another program, or marked read-only), which also decides when the code says nothing
// of use.
FileProblem fileProblemAt(const QString &path, std::error_code error, FileAction action = FileAction::write);

// The error of the last failed system call on this thread (errno, or GetLastError on Windows).
std::error_code lastSystemError();

// The cause in words, e.g. "файл занят другой программой".
QString fileCauseText(FileCause cause, int code = 0, FileAction action = FileAction::write);

} // namespace zarn
