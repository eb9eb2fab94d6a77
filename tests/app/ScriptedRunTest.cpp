// Both programs as scripts run them: the help and the version without a display, and zarn-config
// finding its game folder by itself as the window does, on a home folder of its own.
#include "TestSupport.h"

#include "document/GamePaths.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

class ScriptedRun : public ::testing::Test {
protected:
    ScriptedRun()
    {
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
        environment.remove(QStringLiteral("WINEPREFIX"));
    }

    ProgramRun run(const QStringList &arguments) const { return runZarnConfig(arguments, environment); }
    // A game folder below the home folder with the shipped mod_zarn.json and skin loader file.
    QString gameWithMod(const QString &relative) const
    {
        const QString folder = home.path() + QLatin1Char('/') + relative;
        addGameProgram(folder);
        writeFile(folder + QLatin1Char('/') + kShippedModsTail + QStringLiteral("/mod_zarn.json"), shippedConfig());
        writeFile(folder + QLatin1Char('/') + kShippedModsTail + QStringLiteral("/mod_zarn/skins/skinLoader.json"),
            shippedSkinLoader());
        return folder;
    }
    // What the window keeps after a read of that folder.
    void rememberInWindow(const QString &folderText) const
    {
        writeFile(home.path() + QStringLiteral("/.config/zarn/zarn-settings.conf"),
            QStringLiteral("[General]\ngameFolder=%1\n").arg(folderText).toUtf8());
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

// Neither program needs a display for its help or its version: the window is never made.
TEST_F(ScriptedRun, HelpAndVersionPrintAndEndWithoutADisplay)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    const struct {
        const char *program;
        const char *argument;
        const char *output; // a pattern of the whole output
    } cases[] = {
        {"zarn-settings", "--help", "^Использование: zarn-settings [^\\n]*\\n\\n[^a-z]*окно настроек.*--version.*$"},
        {"zarn-settings", "-h", "^Использование: zarn-settings .*zarn-config --help.*$"},
        {"zarn-settings", "--version", "^zarn-settings \\d+\\.\\d+\\.\\d+\\n$"},
        {"zarn-config", "--version", "^zarn-config \\d+\\.\\d+\\.\\d+\\n$"},
        {"zarn-config", "--help", "^Использование: zarn-config .*--version +показать версию программы\\n.*$"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.program) + ' ' + c.argument);
        const ProgramRun r
            = runBuiltProgram(QString::fromLatin1(c.program), {QString::fromLatin1(c.argument)}, environment);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, QString());
        const QRegularExpression output(QString::fromUtf8(c.output), QRegularExpression::DotMatchesEverythingOption);
        EXPECT_TRUE(output.match(r.out).hasMatch()) << r.out.toStdString();
    }
    // Both versions are the one version of the project.
    EXPECT_EQ(runBuiltProgram(QStringLiteral("zarn-settings"), {QStringLiteral("--version")}, environment)
                  .out.section(QLatin1Char(' '), 1),
        run({QStringLiteral("--version")}).out.section(QLatin1Char(' '), 1));
}

#ifndef Q_OS_WIN
// Without --game-dir a reading command takes the folder the window last read, even when the search
// would find another game, and says which folder it took.
TEST_F(ScriptedRun, WithoutAGameFolderTheWindowsLastOneIsTaken)
{
    gameWithMod(QStringLiteral(".wine/drive_c/Games/World_of_Tanks"));
    const QString read = gameWithMod(QString::fromUtf8("Игры/Мир танков"));
    rememberInWindow(read + QLatin1Char('/'));
    ProgramRun r = run({QStringLiteral("show"), QStringLiteral("battleChat")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("battleChat\teditable\ttrue\n"));
    EXPECT_EQ(r.err, QString::fromUtf8("zarn-config: папка с игрой: %1/ (последняя прочитанная в окне)\n").arg(read));

    // A kept folder that is gone is no folder to take: the search's one game is.
    ASSERT_TRUE(QDir(read).removeRecursively());
    r = run({QStringLiteral("controls"), QStringLiteral("show")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err,
        QString::fromUtf8(
            "zarn-config: папка с игрой: C:\\Games\\World_of_Tanks\\ (найдена поиском: папка по умолчанию)\n"));
}

// The one game the search finds is taken; among several none is guessed: the field's starting
// text is tried, and the message names the folder tried and where to find the others.
TEST_F(ScriptedRun, WithoutAGameFolderTheOneGameFoundIsTakenAndSeveralAreNotGuessedAmong)
{
    const QString lutrisPrefix = home.path() + QStringLiteral("/lutris-prefix");
    gameWithMod(QStringLiteral("lutris-prefix/drive_c/Games/WoT"));
    writeFile(home.path() + QStringLiteral("/.config/lutris/games/wot.yml"),
        QStringLiteral("game:\n  exe: WorldOfTanks.exe\n  prefix: %1\nname: World of Tanks\n")
            .arg(lutrisPrefix)
            .toUtf8());
    ProgramRun r = run({QStringLiteral("set"), QStringLiteral("battleChat=false")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err,
        QString::fromUtf8("zarn-config: папка с игрой: %1/drive_c/Games/WoT/ (найдена поиском: Lutris)\n")
            .arg(lutrisPrefix));
    r = run({QStringLiteral("--game-dir"), lutrisPrefix + QStringLiteral("/drive_c/Games/WoT"), QStringLiteral("show"),
        QStringLiteral("battleChat")});
    EXPECT_EQ(r.out, QStringLiteral("battleChat\teditable\tfalse\n")) << "the set went into the folder named";

    gameWithMod(QStringLiteral(".wine/drive_c/Games/Tanks"));
    r = run({QStringLiteral("show"), QStringLiteral("battleChat")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QString());
    const QString tried = QStringLiteral("C:\\Games\\World_of_Tanks\\");
    EXPECT_EQ(r.err,
        QString::fromUtf8("zarn-config: папка с игрой: %1 (по умолчанию: поиск нашёл папок: 2, нужную назовите в "
                          "--game-dir, см. find-games)\n"
                          "Модификация не найдена. Проверьте правильность пути.\nНет файла «%2».\nПапки «%1» нет.\n"
                          "zarn-config: папки с игрой на этом компьютере перечисляет zarn-config find-games\n")
            .arg(tried,
                home.path() + QStringLiteral("/.wine/drive_c/Games/World_of_Tanks/") + kShippedModsTail
                    + QStringLiteral("/mod_zarn.json")));
}

// "~" is the home folder in --game-dir as in the shell; the command line keeps the text as given.
TEST_F(ScriptedRun, AGameFolderBelowTheHomeFolderIsNamedWithATilde)
{
    gameWithMod(QString::fromUtf8("Игры/Мир танков"));
    for (const QString &text : {QString::fromUtf8("~/Игры/Мир танков"), QString::fromUtf8("~\\Игры\\Мир танков\\")}) {
        SCOPED_TRACE(text.toStdString());
        const ProgramRun r
            = run({QStringLiteral("--game-dir"), text, QStringLiteral("show"), QStringLiteral("battleChat")});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, QStringLiteral("battleChat\teditable\ttrue\n"));
        EXPECT_EQ(r.err, QString());
    }
}
#endif

} // namespace
} // namespace zarn::test
