/*
 * Reads archives through libarchive, either unpacking a file into a folder or fetching one file's
 * content from bytes in memory. Both ways pass every entry name through relativeEntryName, but a
 * refused name stops the unpacking, while the lookup just goes on to the next entry. When
 * unpacking, each entry runs through the same steps: header read, name and type checked, path set
 * below the target folder, header and data written, entry finished. The reader and writer belong
 * to smart pointers, so every early return frees them.
 */
#include "install/ArchiveExtraction.h"

#include "install/FileSystemPath.h"

#include <QStringList>
#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <optional>

namespace zarn {

namespace {

struct ReaderDeleter {
    void operator()(archive *a) const { archive_read_free(a); }
};
struct WriterDeleter {
    void operator()(archive *a) const { archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderDeleter>;
using Writer = std::unique_ptr<archive, WriterDeleter>;

QString libraryError(archive *a)
{
    // libarchive gives null when it has recorded no error text.
    const char *text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown archive error");
}

// The entry's name as a path below the target folder, or nothing when it would leave it.
// The entry names are checked here rather than by libarchive's absolute-path guard because the
// entries are written under the target folder's absolute path: the process-wide current folder is
// not changed, as other threads may rely on it.
std::optional<QString> relativeEntryName(archive_entry *entry)
{
    // The UTF-8 form is null when the stored name cannot be converted; the raw bytes are then read
    // in the system's file name encoding.
    const char *utf8 = archive_entry_pathname_utf8(entry);
    const QString name = utf8 ? QString::fromUtf8(utf8) : QFile::decodeName(archive_entry_pathname(entry));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return std::nullopt;
    // "C:x" has no leading slash, yet Windows takes it as a path on drive C:, which could replace
    // the target folder when the two are joined.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return std::nullopt; // a drive letter
    QStringList parts;
    for (const QString &part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // "./data//a.json" becomes "data/a.json". "a/../b" is refused although it would stay
        // inside, and so is a backslash anywhere, since Windows reads it as a separator.
        if (part == QLatin1String("..") || part.contains(QLatin1Char('\\')))
            return std::nullopt;
        if (part != QLatin1String("."))
            parts << part;
    }
    // A name such as "./" means the target folder itself and leaves no part to write.
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QLatin1Char('/'));
}

bool copyData(archive *reader, archive *writer)
{
    const void *block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        // Each block comes with its offset in the file, and passing that on keeps the gaps of
        // sparse files. Results below ARCHIVE_WARN are failures; a mere warning lets the copy go
        // on.
        const int r = archive_read_data_block(reader, &block, &size, &offset);
        if (r == ARCHIVE_EOF)
            return true;
        if (r < ARCHIVE_WARN)
            return false;
        if (archive_write_data_block(writer, block, size, offset) < ARCHIVE_WARN)
            return false;
    }
}

} // namespace

bool extractArchive(const QString &archivePath, const QString &targetFolder, QString *reason)
{
    // Returns false so that callers can report and leave in one statement. Entries written before
    // the failure stay in the target folder.
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    // Without links in the folder's own path, libarchive's link guard below holds for every entry.
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::canonical(toFileSystemPath(targetFolder), ec);
    if (ec || !std::filesystem::is_directory(root, ec))
        return fail(QStringLiteral("no folder \"%1\"").arg(targetFolder));

    Reader reader(archive_read_new());
    Writer writer(archive_write_disk_new());
    if (!reader || !writer)
        return fail(QStringLiteral("out of memory"));
    archive_read_support_format_all(reader.get());
    archive_read_support_filter_all(reader.get());
    // No ".." step and no link on the way to any entry. Absolute names are refused by
    // relativeEntryName: the names handed to the writer are absolute by construction.
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_SECURE_SYMLINKS);
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), 64 * 1024) != ARCHIVE_OK)
        return fail(libraryError(reader.get()));

    int entries = 0;
    archive_entry *entry = nullptr;
    for (;;) {
        const int r = archive_read_next_header(reader.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        if (r < ARCHIVE_WARN)
            return fail(libraryError(reader.get()));
        const auto name = relativeEntryName(entry);
        if (!name)
            return fail(QStringLiteral("refused entry name"));
        const auto type = archive_entry_filetype(entry);
        // A hard link can carry the type of a regular file, so the type alone does not rule links
        // out.
        if ((type != AE_IFREG && type != AE_IFDIR) || archive_entry_hardlink(entry) || archive_entry_symlink(entry))
            return fail(QStringLiteral("refused entry type: %1").arg(*name));
        // Plain modes: the pack holds data files only.
        archive_entry_set_perm(entry, type == AE_IFDIR ? 0755 : 0644);
        // The entry is renamed to its full path before its header is written, because the writer
        // creates the file wherever the entry's name points.
        const std::filesystem::path full = root / toFileSystemPath(*name);
#ifdef _WIN32
        archive_entry_copy_pathname_w(entry, full.c_str());
#else
        archive_entry_copy_pathname(entry, full.c_str());
#endif
        if (archive_write_header(writer.get(), entry) < ARCHIVE_WARN)
            return fail(libraryError(writer.get()));
        if (type == AE_IFREG && !copyData(reader.get(), writer.get()))
            return fail(libraryError(writer.get()));
        // Finishing completes the current file, so a late write error shows up here and is tied to
        // this entry.
        if (archive_write_finish_entry(writer.get()) < ARCHIVE_WARN)
            return fail(libraryError(writer.get()));
        ++entries;
    }
    // Closing applies what the writer put off until the end, such as folder times and modes, so
    // its result counts towards success too.
    if (archive_write_close(writer.get()) != ARCHIVE_OK)
        return fail(libraryError(writer.get()));
    // An archive can be read without error and still hold nothing, which must not pass for a
    // finished unpacking.
    if (entries == 0)
        return fail(QStringLiteral("empty archive"));
    return true;
}

std::optional<QByteArray> archiveFileContent(const QByteArray &archive, const QString &nameTail)
{
    Reader reader(archive_read_new());
    if (!reader)
        return std::nullopt;
    archive_read_support_format_all(reader.get());
    archive_read_support_filter_all(reader.get());
    // The reader works directly on these bytes without copying them, so `archive` must stay
    // unchanged until the reader is gone.
    if (archive_read_open_memory(reader.get(), archive.constData(), static_cast<size_t>(archive.size())) != ARCHIVE_OK)
        return std::nullopt;
    archive_entry *entry = nullptr;
    while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
        const std::optional<QString> name = relativeEntryName(entry);
        if (!name || archive_entry_filetype(entry) != AE_IFREG)
            continue;
        // The slash makes the tail match whole path parts: "mod.json" finds "pack/mod.json" but
        // not "pack/oldmod.json".
        if (*name != nameTail && !name->endsWith(QLatin1Char('/') + nameTail))
            continue;
        QByteArray content;
        char buffer[16384];
        for (;;) {
            const la_ssize_t got = archive_read_data(reader.get(), buffer, sizeof buffer);
            // A read error discards what was gathered, so a caller never gets a cut-off file.
            if (got < 0)
                return std::nullopt;
            if (got == 0)
                return content;
            content.append(buffer, got);
        }
    }
    return std::nullopt;
}

} // namespace zarn
