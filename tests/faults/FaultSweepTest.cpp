// Every file call of a save and of an install failed in turn, as a full or failing disk fails it:
// for each kind of call, with EIO and with ENOSPC, the 1st, the 2nd, ... up to the last call a
// clean run makes. After each run the files are the old ones or the new ones, whole; the install
// is not done at all or done completely; the program says success exactly when the change is whole,
// and otherwise says in Russian which file failed; and a clean run afterwards leaves nothing of the
// failed one behind.
//
// Each sweep (one command, one kind of call) is a test of its own. A failure lists every call whose
// failure went wrong, as "<kind> #<n> <error> (on <file>): <what was wrong>".
#include "FaultRun.h"
#include "InstallTestSupport.h"
#include "TestSupport.h"
#include "document/StagedFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

namespace zarn::test {
namespace {

enum class Command { save, install };

struct Scenario {
    const char *name;
    Command command;
    QStringList arguments; // after --game-dir FOLDER
    bool modInstalled; // the shipped files are there before the run
    QStringList changedBefore; // set before the run (the player's own settings)
    bool olderMod = false; // every other file of the mod differs from the pack's, as after an older version
};

const Scenario kScenarios[] = {
    {"SetSwitch", Command::save, {QStringLiteral("set"), QStringLiteral("battleChat=false")}, true, {}},
    // The save writes both files.
    {"SetSwitchAndSkin", Command::save,
        {QStringLiteral("set"), QStringLiteral("battleChat=false"), QStringLiteral("skin=Juniper")}, true, {}},
    {"InstallIntoAnEmptyGame", Command::install, {QStringLiteral("install")}, false, {}},
    // An update: every file is replaced, and both settings files differ from the pack's, so both are
    // backed up.
    {"InstallOverAnOlderMod", Command::install, {QStringLiteral("install")}, true,
        {QStringLiteral("battleChat=false"), QStringLiteral("skin=Juniper")}, true},
};

const QString kSaved = QString::fromUtf8("Данные перезаписаны.");
const QString kInstalled = QString::fromUtf8("Модификация установлена.");

struct SweepCase {
    const Scenario *scenario;
    QString op;
};

class FaultSweep : public ::testing::TestWithParam<SweepCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.isValid() && temporaryBase.isValid());
        const Scenario &scenario = *GetParam().scenario;
        if (scenario.modInstalled) {
            if (scenario.command == Command::save) {
                game.installShippedFiles();
            } else {
                ASSERT_EQ(runClean({QStringLiteral("install")}).status, 0);
            }
        }
        if (!scenario.changedBefore.isEmpty()) {
            const FaultedRun set = runClean(QStringList {QStringLiteral("set")} + scenario.changedBefore);
            ASSERT_EQ(set.status, 0) << set.err.toStdString();
        }
        if (scenario.olderMod)
            makeModOlder();
        before = snapshotTree(game.root());
        clean = runClean(scenario.arguments);
        ASSERT_EQ(clean.status, 0) << clean.problem.toStdString() << clean.err.toStdString();
        ASSERT_TRUE(clean.out.contains(successText())) << clean.out.toStdString();
        after = snapshotTree(game.root());
        ASSERT_NE(after, before) << "the command changed nothing";
        ASSERT_EQ(leftovers(), QStringList()) << "after a clean run";
        for (auto entry = after.begin(); entry != after.end(); ++entry)
            ASSERT_FALSE(isStagingName(QFileInfo(entry.key()).fileName()))
                << "after a clean run: " << qPrintable(entry.key());
        restoreTree(game.root(), before);
        clearTemporaryBase();
    }

    void makeModOlder() const
    {
        const Tree installed = snapshotTree(game.root());
        for (auto entry = installed.begin(); entry != installed.end(); ++entry) {
            const QString name = QFileInfo(entry.key()).fileName();
            if (S_ISREG(entry->mode) && name != QLatin1String("mod_zarn.json")
                && name != QLatin1String("skinLoader.json"))
                writeFile(game.root() + QLatin1Char('/') + entry.key(), entry->content + "\n// an older version\n");
        }
    }

    QString successText() const { return GetParam().scenario->command == Command::save ? kSaved : kInstalled; }

    FaultedRun run(const QStringList &arguments, const Fault &fault) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temporaryBase.path());
        return runWithFault(programDir() + QStringLiteral("/zarn-config"),
            QStringList {QStringLiteral("--game-dir"), game.root()} + arguments, {game.root(), temporaryBase.path()},
            fault, environment);
    }
    FaultedRun runClean(const QStringList &arguments) const { return run(arguments, {}); }

    void clearTemporaryBase() const { restoreTree(temporaryBase.path(), {}); }

    // The mod's folder in a path, shortened for the failure messages.
    static QString shortPath(QString path)
    {
        return path.replace(kShippedModsTail + QLatin1Char('/'), QStringLiteral("mods/"));
    }

    QString relative(const QString &path) const
    {
        for (const QString &folder : {game.root(), temporaryBase.path()})
            if (path.startsWith(folder + QLatin1Char('/')))
                return path.mid(folder.size() + 1);
        return path;
    }

    // What went wrong in a run whose call was failed; nothing when all is well.
    QStringList checkFailedRun(const FaultedRun &faulted) const
    {
        if (faulted.status < 0)
            return {QStringLiteral("the program %1; its error output: %2").arg(faulted.problem, faulted.err)};
        QStringList problems;
        const Tree now = snapshotTree(game.root());
        bool whole = false;
        QStringList saved; // the files a save has replaced while another stayed old
        if (GetParam().scenario->command == Command::save) {
            whole = true;
            for (const QString &path : {game.configPath(), game.skinLoaderPath()}) {
                const QString key = QDir(game.root()).relativeFilePath(path);
                const QString name = QFileInfo(path).fileName();
                const TreeEntry oldFile = before.value(key);
                const TreeEntry newFile = after.value(key);
                if (!now.contains(key))
                    problems << name + QStringLiteral(" is missing");
                else if (now[key].content != oldFile.content && now[key].content != newFile.content)
                    problems << QStringLiteral("%1 is neither old nor new (%2 bytes; old %3, new %4)")
                                    .arg(name)
                                    .arg(now[key].content.size())
                                    .arg(oldFile.content.size())
                                    .arg(newFile.content.size());
                const bool isNew = now.value(key).content == newFile.content;
                if (isNew && newFile.content != oldFile.content)
                    saved << name;
                whole = whole && isNew;
            }
            if (whole)
                saved.clear();
        } else {
            whole = now == after;
            if (!whole && now != before)
                problems << QStringLiteral("the game folder is neither as before (%1) nor installed (%2)")
                                .arg(shortPath(treeDifference(now, before)), shortPath(treeDifference(now, after)));
        }
        const QString errorOutput = faulted.err.trimmed();
        if (whole) {
            // A whole change is said to be done. A step after it may still fail (the install reads
            // the settings again), and then the status says so, but only beside the success and a
            // true message about what failed.
            if (!faulted.out.contains(successText()))
                problems << QStringLiteral("the change is whole, yet exit status %1 and \"%2\"; error output: %3")
                                .arg(faulted.status)
                                .arg(faulted.out.trimmed(), errorOutput);
            else if (faulted.status != 0)
                if (const auto wrong = messageProblem(faulted.err, {game.root(), temporaryBase.path()},
                        {QStringLiteral("mod_zarn.json"), QStringLiteral("skinLoader.json")}))
                    problems
                        << QStringLiteral("the change is whole, exit status %1, and the message: ").arg(faulted.status)
                            + *wrong + QStringLiteral(": ") + errorOutput;
        } else {
            if (faulted.status == 0)
                problems << QStringLiteral("exit status 0 for a change that was not made whole");
            if (faulted.out.contains(successText()))
                problems << QStringLiteral("says \"%1\" for a change that was not made whole").arg(successText());
            if (const auto wrong = messageProblem(faulted.err, {game.root(), temporaryBase.path()},
                    {QStringLiteral("mod_zarn.json"), QStringLiteral("skinLoader.json")}))
                problems << *wrong + (errorOutput.isEmpty() ? QString() : QStringLiteral(": ") + errorOutput);
            // Half a save: the player must learn which file holds the change.
            for (const QString &name : saved)
                if (!faulted.err.contains(name))
                    problems
                        << QStringLiteral("%1 was saved, but the message does not say so: %2").arg(name, errorOutput);
        }
        return problems;
    }

    // What a run left in the game folder and the temporary folder that neither the state before nor
    // a clean run's state holds.
    QStringList leftovers() const
    {
        QStringList left;
        const Tree now = snapshotTree(game.root());
        for (auto entry = now.begin(); entry != now.end(); ++entry)
            if (!after.contains(entry.key()) && !before.contains(entry.key()))
                left << shortPath(entry.key())
                        + (isStagingName(QFileInfo(entry.key()).fileName()) ? QString()
                                                                            : QStringLiteral(" (not a staging name)"));
        for (const QString &entry : folderEntries(temporaryBase.path()))
            left << QStringLiteral("$TMPDIR/") + entry;
        return left;
    }

    // A clean run after a failed one that left something behind must remove it.
    QStringList checkCleanRunAfter() const
    {
        if (leftovers().isEmpty())
            return {};
        const FaultedRun again = runClean(GetParam().scenario->arguments);
        QStringList problems;
        if (again.status != 0)
            problems << QStringLiteral("a clean run afterwards ends with %1 %2: %3")
                            .arg(again.status)
                            .arg(again.problem, again.err.trimmed());
        if (const QStringList left = leftovers(); !left.isEmpty())
            problems << QStringLiteral("left behind after a clean run: ") + left.join(QStringLiteral(", "));
        return problems;
    }

    GameFolderFixture game;
    QTemporaryDir temporaryBase;
    Tree before;
    Tree after;
    FaultedRun clean;
};

TEST_P(FaultSweep, EveryFailedCallLeavesOldOrNewAndSaysSo)
{
    const Scenario &scenario = *GetParam().scenario;
    const QString op = GetParam().op;
    const long calls = clean.calls.value(op);
    QElapsedTimer timer;
    timer.start();
    QStringList failures;
    int runs = 0;
    for (const QString &error : {QStringLiteral("EIO"), QStringLiteral("ENOSPC")}) {
        for (long at = 1; at <= calls; ++at) {
            restoreTree(game.root(), before);
            clearTemporaryBase();
            const FaultedRun faulted = run(scenario.arguments, {op, at, error});
            ++runs;
            QStringList problems = checkFailedRun(faulted);
            problems << checkCleanRunAfter();
            const QString where = QStringLiteral("%1 #%2 %3 (%4)")
                                      .arg(op)
                                      .arg(at)
                                      .arg(error,
                                          faulted.failedPath.isEmpty()
                                              ? QStringLiteral("the call never came")
                                              : QStringLiteral("on ") + shortPath(relative(faulted.failedPath)));
            if (!problems.isEmpty())
                failures << where + QStringLiteral(": ") + problems.join(QStringLiteral("; "));
        }
    }
    std::printf("%s, %s: %ld calls in a clean run, %d runs, %lld failures, %.1f s\n", scenario.name, qPrintable(op),
        calls, runs, static_cast<long long>(failures.size()), double(timer.elapsed()) / 1000);
    EXPECT_TRUE(failures.isEmpty()) << scenario.name << " (zarn-config "
                                    << scenario.arguments.join(QLatin1Char(' ')).toStdString() << "):\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

// The files a player would lose: the settings and their backups.
bool holdsPlayerSettings(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.startsWith(QLatin1String("mod_zarn.json")) || name.startsWith(QLatin1String("skinLoader.json"));
}

// The program killed just before each call in turn: the player's settings and their backups are
// each the old file or the new one, whole, never missing; a clean run afterwards completes the
// change and leaves nothing of the killed one behind.
class KillSweep : public FaultSweep { };

TEST_P(KillSweep, AKillBeforeAnyCallLeavesTheSettingsWhole)
{
    const Scenario &scenario = *GetParam().scenario;
    const QString op = GetParam().op;
    const long calls = clean.calls.value(op);
    QStringList failures;
    for (long at = 1; at <= calls; ++at) {
        restoreTree(game.root(), before);
        clearTemporaryBase();
        const FaultedRun killed = run(scenario.arguments, {op, at, QStringLiteral("KILL")});
        QStringList problems;
        if (killed.status >= 0 && !killed.problem.isEmpty())
            problems << killed.problem;
        const Tree now = snapshotTree(game.root());
        for (const Tree *state : {&before, &after})
            for (auto entry = state->begin(); entry != state->end(); ++entry) {
                if (!holdsPlayerSettings(entry.key()))
                    continue;
                const bool inBoth = before.contains(entry.key()) && after.contains(entry.key());
                if (!now.contains(entry.key())) {
                    if (inBoth)
                        problems << shortPath(entry.key()) + QStringLiteral(" is missing");
                    continue;
                }
                const QByteArray content = now[entry.key()].content;
                if (content != before.value(entry.key()).content && content != after.value(entry.key()).content)
                    problems << shortPath(entry.key()) + QStringLiteral(" is neither old nor new");
            }
        const FaultedRun again = runClean(scenario.arguments);
        if (again.status != 0)
            problems << QStringLiteral("a clean run afterwards ends with %1 %2: %3")
                            .arg(again.status)
                            .arg(again.problem, again.err.trimmed());
        else if (const Tree done = snapshotTree(game.root()); done != after)
            problems << QStringLiteral("a clean run afterwards does not finish the change: ")
                    + shortPath(treeDifference(done, after));
        if (const QStringList left = leftovers(); !left.isEmpty())
            problems << QStringLiteral("left behind after a clean run: ") + left.join(QStringLiteral(", "));
        if (!problems.isEmpty())
            failures << QStringLiteral("killed before %1 #%2: ").arg(op).arg(at) + problems.join(QStringLiteral("; "));
    }
    EXPECT_TRUE(failures.isEmpty()) << scenario.name << ":\n" << failures.join(QLatin1Char('\n')).toStdString();
}

std::vector<SweepCase> allSweeps()
{
    std::vector<SweepCase> sweeps;
    for (const Scenario &scenario : kScenarios)
        for (const QString &op : kFaultOps)
            sweeps.push_back({&scenario, op});
    return sweeps;
}

// The calls that change something on the disk: a kill before a read is a kill before the next one.
std::vector<SweepCase> allKillSweeps()
{
    std::vector<SweepCase> sweeps;
    for (const Scenario &scenario : kScenarios)
        for (const char *op : {"open", "write", "fsync", "close", "rename", "link"})
            sweeps.push_back({&scenario, QString::fromLatin1(op)});
    return sweeps;
}

std::string sweepName(const ::testing::TestParamInfo<SweepCase> &param)
{
    return std::string(param.param.scenario->name) + '_' + param.param.op.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, FaultSweep, ::testing::ValuesIn(allSweeps()), sweepName);
INSTANTIATE_TEST_SUITE_P(Commands, KillSweep, ::testing::ValuesIn(allKillSweeps()), sweepName);

} // namespace
} // namespace zarn::test
