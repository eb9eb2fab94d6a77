#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace zarn::test {

// The kinds of file call the preloaded fault library counts and fails (see FaultShim.c).
inline const QStringList kFaultOps {QStringLiteral("write"), QStringLiteral("read"), QStringLiteral("open"),
    QStringLiteral("openread"), QStringLiteral("close"), QStringLiteral("fsync"), QStringLiteral("fdatasync"),
    QStringLiteral("rename"), QStringLiteral("link")};

// Which call to fail: the `at`th call of kind `op` (counted from 1) on a file under the watched
// folders, with the error `error` ("EIO", "ENOSPC"). No op: nothing fails, the calls are counted.
struct Fault {
    QString op;
    long at = 0;
    QString error = QStringLiteral("EIO");
};

// What a program run under the fault library did.
struct FaultedRun {
    int status = -1; // the exit status; -1 when it crashed, hung or did not start
    QString problem; // why status is -1
    QString out;
    QString err;
    QMap<QString, long> calls; // the calls counted, by kind
    QString failedPath; // the file of the call that was failed; empty when the call never came
};

// Runs program with these arguments, the fault library preloaded and watching the folders `under`.
FaultedRun runWithFault(const QString &program, const QStringList &arguments, const QStringList &under,
    const Fault &fault, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// One entry of a folder tree: what a file holds (a link's target, nothing for a folder) and its
// type and permission bits.
struct TreeEntry {
    unsigned mode = 0;
    QByteArray content;
    bool operator==(const TreeEntry &) const = default;
};
using Tree = QMap<QString, TreeEntry>; // by path relative to the tree's root

Tree snapshotTree(const QString &root);
// Makes root hold exactly the tree: everything else in it is removed.
void restoreTree(const QString &root, const Tree &tree);
// The first few differences of actual from expected, for a failure message.
QString treeDifference(const Tree &actual, const Tree &expected);

// What is wrong with an error message that should tell the player, in Russian, which file failed:
// nothing when it is so. It must hold Cyrillic text, no English word outside the paths it quotes,
// and name a file: one of fileNames or a path beginning with one of folders. Nobody else writes the
// files in a test, so it must not blame another program.
std::optional<QString> messageProblem(const QString &message, const QStringList &folders, const QStringList &fileNames);

} // namespace zarn::test
