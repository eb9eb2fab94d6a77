// The ways back: the mod pack's own values and the values of the backups an install left.
#include "InstallTestSupport.h"
#include "InstallingFormFixture.h"

#include "assembly/SettingsSources.h"
#include "assembly/UnsavedEdits.h"
#include "install/ModPack.h"
#include "settings/ControlTable.h"

#include <QTemporaryDir>

namespace zarn::test {
namespace {

// Edits, saves and installs, then brings earlier values back with restorePackDefaults() or
// restoreBackup(). Both work on a window that has read its files: they ask first, listing what
// would change, and put the values into the window. Writing them is left to a save, which is why
// the tests save before they compare bytes. For a backup, backupChoiceAnswer first picks a
// position in the list of versions, and services.answers then answers the question. Messages and
// questions pile up in services, so tests clear them before the step they check.
class WaysBack : public InstallingFormFixture {
protected:
    // The control is picked by position, so the name must be among its items: indexOf gives -1 for
    // one that is not.
    void pickSkin(const QString &name)
    {
        form.userPick(c(ControlId::skinLoader), static_cast<int>(c(ControlId::skinLoader).items().indexOf(name)));
    }
    // The player's own settings: a switch, a pair, a list, the seconds of a time, and the skin.
    void editSeveral()
    {
        form.userPress(c(ControlId::battleChat));
        type(ControlId::arcadeDistanceMax, QStringLiteral("350"));
        // Picked by position. Both this choice and the seconds below must differ from the pack's,
        // or the question in the defaults test would list fewer than five changes.
        form.userPick(c(ControlId::equipKey), 6);
        form.userPick(c(ControlId::sixthSenseDurationSeconds), 4);
        // The skin is kept in skinLoader.json, so a save after these edits changes both files.
        pickSkin(QStringLiteral("Juniper"));
    }
};

TEST_F(WaysBack, ThePacksValuesAreThoseOfAFreshInstallation)
{
    const std::optional<profile::Profile> defaults = packDefaults(embeddedModPack());
    ASSERT_TRUE(defaults);
    // The expected values come from the shipped files themselves, read as a player's files would
    // be, and not from a second list to be kept in step.
    const profile::Profile expected = valuesOfFiles(shippedConfig(), shippedSkinLoader());
    EXPECT_EQ(defaults->values, expected.values);
    // back() on an empty list is undefined, so the test stops here if there are no values.
    ASSERT_FALSE(defaults->values.empty());
    // The skin comes after all the settings from the config.
    EXPECT_EQ(defaults->values.back().first, profile::ProfileKey::skin());
    // Bytes that are no archive give an empty result instead of an exception.
    EXPECT_FALSE(packDefaults(QByteArray("not an archive")));
}

TEST_F(WaysBack, ThePacksDefaultsMakeTheFileAFreshInstallationsAgain)
{
    install();
    readInstalled();
    // Noted before the edits, to compare with once the defaults are back.
    const QString packSkin = c(ControlId::skinLoader).selectedText();
    editSeveral();
    save();
    // Both files must differ from the pack's here, or finding them equal at the end would prove
    // nothing.
    ASSERT_NE(folder.config(), shippedConfig());
    ASSERT_NE(folder.skinLoader(), shippedSkinLoader());
    readInstalled();
    services.messages.clear();
    services.answers = {Answer::yes};

    assembled.restorePackDefaults();

    ASSERT_EQ(services.questions.size(), 1);
    const QStringList lines = services.questions[0].split(QLatin1Char('\n'));
    EXPECT_EQ(lines.value(0), texts::packDefaultsQuestion);
    // A heading and an empty line, then one line for each of the five edits of editSeveral().
    EXPECT_EQ(lines.size(), 2 + 5);
    // The arrow runs from the window's value to the pack's, the reverse of the edit that made it.
    EXPECT_TRUE(services.questions[0].contains(
        profile::captionOf(Setting::arcadeDistance) + QString::fromUtf8(": [2,350] → [2,100]")));
    EXPECT_EQ(services.messages,
        QStringList {
            QString::fromUtf8("Перенесено настроек: 5.\n"
                              "Изменения пока только в окне: в файлы они попадут после «Сохранить изменения».")});
    // The window already shows the pack's skin, while the config on disk, checked next, still
    // holds the player's values.
    EXPECT_EQ(c(ControlId::skinLoader).selectedText(), packSkin);
    // The save is the player's.
    EXPECT_NE(folder.config(), shippedConfig());
    // With this save both files are the pack's again byte for byte, so neither the edits nor the
    // way back leave a trace in their layout.
    save();
    EXPECT_EQ(folder.config(), shippedConfig());
    EXPECT_EQ(folder.skinLoader(), shippedSkinLoader());
}

TEST_F(WaysBack, NoToThePacksDefaultsChangesNothing)
{
    install();
    readInstalled();
    editSeveral();
    // A copy of the lines with the player's edits in them, taken before the question, so that a
    // value slipping in despite the no would show.
    const LineDocument before = form.configDocument();
    services.answers = {Answer::no};
    assembled.restorePackDefaults();
    EXPECT_EQ(services.questions.size(), 1);
    EXPECT_EQ(form.configDocument().lines(), before.lines());
    // The skin is not part of the config's lines and needs a check of its own.
    EXPECT_EQ(c(ControlId::skinLoader).selectedText(), QStringLiteral("Juniper"));
}

TEST_F(WaysBack, TheBackupBringsBackWhatTheCarryOverWouldHave)
{
    // An install answered yes, for comparison.
    GameFolderFixture other;
    {
        // A second window with services of its own, on another folder. The services are declared
        // first and so outlive the window that uses them; the folder stands outside the block
        // because its files are compared at the end.
        FakeServices otherServices;
        WindowLogic otherForm(otherServices);
        otherForm.installer().options().temporaryBase = temporaryBase.path();
        SettingsForm &f = otherForm.form();
        f.setGameFolderText(other.fieldText());
        f.userPress(f.control(ControlId::installButton));
        f.userPress(f.control(ControlId::readButton));
        f.userPress(f.control(ControlId::battleChat));
        f.userPick(f.control(ControlId::equipKey), 6);
        f.userPick(f.control(ControlId::skinLoader),
            static_cast<int>(f.control(ControlId::skinLoader).items().indexOf(QStringLiteral("Juniper"))));
        f.userPress(f.control(ControlId::saveButton));
        // Set after the first install and the save, so that it answers the questions of the second
        // install.
        otherServices.yesAnswer = true;
        f.userPress(f.control(ControlId::installButton));
        // Three: battleChat, equipKey and the skin.
        ASSERT_EQ(
            otherServices.messages.last(), QString::fromUtf8("Модификация установлена.\nПеренесено настроек: 3."));
    }

    // The same here, answered no, and then the backup's values from the menu.
    install();
    readInstalled();
    // A first install has replaced nothing, so there is no backup to offer yet.
    EXPECT_FALSE(assembled.canRestoreBackup());
    form.userPress(c(ControlId::battleChat));
    form.userPick(c(ControlId::equipKey), 6);
    pickSkin(QStringLiteral("Juniper"));
    save();
    // The no leaves the pack's values in the files; the player's three are now found in the
    // backups alone.
    services.answers = {Answer::no};
    install();
    readInstalled();
    ASSERT_TRUE(assembled.canRestoreBackup());
    // Both backups are kept as bytes, to show at the end that neither the restore nor the save
    // after it touched them.
    const QByteArray configBackup = readFile(folder.configPath() + QStringLiteral(".bak"));
    const QByteArray skinLoaderBackup = readFile(folder.skinLoaderPath() + QStringLiteral(".bak"));
    // Clears the carry-over question, so that the first one below is that of the restore.
    services.questions.clear();
    services.answers = {Answer::yes};
    // The save before the install kept the files as they were, too: the install's pair is the newest.
    services.backupChoiceAnswer = 0;

    assembled.restoreBackup();

    ASSERT_EQ(services.backupChoices.size(), 3);
    EXPECT_EQ(services.backupChoices[0].foundIn, texts::backupBeforeInstall);
    // An install replaces both files, so its entry names the pair.
    EXPECT_EQ(services.backupChoices[0].state, QStringLiteral("mod_zarn.json и skinLoader.json"));
    EXPECT_TRUE(services.questions.value(0).startsWith(texts::backupSettingsQuestion + QStringLiteral("\n\n")));
    save();
    // Yes to the carry-over, and no followed by the backup, must end in the same bytes for the
    // same three edits.
    EXPECT_EQ(folder.config(), other.config());
    EXPECT_EQ(folder.skinLoader(), other.skinLoader());
    // The backups are only read.
    EXPECT_EQ(readFile(folder.configPath() + QStringLiteral(".bak")), configBackup);
    EXPECT_EQ(readFile(folder.skinLoaderPath() + QStringLiteral(".bak")), skinLoaderBackup);
}

// Right after an install and a read the window equals the pack. The count of 0 comes without a
// question, and without the line about saving that follows a real change.
TEST_F(WaysBack, NothingToChangeIsSaidWithoutAQuestion)
{
    install();
    readInstalled();
    assembled.restorePackDefaults();
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_EQ(services.messages.last(), QString::fromUtf8("Перенесено настроек: 0."));
}

// A backup that holds what the files hold has nothing to carry, and says so in those words.
TEST_F(WaysBack, ABackupLikeTheFileSaysSoWithoutAQuestion)
{
    install();
    // The first install leaves no backups, so they are written by hand as copies of the current
    // files.
    writeFile(folder.configPath() + QStringLiteral(".bak"), folder.config());
    writeFile(folder.skinLoaderPath() + QStringLiteral(".bak"), folder.skinLoader());
    readInstalled();
    // A backup is offered because it is there; that its values match the file comes out when it is
    // restored.
    ASSERT_TRUE(assembled.canRestoreBackup());
    services.messages.clear();
    assembled.restoreBackup();
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_EQ(services.messages, QStringList {QString::fromUtf8("Резервная копия совпадает с файлом.")});
}

// No save is final: the file as the player had it stays beside it, and the way back offers it
// among the versions the saves replaced, by date.
TEST_F(WaysBack, ThreeSavesKeepTheFileAsItWasAndTheWayBackOffersIt)
{
    readShipped();
    const QByteArray original = folder.config();
    ASSERT_TRUE(c(ControlId::battleChat).isChecked());
    // The switch starts on, so the three saves write off, on and off. The odd number matters: the
    // file ends up different from the original, and the restore has something to bring back.
    for (int i = 0; i < 3; ++i) {
        // The first round uses the read of readShipped(); later rounds read the saved file again.
        if (i > 0)
            form.userPress(c(ControlId::readButton));
        form.userPress(c(ControlId::battleChat));
        save();
    }
    // Three saves later this backup still has the bytes from before the first: the later saves did
    // not replace it.
    EXPECT_EQ(readFile(folder.configPath() + QStringLiteral(".original.bak")), original);

    form.userPress(c(ControlId::readButton));
    ASSERT_FALSE(c(ControlId::battleChat).isChecked());
    ASSERT_TRUE(assembled.canRestoreBackup());
    // Position 2 is the last of the three versions, the file as it was before the first save.
    services.backupChoiceAnswer = 2;
    services.answers = {Answer::yes};
    assembled.restoreBackup();
    ASSERT_EQ(services.backupChoices.size(), 3);
    EXPECT_EQ(services.backupChoices[0].foundIn, QString::fromUtf8("до сохранения"));
    EXPECT_EQ(services.backupChoices[2].foundIn, QString::fromUtf8("как было до первого сохранения"));
    // No skin was changed, so this version consists of the config alone.
    EXPECT_EQ(services.backupChoices[2].state, QStringLiteral("mod_zarn.json"));
    // Dated as a player reads a date, newest first.
    EXPECT_TRUE(
        QDateTime::fromString(services.backupChoices[2].folder, QStringLiteral("dd.MM.yyyy HH:mm:ss")).isValid())
        << services.backupChoices[2].folder.toStdString();
    EXPECT_TRUE(services.questions.value(0).startsWith(texts::backupSettingsQuestion + QStringLiteral("\n\n")));
    EXPECT_TRUE(c(ControlId::battleChat).isChecked()) << "the original's value, on screen";
    // Cancelled, the list changes nothing.
    services.questions.clear();
    // -1 stands for a cancelled list, and the restore ends before it asks anything.
    services.backupChoiceAnswer = -1;
    assembled.restoreBackup();
    EXPECT_TRUE(services.questions.isEmpty());
}

TEST_F(WaysBack, NeitherWorksBeforeARead)
{
    install();
    form.reset(); // the install reads the installed files; a reset empties the window again
    services.messages.clear();
    // The two answers are no, yet both ways are called below all the same: without a read they
    // must return without a question or a message.
    EXPECT_FALSE(assembled.canRestorePackDefaults());
    EXPECT_FALSE(assembled.canRestoreBackup());
    assembled.restorePackDefaults();
    assembled.restoreBackup();
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_TRUE(services.messages.isEmpty());
}

} // namespace
} // namespace zarn::test
