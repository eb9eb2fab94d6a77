// The window starts with the game folder of the last successful read, and never touches the real
// user's settings in a test: every store here is a file of its own.
#include "TestSupport.h"
#include "WindowTestSupport.h"

#include "assembly/RememberedPlaces.h"
#include "assembly/WindowLogic.h"
#include "document/GameFolder.h"
#include "document/GamePaths.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace zarn::test {
namespace {

class RememberedPlacesTest : public ::testing::Test {
protected:
    std::unique_ptr<QSettings> store()
    {
        return std::make_unique<QSettings>(dir.filePath(QStringLiteral("zarn-settings.ini")), QSettings::IniFormat);
    }
    // A new window over the store, as at a start of the program.
    QString startingFolder()
    {
        FakeServices services;
        MainWindow window(&services);
        auto kept = store();
        window.rememberIn(kept.get());
        return window.form().gameFolderText();
    }
    QTemporaryDir dir;
};

TEST_F(RememberedPlacesTest, TheFolderOfTheLastSuccessfulReadIsTheNextStartsFolder)
{
    const QString defaultFolder = startingFolder();
    EXPECT_EQ(defaultFolder, QStringLiteral("C:\\Games\\World_of_Tanks\\"));
    GameFolderFixture game;
    {
        FakeServices services;
        MainWindow window(&services);
        auto kept = store();
        window.rememberIn(kept.get());
        Control &folder = window.form().control(ControlId::gameFolderEdit);
        // A read that finds no file is not kept.
        folder.setText(game.fieldText());
        window.form().userPress(window.form().control(ControlId::readButton));
        EXPECT_FALSE(window.form().hasReadDocument());
        game.installShippedFiles();
        window.form().userPress(window.form().control(ControlId::readButton));
        ASSERT_TRUE(window.form().hasReadDocument());
        folder.setText(QStringLiteral("typed after the read"));
    }
    // Kept in normal form: one kind of separator, one at the end.
    EXPECT_EQ(startingFolder(), GameFolder::fromFieldText(game.fieldText()).windowsForm());
#ifndef Q_OS_WIN
    EXPECT_EQ(startingFolder(), game.root() + QLatin1Char('/'));
#endif

    ASSERT_TRUE(QDir(game.root()).removeRecursively());
    EXPECT_EQ(startingFolder(), defaultFolder);
}

// An install into a folder that shows no sign of the game, said yes to, reads the pack it put there;
// that is no folder the player read, and the next start does not open with it.
TEST_F(RememberedPlacesTest, AnInstallIntoAFolderWithoutTheGameIsNotKept)
{
    QTemporaryDir elsewhere;
    QTemporaryDir temporaryBase;
    {
        FakeServices services;
        services.answers = {Answer::yes};
        MainWindow window(&services);
        window.logic().installer().options().temporaryBase = temporaryBase.path();
        auto kept = store();
        window.rememberIn(kept.get());
        window.form().setGameFolderText(elsewhere.path());
        window.form().userPress(window.form().control(ControlId::installButton));
        ASSERT_EQ(services.questions.size(), 1);
        ASSERT_TRUE(window.form().hasReadDocument()) << "the install reads what it put there";
    }
    EXPECT_EQ(startingFolder(), QStringLiteral("C:\\Games\\World_of_Tanks\\"));
    {
        // Read by the player, it is the player's folder.
        FakeServices services;
        MainWindow window(&services);
        auto kept = store();
        window.rememberIn(kept.get());
        window.form().setGameFolderText(elsewhere.path());
        ASSERT_TRUE(window.form().read());
    }
    EXPECT_EQ(startingFolder(), GameFolder::fromFieldText(elsewhere.path()).windowsForm());
}

TEST_F(RememberedPlacesTest, TheProfileFolderIsTheOneLastUsedWhileItExists)
{
    auto kept = store();
    RememberedPlaces places(kept.get());
    EXPECT_EQ(places.profileFolder(), QString());
    QTemporaryDir profiles;
    places.keepProfileFolderOf(profiles.filePath(QStringLiteral("mine.json")));
    EXPECT_EQ(RememberedPlaces(store().get()).profileFolder(), profiles.path());
    places.keepProfileFolderOf(QString()); // a cancelled dialog
    EXPECT_EQ(places.profileFolder(), profiles.path());
    profiles.remove();
    EXPECT_EQ(places.profileFolder(), QString());
}

TEST_F(RememberedPlacesTest, WithoutAStoreNothingIsKept)
{
    RememberedPlaces places;
    places.keepGameFolder(GameFolder::fromFieldText(QStringLiteral("/")));
    places.keepProfileFolderOf(QStringLiteral("/tmp/x.json"));
    EXPECT_EQ(places.gameFolder().fieldText(), QString());
    EXPECT_EQ(places.profileFolder(), QString());
}

} // namespace
} // namespace zarn::test
