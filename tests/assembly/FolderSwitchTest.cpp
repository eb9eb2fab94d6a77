// A document belongs to the folder it was read from: after the field is switched to another game
// folder, a save, an install, a close or a read never write one folder's values into the other's
// file, and no question lists an edit the player did not make.
#include "HomeOnlySystem.h"
#include "InstallTestSupport.h"
#include "InstallingFormFixture.h"

#include "assembly/SettingsSources.h"
#include "assembly/UnsavedEdits.h"
#include "document/GameFolder.h"
#include "document/GamePaths.h"
#include "settings/ControlTable.h"

#include <QTemporaryDir>

#include <memory>
#include <tuple>

namespace zarn::test {
namespace {

enum class Switch { typed, picked, found };
enum class Then { save, install, close, read };

const char *nameOf(Switch how)
{
    switch (how) {
    case Switch::typed:
        return "Typed";
    case Switch::picked:
        return "Picked";
    case Switch::found:
        return "Found";
    }
    return "";
}

const char *nameOf(Then then)
{
    switch (then) {
    case Then::save:
        return "Save";
    case Then::install:
        return "Install";
    case Then::close:
        return "Close";
    case Then::read:
        return "Read";
    }
    return "";
}

// How the field gets folder B, whether the player edited A's document first, whether B's file is a
// byte copy of A's, and what the player does then.
using SwitchCase = std::tuple<Switch, bool, bool, Then>;

// Folder A is the fixture's own; folder B a second game folder whose file holds other values,
// unless the case makes it a copy of A's.
class FolderSwitch : public InstallingFormFixture, public ::testing::WithParamInterface<SwitchCase> {
protected:
    FolderSwitch()
    {
        folder.installShippedFiles();
        other.installShippedFiles();
        if (!std::get<2>(GetParam()))
            other.writeConfig(
                replacingLine(replacingLine(shippedConfig(), "\"arcadeDistance\"", "\t\t\"arcadeDistance\": [5,500],"),
                    "\"hourOffset\"", " \t\t\"hourOffset\": 7,"));
    }

    profile::Profile valuesIn(const GameFolderFixture &game)
    {
        return valuesOfFiles(fileContent(game.configPath()), fileContent(game.skinLoaderPath()));
    }

    void switchField()
    {
        switch (std::get<0>(GetParam())) {
        case Switch::typed:
            form.userTypeInto(c(ControlId::gameFolderEdit), other.fieldText());
            break;
        case Switch::picked:
            services.folderAnswer = other.root();
            form.userPress(c(ControlId::browseFolderButton));
            break;
        case Switch::found:
            addGameProgram(other.root());
            assembled.gameSearch().setSystem(std::make_shared<HomeOnlySystem>(home.path()));
            assembled.gameSearch().setRememberedFolder(GameFolder::fromFieldText(other.fieldText()));
            services.folderChoiceAnswer = 0;
            assembled.gameSearch().searchChosen();
            ASSERT_FALSE(services.folderChoices.isEmpty());
            EXPECT_EQ(services.folderChoices.first().folder, GameFolder::fromFieldText(other.root()).windowsForm());
            break;
        }
    }

    void act()
    {
        switch (std::get<3>(GetParam())) {
        case Then::save:
            save();
            break;
        case Then::install:
            install();
            break;
        case Then::close:
            EXPECT_TRUE(assembled.mayClose());
            break;
        case Then::read:
            form.userPress(c(ControlId::readButton));
            break;
        }
    }

    GameFolderFixture other;
    QTemporaryDir home; // with no launcher and no prefix: the search finds the remembered folder
};

TEST_P(FolderSwitch, NeitherFolderGetsTheOthersValues)
{
    const auto [how, edited, identical, then] = GetParam();
    const QByteArray otherBefore = other.config();
    const profile::Profile otherValues = valuesIn(other);
    readInstalled();
    if (edited)
        form.userPress(c(ControlId::battleChat));
    // What folder A's file should hold in the end: the edit, if the player made one and saved it.
    profile::Profile expectedInA = valuesIn(folder);
    for (auto &[key, value] : expectedInA.values)
        if (edited && key == profile::ProfileKey(Setting::battleChat))
            value = !value.toBool();

    switchField();
    // Another folder in the field is one to read.
    EXPECT_TRUE(form.fieldNamesAnotherFolder());
    EXPECT_TRUE(c(ControlId::readButton).isEnabled());

    services.yesAnswer = true; // yes to every question
    act();

    EXPECT_FALSE(services.questions.contains(texts::configChangedOnDisk));
    for (const QString &question : services.questions) {
        if (!question.startsWith(texts::saveChangesQuestion))
            continue;
        // The question about unsaved edits lists the one edit, and where it goes.
        EXPECT_TRUE(edited);
        EXPECT_TRUE(
            question.contains(texts::documentFolderNote.arg(GameFolder::fromFieldText(folder.root()).windowsForm())));
        EXPECT_TRUE(
            question.endsWith(QStringLiteral("\n\n") + profile::changeList({{Setting::battleChat, true, false}})))
            << question.toStdString();
    }
    const bool asked = !questionHeads(services.questions).filter(texts::saveChangesQuestion).isEmpty();
    EXPECT_EQ(asked, edited && then != Then::save);

    // A holds its own values, the edit included when the player saved it.
    EXPECT_EQ(valuesIn(folder).values, expectedInA.values);
    if (then == Then::install) {
        // B holds the new pack, with B's own settings carried into it.
        EXPECT_EQ(valuesIn(other).values, otherValues.values);
    } else {
        EXPECT_EQ(other.config(), otherBefore);
    }
    if (then == Then::read || then == Then::install) {
        // The window now shows folder B.
        EXPECT_TRUE(loaded());
        EXPECT_FALSE(form.fieldNamesAnotherFolder());
        EXPECT_EQ(form.documentFolder().windowsForm(), GameFolder::fromFieldText(other.root()).windowsForm());
        EXPECT_EQ(profile::profileOfForm(form).values, otherValues.values);
    }
    if (then == Then::save) {
        EXPECT_EQ(services.messages,
            QStringList {texts::dataSaved + QLatin1Char('\n')
                + texts::documentFolderNote.arg(GameFolder::fromFieldText(folder.root()).windowsForm())});
    }
}

std::string caseName(const ::testing::TestParamInfo<SwitchCase> &info)
{
    const auto &[how, edited, identical, then] = info.param;
    return std::string(nameOf(how)) + (edited ? "Edited" : "Unedited") + (identical ? "SameFile" : "OtherValues")
        + nameOf(then);
}

INSTANTIATE_TEST_SUITE_P(AllWays, FolderSwitch,
    ::testing::Combine(::testing::Values(Switch::typed, Switch::picked, Switch::found), ::testing::Bool(),
        ::testing::Bool(), ::testing::Values(Then::save, Then::install, Then::close, Then::read)),
    caseName);

class FolderField : public FormFixture {
protected:
    FolderField() { folder.installShippedFiles(); }
    GameFolderFixture other;
};

TEST_F(FolderField, BackToTheFolderReadTheReadButtonGreysAgain)
{
    other.installShippedFiles();
    read(shippedConfig());
    ASSERT_FALSE(c(ControlId::readButton).isEnabled());
    // The same folder spelt otherwise is no other folder.
    form.userEditText(c(ControlId::gameFolderEdit), QLatin1Char('"') + folder.root() + QStringLiteral("/\" "));
    EXPECT_FALSE(c(ControlId::readButton).isEnabled());
    form.userEditText(c(ControlId::gameFolderEdit), other.fieldText());
    EXPECT_TRUE(c(ControlId::readButton).isEnabled());
    form.userEditText(c(ControlId::gameFolderEdit), folder.fieldText());
    EXPECT_FALSE(c(ControlId::readButton).isEnabled());
}

TEST_F(FolderField, EnterInTheFieldReadsTheNewFolder)
{
    other.installShippedFiles();
    other.writeConfig(replacingLine(shippedConfig(), "\"hourOffset\"", " \t\t\"hourOffset\": 7,"));
    read(shippedConfig());
    form.userEditText(c(ControlId::gameFolderEdit), other.fieldText());
    EXPECT_TRUE(form.userPressEnter(c(ControlId::gameFolderEdit)));
    EXPECT_EQ(c(ControlId::hourOffset).selectedText(), QStringLiteral("7"));
    EXPECT_EQ(form.documentFolder().windowsForm(), GameFolder::fromFieldText(other.root()).windowsForm());
    EXPECT_TRUE(services.questions.isEmpty());
}

TEST_F(FolderField, AStuckReadLetsAnotherFolderBeRead)
{
    other.installShippedFiles();
    read(replacingLine(shippedConfig(), "\"arcadeScroll\"", "\t\t\"arcadeScroll\": 3x"));
    ASSERT_FALSE(services.errors.isEmpty());
    ASSERT_FALSE(c(ControlId::readButton).isEnabled());
    form.userEditText(c(ControlId::gameFolderEdit), other.fieldText());
    form.userPress(c(ControlId::readButton));
    EXPECT_TRUE(loaded());
    EXPECT_TRUE(services.questions.isEmpty());
}

TEST_F(FolderField, CancelKeepsTheEditedDocumentAndReadsNothing)
{
    other.installShippedFiles();
    read(shippedConfig());
    form.userPress(c(ControlId::battleChat));
    form.userEditText(c(ControlId::gameFolderEdit), other.fieldText());
    services.answers = {Answer::cancel};
    form.userPress(c(ControlId::readButton));
    EXPECT_EQ(services.questions.size(), 1);
    EXPECT_TRUE(loaded());
    EXPECT_EQ(form.documentFolder().windowsForm(), GameFolder::fromFieldText(folder.root()).windowsForm());
    EXPECT_FALSE(c(ControlId::battleChat).isChecked());
}

// An install into a folder that shows no sign of the game asks first, naming it; no makes nothing.
class InstallTarget : public InstallingFormFixture { };

TEST_F(InstallTarget, AFolderWithoutResModsAsksAndNoMakesNothing)
{
    QTemporaryDir desktop;
    form.setGameFolderText(desktop.path());
    install();
    ASSERT_EQ(services.questions.size(), 1);
    EXPECT_EQ(services.questions[0],
        texts::installWithoutGameQuestion.arg(GameFolder::fromFieldText(desktop.path()).windowsForm()));
    EXPECT_EQ(services.questionChoices[0], Choices::yesNoDefaultNo);
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_TRUE(services.progressLabels.isEmpty());
    EXPECT_TRUE(QDir(desktop.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(InstallTarget, YesInstallsThere)
{
    QTemporaryDir empty;
    form.setGameFolderText(empty.path());
    services.answers = {Answer::yes};
    install();
    EXPECT_EQ(services.questions.size(), 1);
    EXPECT_EQ(services.messages.value(0), texts::installDone);
    EXPECT_TRUE(QFileInfo::exists(
        GameFolder::fromFieldText(empty.path()).modFile(form.clientVersion(), modfiles::kConfigTail)));
}

TEST_F(InstallTarget, AGameFolderIsNotAskedAboutWhateverTheLetterCaseOfResMods)
{
    QTemporaryDir game;
    QDir(game.path()).mkdir(QStringLiteral("Res_Mods"));
    form.setGameFolderText(game.path());
    install();
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_EQ(services.messages.value(0), texts::installDone);
}

} // namespace
} // namespace zarn::test
