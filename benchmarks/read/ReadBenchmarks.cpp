// The read ("Считать данные": file read, locate, value pass, enable pass, skins), the save and one
// edit after the read, through the window logic, for documents from the shipped size up to a million
// lines, ordinary and hostile.
#include "assembly/WindowLogic.h"
#include "document/SettingTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace zarn;

// Keeps what the window would have shown, so that a case the program refuses says why.
class SilentServices final : public PlatformServices {
public:
    void showMessage(const QString &text, MessageKind) override { messages << text; }
    void showError(const QString &text) override { errors << text; }
    QString browseForFolder(const QString &, const QString &) override { return {}; }
    void registerFont(const QString &) override { }
    QString findPreview(const QString &) override { return {}; }
    void runWithProgress(const QString &, const std::function<void()> &work) override { work(); }

    QStringList messages;
    QStringList errors;
};

enum Kind : int64_t {
    Shipped, // the shipped file itself
    Padded, // the shipped file followed by comment and blank lines
    Repeated, // the shipped file over and over
    SectionKeys, // a section key on every line, "enable" on none, then the shipped file
    KeysInComments, // the keys of the table in comments, one per line, then the shipped file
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
        // Each search for a section's "enable" passes every one of these lines; the shipped file
        // after them gives the read its settings, since a document without one is not read.
        for (int64_t i = shipped.count('\n'); i < lines; ++i)
            out += "\t\"battleChat\": {\r\n";
        return out + shipped;
    case KeysInComments: {
        // Each key's line of the shipped file in a comment, one key per line, round and round, then
        // the shipped file: every search meets the keys in the comments first, whose values read.
        const auto &table = settingTable();
        const QList<QByteArray> shippedLines = shipped.split('\n');
        std::vector<QByteArray> commented;
        for (size_t k = 0; k < kSettingsInTable; ++k) {
            const QByteArray key = '"' + QByteArray(table[k].key) + "\":";
            const auto line = std::find_if(
                shippedLines.cbegin(), shippedLines.cend(), [&](const QByteArray &l) { return l.contains(key); });
            if (line == shippedLines.cend())
                qFatal("the shipped file has no line for %s", table[k].key);
            commented.push_back("\t// " + line->trimmed() + "\r\n");
        }
        for (int64_t i = shipped.count('\n'); i < lines; ++i)
            out += commented[static_cast<size_t>(i) % commented.size()];
        out += shipped;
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

// Where the game folder lies.
enum Place : int64_t {
    Memory, // in memory where there is such a file system, so that the save's sync measures the program
    Disk, // in the temporary folder, where the sync waits for the disk as a player's does
};

QString folderTemplate(Place place)
{
    if (place == Memory && QDir(QStringLiteral("/dev/shm")).exists())
        return QStringLiteral("/dev/shm/zarn-bench-XXXXXX");
    return QDir::tempPath() + QStringLiteral("/zarn-bench-XXXXXX");
}

class Game {
public:
    explicit Game(const QByteArray &config, Place place = Memory)
        : dir_(folderTemplate(place))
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
    const QString &configPath() const { return configPath_; }
    void restore() const { write(configPath_, config_); }

private:
    static void write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            qFatal("cannot write the game folder");
        // On the disk before anything is timed, so that no measured sync also commits this write.
        if (!file.flush() || ::fsync(file.handle()) != 0)
            qFatal("cannot sync the game folder");
    }

    QTemporaryDir dir_;
    QString configPath_;
    QByteArray config_;
};

struct Setup {
    explicit Setup(Kind kind, int64_t lines, Place place = Memory)
        : game(document(kind, lines), place)
        , zarnForm(services)
        , form(zarnForm.form())
    {
        form.setGameFolderText(game.fieldText());
    }
    void read() { form.userPress(form.control(ControlId::readButton)); }
    void reset() { form.userPress(form.control(ControlId::resetButton)); }
    void save() { form.userPress(form.control(ControlId::saveButton)); }
    // An edit for the save to write: a save writes only a document that an edit changed.
    void edit() { form.userPress(form.control(ControlId::battleChat)); }
    // False, and the benchmark stopped with what the window would have said, when the read did
    // not load the document or showed an error: the case would then measure something else.
    bool readLoaded(benchmark::State &state)
    {
        if (form.hasReadDocument() && services.errors.isEmpty())
            return true;
        const QStringList said = services.errors + services.messages;
        const QString why = said.isEmpty() ? QStringLiteral("nothing said") : said.join(QStringLiteral(" / "));
        const QString what = form.hasReadDocument() ? QStringLiteral("the read showed an error")
                                                    : QStringLiteral("the read did not load");
        state.SkipWithError((what + QStringLiteral(": ") + why).toStdString().c_str());
        return false;
    }
    // The file as built, read afresh and edited, so that the next save has a change to write.
    bool readAndEdit(benchmark::State &state)
    {
        game.restore();
        reset();
        read();
        if (!readLoaded(state))
            return false;
        edit();
        return true;
    }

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
        state.PauseTiming();
        if (!setup.readLoaded(state))
            break;
        state.ResumeTiming();
    }
    state.SetLabel(kindName(kind));
    state.counters["lines"] = static_cast<double>(setup.form.configDocument().lineCount());
}

void BM_Save(benchmark::State &state)
{
    const auto kind = static_cast<Kind>(state.range(0));
    Setup setup(kind, state.range(1));
    for (auto _ : state) {
        state.PauseTiming();
        if (!setup.readAndEdit(state))
            break;
        state.ResumeTiming();
        setup.save();
    }
    // A save that failed shows an error box (an earlier one stops the next read's check).
    if (!setup.services.errors.isEmpty() && !state.error_occurred())
        state.SkipWithError(
            (QStringLiteral("the save showed an error: ") + setup.services.errors.first()).toStdString().c_str());
    state.SetLabel(kindName(kind));
}

// What the system itself needs to replace the file with a copy of itself: read it, write the copy
// beside it, put the copy on the disk and rename it over the file, as `cp`, `sync` and `mv` would.
void copySyncRename(const QString &path)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = from + ".copy";
    const int source = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    const int target = ::open(to.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (source < 0 || target < 0)
        qFatal("cannot open the copy");
    // Made once: clearing a fresh megabyte each time would be the baseline's own cost, not the copy's.
    static std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(source, buffer.data(), buffer.size());
        if (got < 0)
            qFatal("cannot read the file");
        if (got == 0)
            break;
        if (::write(target, buffer.data(), static_cast<size_t>(got)) != got)
            qFatal("cannot write the copy");
    }
    if (::fsync(target) != 0 || ::close(target) != 0 || ::close(source) != 0
        || ::rename(to.constData(), from.constData()) != 0)
        qFatal("cannot put the copy in place");
}

template <typename Work> double secondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The save through the window logic (check, lock, staged write, sync, rename) against a copy, sync
// and rename of the same file in the same folder, taken in turns. The time shown is the save's;
// the counters give both medians and their ratio.
void BM_SaveAgainstCopy(benchmark::State &state)
{
    const auto kind = static_cast<Kind>(state.range(0));
    const auto place = static_cast<Place>(state.range(2));
    Setup setup(kind, state.range(1), place);
    std::vector<double> saves;
    std::vector<double> copies;
    for (auto _ : state) {
        if (!setup.readAndEdit(state))
            break;
        // In turns first, so that neither always follows the other's uncommitted changes.
        const bool copyFirst = saves.size() % 2 == 1;
        double copy = 0;
        if (copyFirst)
            copy = secondsOf([&] { copySyncRename(setup.game.configPath()); });
        const double save = secondsOf([&] { setup.save(); });
        if (!copyFirst)
            copy = secondsOf([&] { copySyncRename(setup.game.configPath()); });
        saves.push_back(save * 1e6);
        copies.push_back(copy * 1e6);
        state.SetIterationTime(save);
    }
    if (!setup.services.errors.isEmpty())
        state.SkipWithError(setup.services.errors.first().toStdString().c_str());
    const double save = median(saves);
    const double copy = median(copies);
    state.counters["save_us"] = save;
    state.counters["copy_sync_rename_us"] = copy;
    state.counters["ratio"] = copy > 0 ? save / copy : 0;
    state.SetLabel(std::string(kindName(kind)) + (place == Memory ? " in memory" : " on disk"));
}

// One event of the player's after the read, with everything the window logic does for it: the
// handlers' write, the edit history's step and the marks of what changed. A keystroke adds to the
// typing into one field; a tick of a switch is a step of its own each time; an undo and a redo put
// a whole state back.
enum Event : int64_t { Keystroke, Tick, UndoRedo };

void BM_EditEvent(benchmark::State &state)
{
    const auto kind = static_cast<Kind>(state.range(0));
    const auto event = static_cast<Event>(state.range(2));
    Setup setup(kind, state.range(1));
    setup.read();
    if (!setup.readLoaded(state))
        return;
    Control &days = setup.form.control(ControlId::daysToBeSaved);
    setup.edit();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        switch (event) {
        case Keystroke:
            setup.form.userEditText(days, flip ? QStringLiteral("12") : QStringLiteral("7"));
            break;
        case Tick:
            setup.edit();
            break;
        case UndoRedo:
            setup.form.undo();
            setup.form.redo();
            break;
        }
    }
    if (!setup.services.errors.isEmpty())
        state.SkipWithError(setup.services.errors.first().toStdString().c_str());
    const char *names[] = {"keystroke", "tick", "undo and redo"};
    state.SetLabel(std::string(kindName(kind)) + ", " + names[event]);
}

void sizes(benchmark::internal::Benchmark *b, std::initializer_list<Kind> kinds)
{
    // The shipped file has one size, so it runs once, with 0 as an unused line count. Four further
    // kinds at three sizes make 13 runs for BM_Read; three kinds make 10 for BM_Save.
    b->Args({Shipped, 0});
    for (const Kind kind : kinds)
        for (const int64_t lines : {1000, 100000, 1000000})
            b->Args({kind, lines});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Read)->Apply([](auto *b) { sizes(b, {Padded, Repeated, SectionKeys, KeysInComments}); });
BENCHMARK(BM_Save)->Apply([](auto *b) { sizes(b, {Padded, Repeated, SectionKeys, KeysInComments}); });
BENCHMARK(BM_EditEvent)->Apply([](auto *b) {
    for (const Event event : {Keystroke, Tick, UndoRedo}) {
        b->Args({Shipped, 0, event});
        for (const int64_t lines : {100000, 1000000})
            b->Args({Padded, lines, event});
    }
    b->Unit(benchmark::kMicrosecond);
});
BENCHMARK(BM_SaveAgainstCopy)
    ->Args({Shipped, 0, Memory})
    ->Args({Shipped, 0, Disk})
    ->Args({Padded, 100000, Memory})
    ->Args({Padded, 100000, Disk})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv, so a leftover argument, such as
    // a mistyped flag, ends the program before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
