#include "document/FileProblem.h"

#include "document/HeldFileRetry.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zarn {

FileCause fileCauseOf(std::error_code error)
{
    if (!error)
        return FileCause::other;
#ifdef Q_OS_WIN
    // The file calls of the standard library report Windows' own codes.
    if (error.category() == std::system_category()) {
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
    if (error == std::errc::is_a_directory || error == std::errc::not_a_directory || error == std::errc::file_exists
        || error == std::errc::too_many_symbolic_link_levels)
        return FileCause::inTheWay;
    return FileCause::other;
}

FileProblem fileProblemAt(const QString &path, std::error_code error)
{
    FileProblem problem {path, fileCauseOf(error), error.value()};
    if (problem.cause == FileCause::noRights || problem.cause == FileCause::other) {
        // Windows answers "access denied" for a file held open and for a read-only one alike.
        if (isHeldOpenByAnother(path))
            problem.cause = FileCause::heldByAnotherProgram;
#ifdef Q_OS_WIN
        else if (const QFileInfo info(path); info.exists() && info.isFile() && !info.isWritable())
            problem.cause = FileCause::writeProtected;
#endif
    }
    return problem;
}

std::error_code lastSystemError()
{
#ifdef Q_OS_WIN
    return std::error_code(static_cast<int>(::GetLastError()), std::system_category());
#else
    return std::error_code(errno, std::generic_category());
#endif
}

QString fileCauseText(FileCause cause, int code)
{
    switch (cause) {
    case FileCause::missing:
        return QString::fromUtf8("файл или папка не найдены");
    case FileCause::noRights:
        return QString::fromUtf8("нет прав на запись");
    case FileCause::heldByAnotherProgram:
        return QString::fromUtf8("файл занят другой программой");
    case FileCause::diskFull:
        return QString::fromUtf8("на диске нет места");
    case FileCause::writeProtected:
        return QString::fromUtf8("файл или диск защищён от записи");
    case FileCause::inTheWay:
        return QString::fromUtf8("на этом месте уже есть файл, папка или ссылка другого вида");
    case FileCause::brokenArchive:
        return QString::fromUtf8("архив модификации в программе повреждён");
    case FileCause::other:
        break;
    }
    return code ? QString::fromUtf8("ошибка ввода-вывода (код %1)").arg(code)
                : QString::fromUtf8("ошибка ввода-вывода");
}

QString FileProblem::describe() const
{
    const QString why = fileCauseText(cause, code);
    if (path.isEmpty())
        return why.left(1).toUpper() + why.mid(1) + QLatin1Char('.');
    return QString::fromUtf8("Не удалось записать «%1»: %2.").arg(QDir::toNativeSeparators(path), why);
}

} // namespace zarn
