// The real window, with its own message boxes, played as a player would along each path on which
// the player's work could be lost or a file written that the player did not ask for: the boxes that
// come up (by their window roles; no error box) and the files' bytes afterwards.
#include "InstallTestSupport.h"
#include "TestSupport.h"
#include "WindowTestSupport.h"

#include "assembly/WindowLogic.h"
#include "settings/ControlTable.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace zarn::test {
namespace {

using Keys = BoxAnswerer::Keys;

// The answers to the three-way question about unsaved edits (Да, Нет, Отмена; Да is the default
// button, Escape is Отмена) and to the yes/no question before writing over a changed file or into a
// folder without the game (Нет is the default, Escape is Нет too). A box opens with the focus on its
// default button; Tab and Shift+Tab move it along the buttons, and Enter presses the one that has it.
const Keys yesOfThree {Qt::Key_Return};
const Keys noOfThree {Qt::Key_Tab, Qt::Key_Return};
const Keys cancelOfThree {Qt::Key_Escape};
const Keys noOfTwo {Qt::Key_Return};
const Keys yesOfTwo {Qt::ShiftModifier | Qt::Key_Tab, Qt::Key_Return};
// The carry-over question: Enter is Да, its default, Escape Нет.
const Keys carryYes {Qt::Key_Return};
const Keys carryNo {Qt::Key_Escape};

const QString kMessage = QStringLiteral("message");
const QString kQuestion = QStringLiteral("question");

// The line after `"KEY": {` (the switch of section KEY) without blanks: "enable":true, or false, with
// the comma when another line follows in the section.
QByteArray switchLine(const char *key, const QByteArray &config)
{
    const QByteArrayList lines = config.split('\n');
    const QByteArray head = QByteArray("\"") + key + "\": {";
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].contains(head)) {
            QByteArray next = lines[i + 1];
            next.replace(' ', "").replace('\t', "").replace('\r', "");
            return next;
        }
    return {};
}

// The configuration with the switch of section KEY turned off.
QByteArray switchedOff(const char *key, const QByteArray &config)
{
    QByteArrayList lines = config.split('\n');
    const QByteArray head = QByteArray("\"") + key + "\": {";
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].contains(head)) {
            lines[i + 1].replace("true", "false");
            break;
        }
    return lines.join('\n');
}

// The shipped mod pack tree copied into a folder, as an install lays it out.
void copyShippedPack(const QString &gameFolder)
{
    const QString from = modpackDir();
    QDirIterator files(from + QStringLiteral("/res_mods"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        writeFile(gameFolder + path.mid(from.size()), readFile(path));
    }
}

// A game folder named in Cyrillic, holding res_mods and the game's program as every game folder does.
struct PlayersGame {
    QString folder;
    QString mods;
    QString config() const { return mods + QStringLiteral("/mod_zarn.json"); }
    QString backup() const { return mods + QStringLiteral("/mod_zarn.json.bak"); }
};

class PlayerPaths : public ::testing::Test {
protected:
    PlayerPaths()
    {
        window.logic().installer().options().temporaryBase = temporary.path();
        window.show();
    }
    ~PlayerPaths() override
    {
        EXPECT_EQ(folderEntries(temporary.path()), QStringList()) << "left in the temporary folder";
    }

    PlayersGame newGame(const QString &name, bool installed)
    {
        PlayersGame game;
        game.folder = work.filePath(name) + QString::fromUtf8("/Мир танков");
        game.mods = game.folder + QLatin1Char('/') + kShippedModsTail;
        EXPECT_TRUE(QDir().mkpath(game.folder + QStringLiteral("/res_mods")));
        addGameProgram(game.folder);
        if (installed)
            copyShippedPack(game.folder);
        return game;
    }

    QWidget *widget(ControlId id) const { return window.controlWidget(id); }
    void click(ControlId id) { mouseTap(widget(id), Qt::LeftButton); }
    // Pastes the folder into the field over what it holds, with the backslash the folder dialog would
    // add.
    void enterFolder(const QString &folder)
    {
        auto *edit = qobject_cast<QLineEdit *>(widget(ControlId::gameFolderEdit));
        QGuiApplication::clipboard()->setText(folder + QLatin1Char('\\'));
        keyTap(edit, Qt::Key_A, Qt::ControlModifier);
        keyTap(edit, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(edit->text(), folder + QLatin1Char('\\'));
    }
    // Runs a player's action and answers the boxes it brings up; the roles of those boxes.
    QStringList play(const std::function<void()> &action, QList<Keys> answers = {})
    {
        BoxAnswerer boxes(std::move(answers));
        action();
        return boxes.roles;
    }
    QStringList press(ControlId button, QList<Keys> answers = {})
    {
        return play([this, button] { click(button); }, std::move(answers));
    }
    QStringList closeWindow(QList<Keys> answers, bool *closed)
    {
        return play([this, closed] { *closed = window.close(); }, std::move(answers));
    }

    const QByteArray shipped = shippedConfig();
    QTemporaryDir work;
    QTemporaryDir temporary;
    MainWindow window; // with the Qt services: the boxes a player sees
};

using Roles = QStringList;

// After an install the window holds the installed file, not the one read before: a save with no
// edit leaves the pack's file byte for byte, also when the file read was the player's own and its
// settings were not carried over, and the carried settings when they were.
TEST_F(PlayerPaths, AfterAnInstallASaveWritesTheInstalledFile)
{
    const PlayersGame game = newGame(QStringLiteral("install-refresh"), false);
    enterFolder(game.folder);

    // Install into the empty folder, read, install again: the new file equals the one read, so no
    // question; the save writes what the window read after the second install.
    EXPECT_EQ(press(ControlId::installButton), Roles {kMessage});
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    EXPECT_EQ(press(ControlId::installButton), Roles {kMessage});
    EXPECT_EQ(press(ControlId::saveButton), Roles {kMessage});
    EXPECT_EQ(readFile(game.config()), shipped);
    EXPECT_FALSE(QFile::exists(game.backup())) << "an install over the pack's own file kept a backup";

    // The player's own file: the wheel switch off and a line of the player's. Read, install answering
    // Нет to the carry-over, save: the pack's file, and the player's kept as the backup.
    const QByteArray player = switchedOff("scrollSensitivity", shipped) + QByteArray("// мои настройки\n");
    writeFile(game.config(), player);
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    EXPECT_EQ(press(ControlId::installButton, {carryNo}), (Roles {kQuestion, kMessage}));
    EXPECT_EQ(press(ControlId::saveButton), Roles {kMessage});
    EXPECT_EQ(readFile(game.config()), shipped) << "the save after an install wrote the file read before it";
    EXPECT_EQ(readFile(game.backup()), player);

    // The same with Да: the window reads the carried settings, so a save leaves the file the
    // carry-over wrote (the wheel switch off, without the player's own line, which only a save of
    // the old document would bring back).
    writeFile(game.config(), player);
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    EXPECT_EQ(press(ControlId::installButton, {carryYes}), (Roles {kQuestion, kMessage}));
    const QByteArray carried = readFile(game.config());
    EXPECT_EQ(switchLine("scrollSensitivity", carried), "\"enable\":false,");
    EXPECT_EQ(press(ControlId::saveButton), Roles {kMessage});
    EXPECT_EQ(readFile(game.config()), carried);
}

// An install with unsaved edits asks first: Отмена installs nothing and keeps the edits, Да saves
// them before the install, Нет installs and drops them.
TEST_F(PlayerPaths, AnInstallWithUnsavedEditsAsksFirst)
{
    const PlayersGame game = newGame(QStringLiteral("before-install"), true);
    enterFolder(game.folder);

    EXPECT_EQ(press(ControlId::readButton), Roles {});
    click(ControlId::scrollSensitivity);
    const QMap<QString, QByteArray> before = treeSnapshot(game.folder);
    EXPECT_EQ(press(ControlId::installButton, {cancelOfThree}), Roles {kQuestion});
    EXPECT_EQ(treeSnapshot(game.folder), before) << "Отмена at the question changed the game folder";
    // The edit is still in the window: a save writes it.
    EXPECT_EQ(press(ControlId::saveButton), Roles {kMessage});
    EXPECT_EQ(switchLine("scrollSensitivity", readFile(game.config())), "\"enable\":false,");

    // Tick it again and save: the pack's file back. Then untick, install, Да: saved, installed, and the
    // saved file differs from the pack's, so the carry-over is offered (Нет): the pack's file, the
    // saved one as the backup.
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    click(ControlId::scrollSensitivity);
    EXPECT_EQ(press(ControlId::saveButton), Roles {kMessage});
    EXPECT_EQ(readFile(game.config()), shipped);
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    click(ControlId::scrollSensitivity);
    EXPECT_EQ(press(ControlId::installButton, {yesOfThree, carryNo}), (Roles {kQuestion, kQuestion, kMessage}));
    EXPECT_EQ(readFile(game.config()), shipped);
    EXPECT_EQ(switchLine("scrollSensitivity", readFile(game.backup())), "\"enable\":false,")
        << "Да did not save the edit before the install";

    // Untick, install, Нет: installed without saving (the file on disk is the pack's, so nothing to
    // carry over), and the window holds the installed file: a save writes the pack's.
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    click(ControlId::scrollSensitivity);
    EXPECT_EQ(press(ControlId::installButton, {noOfThree}), (Roles {kQuestion, kMessage}));
    EXPECT_EQ(press(ControlId::saveButton), Roles {kMessage});
    EXPECT_EQ(readFile(game.config()), shipped) << "the edit dropped with Нет came back at the save";
}

// A save over a file another program changed since the read asks first: Нет (Enter, the default;
// Escape too) writes nothing and keeps the edits, Да writes the window's document.
TEST_F(PlayerPaths, ASaveOverAFileChangedOnDiskAsksFirst)
{
    const PlayersGame game = newGame(QStringLiteral("changed-on-disk"), true);
    enterFolder(game.folder);
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    // Another program turns off a setting the window does not touch here, and adds a line.
    const QByteArray theirs = switchedOff("zoomIndicator", shipped) + QByteArray("// изменено другой программой\n");
    ASSERT_NE(theirs, shipped);
    writeFile(game.config(), theirs);
    click(ControlId::scrollSensitivity);

    for (const Keys &no : {noOfTwo, Keys {Qt::Key_Escape}}) {
        EXPECT_EQ(press(ControlId::saveButton, {no}), Roles {kQuestion});
        EXPECT_EQ(readFile(game.config()), theirs) << "Нет at the question wrote over the other program's file";
    }
    EXPECT_EQ(press(ControlId::saveButton, {yesOfTwo}), (Roles {kQuestion, kMessage}));
    EXPECT_EQ(readFile(game.config()), switchedOff("scrollSensitivity", shipped));
}

// Closing with unsaved edits asks first: Отмена (Escape) stays with nothing written, Нет closes
// without writing.
TEST_F(PlayerPaths, ClosingWithUnsavedEditsAsksFirst)
{
    const PlayersGame game = newGame(QStringLiteral("close"), true);
    enterFolder(game.folder);
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    click(ControlId::scrollSensitivity);
    bool closed = true;
    EXPECT_EQ(closeWindow({cancelOfThree}, &closed), Roles {kQuestion});
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(readFile(game.config()), shipped);
    EXPECT_EQ(closeWindow({noOfThree}, &closed), Roles {kQuestion});
    EXPECT_TRUE(closed);
    EXPECT_EQ(readFile(game.config()), shipped);
}

// A folder dialog closed with Escape leaves the field as the player typed it, and the read goes on
// from it.
TEST_F(PlayerPaths, ACancelledFolderDialogKeepsTheTypedFolder)
{
    const PlayersGame game = newGame(QStringLiteral("browse-cancel"), true);
    enterFolder(game.folder);
    EXPECT_EQ(press(ControlId::browseFolderButton, {Keys {Qt::Key_Escape}}), Roles {QStringLiteral("folder")});
    EXPECT_EQ(qobject_cast<QLineEdit *>(widget(ControlId::gameFolderEdit))->text(), game.folder + QLatin1Char('\\'));
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    EXPECT_TRUE(widget(ControlId::saveButton)->isEnabled());
}

// A document belongs to the folder it was read from: read folder A, type folder B (other values),
// edit, then save, install and close with Да to every question; A gets only the edits, B never A's
// values.
TEST_F(PlayerPaths, ADocumentIsSavedIntoTheFolderItWasReadFrom)
{
    const PlayersGame a = newGame(QStringLiteral("folder-switch"), true);
    const PlayersGame b = newGame(QStringLiteral("folder-switch-b"), true);
    const QByteArray bBefore = switchedOff("zoomIndicator", shipped);
    writeFile(b.config(), bBefore);
    const QByteArray edited = switchedOff("scrollSensitivity", shipped);

    // Save: the edit goes into A, B stays as it was; one box, no question about another program.
    enterFolder(a.folder);
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    enterFolder(b.folder);
    click(ControlId::scrollSensitivity);
    EXPECT_EQ(press(ControlId::saveButton), Roles {kMessage});
    EXPECT_EQ(readFile(b.config()), bBefore);
    EXPECT_EQ(readFile(a.config()), edited);

    // Install: the question about the unsaved edit (Да saves it into A), then the install into B,
    // whose own settings are carried over (Да).
    enterFolder(a.folder);
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    enterFolder(b.folder);
    click(ControlId::scrollSensitivity); // on again
    EXPECT_EQ(press(ControlId::installButton, {yesOfThree, carryYes}), (Roles {kQuestion, kQuestion, kMessage}));
    EXPECT_EQ(readFile(a.config()), shipped);
    EXPECT_FALSE(QFile::exists(a.backup())) << "the install went into folder A";
    EXPECT_EQ(readFile(b.backup()), bBefore);
    const QByteArray bInstalled = readFile(b.config());
    EXPECT_EQ(switchLine("zoomIndicator", bInstalled), "\"enable\":false") << "B lost its own settings";
    EXPECT_EQ(switchLine("scrollSensitivity", bInstalled), "\"enable\":true,") << "B got A's edit";

    // Close: the question about the unsaved edit, Да saves it into A and the window closes.
    enterFolder(a.folder);
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    enterFolder(b.folder);
    click(ControlId::scrollSensitivity);
    bool closed = false;
    EXPECT_EQ(closeWindow({yesOfThree}, &closed), (Roles {kQuestion, kMessage}));
    EXPECT_TRUE(closed);
    EXPECT_EQ(readFile(a.config()), edited);
    EXPECT_EQ(readFile(b.config()), bInstalled);
}

// An install into a folder without res_mods asks first; Нет (Enter, the default) makes nothing there.
TEST_F(PlayerPaths, AnInstallIntoAFolderWithoutTheGameAsksFirst)
{
    const QString elsewhere = work.filePath(QString::fromUtf8("Рабочий стол"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    enterFolder(elsewhere);
    EXPECT_EQ(press(ControlId::installButton, {noOfTwo}), Roles {kQuestion});
    EXPECT_EQ(folderEntries(elsewhere), QStringList());
}

// A new player's first run: install into an empty game folder, read, untick a switch, save, add a
// file of the player's own, install again and answer the carry-over question. The mod's files are
// fresh, the player's settings are in the new file (Да) or not (Нет), the player's own file is
// untouched and the saved settings are kept as the backup.
class FirstRun : public PlayerPaths, public ::testing::WithParamInterface<bool> { };

TEST_P(FirstRun, InstallReadSaveAndInstallAgain)
{
    const bool carry = GetParam();
    const PlayersGame game = newGame(QStringLiteral("first-run"), false);
    enterFolder(game.folder);
    const QString gameMods = game.folder + QStringLiteral("/res_mods");
    const QString packMods = modpackDir() + QStringLiteral("/res_mods");
    const QString modsTail = kShippedModsTail.mid(QStringLiteral("res_mods/").size());

    EXPECT_EQ(press(ControlId::installButton), Roles {kMessage});
    EXPECT_EQ(treeContent(gameMods), treeContent(packMods));
    EXPECT_EQ(press(ControlId::readButton), Roles {});
    ASSERT_TRUE(qobject_cast<QCheckBox *>(widget(ControlId::scrollSensitivity))->isChecked());
    click(ControlId::scrollSensitivity);
    EXPECT_EQ(press(ControlId::saveButton), Roles {kMessage});
    const QByteArray saved = readFile(game.config());
    EXPECT_EQ(switchLine("scrollSensitivity", saved), "\"enable\":false,");

    writeFile(gameMods + QStringLiteral("/player.txt"), "mine\n");
    EXPECT_EQ(press(ControlId::installButton, {carry ? carryYes : carryNo}), (Roles {kQuestion, kMessage}));
    // The carried value went through the same handlers: the new file reads as the player's save.
    EXPECT_EQ(readFile(game.config()), carry ? saved : shipped);
    EXPECT_EQ(readFile(game.backup()), saved);
    QMap<QString, QByteArray> installed = treeContent(gameMods);
    EXPECT_EQ(installed.take(QStringLiteral("player.txt")), "mine\n");
    // The install's backup, and the copies the saves keep beside the file, are the player's own.
    for (const QString &name : installed.keys())
        if (name.startsWith(modsTail + QStringLiteral("/mod_zarn.json.")) && name.endsWith(QStringLiteral(".bak")))
            installed.remove(name);
    QMap<QString, QByteArray> pack = treeContent(packMods);
    if (carry)
        pack[modsTail + QStringLiteral("/mod_zarn.json")] = saved;
    EXPECT_EQ(installed, pack);
    EXPECT_TRUE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(CarryOver, FirstRun, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool> &carry) { return carry.param ? "Yes" : "No"; });

} // namespace
} // namespace zarn::test
