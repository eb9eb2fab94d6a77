// Unsaved edits are never dropped silently, and the window never holds a file an install replaced.
#include "InstallTestSupport.h"
#include "InstallingFormFixture.h"

#include "assembly/UnsavedEdits.h"
#include "settings/ControlTable.h"

#include <QJsonArray>
#include <QTemporaryDir>

namespace zarn::test {
namespace {

// Drives the settings window against a game folder and compares what unsavedChanges(form) lists
// with what a close or an install then does. An edit enters the list when a control's value
// differs from the one read, and the question to the player is built from that same list. Most
// tests put the files in place, read them, edit, set services.answers and then act. The answers
// are used up in order, one for each question, so a test with two questions needs both in the
// right sequence. What was asked and reported stays in services, and the bytes in the folder show
// whether anything was written.
class UnsavedEdits : public InstallingFormFixture {
protected:
    // The names keep the order of unsavedChanges, so a comparison with a list checks the order of
    // the changes as well as which ones there are.
    QStringList changedNames()
    {
        QStringList names;
        for (const profile::Change &change : unsavedChanges(form))
            names << profile::nameOf(change.key);
        return names;
    }
};

TEST_F(UnsavedEdits, AReadAloneChangesNothingEvenWhereItRewritesLines)
{
    // The pack's file as it once shipped: the read puts five of its lines into template form.
    read(fixture(QStringLiteral("spaced_values.json")));
    // Without a loaded file the empty list below would prove nothing.
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(unsavedChanges(form).empty());
    // With no changes mayClose() agrees at once; the empty question list on the next line shows
    // that it did not ask.
    EXPECT_TRUE(assembled.mayClose());
    EXPECT_TRUE(services.questions.isEmpty());
}

// A change is a difference from the value read, not a mark that a control was touched: putting the
// old value back takes it off the list.
TEST_F(UnsavedEdits, EachEditedSettingAndTheSkinIsAChangeUntilItIsUndone)
{
    folder.installShippedFiles();
    readInstalled();
    form.userPress(c(ControlId::battleChat));
    // The field is one half of a pair. The change is listed under arcadeDistance and holds the
    // whole pair, [2,100] before and [2,350] after, though 2 was never typed.
    type(ControlId::arcadeDistanceMax, QStringLiteral("350"));
    // userPick takes a position, so the skin's name is looked up in the control's items first.
    form.userPick(c(ControlId::skinLoader),
        static_cast<int>(c(ControlId::skinLoader).items().indexOf(QStringLiteral("Juniper"))));
    EXPECT_EQ(changedNames(),
        (QStringList {QStringLiteral("battleChat"), QStringLiteral("arcadeDistance"), QStringLiteral("skin")}));
    const std::vector<profile::Change> changes = unsavedChanges(form);
    EXPECT_EQ(changes[1].before, QJsonValue(QJsonArray {2, 100}));
    EXPECT_EQ(changes[1].after, QJsonValue(QJsonArray {2, 350}));

    form.userPress(c(ControlId::battleChat));
    // Typing the 100 that was read makes the pair equal again. The skin was not put back and stays
    // as the one change.
    type(ControlId::arcadeDistanceMax, QStringLiteral("100"));
    EXPECT_EQ(changedNames(), QStringList {QStringLiteral("skin")});
}

// The question names the files its list would write: the skin is skinLoader.json's.
TEST_F(UnsavedEdits, TheQuestionNamesTheFilesOfItsChanges)
{
    // The changes are built by hand: the question depends on the list it is given, not on what the
    // window holds.
    const profile::Change skin {profile::ProfileKey::skin(), QStringLiteral("default"), QStringLiteral("Juniper")};
    const profile::Change battleChat {Setting::battleChat, true, false};
    const std::pair<std::vector<profile::Change>, const char *> cases[] = {
        {{battleChat}, "Сохранить изменения в mod_zarn.json?"},
        {{skin}, "Сохранить изменения в skinLoader.json?"},
        {{battleChat, skin}, "Сохранить изменения в mod_zarn.json и skinLoader.json?"},
    };
    // Section 0 up to the first line break is the title; the listed changes after it are left out
    // of the comparison.
    for (const auto &[changes, title] : cases)
        EXPECT_EQ(saveChangesQuestion(changes).section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(title));
}

TEST_F(UnsavedEdits, TheQuestionListsTenChangesByCaptionAndCountsTheRest)
{
    std::vector<profile::Change> changes;
    for (int i = 0; i < 12; ++i)
        changes.push_back({Setting::battleChat, true, false});
    // One entry becomes a pair, so that the text of an array value is checked beside that of a
    // switch. The other eleven stay battleChat, which makes its caption a repeated one.
    changes[0] = {Setting::arcadeDistance, QJsonArray {2, 100}, QJsonArray {2, 350}};
    const QStringList lines = saveChangesQuestion(changes).split(QLatin1Char('\n'));
    // The title, an empty line, ten changes and the line for the rest: 1 + 1 + 10 + 1 = 13. The
    // assertion also guards the indexes used below.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], texts::saveChangesQuestion);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], profile::captionOf(Setting::arcadeDistance) + QString::fromUtf8(": [2,100] → [2,350]"));
    // Switches read on and off; a caption that stands more than once names its page.
    EXPECT_EQ(lines[3], profile::captionOf(Setting::battleChat) + QString::fromUtf8(" (Чат в бою): вкл. → выкл."));
    // Twelve changes less the ten listed leave 2.
    EXPECT_EQ(lines[12], QString::fromUtf8("и ещё 2"));
    // A setting the file did not hold shows a dash.
    EXPECT_EQ(profile::changeList({{Setting::hourOffset, QJsonValue(), 3}}),
        profile::captionOf(Setting::hourOffset) + QString::fromUtf8(": — → 3"));
}

TEST_F(UnsavedEdits, ClosingAsksAndEachAnswerDoesWhatItSays)
{
    folder.installShippedFiles();
    const QByteArray onDisk = folder.config();
    readInstalled();
    form.userPress(c(ControlId::battleChat));

    // Cancel keeps the window open, the file as it was and the edit in place, so the same edit
    // serves the next two answers.
    services.answers = {Answer::cancel};
    EXPECT_FALSE(assembled.mayClose());
    ASSERT_EQ(services.questions.size(), 1);
    // The expected text can be built after the fact because the cancel left the list of changes as
    // it was.
    EXPECT_EQ(services.questions[0], saveChangesQuestion(unsavedChanges(form)));
    EXPECT_EQ(services.questionChoices[0], Choices::yesNoCancel);
    EXPECT_EQ(folder.config(), onDisk);
    EXPECT_TRUE(loaded());

    // No lets the window close without writing. The edit itself is not undone, which is why the
    // yes below still has something to save.
    services.answers = {Answer::no};
    EXPECT_TRUE(assembled.mayClose());
    EXPECT_EQ(folder.config(), onDisk);

    services.answers = {Answer::yes};
    EXPECT_TRUE(assembled.mayClose());
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
    // The match runs across the line end to "cleaner", so it finds this one "enable" line and not
    // another, and checks its CR LF too.
    EXPECT_TRUE(folder.config().contains("\t\t\"enable\": false,\r\n\t\t\"cleaner\""));
}

TEST_F(UnsavedEdits, ASaveThatDoesNotGoThroughKeepsTheWindowOpen)
{
    folder.installShippedFiles();
    readInstalled();
    form.userPress(c(ControlId::battleChat));
    // Written after the read, the extra line makes the file differ from what the window read, as
    // if another program had saved it.
    const QByteArray theirs = folder.config() + "// theirs\r\n";
    folder.writeConfig(theirs);
    // Yes to saving, then no to writing over the other program's change.
    services.answers = {Answer::yes, Answer::no};
    // The first answer was yes, but the refused overwrite means nothing was saved. Closing now
    // would lose the edit, so mayClose() must report false.
    EXPECT_FALSE(assembled.mayClose());
    EXPECT_EQ(services.questions.value(1), texts::configChangedOnDisk);
    EXPECT_EQ(folder.config(), theirs);
}

TEST_F(UnsavedEdits, InstallAsksFirstAndCancelInstallsNothing)
{
    folder.installShippedFiles();
    // The player's value differs from the pack's, so an install that went ahead in spite of the
    // cancel would change the file.
    const QByteArray players = replacingLine(shippedConfig(), "\"arcadeScroll\"", "\t\t\"arcadeScroll\": 5");
    folder.writeConfig(players);
    readInstalled();
    form.userPress(c(ControlId::battleChat));
    // The whole tree is kept, not just the config, so that a backup or any other new file would
    // show up as well.
    const QMap<QString, QByteArray> before = treeContent(folder.root());

    services.answers = {Answer::cancel};
    install();

    EXPECT_EQ(services.questions.value(0), saveChangesQuestion(unsavedChanges(form)));
    EXPECT_TRUE(services.messages.isEmpty());
    // No progress label means that the install stopped before its work began.
    EXPECT_TRUE(services.progressLabels.isEmpty());
    EXPECT_EQ(treeContent(folder.root()), before);
    EXPECT_FALSE(c(ControlId::battleChat).isChecked()); // the edit is still there
}

TEST_F(UnsavedEdits, AfterAnInstallTheWindowHoldsTheInstalledFile)
{
    // A player's file, read without edits; the install answers no to the carry-over.
    folder.installShippedFiles();
    folder.writeConfig(replacingLine(shippedConfig(), "\"arcadeScroll\"", "\t\t\"arcadeScroll\": 5"));
    readInstalled();
    // The window shows the player's 5 before the install, so the 3 expected afterwards can come
    // only from the installed file.
    EXPECT_EQ(c(ControlId::arcadeScroll).selectedText(), QStringLiteral("5"));
    services.answers = {Answer::no};

    install();

    // With no unsaved edits there is no question about saving; the single no went to the
    // carry-over.
    EXPECT_EQ(questionHeads(services.questions), QStringList {texts::carryOverQuestion});
    EXPECT_EQ(services.messages, QStringList {texts::installDone});
    EXPECT_TRUE(loaded());
    EXPECT_EQ(c(ControlId::arcadeScroll).selectedText(), QStringLiteral("3"));
    // Saving straight away must give back the pack's bytes. A player's value left over in the
    // window would be written here.
    save();
    EXPECT_EQ(folder.config(), shippedConfig());
}

TEST_F(UnsavedEdits, AfterYesToTheCarryOverTheWindowShowsTheCarriedValues)
{
    folder.installShippedFiles();
    const QByteArray players = replacingLine(shippedConfig(), "\"arcadeScroll\"", "\t\t\"arcadeScroll\": 5");
    folder.writeConfig(players);
    readInstalled();
    type(ControlId::arcadeDistanceMax, QStringLiteral("350")); // unsaved: saved first, then carried
    // The first yes saves the edit, the second accepts the carry-over.
    services.answers = {Answer::yes, Answer::yes};

    install();

    EXPECT_EQ(questionHeads(services.questions).value(1), texts::carryOverQuestion);
    // The two are arcadeScroll, from the file, and arcadeDistance, saved just before. The list
    // holds this one message, so the save on the way adds none of its own.
    EXPECT_EQ(services.messages, QStringList {texts::installDone + QString::fromUtf8("\nПеренесено настроек: 2.")});
    EXPECT_TRUE(loaded());
    EXPECT_EQ(c(ControlId::arcadeScroll).selectedText(), QStringLiteral("5"));
    EXPECT_EQ(c(ControlId::arcadeDistanceMax).text(), QStringLiteral("350"));
    // The carried values are in the installed file and not just on screen, so nothing is left to
    // save.
    EXPECT_TRUE(unsavedChanges(form).empty());
}

TEST_F(UnsavedEdits, TheSkinAloneTravelsThroughAnInstall)
{
    folder.installShippedFiles();
    readInstalled();
    const QString shippedSkin = c(ControlId::skinLoader).selectedText();
    // Picks a skin other than the pack's, whichever of the two names the pack has, so that there
    // is a change to carry.
    const QString players
        = shippedSkin == QLatin1String("Juniper") ? QStringLiteral("Halcyon") : QStringLiteral("Juniper");
    form.userPick(c(ControlId::skinLoader), static_cast<int>(c(ControlId::skinLoader).items().indexOf(players)));
    save();
    const QByteArray playersSkinLoader = folder.skinLoader();
    // Had the save left the file like the pack's, the checks after the install would pass without
    // any carry-over.
    ASSERT_NE(playersSkinLoader, shippedSkinLoader());
    readInstalled();
    services.answers = {Answer::yes};
    // Drops the message of the save above, so that the list below holds the install's alone.
    services.messages.clear();

    install();

    EXPECT_EQ(questionHeads(services.questions), QStringList {texts::carryOverQuestion});
    // The skin counts as one setting; nothing in the config differs from the pack.
    EXPECT_EQ(services.messages, QStringList {texts::installDone + QString::fromUtf8("\nПеренесено настроек: 1.")});
    // The backup holds the file the install replaced, and the installed file, once the skin is
    // carried into it, has the same bytes again.
    EXPECT_EQ(readFile(folder.skinLoaderPath() + QStringLiteral(".bak")), playersSkinLoader);
    EXPECT_EQ(folder.skinLoader(), playersSkinLoader);
    EXPECT_EQ(folder.config(), shippedConfig());
    EXPECT_EQ(c(ControlId::skinLoader).selectedText(), players);
}

} // namespace
} // namespace zarn::test
