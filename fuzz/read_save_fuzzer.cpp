// The whole read, through the window logic, on arbitrary mod_zarn.json and skinLoader.json files.
// Input: the configuration file, optionally followed by kSkinMarker and the skin loader file.
// Checks: a read writes nothing; a save after no edit changes no setting's value and no other line;
// a save after editing every enabled control changes only the lines of located settings and the
// three skin include lines; a save after one edit (a half of a pair, and one other control, both
// chosen by the input) keeps every value of the file but the edited one, read back by the tests'
// own parser rather than the value pass.
#include "FuzzServices.h"
#include "ValueInvariant.h"
#include "assembly/WindowLogic.h"
#include "document/TextRules.h"
#include "settings/SettingControls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

using namespace zarn;

const QByteArray kSkinMarker = QByteArrayLiteral("@@skinLoader@@");

const QByteArray kDefaultSkinLoader = QByteArrayLiteral("{\r\n"
                                                        " ${\"mod_zarn/skins/default/battleChat.json\"}, // a\r\n"
                                                        " ${\"mod_zarn/skins/default/sessionStatistic.json\"}, // b\r\n"
                                                        " ${\"mod_zarn/skins/default/systemMessages.json\"} //c\r\n"
                                                        "}\r\n");

[[noreturn]] void fail(const char *what, int line = -1)
{
    std::fprintf(stderr, "invariant broken: %s (line %d)\n", what, line);
    std::abort();
}

struct Game {
    QString root; // the game folder
    QString fieldText; // what gameFolderEdit holds for it
    QString configPath;
    QString skinLoaderPath;
};

Game makeGame()
{
    // A memory file system when there is one: every save syncs its file.
    QByteArray pattern = QDir(QStringLiteral("/dev/shm")).exists() ? QByteArrayLiteral("/dev/shm/zarn-fuzz-XXXXXX")
                                                                   : QDir::tempPath().toUtf8() + "/zarn-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        fail("cannot create the game folder");
    Game game;
    game.root = QString::fromUtf8(pattern);
    game.fieldText = game.root + QLatin1Char('\\');
    const QString mods = game.root + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods");
    game.configPath = mods + QStringLiteral("/mod_zarn.json");
    game.skinLoaderPath = mods + QStringLiteral("/mod_zarn/skins/skinLoader.json");
    for (const char *skin : {"default", "7haze", "Saffron"})
        QDir().mkpath(mods + QStringLiteral("/mod_zarn/skins/") + QLatin1String(skin));
    return game;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        fail("cannot write a test file");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read a test file");
    return file.readAll();
}

std::vector<QByteArray> linesOf(const QByteArray &content)
{
    return LineDocument::fromBytes(content).lines();
}

// The battle-chat include line and the two after it: the only lines a skin pick may rewrite.
std::set<int> includeLines(const std::vector<QByteArray> &lines)
{
    int found = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const QByteArray &l = lines[static_cast<size_t>(i)];
        if (l.contains("${\"mod_zarn/skins/") && l.contains("battleChat.json\"}"))
            found = i;
    }
    if (found < 0)
        return {};
    return {found, found + 1, found + 2};
}

bool isSettingsControl(const Control &c)
{
    return c.entry().onTabPage();
}

// A read from the start, whatever state the previous phase left: a save that did not go through
// leaves the read button disabled, and a press would keep the old document.
bool readAfresh(SettingsForm &form)
{
    form.reset();
    return form.read().editable;
}

void checkSkinLoader(
    const std::vector<QByteArray> &before, const std::vector<QByteArray> &after, const std::set<int> &mayChange)
{
    if (before.size() != after.size())
        fail("skinLoader.json changed its number of lines");
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i] && !mayChange.count(static_cast<int>(i)))
            fail("a skinLoader.json line that is no include line changed", static_cast<int>(i));
}

// Read, then save with no edit: no setting's value and no other line may change.
bool readAndSaveUnchanged(SettingsForm &form, const Game &game, const QByteArray &config, const QByteArray &skins)
{
    const bool read = readAfresh(form);
    if (readFile(game.configPath) != config || readFile(game.skinLoaderPath) != skins)
        fail("a read wrote a file");
    if (!read)
        return false;
    const auto located = test::locatedSettingLines(form);
    form.save();

    const std::vector<QByteArray> before = linesOf(config);
    const std::vector<QByteArray> after = linesOf(readFile(game.configPath));
    if (before.size() != after.size())
        fail("mod_zarn.json changed its number of lines");
    std::set<int> settingLines;
    for (const auto &[index, setting] : located) {
        settingLines.insert(index);
        const QByteArray oldLine
            = index < static_cast<int>(before.size()) ? before[static_cast<size_t>(index)] : QByteArray();
        const QByteArray newLine
            = index < static_cast<int>(after.size()) ? after[static_cast<size_t>(index)] : QByteArray();
        if (oldLine == newLine)
            continue;
        if (valueKindOf(setting) == ValueKind::Switch) {
            if (text::falseTest(oldLine) != text::falseTest(newLine))
                fail("a save without an edit changed a switch", index);
        } else if (!text::sameSettingValue(oldLine, newLine, keyText(setting))) {
            fail("a save without an edit changed a value", index);
        }
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i] && !settingLines.count(static_cast<int>(i)))
            fail("a save without an edit changed a line of no setting", static_cast<int>(i));
    checkSkinLoader(linesOf(skins), linesOf(readFile(game.skinLoaderPath)), {});
    return true;
}

// Read, act on every enabled settings control, save: only setting lines and include lines change.
void editEverythingAndSave(SettingsForm &form, const Game &game)
{
    const QByteArray config = readFile(game.configPath);
    const QByteArray skins = readFile(game.skinLoaderPath);
    if (!readAfresh(form))
        return;
    std::set<int> settingLines;
    for (const auto &entry : test::locatedSettingLines(form))
        settingLines.insert(entry.first);

    for (const Control &listed : form.controls()) {
        Control &c = form.control(listed.id());
        if (!isSettingsControl(c) || !c.isEnabled())
            continue;
        switch (c.kind()) {
        case ControlKind::CheckBox:
            form.userPress(c);
            break;
        case ControlKind::Edit:
            form.userTypeInto(c, QStringLiteral("12"));
            break;
        case ControlKind::ComboBox:
            if (!c.items().isEmpty())
                form.userPick(c, 0);
            break;
        default:
            break;
        }
    }
    if (!form.hasReadDocument())
        return;
    form.save();

    const std::vector<QByteArray> before = linesOf(config);
    const std::vector<QByteArray> after = linesOf(readFile(game.configPath));
    if (before.size() != after.size())
        fail("an edit changed the number of lines of mod_zarn.json");
    for (size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i] && !settingLines.count(static_cast<int>(i)))
            fail("an edit changed a line of no setting", static_cast<int>(i));
    const std::vector<QByteArray> skinLines = linesOf(skins);
    checkSkinLoader(skinLines, linesOf(readFile(game.skinLoaderPath)), includeLines(skinLines));
}

// Read, make one edit as a player would, save: no value but the edited one may change.
void oneEditAndSave(SettingsForm &form, const Game &game, const QByteArray &config, const QByteArray &skins,
    bool pairHalf, size_t choice)
{
    writeFile(game.configPath, config);
    writeFile(game.skinLoaderPath, skins);
    if (!readAfresh(form))
        return;
    std::vector<ControlId> candidates;
    for (const Control &c : form.controls())
        if (isSettingsControl(c) && c.isEnabled() && form.settingOf(c) && (test::pairHalfOf(c.name()) >= 0) == pairHalf)
            candidates.push_back(c.id());
    if (candidates.empty())
        return;
    const auto located = test::locatedSettingLines(form);
    Control &target = form.control(candidates[choice % candidates.size()]);
    const std::optional<test::OneEdit> edit = test::editOnce(form, target, (choice / 16) % 2 ? 12 : -7);
    if (!edit || !form.hasReadDocument() || !form.save())
        return;
    const QString change = test::valueChanges(linesOf(config), linesOf(readFile(game.configPath)), located, *edit);
    if (!change.isEmpty()) {
        // The lines may hold NUL bytes, which would end the message early: they are shown as \0.
        const QByteArray shown = change.toUtf8().replace('\0', "\\0");
        std::fprintf(stderr, "%s: %s\n", qPrintable(target.name()), shown.constData());
        fail("one edit changed a value it did not edit");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const Game game = makeGame();
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const qsizetype marker = input.indexOf(kSkinMarker);
    const QByteArray config = marker < 0 ? input : input.left(marker);
    const QByteArray skins = marker < 0 ? kDefaultSkinLoader : input.mid(marker + kSkinMarker.size());
    writeFile(game.configPath, config);
    writeFile(game.skinLoaderPath, skins);

    fuzz::QuietServices services;
    WindowLogic zarnForm(services);
    SettingsForm &form = zarnForm.form();
    form.setGameFolderText(game.fieldText);
    if (readAndSaveUnchanged(form, game, config, skins)) {
        editEverythingAndSave(form, game);
        const size_t choice = qHash(input);
        oneEditAndSave(form, game, config, skins, true, choice);
        oneEditAndSave(form, game, config, skins, false, choice / 2);
    }
    return 0;
}
