// Finding the game folder for the player: what the window's own search does with what it found,
// and the search the player starts from the menu.
#include "FakeServices.h"
#include "HomeOnlySystem.h"
#include "TestSupport.h"

#include "assembly/GameFolderSearch.h"
#include "document/GameFolder.h"
#include "document/GamePaths.h"
#include "settings/ControlTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

// Checks what a search for the game folder does to the settings form. The startup tests hand
// ready-made candidates to startupSearchFinished, together with the field text from when the
// search began. The menu tests lay out real folders below a temporary home and run searchChosen
// over them. Results are read back from the form's folder field, its help box and the lists
// FakeServices records. The answers of the fake services must be set before searchChosen, which
// has finished with its dialogs when it returns.
class GameFolderSearchTest : public ::testing::Test {
protected:
    GameFolderSearchTest()
        : form(services)
        , search(form)
    {
        // The system is replaced before a test can start a search, so searches look through the
        // temporary home. Without this the result would depend on the games installed on the
        // machine that runs the tests.
        search.setSystem(std::make_shared<HomeOnlySystem>(home.path()));
        form.setGameFolderText(QStringLiteral("C:\\Games\\World_of_Tanks\\"));
    }
    QString help() const { return form.control(ControlId::helpBox).text(); }
    // A game folder in the fake home's ~/.wine, with or without the mod's configuration file.
    QString prefixGame(const QString &name, bool withMod) const
    {
        // The layout is that of a Wine prefix: drive_c stands for drive C:, so a folder here is
        // C:\Games\name to a program inside the prefix.
        const QString folder = home.path() + QStringLiteral("/.wine/drive_c/Games/") + name;
        QDir().mkpath(folder + QStringLiteral("/res_mods"));
        addGameProgram(folder);
        if (withMod)
            writeFile(GameFolder::fromFieldText(folder).modFile(
                          QStringLiteral("0.9.15.0.1"), QStringLiteral("\\scripts\\client\\gui\\mods\\mod_zarn.json")),
                "{}");
        // Returned in the form the field receives, so tests can compare it with the field's text
        // directly.
        return GameFolder::fromFieldText(folder).windowsForm();
    }

    QTemporaryDir home;
    // The order of these members matters: form is built on services and search on form, and they
    // are destroyed in reverse.
    FakeServices services;
    SettingsForm form;
    GameFolderSearch search;
};

GameCandidate candidate(const char *folder, bool withMod)
{
    // The tests do not create these folders on disk. What the startup result does with them
    // follows from the list and the withMod flag alone.
    return {GameFolder::fromLocal(QString::fromUtf8(folder)), GameSource::wineHome, withMod};
}

TEST_F(GameFolderSearchTest, StartupPutsTheOneFolderWithTheModIntoTheFieldAndSaysSo)
{
    const QString start = form.gameFolderText();
    // Three candidates, but one with the mod: that one is taken, so the number of folders alone
    // does not decide.
    search.startupSearchFinished(
        {candidate("/games/a/", false), candidate("/games/Мир танков/", true), candidate("/games/c/", false)}, start);
    // The field takes the folder in its normal form (backslashes on Windows).
    const QString shown = GameFolder::fromFieldText(QString::fromUtf8("/games/Мир танков/")).windowsForm();
    EXPECT_EQ(form.gameFolderText(), shown);
    EXPECT_EQ(help(), texts::gameFoundWithMod.arg(shown));
    // A result of the startup search shows in the help box only, with no message or dialog to
    // interrupt the player.
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_TRUE(services.dialogTitles.isEmpty());
}

TEST_F(GameFolderSearchTest, StartupTakesALoneGameFolderWithoutTheModAndSaysToInstall)
{
    // With one candidate there is nothing to choose between, so the missing mod does not keep it
    // out of the field; only the help text differs.
    search.startupSearchFinished({candidate("/games/a/", false)}, form.gameFolderText());
    const QString shown = GameFolder::fromFieldText(QStringLiteral("/games/a/")).windowsForm();
    EXPECT_EQ(form.gameFolderText(), shown);
    EXPECT_EQ(help(), texts::gameFoundWithoutMod.arg(shown));
}

TEST_F(GameFolderSearchTest, StartupCountsSeveralFoldersAndLeavesTheChoiceToThePlayer)
{
    const QString start = form.gameFolderText();
    const QString helpBefore = help();
    // Both folders have the mod, so the mod cannot single one out, and the help gives their
    // number, 2, instead.
    search.startupSearchFinished({candidate("/games/a/", true), candidate("/games/b/", true)}, start);
    EXPECT_EQ(form.gameFolderText(), start);
    EXPECT_EQ(help(),
        QString::fromUtf8("Найдено папок с игрой: 2. Выберите нужную: правый щелчок по нижней панели, "
                          "«Найти папку с игрой…»."));
    EXPECT_TRUE(services.dialogTitles.isEmpty()); // no dialog the player did not ask for

    // Nothing found: nothing said.
    form.showHelp(helpBefore);
    search.startupSearchFinished({}, start);
    // The help was put back to its earlier text before the empty result, so the count from the
    // first result cannot be mistaken for a new one.
    EXPECT_EQ(help(), helpBefore);
}

TEST_F(GameFolderSearchTest, StartupLeavesAFieldThePlayerChangedMeanwhile)
{
    const QString start = form.gameFolderText();
    const QString helpBefore = help();
    form.setGameFolderText(QStringLiteral("D:\\typed"));
    // A lone candidate with the mod would normally be taken. Here the field no longer equals
    // start, so the player's text wins and the help stays silent as well.
    search.startupSearchFinished({candidate("/games/a/", true)}, start);
    EXPECT_EQ(form.gameFolderText(), QStringLiteral("D:\\typed"));
    EXPECT_EQ(help(), helpBefore);
}

TEST_F(GameFolderSearchTest, TheFieldNeedsASearchOnlyWhenItNamesNoGameFolder)
{
    form.setGameFolderText(home.path() + QStringLiteral("/missing"));
    EXPECT_TRUE(search.fieldNeedsSearch());
    // The game is laid out without the mod on purpose: a folder without the mod is still a game
    // folder, and no search is needed.
    const QString game = prefixGame(QStringLiteral("WoT"), false);
    // The quotes of a copied path must not make a valid folder look like a missing one.
    form.setGameFolderText(QLatin1Char('"') + game + QLatin1Char('"'));
    EXPECT_FALSE(search.fieldNeedsSearch());
    form.setGameFolderText(QString());
    EXPECT_TRUE(search.fieldNeedsSearch());
}

#ifndef Q_OS_WIN
// A folder of the Wine prefix the program's "C:" names is offered as "C:\…\", the form the field
// then receives, not in the Linux form of its drive_c.
TEST_F(GameFolderSearchTest, TheChoiceShowsEachFolderAsTheFieldWillReceiveIt)
{
    // The prefix is set for the length of this test, before the paths are turned into their shown
    // form. With it, .wine/drive_c/Games/Мир танков below the home becomes C:\Games\Мир танков\.
    const ScopedWinePrefix prefix(QFile::encodeName(home.path() + QStringLiteral("/.wine")));
    prefixGame(QString::fromUtf8("Мир танков"), true);
    services.folderChoiceAnswer = 0;

    search.searchChosen();

    // An assertion that ends the test, since first() on an empty list is not allowed.
    ASSERT_EQ(services.folderChoices.size(), 1);
    const QString fieldForm = QString::fromUtf8("C:\\Games\\Мир танков\\");
    EXPECT_EQ(services.folderChoices.first().folder, fieldForm);
    EXPECT_EQ(form.gameFolderText(), fieldForm);
}
#endif

TEST_F(GameFolderSearchTest, TheMenuSearchOffersEveryFolderAndPutsTheChosenOneIntoTheField)
{
    const QString withMod = prefixGame(QString::fromUtf8("Мир танков"), true);
    const QString without = prefixGame(QStringLiteral("World_of_Tanks"), false);
    // The answer is an index into the offered rows. World_of_Tanks sorts before Мир танков, so 1
    // picks the folder with the mod, although it was created first.
    services.folderChoiceAnswer = 1;

    search.searchChosen();

    EXPECT_EQ(services.progressLabels, QStringList {texts::gameSearchBusy});
    EXPECT_EQ(services.dialogTitles, QStringList {texts::gameSearchChoiceTitle});
    ASSERT_EQ(services.folderChoices.size(), 2);
    QStringList rows;
    // Folder, source and state are joined into one text a row, so a single comparison covers the
    // contents and the order.
    for (const FolderChoice &choice : services.folderChoices)
        rows << choice.folder + QLatin1Char('|') + choice.foundIn + QLatin1Char('|') + choice.state;
#ifdef Q_OS_WIN
    // The same folders are reported under another source on Windows, so the expected caption
    // depends on the platform.
    const QString foundIn = sourceCaption(GameSource::gamesFolder);
#else
    const QString foundIn = sourceCaption(GameSource::wineHome);
#endif
    // Folders of one prefix or drive come in the order the walk lists them: by name.
    EXPECT_EQ(rows,
        (QStringList {without + QLatin1Char('|') + foundIn + QString::fromUtf8("|не установлена"),
            withMod + QLatin1Char('|') + foundIn + QString::fromUtf8("|установлена")}));
    EXPECT_EQ(form.gameFolderText(), withMod);
    EXPECT_EQ(help(), texts::gameFoundWithMod.arg(withMod));

    // No choice keeps the field.
    services.folderChoiceAnswer = -1;
    form.setGameFolderText(QStringLiteral("typed"));
    search.searchChosen();
    EXPECT_EQ(form.gameFolderText(), QStringLiteral("typed"));
}

TEST_F(GameFolderSearchTest, TheMenuSearchThatFindsNothingSaysWhereToNameTheFolder)
{
    search.searchChosen();
    EXPECT_EQ(services.messages, QStringList {texts::gameSearchFoundNothing});
    EXPECT_TRUE(services.folderChoices.isEmpty());
}

TEST_F(GameFolderSearchTest, ACancelledMenuSearchShowsNothing)
{
    prefixGame(QStringLiteral("WoT"), true);
    // A game with the mod is there to be found, so the silence checked below comes from the
    // cancelling and not from an empty result.
    services.cancelAnswer = true;
    const QString field = form.gameFolderText();
    const QString helpBefore = help();

    search.searchChosen();

    EXPECT_EQ(services.messages, QStringList {});
    EXPECT_EQ(services.dialogTitles, QStringList {});
    EXPECT_EQ(form.gameFolderText(), field);
    EXPECT_EQ(help(), helpBefore);
}

#ifndef Q_OS_WIN
// A prefix with more folders than a search walks: the search says it could not look everywhere.
class IncompleteSearchTest : public GameFolderSearchTest {
protected:
    // Runs after the fixture's constructor and before the test body, so the crowd of folders is in
    // place before a test adds its game.
    void SetUp() override
    {
        for (int i = 0; i < 60; ++i)
            QDir().mkpath(home.path() + QStringLiteral("/.wine/drive_c/Zoo/app %1").arg(i));
    }
    const QString note = QString::fromUtf8(
        "Поиск неполный, не до конца просмотрено: «Wine (~/.wine)». Папка с игрой может быть и там.");
};

TEST_F(IncompleteSearchTest, TheChoiceSaysSo)
{
    // The game lies in Games, beside the crowded Zoo folder. It is still found and offered, so a
    // search cut short keeps what it has and adds the note.
    const QString game = prefixGame(QStringLiteral("World_of_Tanks"), true);
    services.folderChoiceAnswer = 0;

    search.searchChosen();

    ASSERT_EQ(services.folderChoices.size(), 1);
    EXPECT_EQ(services.folderChoiceNote, note);
    EXPECT_EQ(form.gameFolderText(), game);
}

TEST_F(IncompleteSearchTest, NothingFoundSaysSoToo)
{
    search.searchChosen();
    // The note follows the usual message after an empty line, so the player learns both that
    // nothing was found and that the search was partial.
    EXPECT_EQ(services.messages, QStringList {texts::gameSearchFoundNothing + QStringLiteral("\n\n") + note});
}
#endif

TEST_F(GameFolderSearchTest, ACompleteSearchHasNoNote)
{
    prefixGame(QStringLiteral("World_of_Tanks"), true);
    // The answer -1 declines the choice, yet the rows and the note are recorded, which is all this
    // test looks at.
    services.folderChoiceAnswer = -1;
    search.searchChosen();
    EXPECT_EQ(services.folderChoices.size(), 1);
    EXPECT_EQ(services.folderChoiceNote, QString());
}

} // namespace
} // namespace zarn::test
