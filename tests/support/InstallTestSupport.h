#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace zarn::test {

// One entry of an archive that a test builds.
struct TestEntry {
    enum class Kind { File, Folder, Symlink, Hardlink, Fifo };
    QByteArray name;
    Kind kind = Kind::File;
    QByteArray data; // a file's content
    QByteArray linkTarget; // a link's target
};

// Writes the entries as a tar archive (which can hold every kind above) and returns its bytes.
QByteArray buildTarArchive(const std::vector<TestEntry> &entries);
// The manifest an install checks these entries' files against, as the build writes it.
QByteArray manifestOf(const std::vector<TestEntry> &entries);
// The entry names of an archive as libarchive reads them back.
QStringList archiveNames(const QByteArray &archive);

// Every entry below a folder, by its path relative to the folder: a file's content, or "<dir>"
// for a folder and "<link>" for a symbolic link. Links are not followed.
QMap<QString, QByteArray> treeContent(const QString &root);
// A tree without the copies saves keep beside the files they replace ("….original.bak" and
// "….<time>.bak"), for the comparisons of what an install or a way back leaves in place.
QMap<QString, QByteArray> withoutSaveCopies(QMap<QString, QByteArray> tree);
// treeContent with each entry's mode, owner and group after its content: what an install that
// fails must leave exactly as it was.
QMap<QString, QByteArray> treeSnapshot(const QString &root);
// The shipped mod pack tree (resources/modpack), as treeContent gives it.
QMap<QString, QByteArray> shippedTree();
// Names of the entries directly in a folder, hidden ones included.
QStringList folderEntries(const QString &folder);

} // namespace zarn::test
