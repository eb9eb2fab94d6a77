// zarn-config's command line, checked in the process: which command a line asks for, and the usage
// errors, each with its exit status; and the help made from the command table.
#include "app/ConfigCommand.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

// Whether a text speaks Russian: every Latin word in it is one of the allowed ones (the program's
// name, its commands and options, what the player typed).
bool isRussianText(const QString &text, const QStringList &typed)
{
    // A word runs on through letters, underscores, dots and hyphens, so "zarn-config" or "a.json"
    // is one match. It has to begin with a letter, which cuts the dashes off "--game-dir"; that is
    // why the options are listed without them.
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z][A-Za-z_.-]*"));
    QStringList allowed {QStringLiteral("zarn-config"), QStringLiteral("help"), QStringLiteral("controls"),
        QStringLiteral("show"), QStringLiteral("set"), QStringLiteral("install"), QStringLiteral("export"),
        QStringLiteral("import"), QStringLiteral("find-games"), QStringLiteral("defaults"),
        QStringLiteral("restore-settings"), QStringLiteral("keep-settings"), QStringLiteral("dry-run"),
        QStringLiteral("game-dir"), QStringLiteral("client-version")};
    // What was typed is cut up by the same pattern as the text, or the pieces would not compare
    // equal: "noSuchSetting=1" allows "noSuchSetting", and "/no/such/profile.json" allows "no",
    // "such" and "profile.json".
    for (const QString &argument : typed)
        for (auto it = latinWord.globalMatch(argument); it.hasNext();)
            allowed << it.next().captured();
    // One letter from U+0400 to U+04FF is enough. An empty text, or one made of allowed words
    // alone, has none and is not counted as Russian.
    bool cyrillic = false;
    for (const QChar c : text)
        cyrillic = cyrillic || (c.unicode() >= 0x400 && c.unicode() <= 0x4ff);
    for (auto it = latinWord.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        // The pattern takes in a full stop at the end of a sentence. endsWith gives 0 or 1, so at
        // most one character is dropped and "show." is looked up as "show" too. The comparison
        // keeps upper and lower case apart.
        if (!allowed.contains(word) && !allowed.contains(word.chopped(word.endsWith(QLatin1Char('.')))))
            return false;
    }
    return cyrillic;
}

struct LineCase {
    // The words after the program's name, in UTF-8. An empty list stands for a call without
    // arguments.
    std::vector<const char *> arguments;
    ExitStatus status;
    const char *command; // the command asked for, or a piece of the usage error
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> { };

TEST_P(CommandLineTest, NamesTheCommandOrTheUsageError)
{
    const LineCase &c = GetParam();
    QStringList arguments;
    // The cases hold Cyrillic paths, which would be garbled if the bytes were read as Latin-1.
    for (const char *a : c.arguments)
        arguments << QString::fromUtf8(a);
    const CommandLineCheck check = checkCommandLine(arguments);
    EXPECT_EQ(check.status, c.status) << check.problem.toStdString();
    // A command has to match as a whole, so "controls show" must come back as both words. For an
    // error the expected text is just a piece of the problem, and the words around it may change
    // without touching the table.
    if (c.status == ExitStatus::success)
        EXPECT_EQ(check.command, QString::fromUtf8(c.command));
    else
        EXPECT_TRUE(check.problem.contains(QString::fromUtf8(c.command))) << check.problem.toStdString();
    // Usage errors are Russian: no English word but the program's, the commands', the options' and
    // the names and values the player typed.
    if (c.status != ExitStatus::success) {
        // This covers ExitStatus::failure as well as usage, so the message about a missing profile
        // is held to the same rule.
        EXPECT_TRUE(isRussianText(check.problem, arguments)) << check.problem.toStdString();
    }
}

using S = ExitStatus;
// Options in front of the command are taken together with their values, so the row with --game-dir
// and --client-version still ends in show. The check of import already looks for its file: a
// well-formed line that names a missing profile gives failure, while a wrong number of files gives
// usage.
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
        LineCase {{"show", "--game-dir"}, S::usage, "--game-dir: нет настройки с таким именем"},
        LineCase {{}, S::usage, "не указана команда; см. zarn-config --help"},
        LineCase {{"frobnicate"}, S::usage, "неизвестная команда «frobnicate»"},
        LineCase {{"--verbose", "show"}, S::usage, "неизвестный параметр «--verbose»"},
        LineCase {{"--game-dir"}, S::usage, "параметру --game-dir нужно значение"},
        LineCase {{"--client-version"}, S::usage, "параметру --client-version нужно значение"},
        LineCase {{"controls"}, S::usage, "после controls нужно show или set"},
        LineCase {{"controls", "list"}, S::usage, "после controls нужно show или set"},
        LineCase {{"controls", "show", "battleChat"}, S::usage, "команда controls show не принимает аргументов"},
        LineCase {{"set"}, S::usage, "команде set нужно хотя бы одно ИМЯ=ЗНАЧЕНИЕ"},
        LineCase {{"set", "novalue"}, S::usage, "«novalue» не имеет вида ИМЯ=ЗНАЧЕНИЕ"},
        LineCase {{"set", "=1"}, S::usage, "«=1» не имеет вида ИМЯ=ЗНАЧЕНИЕ"},
        LineCase {{"set", "noSuchSetting=1"}, S::usage, "noSuchSetting: нет настройки с таким именем"},
        LineCase {{"controls", "set"}, S::usage, "команде controls set нужно хотя бы одно ИМЯ=ЗНАЧЕНИЕ"},
        LineCase {{"install", "--dry-run"}, S::usage, "команда install принимает только --keep-settings"},
        LineCase {{"export", "a.json", "b.json"}, S::usage, "команда export принимает не больше одного ФАЙЛА"},
        LineCase {{"import"}, S::usage, "команде import нужен ФАЙЛ"},
        LineCase {{"import", "a.json", "b.json"}, S::usage, "команда import принимает один ФАЙЛ и --dry-run"},
        LineCase {{"import", "/no/such/profile.json"}, S::failure, "файл или папка не найдены; ничего не записано"},
        LineCase {{"defaults", "now"}, S::usage, "команда defaults принимает только --dry-run, а не «now»"},
        LineCase {{"find-games", "extra"}, S::usage, "команда find-games не принимает аргументов"}));

// Help outranks the other checks: "frobnicate" alone is a usage error in the table above, yet with
// --help behind it the status is success and the help flag is set.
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
    // Each synopsis must begin its own line, after two spaces, and be followed by a space or a
    // line break. So "  show [ИМЯ...]" inside a sentence does not count, and the description may
    // stand on the same line or on the next one.
    for (const char *synopsis : {"  show [ИМЯ...]", "  set ИМЯ=ЗНАЧЕНИЕ...", "  controls show",
             "  controls set ИМЯ=ЗНАЧЕНИЕ...", "  install [--keep-settings]", "  export [ФАЙЛ]",
             "  import ФАЙЛ [--dry-run]", "  find-games", "  defaults [--dry-run]", "  restore-settings [--dry-run]"})
        EXPECT_TRUE(help.contains(QLatin1Char('\n') + QString::fromUtf8(synopsis) + QLatin1Char(' '))
            || help.contains(QLatin1Char('\n') + QString::fromUtf8(synopsis) + QLatin1Char('\n')))
            << synopsis;
    // The line breaks in these pieces tie each status number to the start of a line, so the same
    // digit elsewhere in the help cannot satisfy the check.
    for (const char *status : {"Код завершения:\n", "\n  0  успех;\n", "\n  1  чтение, сохранение или установка",
             "\n  2  ошибка в командной строке"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(status))) << status;
    EXPECT_TRUE(help.startsWith(QString::fromUtf8("Использование: zarn-config ")));
    // Every line keeps to the text's width.
    for (const QString &line : help.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 100) << line.toStdString();
}

} // namespace
} // namespace zarn::test
