// An install over the player's edited settings offers to carry them into the new version.
#include "FakeServices.h"
#include "FormFixture.h"
#include "InstallTestSupport.h"
#include "TestSupport.h"

#include "assembly/ModPackInstaller.h"
#include "settings/ControlTable.h"
#include "settings/SettingsForm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

class SettingsCarryOver : public ::testing::Test {
protected:
    SettingsCarryOver()
        : form(services)
        , installer(form)
    {
        installer.options().temporaryBase = temporaryBase.path();
        form.setGameFolderText(game.fieldText());
    }

    void install()
    {
        services.messages.clear();
        services.questions.clear();
        form.userPress(form.control(ControlId::installButton));
    }
    QString configPath() const
    {
        return game.root() + QLatin1Char('/') + kShippedModsTail + QStringLiteral("/mod_zarn.json");
    }
    Control &c(ControlId id) { return form.control(id); }
    void type(ControlId edit, const QString &text) { form.userTypeInto(c(edit), text); }
    // The player reads the installed file, changes a few settings in the window and saves.
    QByteArray editAndSave()
    {
        form.userPress(c(ControlId::readButton));
        form.userPress(c(ControlId::battleChat));
        type(ControlId::arcadeDistanceMax, QStringLiteral("250"));
        form.userPick(c(ControlId::equipKey), 6);
        form.userPress(c(ControlId::saveButton));
        EXPECT_EQ(services.messages.last(), texts::dataSaved);
        return readFile(configPath());
    }

    QTemporaryDir temporaryBase;
    GameFolderFixture game;
    FakeServices services;
    SettingsForm form;
    ModPackInstaller installer;
};

TEST_F(SettingsCarryOver, YesCarriesThePlayersValuesIntoTheNewFile)
{
    install();
    const QByteArray players = editAndSave();
    writeFile(game.root() + QStringLiteral("/res_mods/player.txt"), "mine");
    services.yesAnswer = true;

    install();

    EXPECT_EQ(questionHeads(services.questions), QStringList {texts::carryOverQuestion});
    EXPECT_EQ(services.messages, QStringList {texts::installDone + QString::fromUtf8("\nПеренесено настроек: 3.")});
    // The new file takes the player's values through the same handlers, so it reads as the
    // player's own save of the shipped file did.
    EXPECT_EQ(readFile(configPath()), players);
    EXPECT_EQ(readFile(configPath() + QStringLiteral(".bak")), players);
    EXPECT_EQ(readFile(game.root() + QStringLiteral("/res_mods/player.txt")), QByteArray("mine"));
    EXPECT_EQ(folderEntries(temporaryBase.path()), QStringList());
}

TEST_F(SettingsCarryOver, NoLeavesTheNewPacksFileAsInstalled)
{
    install();
    const QByteArray players = editAndSave();

    install();

    EXPECT_EQ(questionHeads(services.questions), QStringList {texts::carryOverQuestion});
    EXPECT_EQ(services.messages, QStringList {texts::installDone});
    EXPECT_EQ(readFile(configPath()), shippedConfig());
    EXPECT_EQ(readFile(configPath() + QStringLiteral(".bak")), players);
}

TEST_F(SettingsCarryOver, NothingIsAskedWhenNoValueDiffers)
{
    services.yesAnswer = true;
    install();
    install();
    // A replaced file that differs in its comments only holds no other values.
    writeFile(configPath(), "// my note\r\n" + shippedConfig());
    install();
    // A backup left by an earlier install is not what this install replaced.
    writeFile(configPath() + QStringLiteral(".bak"),
        replacingLine(shippedConfig(), "\"arcadeScroll\"", "\t\t\"arcadeScroll\": 7"));
    install();
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_EQ(services.messages, QStringList {texts::installDone});
    EXPECT_EQ(readFile(configPath()), shippedConfig());
}

TEST_F(SettingsCarryOver, SettingsTheNewFileCannotTakeAreNamedByTheirCaptions)
{
    // The new version knows no "trackUI"; the player's hot key is one the window does not offer.
    const QByteArray newConfig = replacingLine(shippedConfig(), "\"trackUI\"", "\t\t\"followInterface\": true,");
    const std::vector<TestEntry> entries {
        {(kShippedModsTail + QStringLiteral("/mod_zarn.json")).toUtf8(), TestEntry::Kind::File, newConfig, {}}};
    installer.setPack({buildTarArchive(entries), manifestOf(entries)});
    QByteArray players = replacingLine(shippedConfig(), "\"trackUI\"", "\t\t\"trackUI\": false,");
    players = replacingLine(players, "\"equipKey\"", " \t\t\"equipKey\": \"F12\"");
    players = replacingLine(players, "\"arcadeScroll\"", "\t\t\"arcadeScroll\": 5");
    writeFile(configPath(), players);
    services.yesAnswer = true;

    install();

    // One closing message: installed, what was carried, and what could not be and why.
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages.at(0),
        QString::fromUtf8("Модификация установлена.\nПеренесено настроек: 1.\nНе удалось перенести:\n"
                          "Двигаться за интерфейсом (если вкл. динамическая камера) — в файле нет этой настройки\n"
                          "\"Горячая\" кнопка — принимает одно из слов F1, F2, F3, F4, F5, F6, F7, F8"));
    const QByteArray carried = readFile(configPath());
    EXPECT_TRUE(carried.contains("\t\t\"arcadeScroll\": 5\r\n"));
    EXPECT_TRUE(carried.contains("\"equipKey\": \"F3\""));
    EXPECT_TRUE(carried.contains("\"followInterface\": true,"));
}

// The carried settings cannot be saved (here the new file is taken away while the question is
// asked): the player learns that they were not carried and which backup holds them.
TEST_F(SettingsCarryOver, AFailedCarryOverNamesTheBackupThatHoldsTheSettings)
{
    install();
    const QByteArray players = editAndSave();
    services.yesAnswer = true;
    services.whileAsked = [this] {
        QFile::remove(configPath());
        QDir().mkpath(configPath());
    };

    install();

    EXPECT_EQ(questionHeads(services.questions), QStringList {texts::carryOverQuestion});
    EXPECT_EQ(services.errors.size(), 1);
    // Before it, the window's read again says that the taken file is missing.
    ASSERT_FALSE(services.messages.isEmpty());
    EXPECT_EQ(services.messages.last(),
        texts::installDone + QLatin1Char('\n')
            + QString::fromUtf8("Прежние настройки не перенесены, они остались в «%1».")
                  .arg(QDir::toNativeSeparators(configPath() + QStringLiteral(".bak"))));
    EXPECT_EQ(services.messageKinds.back(), MessageKind::failure);
    EXPECT_EQ(readFile(configPath() + QStringLiteral(".bak")), players);
}

// zarn-config asks nobody: --keep-settings answers yes, and without it the answer is no.
TEST_F(SettingsCarryOver, ZarnConfigKeepsTheSettingsOnlyWhenTold)
{
    install();
    const QByteArray players = editAndSave();
    auto zarnConfig = [this](const QStringList &arguments) {
        const ProgramRun run = runZarnConfig(
            QStringList {QStringLiteral("--game-dir"), game.fieldText(), QStringLiteral("install")} + arguments);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return run.out;
    };

    EXPECT_EQ(zarnConfig({}), QString::fromUtf8("Модификация установлена.\n"));
    EXPECT_EQ(readFile(configPath()), shippedConfig());

    writeFile(configPath(), players);
    EXPECT_EQ(zarnConfig({QStringLiteral("--keep-settings")}),
        QString::fromUtf8("Модификация установлена.\nПеренесено настроек: 3.\n"));
    EXPECT_EQ(readFile(configPath()), players);
    EXPECT_EQ(readFile(configPath() + QStringLiteral(".bak")), players);
}

} // namespace
} // namespace zarn::test
