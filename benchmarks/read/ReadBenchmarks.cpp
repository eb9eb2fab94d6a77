// The read ("Считать данные": file read, locate, value pass, enable pass, skins) and the save, through
// the window logic, for documents from the shipped size up to a million lines, ordinary and hostile.
#include "assembly/WindowLogic.h"
#include "document/SettingTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

using namespace zarn;

class SilentServices final : public PlatformServices {
public:
    void showMessage(const QString &, MessageKind) override { }
    void showError(const QString &text) override { errors << text; }
    QString browseForFolder(const QString &, const QString &) override { return {}; }
    void registerFont(const QString &) override { }
    QString findPreview(const QString &) override { return {}; }
    void runWithProgress(const QString &, const std::function<void()> &work) override { work(); }

    QStringList errors;
};

enum Kind : int64_t {
    Shipped, // the shipped file itself
    Padded, // the shipped file followed by comment and blank lines
    Repeated, // the shipped file over and over
    SectionKeys, // a section key on every line, "enable" on none
    KeysInComments, // the keys of the table in comments, one per line
};

QByteArray shippedConfig()
{
    QFile file(QStringLiteral(ZARN_SHIPPED_CONFIG));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped configuration");
    return file.readAll();
}

QByteArray document(Kind kind, int64_t lines)
{
    const QByteArray shipped = shippedConfig();
    QByteArray out;
    switch (kind) {
    case Shipped:
        return shipped;
    case Padded: {
        out = shipped;
        for (int64_t i = shipped.count('\n'); i < lines; ++i)
            out += (i % 3 == 0) ? QByteArray("\r\n")
                                : "\t// a comment line of the pack makers, number " + QByteArray::number(i) + "\r\n";
        return out;
    }
    case Repeated: {
        const int64_t perCopy = shipped.count('\n');
        for (int64_t i = 0; i + perCopy <= lines; i += perCopy)
            out += shipped;
        return out;
    }
    case SectionKeys:
        for (int64_t i = 0; i < lines; ++i)
            out += "\t\"battleChat\": {\r\n";
        return out;
    case KeysInComments: {
        // One key of the table per line, in a comment, round and round; no "enable" anywhere.
        const auto &table = settingTable();
        for (int64_t i = 0; i < lines; ++i)
            out += "\t// \"" + QByteArray(table[static_cast<size_t>(i % kSettingsInTable)].key) + "\": false,\r\n";
        return out;
    }
    }
    return out;
}

const char *kindName(Kind kind)
{
    switch (kind) {
    case Shipped:
        return "shipped";
    case Padded:
        return "padded";
    case Repeated:
        return "repeated";
    case SectionKeys:
        return "section_key_every_line";
    case KeysInComments:
        return "every_key_in_comments";
    }
    return "";
}

const QByteArray kSkinLoader
    = QByteArrayLiteral("{\r\n"
                        " ${\"mod_zarn/skins/default/battleChat.json\"}, // Battle Chat - Result Informer\r\n"
                        " ${\"mod_zarn/skins/default/sessionStatistic.json\"}, // Session Statistic\r\n"
                        " ${\"mod_zarn/skins/default/systemMessages.json\"} //System Channel Messages\r\n"
                        "}\r\n");

// A game folder in memory where there is one, so that the save's sync measures the program.
class Game {
public:
    explicit Game(const QByteArray &config)
        : dir_(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zarn-bench-XXXXXX")
                                                         : QDir::tempPath() + QStringLiteral("/zarn-bench-XXXXXX"))
    {
        const QString mods = dir_.path() + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods");
        configPath_ = mods + QStringLiteral("/mod_zarn.json");
        for (const char *skin : {"default", "7haze", "Saffron", "Juniper"})
            QDir().mkpath(mods + QStringLiteral("/mod_zarn/skins/") + QLatin1String(skin));
        config_ = config;
        restore();
        write(mods + QStringLiteral("/mod_zarn/skins/skinLoader.json"), kSkinLoader);
    }
    QString fieldText() const { return dir_.path() + QLatin1Char('\\'); }
    void restore() const { write(configPath_, config_); }

private:
    static void write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            qFatal("cannot write the game folder");
    }

    QTemporaryDir dir_;
    QString configPath_;
    QByteArray config_;
};

struct Setup {
    explicit Setup(Kind kind, int64_t lines)
        : game(document(kind, lines))
        , zarnForm(services)
        , form(zarnForm.form())
    {
        form.setGameFolder(game.fieldText());
    }
    void read() { form.userPress(form.control(ControlId::readButton)); }
    void reset() { form.userPress(form.control(ControlId::resetButton)); }
    void save() { form.userPress(form.control(ControlId::saveButton)); }

    Game game;
    SilentServices services;
    WindowLogic zarnForm;
    SettingsForm &form;
};

void BM_Read(benchmark::State &state)
{
    const auto kind = static_cast<Kind>(state.range(0));
    Setup setup(kind, state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        setup.reset();
        state.ResumeTiming();
        setup.read();
    }
    if (!setup.form.hasReadDocument() && setup.services.errors.isEmpty())
        state.SkipWithError("the read did not load");
    state.SetLabel(kindName(kind));
    state.counters["lines"] = static_cast<double>(setup.form.configDocument().lineCount());
}

void BM_Save(benchmark::State &state)
{
    const auto kind = static_cast<Kind>(state.range(0));
    Setup setup(kind, state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        setup.game.restore();
        setup.reset();
        setup.read();
        if (!setup.form.hasReadDocument()) {
            state.SkipWithError("the read did not load");
            break;
        }
        state.ResumeTiming();
        setup.save();
    }
    state.SetLabel(kindName(kind));
}

void sizes(benchmark::internal::Benchmark *b, std::initializer_list<Kind> kinds)
{
    b->Args({Shipped, 0});
    for (const Kind kind : kinds)
        for (const int64_t lines : {1000, 100000, 1000000})
            b->Args({kind, lines});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Read)->Apply([](auto *b) { sizes(b, {Padded, Repeated, SectionKeys, KeysInComments}); });
// The keys in comments stop the read at the arcadeScroll value (a comma is no number): nothing to save.
BENCHMARK(BM_Save)->Apply([](auto *b) { sizes(b, {Padded, Repeated, SectionKeys}); });

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
