// Installing the shipped pack into an empty game folder and over an installation whose
// configuration the player has changed, staged, checked against the manifest and replaced, beside
// bsdtar -xf of the same archive straight into the same game folder (which checks nothing and
// replaces file by file). Prints the ratio of the medians at the end.
#include "install/ModPack.h"
#include "install/ModPackInstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace zarn;

QString runShell(const QString &command)
{
    if (std::system(command.toLocal8Bit().constData()) != 0)
        return QStringLiteral("command failed: ") + command;
    return {};
}

QString shellQuote(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The system tool's install: the archive unpacked into the game folder.
QString toolsInstall(const QString &gameFolder)
{
    return runShell(QStringLiteral("bsdtar -xf %1 -C %2")
                        .arg(shellQuote(QStringLiteral(ZARN_MODPACK_ARCHIVE)), shellQuote(gameFolder)));
}

QString programInstall(const ModPack &pack, const QString &gameFolder, const InstallOptions &options)
{
    const InstallOutcome outcome
        = installModPack(pack, GameFolder::fromFieldText(gameFolder + QLatin1Char('/')), options);
    return outcome.copied ? QString() : QStringLiteral("install failed");
}

enum class Target { Empty, Installed };
enum class Installer { Program, Tools };

void install(benchmark::State &state, Installer installer, Target target)
{
    const ModPack pack = embeddedPack();
    QTemporaryDir workspace;
    const QString game = workspace.filePath(QStringLiteral("game"));
    const QString temporaryBase = workspace.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temporaryBase);
    InstallOptions options;
    options.temporaryBase = temporaryBase;
    auto run
        = [&] { return installer == Installer::Program ? programInstall(pack, game, options) : toolsInstall(game); };
    QDir().mkpath(game);
    if (target == Target::Installed && !run().isEmpty()) {
        state.SkipWithError("the first install failed");
        return;
    }
    const QString config = game + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json");
    for (auto _ : state) {
        state.PauseTiming();
        if (target == Target::Empty) {
            QDir(game).removeRecursively();
            QDir().mkpath(game);
        } else {
            // The player has changed a setting since, so the program keeps a backup each time.
            QFile file(config);
            if (file.open(QIODevice::Append))
                file.write("\n");
        }
        state.ResumeTiming();
        const QString error = run();
        if (!error.isEmpty()) {
            state.SkipWithError(error.toLocal8Bit().constData());
            break;
        }
    }
}

void BM_ProgramIntoEmpty(benchmark::State &s)
{
    install(s, Installer::Program, Target::Empty);
}
void BM_ToolsIntoEmpty(benchmark::State &s)
{
    install(s, Installer::Tools, Target::Empty);
}
void BM_ProgramOverInstalled(benchmark::State &s)
{
    install(s, Installer::Program, Target::Installed);
}
void BM_ToolsOverInstalled(benchmark::State &s)
{
    install(s, Installer::Tools, Target::Installed);
}

// Child processes do the tools' work, so wall time is what counts.
BENCHMARK(BM_ProgramIntoEmpty)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_ToolsIntoEmpty)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_ProgramOverInstalled)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(9);
BENCHMARK(BM_ToolsOverInstalled)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(9);

// Shows the usual table and remembers each median, to print the ratios after it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.aggregate_name == "median")
                medians_[QString::fromStdString(run.run_name.function_name)] = run.GetAdjustedRealTime();
    }
    void printRatios() const
    {
        const auto ratio = [this](const char *program, const char *tools) {
            const double p = medians_.value(QString::fromLatin1(program)),
                         t = medians_.value(QString::fromLatin1(tools));
            if (p > 0 && t > 0)
                std::printf("%-24s program %.2f ms, tools %.2f ms, ratio %.2f\n", program, p, t, p / t);
        };
        ratio("BM_ProgramIntoEmpty", "BM_ToolsIntoEmpty");
        ratio("BM_ProgramOverInstalled", "BM_ToolsOverInstalled");
    }

private:
    QMap<QString, double> medians_;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
