// What only Windows does: file attributes, files held open by another program, the system font
// table, wide paths in Cyrillic, the user's temporary folder. Runs under Wine here.
#include "FakeServices.h"
#include "InstallTestSupport.h"
#include "TestSupport.h"

#include "assembly/WindowLogic.h"
#include "document/Errors.h"
#include "document/HeldFileRetry.h"
#include "document/LineDocument.h"
#include "install/ModPack.h"
#include "install/ModPackInstall.h"
#include "skins/SkinResources.h"
#include "skins/SkinSelection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include <windows.h>

namespace zarn::test {
namespace {

// The pointer borrows the QString's own UTF-16 buffer, which matches wchar_t on Windows, so it is
// good only while that string lives. Passing wide(native(path)) straight into an API call works
// because the temporary lasts to the end of the full expression; storing the pointer from such a
// call would leave it dangling.
const wchar_t *wide(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A folder with a Cyrillic name and blanks in it, as players name their game folders.
class CyrillicFolder : public ::testing::Test {
protected:
    // ASSERT_* ends a function at its first failure, and a fatal failure in SetUp keeps the test
    // body from running, so the tests can rely on the folder being there.
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        folder = base.path() + QStringLiteral("/Мир танков/Игры и моды");
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    // Removes the whole tree when the fixture goes, which is one reason the tests set read-only
    // files back to FILE_ATTRIBUTE_NORMAL before they end.
    QTemporaryDir base;
    QString folder;
};

using SaveOnWindows = CyrillicFolder;

TEST_F(SaveOnWindows, WritesAndSyncsIntoACyrillicFolder)
{
    const QString path = folder + QStringLiteral("/mod_zarn.json");
    writeFile(path, "old\r\n");
    // Bare \n and no final line break go in; the bytes expected below have \r\n after every line,
    // the last included.
    const LineDocument document = LineDocument::fromBytes("{\n\"battleChat\": true\n}");
    saveLineDocument(document, path);
    EXPECT_EQ(readFile(path), QByteArray("{\r\n\"battleChat\": true\r\n}\r\n"));
}

TEST_F(SaveOnWindows, AReadOnlyFileIsReportedWithItsReasonAndStaysWhole)
{
    const QString path = folder + QStringLiteral("/mod_zarn.json");
    writeFile(path, "old content\r\n");
    ASSERT_TRUE(::SetFileAttributesW(wide(native(path)), FILE_ATTRIBUTE_READONLY));
    const LineDocument document = LineDocument::fromBytes("new content");
    try {
        // The save has to throw FileError. Returning normally reaches ADD_FAILURE, and an
        // exception of another type escapes the handler and fails the test too.
        saveLineDocument(document, path);
        ADD_FAILURE() << "a read-only file was written";
    } catch (const FileError &error) {
        // The file once, and the cause in the player's words.
        EXPECT_EQ(error.message(),
            QString::fromUtf8("Не удалось записать «%1»: файл или диск защищён от записи.").arg(native(path)));
    }
    ::SetFileAttributesW(wide(native(path)), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(readFile(path), QByteArray("old content\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList {QStringLiteral("mod_zarn.json")});
}

// The window's save onto a read-only mod_zarn.json in a Cyrillic game folder: one Russian message
// that names the file once, and the old bytes stay.
TEST(SaveOnWindowsThroughTheForm, AReadOnlyConfigurationIsReportedInRussianAndKeepsItsBytes)
{
    GameFolderFixture game;
    game.installShippedFiles();
    FakeServices services;
    WindowLogic assembled(services);
    SettingsForm &form = assembled.form();
    form.setGameFolderText(game.fieldText());
    ASSERT_TRUE(form.read());
    form.userPress(form.control(ControlId::battleChat));
    // Taken after the press and before the save, so the comparison at the end covers what the save
    // alone did to the file.
    const QByteArray before = game.config();
    ASSERT_TRUE(::SetFileAttributesW(wide(native(game.configPath())), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(form.save());
    ::SetFileAttributesW(wide(native(game.configPath())), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(services.errors,
        QStringList {QString::fromUtf8("Не удалось записать «%1»: файл или диск защищён от записи.")
                         .arg(native(game.configPath()))});
    // Errors and ordinary messages are collected in separate lists, so the error must be the only
    // thing the player is told.
    EXPECT_TRUE(services.messages.isEmpty()) << services.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(game.config(), before);
    EXPECT_TRUE(form.hasReadDocument()) << "the edit is still there to save";
}

// Another program (a virus scanner, a cloud-sync client) holds the file open without sharing it,
// and lets it go after a while on a thread of its own.
class HeldOpen {
public:
    // A share of 0 makes other opens of the file fail, even for reading; FILE_SHARE_READ lets
    // readers in but still refuses opens for writing or deleting. The file is opened before the
    // constructor returns, so the hold is in force from the next statement on, and howLong counts
    // from about then.
    HeldOpen(const QString &path, DWORD share, std::chrono::milliseconds howLong)
        : handle_(::CreateFileW(
            wide(native(path)), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        // With no handle there is nothing to close: no thread starts, and release_ stays
        // unjoinable for the destructor.
        if (handle_ != INVALID_HANDLE_VALUE)
            release_ = std::thread([this, howLong] {
                std::this_thread::sleep_for(howLong);
                ::CloseHandle(handle_);
            });
    }
    // Waits out the rest of the hold. The thread reads handle_ through this, so it must finish
    // before the object goes, and destroying a joinable std::thread would end the program. Leaving
    // the enclosing block therefore also means the file is closed again.
    ~HeldOpen()
    {
        if (release_.joinable())
            release_.join();
    }
    // Tells whether the open succeeded, not whether the file is held now: handle_ keeps its value
    // after the thread has closed it.
    bool isHeld() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    // Declared before release_ so that it is set before the thread that uses it can start.
    HANDLE handle_;
    std::thread release_;
};

TEST_F(SaveOnWindows, AFileHeldOpenForAMomentIsWaitedFor)
{
    const QString path = folder + QStringLiteral("/mod_zarn.json");
    writeFile(path, "old content\r\n");
    {
        HeldOpen scanner(path, 0, std::chrono::milliseconds(500));
        ASSERT_TRUE(scanner.isHeld());
        // Asked at once, while the 500 ms hold is still running.
        EXPECT_TRUE(isHeldOpenByAnother(path));
        // Starts while the file is locked, so it succeeds only by trying until the hold ends; a
        // FileError thrown here would fail the test.
        saveLineDocument(LineDocument::fromBytes("new content"), path);
    }
    EXPECT_EQ(readFile(path), QByteArray("new content\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList {QStringLiteral("mod_zarn.json")});
}

// The staging file must hand no attribute of its own to the file it becomes: a saved or newly
// installed file is neither hidden nor read-only, and a replaced one keeps its own.
TEST_F(SaveOnWindows, ASavedFileTakesNoAttributeOfItsStagingFile)
{
    const QString fresh = folder + QStringLiteral("/skinLoader.json");
    saveLineDocument(LineDocument::fromBytes("new"), fresh);
    const DWORD freshAttributes = ::GetFileAttributesW(wide(native(fresh)));
    // INVALID_FILE_ATTRIBUTES has every bit set, so a failed query would otherwise show up below
    // as a file both hidden and read-only.
    ASSERT_NE(freshAttributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(freshAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), 0u);

    const QString replaced = folder + QStringLiteral("/mod_zarn.json");
    writeFile(replaced, "old\r\n");
    saveLineDocument(LineDocument::fromBytes("new"), replaced);
    EXPECT_EQ(::GetFileAttributesW(wide(native(replaced))) & FILE_ATTRIBUTE_HIDDEN, 0u);
    // QDir::Files without QDir::Hidden skips hidden files, so both names appear only if neither
    // file is hidden.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
        (QStringList {QStringLiteral("mod_zarn.json"), QStringLiteral("skinLoader.json")}));
}

TEST_F(SaveOnWindows, AFileHeldOpenLongerIsReportedAndStaysWhole)
{
    const QString path = folder + QStringLiteral("/mod_zarn.json");
    writeFile(path, "old content\r\n");
    QElapsedTimer clock;
    {
        // Others may read it, not replace it.
        HeldOpen editor(path, FILE_SHARE_READ, std::chrono::milliseconds(3500));
        ASSERT_TRUE(editor.isHeld());
        // Started once the file is held, so the time measured is that of the save alone.
        clock.start();
        try {
            saveLineDocument(LineDocument::fromBytes("new content"), path);
            ADD_FAILURE() << "a held file was replaced";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(),
                QString::fromUtf8("Не удалось записать «%1»: файл занят другой программой.").arg(native(path)));
        }
        // The save must keep trying for at least 2000 ms before it gives up. The hold of 3500 ms
        // leaves 1500 ms beyond that; a save that went on trying past the hold could succeed and
        // reach ADD_FAILURE.
        EXPECT_GE(clock.elapsed(), 2000);
    }
    EXPECT_EQ(readFile(path), QByteArray("old content\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList {QStringLiteral("mod_zarn.json")});
}

// Windows refuses to open a read-only file for writing as well, but with access denied rather than
// a sharing violation. The answer must be no both with the attribute set and after it is cleared.
TEST_F(SaveOnWindows, AReadOnlyFileIsNotTakenForAHeldOne)
{
    const QString path = folder + QStringLiteral("/mod_zarn.json");
    writeFile(path, "old\r\n");
    ASSERT_TRUE(::SetFileAttributesW(wide(native(path)), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(isHeldOpenByAnother(path));
    ::SetFileAttributesW(wide(native(path)), FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(isHeldOpenByAnother(path));
}

using SkinFoldersOnWindows = CyrillicFolder;

TEST_F(SkinFoldersOnWindows, HiddenAndSystemFoldersAreLeftOut)
{
    for (const char *name : {"Обычный", "hidden", "system", "default"})
        ASSERT_TRUE(QDir(folder).mkdir(QString::fromUtf8(name)));
    ASSERT_TRUE(::SetFileAttributesW(wide(native(folder + QStringLiteral("/hidden"))), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(::SetFileAttributesW(wide(native(folder + QStringLiteral("/system"))), FILE_ATTRIBUTE_SYSTEM));
    // The folders were made with "Обычный" first, yet "default" is expected ahead of it, so the
    // order of the result is checked along with its content.
    EXPECT_EQ(skinFolders(folder), (QStringList {QStringLiteral("default"), QStringLiteral("Обычный")}));
}

using FontStepOnWindows = CyrillicFolder;

TEST_F(FontStepOnWindows, RegistersTheShippedFontFromACyrillicFolder)
{
    // The font is registered from a copy in the test's own folder. The system font table outlasts
    // the call, so the test takes its entry out again by the same path.
    const QString font = folder + QStringLiteral("/ENIGMAU.TTF");
    writeFile(font,
        readFile(modpackDir()
            + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn/skins/7haze/ENIGMAU.TTF")));
    // True only when AddFontResourceW reports the font added.
    EXPECT_TRUE(installUserFont(font));
    ::RemoveFontResourceW(wide(native(font)));
}

TEST_F(FontStepOnWindows, AMissingOrUnusableFontChangesNothing)
{
    // Three unusable paths in turn: a file that does not exist, a file whose content is no font,
    // and a folder.
    EXPECT_FALSE(installUserFont(folder + QStringLiteral("/ENIGMAU.TTF")));
    writeFile(folder + QStringLiteral("/bad.ttf"), "<html>not a font</html>");
    EXPECT_FALSE(installUserFont(folder + QStringLiteral("/bad.ttf")));
    EXPECT_FALSE(installUserFont(folder));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {QStringLiteral("bad.ttf")});
}

using InstallOnWindows = CyrillicFolder;

TEST_F(InstallOnWindows, InstallsIntoALongCyrillicGameFolderStagingEachFileBesideItsTarget)
{
    // Deep enough that the pack's longest file passes the old 260-character limit.
    QString game = folder;
    // Each round adds 20 characters, so the loop stops with 230 to 249: a path of 229 grows to
    // 249. The folder itself stays below 260, and only the files inside it cross the limit.
    while (game.size() < 230)
        game += QStringLiteral("/Очень длинная папка");
    ASSERT_TRUE(QDir().mkpath(game));

    // Every file is written under a staging name in the game folder, none anywhere else.
    const QString gameNative = QDir::toNativeSeparators(game).toLower();
    QStringList foreignStaging;
    InstallOptions options;
    // Stands in for the write step and passes each piece on to the real one, so the installation
    // still produces its files. The lambda holds references to locals, which outlive the
    // installModPack call below.
    options.staging.write = [&](StagedFile &file, QByteArrayView piece) {
        // Both sides are lower-cased with native separators, since Windows paths may differ in
        // case or slashes and still name the same place.
        if (!QDir::toNativeSeparators(file.path()).toLower().startsWith(gameNative))
            foreignStaging << file.path();
        return file.write(piece);
    };
    const InstallOutcome outcome
        = installModPack(embeddedPack(), GameFolder::fromFieldText(native(game) + QLatin1Char('\\')), options);
    EXPECT_TRUE(outcome.copied);
    EXPECT_EQ(foreignStaging, QStringList());

    const QMap<QString, QByteArray> installed = treeContent(game);
    EXPECT_EQ(installed, shippedTree());
    qsizetype longest = 0;
    for (const QString &path : installed.keys())
        longest = std::max(longest, game.size() + 1 + path.size());
    // Proves the test's own premise. With a game folder of 230 characters,
    // res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json (57) gives 230 + 1 + 57 = 288; on
    // shorter paths the checks above would pass without touching the limit.
    EXPECT_GT(longest, 260);
}

TEST_F(InstallOnWindows, ASettingsFileHeldOpenForAMomentIsBackedUpAndReplaced)
{
    const QString mods = folder + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods");
    const QString config = mods + QStringLiteral("/mod_zarn.json");
    const QByteArray players = "// the player's settings\r\n";
    writeFile(config, players);
    InstallOutcome outcome;
    {
        // A share of 0 blocks reading too, so the backup as well as the replacement has to wait
        // for the release.
        HeldOpen scanner(config, 0, std::chrono::milliseconds(500));
        ASSERT_TRUE(scanner.isHeld());
        outcome = installModPack(embeddedPack(), GameFolder::fromFieldText(native(folder) + QLatin1Char('\\')));
    }
    EXPECT_TRUE(outcome.copied);
    // The player's own bytes must be in the .bak file, while the pack's settings take over the
    // original name.
    EXPECT_EQ(readFile(config + QStringLiteral(".bak")), players);
    EXPECT_EQ(readFile(config), shippedConfig());
}

} // namespace
} // namespace zarn::test
