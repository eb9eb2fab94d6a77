/*
 * Runs a program with one file call made to fail and gathers what came of it, and checks the two
 * things such a failure may spoil: the files on disk and the message to the user. The fault
 * settings reach the child through its environment, and its call counts come back through a
 * temporary file. A tree taken by snapshotTree serves both restoreTree, which puts the folder
 * back, and treeDifference, which compares two such trees. Folder and file problems met while
 * recording or restoring mostly end in std::runtime_error, while a child that goes wrong is
 * reported in the returned FaultedRun.
 */
#include "FaultRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zarn::test {

FaultedRun runWithFault(const QString &program, const QStringList &arguments, const QStringList &under,
    const Fault &fault, const QProcessEnvironment &environment)
{
    // The folder is deleted with this object, so the counts must be read before the function
    // returns.
    QTemporaryDir countDir;
    if (!countDir.isValid())
        throw std::runtime_error("cannot make a folder for the call counts");
    const QString countFile = countDir.filePath(QStringLiteral("calls"));
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZARN_FAULT_SHIM));
    // The sanitizers' runtime wants to be the first library loaded; here the fault library is.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Options already set are kept in front: "detect_leaks=0" becomes
    // "detect_leaks=0:verify_asan_link_order=0".
    env.insert(QStringLiteral("ASAN_OPTIONS"),
        (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
    // The library splits this list at each colon, so a watched folder's path must not hold one.
    env.insert(QStringLiteral("ZARN_FAULT_UNDER"), under.join(QLatin1Char(':')));
    env.insert(QStringLiteral("ZARN_FAULT_OP"), fault.op);
    env.insert(QStringLiteral("ZARN_FAULT_AT"), QString::number(fault.at));
    env.insert(QStringLiteral("ZARN_FAULT_ERRNO"), fault.error);
    env.insert(QStringLiteral("ZARN_FAULT_COUNT"), countFile);

    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    FaultedRun run;
    if (!process.waitForStarted(60000)) {
        run.problem = QStringLiteral("did not start: ") + process.errorString();
        return run;
    }
    const bool finished = process.waitForFinished(60000);
    if (!finished) {
        // A killed process does not run its exit code and so leaves no counts; the second wait
        // reaps it and collects the output it had already written.
        process.kill();
        process.waitForFinished(5000);
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    // The timeout is tested before the exit status, because the kill above also shows up as
    // CrashExit and a hang would be reported as a crash.
    if (!finished)
        run.problem = QStringLiteral("did not finish within a minute");
    else if (process.exitStatus() == QProcess::CrashExit)
        run.problem = QStringLiteral("crashed");
    else
        run.status = process.exitCode();

    QFile counts(countFile);
    if (counts.open(QIODevice::ReadOnly)) {
        // "write 12" has two words and gives calls["write"] = 12. For "fault write 3 /tmp/a b" the
        // path starts at 5 + 5 + 1 + 3 = 14, the three being the spaces between the words; cutting
        // it from the line rather than taking words[3] keeps spaces inside the path. The empty
        // piece after the last newline matches neither form.
        for (const QByteArray &line : counts.readAll().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 2)
                run.calls.insert(QString::fromUtf8(words[0]), words[1].toLong());
            else if (words.size() >= 4 && words[0] == "fault")
                run.failedPath = QString::fromUtf8(line.mid(words[0].size() + words[1].size() + words[2].size() + 3));
        }
    } else if (run.problem.isEmpty()) {
        // status keeps the real exit code here, so a caller has to look at problem even when
        // status is 0.
        run.problem = QStringLiteral("left no call counts (was the fault library loaded?)");
    }
    return run;
}

Tree snapshotTree(const QString &root)
{
    Tree tree;
    // Links to folders are listed but not entered, and root itself gets no entry. System is needed
    // for links whose target does not exist.
    QDirIterator it(
        root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status { };
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue; // gone meanwhile
        // The type bits stay in mode, since restoreTree tells folders, links and files apart by
        // them.
        TreeEntry entry {static_cast<unsigned>(status.st_mode), {}};
        if (S_ISREG(status.st_mode)) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + path.toStdString());
            entry.content = file.readAll();
        } else if (S_ISLNK(status.st_mode)) {
            entry.content = QFile::encodeName(QFile::symLinkTarget(path));
        }
        tree.insert(base.relativeFilePath(path), entry);
    }
    return tree;
}

void restoreTree(const QString &root, const Tree &tree)
{
    // Permissions first, so that everything can be removed.
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0755);
    QDir dir(root);
    for (const QString &name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString path = dir.filePath(name);
        const QFileInfo info(path);
        // isDir() follows links, so without the second test a link to a folder would have its
        // target's contents removed.
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    // A folder's entries come after it in the map's order.
    for (auto entry = tree.begin(); entry != tree.end(); ++entry) {
        const QString path = dir.filePath(entry.key());
        const QByteArray native = QFile::encodeName(path);
        const unsigned mode = entry->mode;
        // A folder's own mode waits for the last loop: one without write permission would refuse
        // the entries still to be made in it.
        if (S_ISDIR(mode)) {
            if (!dir.mkpath(entry.key()))
                throw std::runtime_error("cannot make " + path.toStdString());
        } else if (S_ISLNK(mode)) {
            if (::symlink(entry->content.constData(), native.constData()) != 0)
                throw std::runtime_error("cannot link " + path.toStdString());
        } else {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(entry->content) != entry->content.size())
                throw std::runtime_error("cannot write " + path.toStdString());
            // The mode is set only after writing, so read-only files can be filled too; the mask
            // drops the type bits, 0100644 becoming 0644.
            file.close();
            ::chmod(native.constData(), mode & 07777);
        }
    }
    // Backwards, so that entries come before the folder holding them: once "a" has lost its search
    // permission, "a/b" can no longer be reached.
    for (auto entry = tree.end(); entry != tree.begin();) {
        --entry;
        if (S_ISDIR(entry->mode))
            ::chmod(QFile::encodeName(dir.filePath(entry.key())).constData(), entry->mode & 07777);
    }
}

// Reports at most one difference per path, the first of missing, size, bytes and mode; equal trees
// give an empty string. An empty file in place of a folder shows up as a mode difference, because
// mode includes the type.
QString treeDifference(const Tree &actual, const Tree &expected)
{
    QStringList differences;
    for (auto entry = expected.begin(); entry != expected.end(); ++entry) {
        const auto found = actual.find(entry.key());
        if (found == actual.end())
            differences << entry.key() + QStringLiteral(" missing");
        else if (found->content.size() != entry->content.size())
            differences << QStringLiteral("%1 holds %2 bytes, not %3")
                               .arg(entry.key())
                               .arg(found->content.size())
                               .arg(entry->content.size());
        else if (found->content != entry->content)
            differences << QStringLiteral("%1 holds other bytes").arg(entry.key());
        else if (found->mode != entry->mode)
            differences << QStringLiteral("%1 has mode %2, not %3")
                               .arg(entry.key(), QString::number(found->mode, 8), QString::number(entry->mode, 8));
    }
    for (auto entry = actual.begin(); entry != actual.end(); ++entry)
        if (!expected.contains(entry.key()))
            differences << entry.key() + QStringLiteral(" is extra");
    // Five differences become the first two and "3 more".
    const qsizetype all = differences.size();
    if (all > 2) {
        differences = differences.mid(0, 2);
        differences << QStringLiteral("%1 more").arg(all - 2);
    }
    return differences.join(QStringLiteral("; "));
}

// The checks run in order and the first that fails is returned.
std::optional<QString> messageProblem(const QString &message, const QStringList &folders, const QStringList &fileNames)
{
    if (message.trimmed().isEmpty())
        return QStringLiteral("no message on the error output");
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    if (!message.contains(cyrillic))
        return QStringLiteral("a message that is not Russian");
    // English words, outside the quoted paths and outside names (which hold dots, slashes, digits).
    QString words = message;
    static const QRegularExpression quoted(QStringLiteral("«[^»]*»"));
    words.remove(quoted);
    QStringList english;
    static const QRegularExpression token(QStringLiteral("[^\\s,:;()!?«»\"]+"));
    static const QRegularExpression latinWord(QStringLiteral("^[A-Za-z]{3,}\\.?$"));
    // "error." counts as English, its final dot being allowed, while "save.dat" and "OK" do not:
    // one has a dot inside, the other fewer than three letters. A bare "EIO" counts too.
    for (auto match = token.globalMatch(words); match.hasNext();) {
        const QString word = match.next().captured();
        if (latinWord.match(word).hasMatch())
            english << word;
    }
    if (!english.isEmpty())
        return QStringLiteral("English words in the message: ") + english.join(QLatin1Char(' '));
    // Nothing else writes the files while a sweep runs: a message that blames another program for
    // what an injected error did is false.
    if (message.contains(QString::fromUtf8("другой программой")))
        return QStringLiteral("blames another program");
    // The whole message is searched, not words, from which the quoted paths were removed. An empty
    // string in either list would match any message.
    for (const QString &folder : folders)
        if (message.contains(folder))
            return std::nullopt;
    for (const QString &name : fileNames)
        if (message.contains(name))
            return std::nullopt;
    return QStringLiteral("a message that names no file");
}

} // namespace zarn::test
