/*
 * Builds archives and manifests from the same list of entries, and turns folder trees into maps
 * that tests can compare. The manifest is computed from the entries themselves, not from the
 * archive bytes, so a test can pair an archive with a manifest that differs. Tree maps are keyed
 * by relative path, which lets a tree in one place be compared with a copy elsewhere.
 */
#include "InstallTestSupport.h"

#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <archive.h>
#include <archive_entry.h>
#include <stdexcept>
#include <sys/stat.h>

namespace zarn::test {

QByteArray buildTarArchive(const std::vector<TestEntry> &entries)
{
    // The whole archive, headers and padding included, must fit in this 1 MiB, as the buffer does
    // not grow.
    std::vector<char> buffer(1 << 20);
    size_t used = 0;
    archive *writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    if (archive_write_open_memory(writer, buffer.data(), buffer.size(), &used) != ARCHIVE_OK)
        throw std::runtime_error("cannot open archive writer");
    for (const TestEntry &e : entries) {
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.constData());
        archive_entry_set_perm(entry, 0644);
        switch (e.kind) {
        case TestEntry::Kind::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, e.data.size());
            break;
        case TestEntry::Kind::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            archive_entry_set_perm(entry, 0755);
            break;
        case TestEntry::Kind::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.linkTarget.constData());
            break;
        // In a tar archive a hard link is a regular entry that names another path and carries no
        // data of its own, so no size is set here.
        case TestEntry::Kind::Hardlink:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_hardlink(entry, e.linkTarget.constData());
            break;
        case TestEntry::Kind::Fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
        }
        if (archive_write_header(writer, entry) != ARCHIVE_OK)
            throw std::runtime_error(std::string("cannot write entry: ") + archive_error_string(writer));
        if (e.kind == TestEntry::Kind::File && !e.data.isEmpty())
            archive_write_data(writer, e.data.constData(), static_cast<size_t>(e.data.size()));
        archive_entry_free(entry);
    }
    // Closing flushes the last block and the end-of-archive marker, so used holds the final length
    // only after this call.
    archive_write_close(writer);
    archive_write_free(writer);
    return QByteArray(buffer.data(), static_cast<qsizetype>(used));
}

QByteArray manifestOf(const std::vector<TestEntry> &entries)
{
    QByteArray manifest;
    for (const TestEntry &e : entries) {
        if (e.kind != TestEntry::Kind::File)
            continue;
        QByteArray name = e.name;
        // Archive names may start with "./" but the manifest's do not: "././a/b.txt" is listed as
        // "a/b.txt".
        while (name.startsWith("./"))
            name = name.mid(2);
        // One line per file: the SHA-256 in hex, the size in bytes and the name, so a 3-byte a.txt
        // ends in " 3 a.txt".
        manifest += QCryptographicHash::hash(e.data, QCryptographicHash::Sha256).toHex() + ' '
            + QByteArray::number(e.data.size()) + ' ' + name + '\n';
    }
    return manifest;
}

QStringList archiveNames(const QByteArray &bytes)
{
    QStringList names;
    archive *reader = archive_read_new();
    archive_read_support_format_all(reader);
    archive_read_open_memory(reader, bytes.constData(), static_cast<size_t>(bytes.size()));
    archive_entry *entry = nullptr;
    // The reader owns the entry and reuses it for each header, so the name is copied out at once
    // and the entry is not freed here. The loop stops at the end of the archive and equally at a
    // header that does not read as ARCHIVE_OK.
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK)
        names << QString::fromUtf8(archive_entry_pathname(entry));
    archive_read_free(reader);
    return names;
}

QMap<QString, QByteArray> treeContent(const QString &root)
{
    QMap<QString, QByteArray> tree;
    // Hidden brings in dot files, and System brings in broken links and special files such as
    // pipes.
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = base.relativeFilePath(path);
        // Must come before isDir, which looks through a link: a link to a folder would otherwise
        // be recorded as "<dir>".
        if (info.isSymLink())
            tree.insert(relative, "<link>");
        else if (info.isDir())
            tree.insert(relative, "<dir>");
        else
            tree.insert(relative, readFile(path));
    }
    return tree;
}

QMap<QString, QByteArray> treeSnapshot(const QString &root)
{
    QMap<QString, QByteArray> tree = treeContent(root);
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
#ifdef Q_OS_WIN
        it.value() += "\n#" + QByteArray::number(static_cast<int>(QFileInfo(path).permissions()), 8);
#else
        // lstat describes a link itself rather than its target. The mode is in octal with the file
        // type bits, so a plain file with permissions 0644 owned by 1000:1000 gets "\n#100644
        // 1000:1000".
        struct stat status { };
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0)
            it.value() += "\n#" + QByteArray::number(status.st_mode, 8) + ' ' + QByteArray::number(status.st_uid) + ':'
                + QByteArray::number(status.st_gid);
#endif
    }
    return tree;
}

QMap<QString, QByteArray> shippedTree()
{
    return treeContent(modpackDir());
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

QMap<QString, QByteArray> withoutSaveCopies(QMap<QString, QByteArray> tree)
{
    // Matches "mod_zarn.json.original.bak" but not "notes.original.bak", since ".json" must come
    // before the suffix.
    static const QRegularExpression copy(QStringLiteral("\\.json\\.(original|\\d{4}-\\d\\d-\\d\\d_[\\d-]+)\\.bak$"));
    for (auto entry = tree.begin(); entry != tree.end();)
        entry = copy.match(entry.key()).hasMatch() ? tree.erase(entry) : std::next(entry);
    return tree;
}

} // namespace zarn::test
