// A save never writes over a change another program made since the read without the player's word.
#include "FormFixture.h"

#include "settings/ControlTable.h"

namespace zarn::test {
namespace {

// Changes the files on disk between the form's read and its save, then checks which question is
// put, which message is shown and which bytes are left. The constructor installs and reads the
// shipped files and clears the messages, so each test starts from a loaded window and compares
// just the messages of its own saves. Replies are queued in services.answers before save() is
// called.
class ChangedOnDisk : public FormFixture {
protected:
    ChangedOnDisk()
    {
        folder.installShippedFiles();
        form.userPress(c(ControlId::readButton));
        // EXPECT is used because an ASSERT macro returns from the function it stands in, which
        // does not compile in a constructor.
        EXPECT_TRUE(loaded());
        services.messages.clear();
    }
};

TEST_F(ChangedOnDisk, AnUnchangedFileIsSavedWithoutAQuestion)
{
    form.userPress(c(ControlId::battleChat));
    save();
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
}

TEST_F(ChangedOnDisk, NoKeepsTheOtherProgramsFileAndTheEdits)
{
    const QByteArray theirs = shippedConfig() + "// another program's line\r\n";
    folder.writeConfig(theirs);
    const QByteArray skinLoader = folder.skinLoader();
    form.userPress(c(ControlId::battleChat));
    services.answers = {Answer::no};
    save();
    EXPECT_EQ(services.questions, QStringList {texts::configChangedOnDisk});
    ASSERT_EQ(services.questionChoices.size(), 1u);
    EXPECT_EQ(services.questionChoices[0], Choices::yesNoDefaultNo);
    EXPECT_EQ(folder.config(), theirs);
    EXPECT_EQ(folder.skinLoader(), skinLoader);
    EXPECT_TRUE(services.messages.isEmpty());
    // Still loaded with the edit: the player can look and save again.
    EXPECT_TRUE(loaded());
    EXPECT_FALSE(c(ControlId::battleChat).isChecked());
}

TEST_F(ChangedOnDisk, YesWritesTheWindowsDocumentOverIt)
{
    folder.writeConfig(shippedConfig() + "// another program's line\r\n");
    form.userPress(c(ControlId::battleChat));
    services.answers = {Answer::yes};
    save();
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
    // The window's document was read before the other program's line was added, so writing it over
    // the file drops that line.
    EXPECT_FALSE(folder.config().contains("another program"));
    EXPECT_TRUE(folder.config().contains("\"enable\": false"));
}

TEST_F(ChangedOnDisk, AChangedSkinLoaderIsGuardedToo)
{
    const QByteArray theirs = folder.skinLoader() + "// changed\r\n";
    folder.writeSkinLoader(theirs);
    const QByteArray config = folder.config();
    // With a switch and a skin both edited, each file has something to write. The unchanged config
    // at the end therefore shows that the refusal held it back too.
    form.userPress(c(ControlId::battleChat));
    Control &skins = c(ControlId::skinLoader);
    // The pick must differ from the current selection for the skin loader to need writing: index 0
    // goes to 1, any other index goes to 0.
    form.userPick(skins, skins.itemIndex() == 0 ? 1 : 0);
    services.answers = {Answer::no};
    save();
    EXPECT_EQ(services.questions, QStringList {texts::skinLoaderChangedOnDisk});
    // Neither file is written when the player says no to one of them.
    EXPECT_EQ(folder.skinLoader(), theirs);
    EXPECT_EQ(folder.config(), config);
    EXPECT_TRUE(loaded());
}

// A save of switches does not write the skin loader file, so another program's change of it stays
// and needs no question.
TEST_F(ChangedOnDisk, AChangedSkinLoaderThatTheSaveLeavesAloneAsksNothing)
{
    const QByteArray theirs = folder.skinLoader() + "// changed\r\n";
    folder.writeSkinLoader(theirs);
    form.userPress(c(ControlId::battleChat));
    save();
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
    EXPECT_EQ(folder.skinLoader(), theirs);
    EXPECT_TRUE(folder.config().contains("\"enable\": false"));
}

TEST_F(ChangedOnDisk, AFileRemovedAndPutBackTheSameIsNoChange)
{
    const QByteArray config = folder.config();
    QFile::remove(folder.configPath());
    folder.writeConfig(config);
    save();
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
}

TEST_F(ChangedOnDisk, ASaveThatStoppedAtAMissingSkinLoaderIsNoChangeForTheNextSave)
{
    const QByteArray skinLoader = folder.skinLoader();
    QFile::remove(folder.skinLoaderPath());
    // Both files get an edit here. The config is written first and the save then stops at the
    // missing skin loader, so the message names both paths, config first.
    form.userPress(c(ControlId::battleChat));
    Control &skins = c(ControlId::skinLoader);
    form.userPick(skins, skins.itemIndex() == 0 ? 1 : 0);
    save();
    EXPECT_EQ(services.messages,
        QStringList {texts::skinLoaderGoneAtSave.arg(
            QDir::toNativeSeparators(folder.configPath()), QDir::toNativeSeparators(folder.skinLoaderPath()))});
    // The bytes that were read go back, so the second save finds the skin loader as the window
    // knows it.
    folder.writeSkinLoader(skinLoader);
    services.messages.clear();
    save(); // mod_zarn.json now holds what this window wrote
    // The config on disk differs from what was first read, but by this window's own write. A
    // question here would mean that the first save had not noted the bytes it wrote.
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_EQ(services.messages, QStringList {texts::dataSaved});
}

} // namespace
} // namespace zarn::test
