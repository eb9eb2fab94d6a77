// The game folder means the same folder however the player typed or pasted it: with or without its
// last separator, with '/' or '\', in the double quotes of a copied path, with blanks around it.
// Each spelling reads, saves, and installs with the carry-over of the player's settings.
#include "FakeServices.h"
#include "TestSupport.h"

#include "assembly/ModPackInstaller.h"
#include "settings/ControlTable.h"
#include "settings/SettingsForm.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace zarn::test {
namespace {

// Runs install, read and save on a game folder whose path is written in different ways, once
// through the window's form and once through zarn-config. Both tests take their spellings from the
// table in spellings(). The program under test gets the spelt text, while the files are checked
// through the plain path, so a spelling that led to another folder would show up as a missing or
// unchanged file. The player's changed configuration is the reference: its bytes must survive each
// install that carries the settings over.
const QString kConfigBelowGame = QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json");

// A spelling is a function and not a fixed text, because the folder is temporary and its path is
// known only when the test runs.
struct Spelling {
    const char *name;
    std::function<QString(const QString &folder)> spell; // from the folder's path with '/'
};

QString backslashed(const QString &path)
{
    // Works on a copy, since QString::replace changes the string it is called on.
    return QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

const std::vector<Spelling> &spellings()
{
    // Built at the first call and then shared, so an index names the same spelling throughout the
    // run. For a folder /g/WoT, the doubled form is //g//WoT, and the last entry is two blanks, a
    // quote, /g/WoT, a backslash, a quote and a tab.
    static const std::vector<Spelling> all {
        {"no separator at the end", [](const QString &f) { return f; }},
        {"slash at the end", [](const QString &f) { return f + QLatin1Char('/'); }},
        {"backslash at the end", [](const QString &f) { return f + QLatin1Char('\\'); }},
        {"backslashes throughout", [](const QString &f) { return backslashed(f) + QLatin1Char('\\'); }},
        {"backslashes, none at the end", [](const QString &f) { return backslashed(f); }},
        {"doubled separators",
            [](const QString &f) { return QString(f).replace(QLatin1Char('/'), QStringLiteral("//")); }},
        {"copied as a quoted path", [](const QString &f) { return QLatin1Char('"') + f + QLatin1Char('"'); }},
        {"a blank at the end", [](const QString &f) { return f + QLatin1Char(' '); }},
        {"quoted with blanks around",
            [](const QString &f) { return QStringLiteral("  \"") + f + QStringLiteral("\\\"\t"); }},
    };
    return all;
}

// The parameter is an index into spellings(). The test prints the spelling's name through
// SCOPED_TRACE, because the index alone says little in a failure.
class GameFolderSpelling : public ::testing::TestWithParam<size_t> {
protected:
    GameFolderSpelling()
        : form(services)
        , installer(form)
    {
        // The installer's temporary files go to a folder of their own, apart from base, so that
        // the later listing of base can demand the game folder and nothing else.
        installer.options().temporaryBase = temporaryBase.path();
        QDir().mkpath(game + QStringLiteral("/res_mods")); // a game folder before the mod
        form.setGameFolderText(spelling().spell(game));
    }

    const Spelling &spelling() const { return spellings().at(GetParam()); }
    Control &c(ControlId id) { return form.control(id); }
    QString configPath() const { return game + kConfigBelowGame; }
    // Clears the recorded messages and questions first, so that checks after a second install see
    // only what that install said and asked.
    void install()
    {
        services.messages.clear();
        services.questions.clear();
        form.userPress(c(ControlId::installButton));
    }

    QTemporaryDir base;
    QTemporaryDir temporaryBase;
    // Declared after base, whose path its initializer uses.
    const QString game = base.path() + QString::fromUtf8("/Мир танков");
    FakeServices services;
    SettingsForm form;
    ModPackInstaller installer;
};

TEST_P(GameFolderSpelling, ReadsSavesAndCarriesTheSettingsOverAnInstall)
{
    SCOPED_TRACE(spelling().name);
    const QString typed = form.gameFolderText();

    install();
    EXPECT_EQ(services.messages, QStringList {texts::installDone});
    ASSERT_TRUE(QFile::exists(configPath()));

    form.userPress(c(ControlId::readButton));
    ASSERT_TRUE(form.hasReadDocument()) << services.messages.join(u'|').toStdString();
    // Changes one setting, so that the saved file differs from the shipped one.
    form.userPress(c(ControlId::battleChat));
    form.userPress(c(ControlId::saveButton));
    EXPECT_EQ(services.messages.last(), texts::dataSaved);
    const QByteArray players = readFile(configPath());
    // If the two were equal, a plain overwrite with the shipped file would pass for a carry-over
    // below.
    ASSERT_NE(players, shippedConfig());

    // The yes answers the carry-over question of the second install, which now finds a
    // configuration to keep.
    services.yesAnswer = true;
    install();
    EXPECT_EQ(questionHeads(services.questions), QStringList {texts::carryOverQuestion});
    EXPECT_EQ(readFile(configPath()), players);
    // The backup holds the same bytes as the configuration, since it is the player's file as it
    // was before the install.
    EXPECT_EQ(readFile(configPath() + QStringLiteral(".bak")), players);
    // Nothing was made beside the game folder, and the field still holds what the player typed.
    EXPECT_EQ(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList {QString::fromUtf8("Мир танков")});
    EXPECT_EQ(form.gameFolderText(), typed);
}

// The range excludes its end: with nine spellings the indexes run from 0 to 8.
INSTANTIATE_TEST_SUITE_P(Spellings, GameFolderSpelling, ::testing::Range<size_t>(0, spellings().size()));

// The same through zarn-config: --game-dir in each spelling installs with --keep-settings, and
// show reads the file.
TEST(GameFolderSpellingConfig, EverySpellingInstallsWithTheSettingsAndShows)
{
    QTemporaryDir base;
    const QString game = base.path() + QString::fromUtf8("/Мир танков");
    ASSERT_TRUE(QDir().mkpath(game + QStringLiteral("/res_mods")));
    // Returns the exit status and hands out the printed text only when a caller asks for it.
    auto zarnConfig = [](const QString &folder, const QStringList &arguments, QString *output = nullptr) {
        const ProgramRun run = runZarnConfig(QStringList {QStringLiteral("--game-dir"), folder} + arguments);
        if (output)
            *output = run.out;
        return run.status;
    };
    ASSERT_EQ(zarnConfig(game, {QStringLiteral("install")}), 0);
    // One setting now differs from the shipped file, which is why each install below reports 1
    // setting carried over.
    ASSERT_EQ(zarnConfig(game, {QStringLiteral("set"), QStringLiteral("battleChat=false")}), 0);
    const QByteArray players = readFile(game + kConfigBelowGame);

    // The rounds share one game folder. Each must leave the player's bytes unchanged, so the next
    // spelling starts from the same state.
    for (const Spelling &spelling : spellings()) {
        SCOPED_TRACE(spelling.name);
        const QString folder = spelling.spell(game);
        QString output;
        EXPECT_EQ(zarnConfig(folder, {QStringLiteral("install"), QStringLiteral("--keep-settings")}, &output), 0);
        EXPECT_EQ(output, QString::fromUtf8("Модификация установлена.\nПеренесено настроек: 1.\n"));
        EXPECT_EQ(readFile(game + kConfigBelowGame), players);
        EXPECT_EQ(zarnConfig(folder, {QStringLiteral("show"), QStringLiteral("battleChat")}, &output), 0);
        EXPECT_EQ(output, QStringLiteral("battleChat\teditable\tfalse\n"));
    }
}

} // namespace
} // namespace zarn::test
