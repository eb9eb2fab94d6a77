// zarn-config's command line, checked in the process: which command a line asks for, and the usage
// errors, each with its exit status; and the help made from the command table.
#include "app/CommandLine.h"
#include "app/ConfigCommand.h"
#include "finder/GameSource.h"
#include "settings/SettingsProfile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

using cli::Arity;
using cli::CommandRow;
using cli::OperandKind;

const QRegularExpression &latinWord()
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z_.-]*"));
    return word;
}

void addLatinWords(QStringList &words, const QString &text)
{
    for (auto it = latinWord().globalMatch(text); it.hasNext();)
        words << it.next().captured();
}

// Whether a text speaks Russian: every Latin word in it is one of the allowed ones (the program's
// name and help option, its commands and options, what the player typed).
bool isRussianText(const QString &text, const QStringList &typed)
{
    QStringList allowed {QStringLiteral("zarn-config"), QStringLiteral("help")};
    for (const CommandRow &row : cli::commandTable()) {
        addLatinWords(allowed, QString::fromUtf8(row.name));
        for (const cli::Option option : row.options)
            addLatinWords(allowed, cli::optionName(option));
    }
    for (const cli::ProgramOption &option : cli::programOptions())
        addLatinWords(allowed, QString::fromUtf8(option.name));
    for (const QString &argument : typed)
        addLatinWords(allowed, argument);
    bool cyrillic = false;
    for (const QChar c : text)
        cyrillic = cyrillic || (c.unicode() >= 0x400 && c.unicode() <= 0x4ff);
    for (auto it = latinWord().globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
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

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest,
    ::testing::Values(LineCase {{"show"}, ExitStatus::success, "show"},
        LineCase {{"show", "battleChat", "skin"}, ExitStatus::success, "show"},
        LineCase {{"--game-dir", "C:\\Игры\\", "--client-version", "1.0", "show"}, ExitStatus::success, "show"},
        LineCase {{"controls", "show"}, ExitStatus::success, "controls show"},
        LineCase {{"controls", "set", "battleChat=false"}, ExitStatus::success, "controls set"},
        LineCase {{"set", "battleChat=false", "skin=Halcyon"}, ExitStatus::success, "set"},
        LineCase {{"install"}, ExitStatus::success, "install"},
        LineCase {{"install", "--keep-settings"}, ExitStatus::success, "install"},
        LineCase {{"export"}, ExitStatus::success, "export"},
        LineCase {{"find-games"}, ExitStatus::success, "find-games"},
        LineCase {{"defaults", "--dry-run"}, ExitStatus::success, "defaults"},
        LineCase {{"restore-settings"}, ExitStatus::success, "restore-settings"},
        // The command's own arguments may look like options.
        LineCase {{"show", "--game-dir"}, ExitStatus::usage, "--game-dir: нет настройки с таким именем"},
        LineCase {{}, ExitStatus::usage, "не указана команда; см. zarn-config --help"},
        LineCase {{"frobnicate"}, ExitStatus::usage, "неизвестная команда «frobnicate»"},
        LineCase {{"--verbose", "show"}, ExitStatus::usage, "неизвестный параметр «--verbose»"},
        LineCase {{"--game-dir"}, ExitStatus::usage, "параметру --game-dir нужно значение"},
        LineCase {{"--client-version"}, ExitStatus::usage, "параметру --client-version нужно значение"},
        LineCase {{"controls"}, ExitStatus::usage, "после controls нужно show или set"},
        LineCase {{"controls", "list"}, ExitStatus::usage, "после controls нужно show или set"},
        LineCase {
            {"controls", "show", "battleChat"}, ExitStatus::usage, "команда controls show не принимает аргументов"},
        LineCase {{"set"}, ExitStatus::usage, "команде set нужно хотя бы одно ИМЯ=ЗНАЧЕНИЕ"},
        LineCase {{"set", "novalue"}, ExitStatus::usage, "«novalue» не имеет вида ИМЯ=ЗНАЧЕНИЕ"},
        LineCase {{"set", "=1"}, ExitStatus::usage, "«=1» не имеет вида ИМЯ=ЗНАЧЕНИЕ"},
        LineCase {{"set", "noSuchSetting=1"}, ExitStatus::usage, "noSuchSetting: нет настройки с таким именем"},
        LineCase {{"controls", "set"}, ExitStatus::usage, "команде controls set нужно хотя бы одно ИМЯ=ЗНАЧЕНИЕ"},
        LineCase {{"install", "--dry-run"}, ExitStatus::usage, "команда install принимает только --keep-settings"},
        LineCase {{"export", "a.json", "b.json"}, ExitStatus::usage, "команда export принимает не больше одного ФАЙЛА"},
        LineCase {{"import"}, ExitStatus::usage, "команде import нужен ФАЙЛ"},
        LineCase {{"import", "a.json", "b.json"}, ExitStatus::usage, "команда import принимает один ФАЙЛ и --dry-run"},
        LineCase {
            {"import", "/no/such/profile.json"}, ExitStatus::failure, "файл или папка не найдены; ничего не записано"},
        LineCase {{"defaults", "now"}, ExitStatus::usage, "команда defaults принимает только --dry-run, а не «now»"},
        LineCase {{"find-games", "extra"}, ExitStatus::usage, "команда find-games не принимает аргументов"}));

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

// The command table's invariants, and the checks its declarations drive for every command.
class CommandTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A profile file as the program writes one: the operand of a command that reads a profile.
        QFile file(dir.filePath(QStringLiteral("profile.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(profile::serializeProfile({}));
    }

    // An operand of the kind that passes the command line's checks.
    QString sampleOperand(OperandKind kind) const
    {
        const QString setting = profile::nameOf(profile::profileKeys().front());
        switch (kind) {
        case OperandKind::settingName:
            return setting;
        case OperandKind::fieldAssignment:
        case OperandKind::settingAssignment:
            return setting + QStringLiteral("=true");
        case OperandKind::outputFile:
            return dir.filePath(QStringLiteral("written.json"));
        case OperandKind::profileFile:
            return dir.filePath(QStringLiteral("profile.json"));
        }
        return {};
    }

    // How many operands the command's declaration lets it take: at least, and at most (none: any
    // number).
    static qsizetype fewest(const CommandRow &row)
    {
        return row.operand && (row.operand->arity == Arity::exactlyOne || row.operand->arity == Arity::oneOrMore);
    }

    static std::optional<qsizetype> most(const CommandRow &row)
    {
        if (!row.operand)
            return 0;
        if (row.operand->arity == Arity::anyNumber || row.operand->arity == Arity::oneOrMore)
            return std::nullopt;
        return 1;
    }

    // The command's words and as many operands of its kind (setting names for a command that
    // takes none).
    QStringList lineOf(const CommandRow &row, qsizetype operands) const
    {
        QStringList line = QString::fromUtf8(row.name).split(QLatin1Char(' '));
        for (qsizetype i = 0; i < operands; ++i)
            line << sampleOperand(row.operand ? row.operand->kind : OperandKind::settingName);
        return line;
    }

    static QStringList optionsOfAllCommands()
    {
        QStringList options;
        for (const CommandRow &row : cli::commandTable())
            for (const cli::Option option : row.options)
                if (!options.contains(cli::optionName(option)))
                    options << cli::optionName(option);
        return options;
    }

    QTemporaryDir dir;
};

TEST_F(CommandTable, NamesAreDistinctAndEachHasItsSynopsisInTheHelp)
{
    const QString help = configCommandHelp();
    QSet<QString> names;
    for (const CommandRow &row : cli::commandTable()) {
        const QString name = QString::fromUtf8(row.name);
        EXPECT_FALSE(names.contains(name)) << row.name;
        names.insert(name);
        const QString synopsis = QStringLiteral("\n  ") + cli::synopsisOf(row);
        EXPECT_TRUE(help.contains(synopsis + QLatin1Char(' ')) || help.contains(synopsis + QLatin1Char('\n')))
            << row.name;
        EXPECT_TRUE(synopsis.startsWith(QStringLiteral("\n  ") + name)) << row.name;
    }
}

TEST_F(CommandTable, EachCommandDispatchesWithTheOperandsItTakesAndEachOfItsOptions)
{
    for (const CommandRow &row : cli::commandTable()) {
        for (const qsizetype operands : {fewest(row), most(row).value_or(2)}) {
            QStringList line = lineOf(row, operands);
            // Each option may come anywhere after the command's words, and more than once.
            const qsizetype afterWords = QString::fromUtf8(row.name).count(QLatin1Char(' ')) + 1;
            for (const cli::Option option : row.options)
                line << cli::optionName(option);
            for (const cli::Option option : row.options)
                line.insert(afterWords, cli::optionName(option));
            const CommandLineCheck check = checkCommandLine(line);
            EXPECT_EQ(check.status, ExitStatus::success)
                << line.join(u' ').toStdString() << ": " << check.problem.toStdString();
            EXPECT_EQ(check.command, QString::fromUtf8(row.name));
            EXPECT_FALSE(check.help);
        }
    }
}

TEST_F(CommandTable, AnOptionTheCommandDoesNotTakeIsRefused)
{
    const QStringList options = optionsOfAllCommands() << QStringLiteral("--no-such-option");
    for (const CommandRow &row : cli::commandTable()) {
        // After all the operands the command takes: an option of another command, or of none, is no
        // operand of it either.
        for (const QString &option : options) {
            if (std::ranges::any_of(row.options, [&](cli::Option own) { return cli::optionName(own) == option; }))
                continue;
            const QStringList line = lineOf(row, most(row).value_or(1)) << option;
            const CommandLineCheck check = checkCommandLine(line);
            EXPECT_EQ(check.status, ExitStatus::usage) << line.join(u' ').toStdString();
            EXPECT_TRUE(isRussianText(check.problem, line)) << check.problem.toStdString();
        }
    }
}

TEST_F(CommandTable, TooFewOrTooManyOperandsAreAUsageErrorNamingTheCommand)
{
    for (const CommandRow &row : cli::commandTable()) {
        QList<QStringList> refused;
        if (fewest(row) > 0)
            refused << lineOf(row, fewest(row) - 1);
        if (most(row))
            refused << lineOf(row, *most(row) + 1);
        for (const QStringList &line : refused) {
            const CommandLineCheck check = checkCommandLine(line);
            EXPECT_EQ(check.status, ExitStatus::usage) << line.join(u' ').toStdString();
            EXPECT_TRUE(check.problem.contains(QString::fromUtf8(row.name))) << check.problem.toStdString();
            EXPECT_TRUE(isRussianText(check.problem, line)) << check.problem.toStdString();
        }
    }
}

// find-games prints where it found each folder; the help names every source it can print, so that a
// new source of the finder cannot be left out of it.
TEST(CommandLineHelp, NamesEverySourceFindGamesCanPrint)
{
    QStringList words;
    addLatinWords(words, configCommandHelp());
    for (const GameSource source : gameSources()) {
        if (source == GameSource::remembered)
            continue; // the window's remembered folder; zarn-config keeps none
        EXPECT_TRUE(words.contains(sourceKey(source))) << sourceKey(source).toStdString();
    }
}

} // namespace
} // namespace zarn::test
