/*
 * Reads an archive held in memory through libarchive, whose functions are called through a table
 * of pointers filled once per process. The constructor fetches that table and opens the bytes.
 * next() then moves from entry to entry, letting through only folders and regular files whose
 * names relativeEntryName() accepts, and readData() streams the current file to a callback. When
 * the constructor fails it keeps the reason, and next() answers `broken`. readData() belongs after
 * a next() that returned `entry`.
 */
#include "install/ArchiveReader.h"

#include <QFile>
#include <QStringList>
#include <archive.h>
#include <archive_entry.h>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace zarn {

namespace {

// The functions of libarchive that the reader calls.
#define ZARN_ARCHIVE_FUNCTIONS(F)                                                                                      \
    F(archive_error_string)                                                                                            \
    F(archive_read_new)                                                                                                \
    F(archive_read_free)                                                                                               \
    F(archive_read_support_format_all)                                                                                 \
    F(archive_read_support_filter_all)                                                                                 \
    F(archive_read_open_memory)                                                                                        \
    F(archive_read_next_header)                                                                                        \
    F(archive_read_data_block)                                                                                         \
    F(archive_entry_pathname)                                                                                          \
    F(archive_entry_pathname_utf8)                                                                                     \
    F(archive_entry_filetype)                                                                                          \
    F(archive_entry_hardlink)                                                                                          \
    F(archive_entry_symlink)

// The pointer types come from libarchive's own header through decltype, so no signature is
// repeated here. A null archive_read_new marks the whole table as unusable.
struct ArchiveLibrary {
#define ZARN_ARCHIVE_POINTER(name) decltype(&::name) name = nullptr;
    ZARN_ARCHIVE_FUNCTIONS(ZARN_ARCHIVE_POINTER)
#undef ZARN_ARCHIVE_POINTER
    QString missing; // why the library could not be loaded
};

#ifdef _WIN32
// Linked statically into the program.
const ArchiveLibrary &archiveLibrary()
{
    static const ArchiveLibrary library = [] {
        ArchiveLibrary functions;
#define ZARN_ARCHIVE_LINKED(name) functions.name = &::name;
        ZARN_ARCHIVE_FUNCTIONS(ZARN_ARCHIVE_LINKED)
#undef ZARN_ARCHIVE_LINKED
        return functions;
    }();
    return library;
}
#else
// Loaded at the first read of an archive, not at the program's start: the library and the four it
// pulls in (for formats the mod pack never uses) cost every start of the window the time to map
// them, and only an install reads an archive. The name is the library's interface version, which
// has stayed the same through all of libarchive 3.
static_assert(ARCHIVE_VERSION_NUMBER >= 3000000 && ARCHIVE_VERSION_NUMBER < 4000000);
constexpr char kArchiveLibraryName[] = "libarchive.so.13";

const ArchiveLibrary &archiveLibrary()
{
    static const ArchiveLibrary library = [] {
        ArchiveLibrary functions;
        // RTLD_NOW resolves the library's undefined functions during the load, so one that cannot
        // be resolved fails here and not in the middle of a read. The handle is not closed, which
        // keeps the pointers valid for the life of the process.
        void *handle = dlopen(kArchiveLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            functions.missing = QString::fromLocal8Bit(dlerror());
            return functions;
        }
// One missing function discards the whole table, pointers already found included, so the
// constructor's single test of archive_read_new covers them all. The `return` leaves the lambda,
// and the static keeps its result, so a failed load is not tried again.
#define ZARN_ARCHIVE_LOADED(name)                                                                                      \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                        \
    if (!functions.name) {                                                                                             \
        functions = ArchiveLibrary();                                                                                  \
        functions.missing                                                                                              \
            = QStringLiteral("%1 has no %2").arg(QLatin1String(kArchiveLibraryName), QLatin1String(#name));            \
        return functions;                                                                                              \
    }
        ZARN_ARCHIVE_FUNCTIONS(ZARN_ARCHIVE_LOADED)
#undef ZARN_ARCHIVE_LOADED
        return functions;
    }();
    return library;
}
#endif
#undef ZARN_ARCHIVE_FUNCTIONS

QString libraryError(archive *a)
{
    // The text is null when libarchive has recorded no message for the error.
    const char *text = archiveLibrary().archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown archive error");
}

// The entry's name as a path below the folder it is unpacked into, or nothing when it would leave
// it: an absolute name, a drive letter, a ".." step or a backslash inside a part.
std::optional<QString> relativeEntryName(archive_entry *entry)
{
    const char *utf8 = archiveLibrary().archive_entry_pathname_utf8(entry);
    // A name that cannot be had as UTF-8 is decoded in the system's file name encoding instead.
    const QString name
        = utf8 ? QString::fromUtf8(utf8) : QFile::decodeName(archiveLibrary().archive_entry_pathname(entry));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return std::nullopt;
    // The second character alone decides, so "C:/a" and "C:a" are both refused.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return std::nullopt; // a drive letter
    // Empty and "." parts drop out: "./mods//a.txt" becomes "mods/a.txt", while "./" leaves no
    // part and is refused. A ".." is refused even where the path would stay inside, as in
    // "a/../b".
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..") || part.contains(QLatin1Char('\\')))
            return std::nullopt;
        if (part != QLatin1String("."))
            parts << part;
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QLatin1Char('/'));
}

} // namespace

void ArchiveReader::Deleter::operator()(archive *a) const
{
    archiveLibrary().archive_read_free(a);
}

ArchiveReader::ArchiveReader(const QByteArray &bytes)
{
    const ArchiveLibrary &library = archiveLibrary();
    // reader_ is still null on this path, so its deleter, which needs the same table, does not
    // run.
    if (!library.archive_read_new) {
        reason_ = QStringLiteral("libarchive cannot be loaded: %1").arg(library.missing);
        libraryMissing_ = true;
        return;
    }
    reader_.reset(library.archive_read_new());
    if (!reader_) {
        reason_ = QStringLiteral("out of memory");
        return;
    }
    library.archive_read_support_format_all(reader_.get());
    library.archive_read_support_filter_all(reader_.get());
    // After a failure the handle stays in reader_, because the error text is read from it; it is
    // freed with the reader.
    if (library.archive_read_open_memory(reader_.get(), bytes.constData(), static_cast<size_t>(bytes.size()))
        != ARCHIVE_OK)
        reason_ = libraryError(reader_.get());
    else
        opened_ = true;
}

ArchiveReader::~ArchiveReader() = default;

ArchiveReader::Step ArchiveReader::next()
{
    if (!opened_)
        return Step::broken;
    archive_entry *entry = nullptr;
    const int r = archiveLibrary().archive_read_next_header(reader_.get(), &entry);
    if (r == ARCHIVE_EOF)
        return Step::end;
    // The library's codes fall as errors get worse: ARCHIVE_WARN passes and the entry is used,
    // while ARCHIVE_FAILED and ARCHIVE_FATAL end the reading.
    if (r < ARCHIVE_WARN) {
        reason_ = libraryError(reader_.get());
        return Step::broken;
    }
    // A refusal leaves the archive open, so a caller may call next() again to reach the entry
    // after it.
    const std::optional<QString> name = relativeEntryName(entry);
    if (!name) {
        reason_ = QStringLiteral("refused entry name");
        return Step::refused;
    }
    const auto type = archiveLibrary().archive_entry_filetype(entry);
    // The type alone does not settle it, since a hard link can be reported with the type of a
    // regular file.
    if ((type != AE_IFREG && type != AE_IFDIR) || archiveLibrary().archive_entry_hardlink(entry)
        || archiveLibrary().archive_entry_symlink(entry)) {
        reason_ = QStringLiteral("refused entry type: %1").arg(*name);
        return Step::refused;
    }
    // Set only for an accepted entry; after any other step, name() and isFolder() still describe
    // the last accepted one.
    name_ = *name;
    folder_ = type == AE_IFDIR;
    return Step::entry;
}

ArchiveReader::Data ArchiveReader::readData(const std::function<bool(QByteArrayView)> &take)
{
    const void *block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    // The offset just past the bytes accounted for so far; a block that starts beyond it has a gap
    // in front.
    la_int64_t expected = 0;
    for (;;) {
        const int r = archiveLibrary().archive_read_data_block(reader_.get(), &block, &size, &offset);
        if (r == ARCHIVE_EOF)
            return Data::done;
        if (r < ARCHIVE_WARN) {
            reason_ = libraryError(reader_.get());
            return Data::broken;
        }
        // A sparse gap comes as a jump of the offset: its bytes are zeros.
        static const char zeros[4096] = {};
        while (offset > expected) {
            // A gap of 10000 bytes goes out as pieces of 4096, 4096 and 1808.
            const la_int64_t gap = std::min<la_int64_t>(offset - expected, sizeof zeros);
            if (!take(QByteArrayView(zeros, static_cast<qsizetype>(gap))))
                return Data::stopped;
            expected += gap;
        }
        // An empty block is not handed on, but its offset has already counted: the gap before it
        // was filled above.
        if (size > 0 && !take(QByteArrayView(static_cast<const char *>(block), static_cast<qsizetype>(size))))
            return Data::stopped;
        expected = offset + static_cast<la_int64_t>(size);
    }
}

} // namespace zarn
