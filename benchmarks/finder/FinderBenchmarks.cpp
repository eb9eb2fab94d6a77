// The game search of a home with a hundred Wine prefixes, warm, against its floor: reading each
// prefix's two registry files once, which the search cannot do without. Each prefix is laid out as
// wineboot leaves it, its system.reg about as large as Wine's own (a megabyte of COM classes and
// the like) with the uninstall keys of Wine's own programs among them.
#include "HomeOnlySystem.h"
#include "finder/FolderChecks.h"
#include "finder/GameFinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace zarn;

constexpr int kPrefixes = 100;
const QString kClientVersion = QStringLiteral("0.9.15.0.1");

void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Wine's system.reg: keys of every kind, most of them classes, with Wine's own uninstall keys.
QByteArray systemRegistry()
{
    QByteArray file = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win64\n\n";
    for (int i = 0; i < 9000; ++i) {
        const QByteArray id = QByteArray::number(0x10000000 + i * 7919, 16).toUpper();
        file += "[Software\\\\Classes\\\\CLSID\\\\{" + id
            + "-0000-0000-C000-000000000046}\\\\InprocServer32] 1700000000\n";
        file += "#time=1da0c2b3e4f5a60\n@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n\"ThreadingModel\"=\"Both\"\n\n";
        if (i % 50 == 0)
            file += "[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\Fonts\\\\" + id
                + "] 1700000000\n#time=1da0c2b3e4f5a61\n\"Arial (TrueType)\"=\"arial.ttf\"\n\n";
    }
    for (const char *program : {"Wine Mono Runtime", "Wine Gecko (32-bit)", "Wine Gecko"}) {
        file += QByteArray("[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\") + program
            + "] 1700000000\n#time=1da0c2b3e4f5a62\n\"DisplayName\"=\"" + program
            + "\"\n\"InstallLocation\"=\"C:\\\\windows\\\\mono\"\n\"UninstallString\"=\"msiexec /x\"\n\n";
    }
    return file;
}

QByteArray userRegistry()
{
    QByteArray file = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n";
    for (int i = 0; i < 600; ++i)
        file += "[Software\\\\Wine\\\\Fonts\\\\Replacements\\\\" + QByteArray::number(i)
            + "] 1700000000\n#time=1da0c2b3e4f5a63\n\"Value\"=\"Tahoma\"\n\n";
    return file;
}

// The home with its hundred prefixes, made once for every benchmark.
class HundredPrefixes {
public:
    HundredPrefixes()
    {
        home_ = dir_.path() + QStringLiteral("/home");
        const QByteArray system = systemRegistry();
        const QByteArray user = userRegistry();
        for (int i = 0; i < kPrefixes; ++i) {
            const QString prefix
                = home_ + QStringLiteral("/.local/share/wineprefixes/prefix %1").arg(i, 3, 10, QLatin1Char('0'));
            for (const char *folder :
                {"/drive_c/Program Files/Common Files", "/drive_c/Program Files (x86)/Common Files",
                    "/drive_c/windows/system32", "/drive_c/users/player", "/drive_c/ProgramData"})
                QDir().mkpath(prefix + QLatin1String(folder));
            QDir().mkpath(prefix + QStringLiteral("/dosdevices"));
            QFile::link(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
            QFile::link(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));
            write(prefix + QStringLiteral("/system.reg"), system);
            write(prefix + QStringLiteral("/user.reg"), user);
            registryFiles_ << prefix + QStringLiteral("/system.reg") << prefix + QStringLiteral("/user.reg");
        }
        const QString game
            = home_ + QStringLiteral("/.local/share/wineprefixes/prefix 099/drive_c/Games/World_of_Tanks");
        QDir().mkpath(game + QStringLiteral("/res_mods"));
        write(game + QStringLiteral("/WorldOfTanks.exe"), "MZ");
    }

    const QString &home() const { return home_; }
    const QStringList &registryFiles() const { return registryFiles_; }

private:
    QTemporaryDir dir_;
    QString home_;
    QStringList registryFiles_;
};

const HundredPrefixes &hundredPrefixes()
{
    static const HundredPrefixes prefixes;
    return prefixes;
}

// The floor: each registry file read once, as the search reads it.
void BM_ReadRegistryFilesOnce(benchmark::State &state)
{
    const HundredPrefixes &prefixes = hundredPrefixes();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString &file : prefixes.registryFiles())
            bytes += readRegularFile(file, 64 * 1024 * 1024).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadRegistryFilesOnce)->Unit(benchmark::kMillisecond);

void BM_SearchHundredPrefixes(benchmark::State &state)
{
    const HundredPrefixes &prefixes = hundredPrefixes();
    // No fixed drive: the search is of the home's prefixes alone.
    const test::HomeOnlySystem system(prefixes.home(), {});
    FinderRequest request;
    request.clientVersion = kClientVersion;
    request.sourceTimeLimit = std::chrono::minutes(10);
    for (auto _ : state) {
        const GameSearchResult result = findGames(system, request);
        if (result.candidates.size() != 1)
            state.SkipWithError("the game was not found once");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SearchHundredPrefixes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
