/*
 * Turns a system error into a cause and then into a Russian sentence for the player. fileCauseOf
 * judges the code alone; fileProblemAt starts from that and corrects it by looking at the file;
 * describe words the result through fileCauseText. The error has to be taken with lastSystemError
 * straight after the failed call, because a later call can overwrite the number.
 */
#include "document/FileProblem.h"

#include "document/HeldFileRetry.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zarn {

namespace {

// The words of the file problems, each written once (%1 of the failures: the path, %2: the cause).
namespace fileTexts {
// These strings are built during static initialisation, so the functions that use them must not be
// called from the static initialisers of other source files.
const QString missing = QString::fromUtf8("файл или папка не найдены");
const QString noReadRights = QString::fromUtf8("нет прав на чтение");
const QString noWriteRights = QString::fromUtf8("нет прав на запись");
const QString heldByAnotherProgram = QString::fromUtf8("файл занят другой программой");
const QString diskFull = QString::fromUtf8("на диске нет места");
const QString writeProtected = QString::fromUtf8("файл или диск защищён от записи");
const QString folderNotFile = QString::fromUtf8("это папка, а не файл");
const QString inTheWay = QString::fromUtf8("на этом месте уже есть файл, папка или ссылка другого вида");
const QString brokenArchive = QString::fromUtf8("архив модификации в программе повреждён");
const QString unpackerMissing
    = QString::fromUtf8("не загружается библиотека libarchive, которой программа распаковывает модификацию");
const QString differsFromPack = QString::fromUtf8("записанный файл не совпадает с файлом модификации");
const QString notRegular = QString::fromUtf8("это не обычный файл, а канал, устройство или сокет");
const QString tooLarge = QString::fromUtf8("файл больше 64 МБ, такого файла у модификации нет");
// Here %1 is the error number, filled in by fileCauseText.
const QString ioErrorCode = QString::fromUtf8("ошибка ввода-вывода (код %1)");
const QString ioError = QString::fromUtf8("ошибка ввода-вывода");
const QString readFailed = QString::fromUtf8("Не удалось прочитать «%1»: %2.");
const QString writeFailed = QString::fromUtf8("Не удалось записать «%1»: %2.");
} // namespace fileTexts

} // namespace

FileCause fileCauseOf(std::error_code error)
{
    // No error gives other, one of the causes for which fileProblemAt goes on to ask the file
    // itself.
    if (!error)
        return FileCause::other;
#ifdef Q_OS_WIN
    // The file calls of the standard library report Windows' own codes.
    if (error.category() == std::system_category()) {
        // The numbers are compared only under the system category, since the same number means
        // something else in another one. A code not listed leaves the switch and is still tried
        // against the portable conditions below.
        switch (error.value()) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_USER_MAPPED_FILE:
            return FileCause::heldByAnotherProgram;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            return FileCause::noRights;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FileCause::diskFull;
        case ERROR_WRITE_PROTECT:
            return FileCause::writeProtected;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
            return FileCause::missing;
        default:
            break;
        }
    }
#endif
    // A write refused because the file would grow past a limit is worded as a full disk.
    // FileCause::tooLarge does not come from this function.
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large)
        return FileCause::diskFull;
    if (error == std::errc::read_only_file_system)
        return FileCause::writeProtected;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return FileCause::noRights;
    if (error == std::errc::device_or_resource_busy || error == std::errc::text_file_busy)
        return FileCause::heldByAnotherProgram;
    if (error == std::errc::no_such_file_or_directory || error == std::errc::no_such_device)
        return FileCause::missing;
    // These all mean that the path leads to something of the wrong kind. Which words the player
    // sees depends on the action, see fileCauseText.
    if (error == std::errc::is_a_directory || error == std::errc::not_a_directory || error == std::errc::file_exists
        || error == std::errc::too_many_symbolic_link_levels)
        return FileCause::inTheWay;
    return FileCause::other;
}

namespace {

// A file that nobody may write: the read-only attribute on Windows, no write permission bit at all
// elsewhere.
bool isWriteProtected(const QFileInfo &info)
{
    // A folder or a path with no file is not write-protected, so the cause from the code stays.
    if (!info.exists() || !info.isFile())
        return false;
#ifdef Q_OS_WIN
    return !info.isWritable();
#else
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // Mode 0444 has none of the three bits and counts as protected. Mode 0644 does not, even when
    // this user is not the owner; that case stays a matter of rights.
    return (info.permissions() & anyWrite) == 0;
#endif
}

} // namespace

FileProblem fileProblemAt(const QString &path, std::error_code error, FileAction action)
{
    // The code is kept even when the cause is corrected below, and is shown only if the cause ends
    // up as other.
    FileProblem problem {path, fileCauseOf(error), error.value(), action};
    const QFileInfo info(path);
    if (action == FileAction::read) {
        // Opening a folder as a file can fail with a code such as "access denied", so the folder
        // itself decides. The write checks below do not apply to a read.
        if (info.isDir())
            problem.cause = FileCause::inTheWay;
        return problem;
    }
    // A file that nobody may write is the cause whatever the code says: some refusals (Qt's own
    // check before a save) come with no code, and the error number left is another call's. As for
    // "access denied", which Windows answers for a file held open and for a read-only one alike,
    // the file itself tells.
    if (isWriteProtected(info)) {
        problem.cause = FileCause::writeProtected;
    } else if (problem.cause == FileCause::noRights || problem.cause == FileCause::other
        || (problem.cause == FileCause::missing && info.isFile())) {
        // Only vague causes get here: no rights, other, or "missing" although the file is there. A
        // full disk, for example, keeps its cause. If nobody holds the file, "missing" becomes
        // other, because the file plainly exists.
        if (isHeldOpenByAnother(path))
            problem.cause = FileCause::heldByAnotherProgram;
        else if (problem.cause == FileCause::missing)
            problem.cause = FileCause::other;
    }
    return problem;
}

std::error_code lastSystemError()
{
#ifdef Q_OS_WIN
    // The category set here leads fileCauseOf into its Windows switch; errno values go with the
    // generic category and are matched by the portable conditions.
    return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
#else
    return std::error_code(errno, std::generic_category());
#endif
}

QString fileCauseText(FileCause cause, int code, FileAction action)
{
    const bool reading = action == FileAction::read;
    // There is no default branch, so a compiler that checks enum switches can report a cause added
    // without words.
    switch (cause) {
    case FileCause::missing:
        return fileTexts::missing;
    case FileCause::noRights:
        return reading ? fileTexts::noReadRights : fileTexts::noWriteRights;
    case FileCause::heldByAnotherProgram:
        return fileTexts::heldByAnotherProgram;
    case FileCause::diskFull:
        return fileTexts::diskFull;
    case FileCause::writeProtected:
        return fileTexts::writeProtected;
    case FileCause::inTheWay:
        return reading ? fileTexts::folderNotFile : fileTexts::inTheWay;
    case FileCause::brokenArchive:
        return fileTexts::brokenArchive;
    case FileCause::unpackerMissing:
        return fileTexts::unpackerMissing;
    case FileCause::differsFromPack:
        return fileTexts::differsFromPack;
    case FileCause::notRegular:
        return fileTexts::notRegular;
    case FileCause::tooLarge:
        return fileTexts::tooLarge;
    case FileCause::other:
        break;
    }
    // Zero means that no number is known. Code 5 gives "ошибка ввода-вывода (код 5)".
    return code ? fileTexts::ioErrorCode.arg(code) : fileTexts::ioError;
}

QString FileProblem::describe() const
{
    const QString why = fileCauseText(cause, code, action);
    // Without a path the cause becomes the sentence: "на диске нет места" turns into "На диске нет
    // места."
    if (path.isEmpty())
        return why.left(1).toUpper() + why.mid(1) + QLatin1Char('.');
    const QString failed = action == FileAction::read ? fileTexts::readFailed : fileTexts::writeFailed;
    // Both values go into one arg call, which replaces the markers in a single pass. With two
    // chained calls, a "%2" inside the path would be taken for a marker.
    return failed.arg(QDir::toNativeSeparators(path), why);
}

} // namespace zarn
