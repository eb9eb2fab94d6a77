// zarn-config's command line, checked in the process: which command a line asks for, and the usage
// errors, each with its exit status; and the help made from the command table.
#include "app/ConfigCommand.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

struct LineCase {
    std::vector<const char *> arguments;
    ExitStatus status;
    const char *command; // the command asked for, or a piece of the usage error
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> { };

TEST_P(CommandLineTest, NamesTheCommandOrTheUsageError)
{
    const LineCase &c = GetParam();
    QStringList arguments;
    for (const char *a : c.arguments)
        arguments << QString::fromUtf8(a);
    const CommandLineCheck check = checkCommandLine(arguments);
    EXPECT_EQ(check.status, c.status) << check.problem.toStdString();
    if (c.status == ExitStatus::success)
        EXPECT_EQ(check.command, QString::fromUtf8(c.command));
    else
        EXPECT_TRUE(check.problem.contains(QString::fromUtf8(c.command))) << check.problem.toStdString();
}

using S = ExitStatus;
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest,
    ::testing::Values(LineCase {{"show"}, S::success, "show"},
        LineCase {{"show", "battleChat", "skin"}, S::success, "show"},
        LineCase {{"--game-dir", "C:\\Игры\\", "--client-version", "1.0", "show"}, S::success, "show"},
        LineCase {{"controls", "show"}, S::success, "controls show"},
        LineCase {{"controls", "set", "battleChat=false"}, S::success, "controls set"},
        LineCase {{"set", "battleChat=false", "skin=Halcyon"}, S::success, "set"},
        LineCase {{"install"}, S::success, "install"}, LineCase {{"install", "--keep-settings"}, S::success, "install"},
        LineCase {{"export"}, S::success, "export"}, LineCase {{"find-games"}, S::success, "find-games"},
        LineCase {{"defaults", "--dry-run"}, S::success, "defaults"},
        LineCase {{"restore-settings"}, S::success, "restore-settings"},
        // The command's own arguments may look like options.
        LineCase {{"show", "--game-dir"}, S::usage, "no setting has this name"},
        LineCase {{}, S::usage, "no command given"}, LineCase {{"frobnicate"}, S::usage, "unknown command"},
        LineCase {{"--verbose", "show"}, S::usage, "unknown option \"--verbose\""},
        LineCase {{"--game-dir"}, S::usage, "--game-dir needs a value"},
        LineCase {{"--client-version"}, S::usage, "--client-version needs a value"},
        LineCase {{"controls"}, S::usage, "controls takes show or set"},
        LineCase {{"controls", "list"}, S::usage, "controls takes show or set"},
        LineCase {{"controls", "show", "battleChat"}, S::usage, "controls show takes no arguments"},
        LineCase {{"set"}, S::usage, "set needs at least one NAME=VALUE"},
        LineCase {{"set", "novalue"}, S::usage, "\"novalue\" is not NAME=VALUE"},
        LineCase {{"set", "=1"}, S::usage, "\"=1\" is not NAME=VALUE"},
        LineCase {{"set", "noSuchSetting=1"}, S::usage, "noSuchSetting: no setting has this name"},
        LineCase {{"controls", "set"}, S::usage, "controls set needs at least one NAME=VALUE"},
        LineCase {{"install", "--dry-run"}, S::usage, "install takes only --keep-settings"},
        LineCase {{"export", "a.json", "b.json"}, S::usage, "export takes at most one FILE"},
        LineCase {{"import"}, S::usage, "import needs a FILE"},
        LineCase {{"import", "a.json", "b.json"}, S::usage, "import takes one FILE and --dry-run"},
        LineCase {{"import", "/no/such/profile.json"}, S::usage, "nothing was written"},
        LineCase {{"defaults", "now"}, S::usage, "defaults takes only --dry-run"},
        LineCase {{"find-games", "extra"}, S::usage, "find-games takes no arguments"}));

TEST(CommandLineHelp, AnyPlaceOfHelpShowsItAndNothingRuns)
{
    for (const QStringList &line : {QStringList {QStringLiteral("--help")}, QStringList {QStringLiteral("-h")},
             QStringList {QStringLiteral("install"), QStringLiteral("--help")},
             QStringList {QStringLiteral("frobnicate"), QStringLiteral("--help")}}) {
        const CommandLineCheck check = checkCommandLine(line);
        EXPECT_TRUE(check.help) << line.join(u' ').toStdString();
        EXPECT_EQ(check.status, ExitStatus::success);
    }
}

TEST(CommandLineHelp, ListsEveryCommandAndTheExitStatuses)
{
    const QString help = configCommandHelp();
    for (const char *synopsis : {"  show [NAME...]", "  set NAME=VALUE...", "  controls show",
             "  controls set NAME=VALUE...", "  install [--keep-settings]", "  export [FILE]",
             "  import FILE [--dry-run]", "  find-games", "  defaults [--dry-run]", "  restore-settings [--dry-run]"})
        EXPECT_TRUE(help.contains(QLatin1Char('\n') + QString::fromUtf8(synopsis) + QLatin1Char(' '))
            || help.contains(QLatin1Char('\n') + QString::fromUtf8(synopsis) + QLatin1Char('\n')))
            << synopsis;
    EXPECT_TRUE(help.contains(QStringLiteral("Exit status: 0 success; 1 ")));
    EXPECT_TRUE(help.contains(QStringLiteral("; 2 a usage\nerror")));
    // Every line keeps to the text's width.
    for (const QString &line : help.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 100) << line.toStdString();
}

} // namespace
} // namespace zarn::test
