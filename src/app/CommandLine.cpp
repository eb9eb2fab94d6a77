#include "app/CommandLine.h"

#include "app/CommandTexts.h"
#include "document/Errors.h"
#include "document/GamePaths.h"
#include "settings/ControlTable.h"

#include <algorithm>
#include <limits>

namespace zarn {

namespace cli {

namespace {

constexpr ProgramOption kProgramOptions[] = {
    // A relative folder is the working folder's, made absolute once for every command: read, save
    // and install then all see the same folder.
    {"--game-dir",
        [](Invocation &call, const QString &value) { call.gameFolder = GameFolder::fromCommandLine(value); }},
    {"--client-version", [](Invocation &call, const QString &value) { call.clientVersion = value; }},
};

struct OptionSpelling {
    Option option;
    const char *name;
};

constexpr OptionSpelling kOptionSpellings[] = {
    {Option::keepSettings, "--keep-settings"},
    {Option::dryRun, "--dry-run"},
    {Option::yes, "--yes"},
};

// Where the first line of a command's help starts; the widest a flowed line of it grows, as wide
// as its lines broken by hand.
constexpr qsizetype kHelpColumn = 25;
constexpr qsizetype kHelpTextWidth = 74;

bool asksForHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

const ProgramOption *programOptionNamed(const QString &argument)
{
    for (const ProgramOption &option : kProgramOptions)
        if (argument == QLatin1String(option.name))
            return &option;
    return nullptr;
}

std::optional<Option> optionNamed(const QString &argument)
{
    for (const OptionSpelling &spelling : kOptionSpellings)
        if (argument == QLatin1String(spelling.name))
            return spelling.option;
    return std::nullopt;
}

const CommandRow *commandNamed(const QString &name)
{
    for (const CommandRow &row : commandTable())
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// The second words of the commands whose name starts with this word ("show" and "set" after
// "controls"); none when it is no such word.
QStringList secondWordsAfter(const QString &first)
{
    QStringList words;
    const QString start = first + QLatin1Char(' ');
    for (const CommandRow &row : commandTable())
        if (const QString name = QString::fromUtf8(row.name); name.startsWith(start))
            words << name.mid(start.size());
    return words;
}

const QString &operandWord(OperandKind kind)
{
    switch (kind) {
    case OperandKind::settingName:
        return texts::nameOperand;
    case OperandKind::fieldAssignment:
    case OperandKind::settingAssignment:
        return texts::assignmentOperand;
    case OperandKind::outputFile:
    case OperandKind::profileFile:
        return texts::fileOperand;
    }
    Q_UNREACHABLE();
}

bool isFileOperand(OperandKind kind)
{
    return kind == OperandKind::outputFile || kind == OperandKind::profileFile;
}

// Only files are ever limited to one, so only they have a word for "no more than one".
const QString &operandWordAfterAtMost(OperandKind kind)
{
    return isFileOperand(kind) ? texts::fileOperandGenitive : operandWord(kind);
}

bool isAssignment(OperandKind kind)
{
    return kind == OperandKind::fieldAssignment || kind == OperandKind::settingAssignment;
}

qsizetype fewestOperands(const CommandRow &row)
{
    if (!row.operand)
        return 0;
    const Arity arity = row.operand->arity;
    return arity == Arity::exactlyOne || arity == Arity::oneOrMore ? 1 : 0;
}

qsizetype mostOperands(const CommandRow &row)
{
    if (!row.operand)
        return 0;
    const Arity arity = row.operand->arity;
    return arity == Arity::atMostOne || arity == Arity::exactlyOne ? 1 : std::numeric_limits<qsizetype>::max();
}

bool takesOption(const CommandRow &row, Option option)
{
    return std::ranges::find(row.options, option) != row.options.end();
}

QString optionList(const CommandRow &row)
{
    QStringList names;
    for (const Option option : row.options)
        names << optionName(option);
    return names.join(texts::optionsSeparator);
}

struct Problem {
    QString text;
    ExitStatus status = ExitStatus::usage;
};

// An argument the command does not take where it stands: past the operands it takes, or where it
// takes only its options.
Problem refusal(const CommandRow &row, const QString &argument)
{
    const QString name = QString::fromUtf8(row.name);
    if (!row.operand)
        return {row.options.empty() ? texts::takesNoArguments.arg(name)
                                    : texts::takesOnlyOptions.arg(name, optionList(row), argument)};
    const OperandKind kind = row.operand->kind;
    return {row.options.empty() ? texts::takesAtMostOne.arg(name, operandWordAfterAtMost(kind))
                                : texts::takesOneAndOptions.arg(name, operandWord(kind), optionList(row), argument)};
}

// An operand that has not the form its kind asks for.
std::optional<Problem> formProblem(const CommandRow &row, const QString &argument)
{
    switch (row.operand->kind) {
    case OperandKind::fieldAssignment:
    case OperandKind::settingAssignment:
        if (argument.indexOf(QLatin1Char('=')) <= 0)
            return Problem {texts::notAnAssignment.arg(argument)};
        return std::nullopt;
    case OperandKind::profileFile:
        if (argument.isEmpty()) // no file to read has an empty name
            return refusal(row, argument);
        return std::nullopt;
    case OperandKind::settingName:
    case OperandKind::outputFile:
        return std::nullopt;
    }
    Q_UNREACHABLE();
}

// The names of settings among the operands, once every operand has its form; none for other kinds.
QStringList namedSettings(OperandKind kind, const Invocation &call)
{
    if (kind == OperandKind::settingName)
        return call.operands;
    QStringList names;
    if (kind == OperandKind::settingAssignment)
        for (const auto &[name, value] : call.assignments)
            names << name;
    return names;
}

// A check of the operands against their row, in the order the messages tell: what each argument
// is, how many operands there are, what they name, and last the profile file they name, read
// before anything else so that a bad file changes nothing.
std::optional<Problem> checkOperands(const CommandRow &row, const QStringList &arguments, Invocation &call)
{
    for (const QString &argument : arguments) {
        if (const std::optional<Option> option = optionNamed(argument); option && takesOption(row, *option)) {
            call.options.push_back(*option);
            continue;
        }
        if (call.operands.size() >= mostOperands(row))
            return refusal(row, argument);
        if (std::optional<Problem> problem = formProblem(row, argument))
            return problem;
        // A file named here is one of the file system, never one of the program's resources.
        call.operands << (isFileOperand(row.operand->kind) ? fileSystemPath(argument) : argument);
        if (isAssignment(row.operand->kind)) {
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            call.assignments.emplace_back(argument.left(equals), argument.mid(equals + 1));
        }
    }
    if (!row.operand)
        return std::nullopt;
    const QString name = QString::fromUtf8(row.name);
    const OperandKind kind = row.operand->kind;
    if (call.operands.size() < fewestOperands(row))
        return Problem {(row.operand->arity == Arity::exactlyOne ? texts::needsOne : texts::needsAtLeastOne)
                            .arg(name, operandWord(kind))};
    for (const QString &setting : namedSettings(kind, call)) {
        if (const std::optional<profile::ProfileKey> key = profile::keyNamed(setting)) {
            call.settings.push_back(*key);
            continue;
        }
        const QString problem = profile::printableName(setting) + QStringLiteral(": ") + zarn::texts::noSuchSetting;
        // An assignment to it would have been written with the others.
        return Problem {kind == OperandKind::settingAssignment ? problem + texts::nothingWritten : problem};
    }
    if (kind == OperandKind::profileFile) {
        try {
            call.profile = profile::readProfileFile(call.operands.front());
        } catch (const FileError &error) {
            // A file that cannot be read fails as any other read.
            return Problem {texts::nothingWrittenAfter(error.message()), ExitStatus::failure};
        } catch (const ProgramError &error) {
            return Problem {texts::nothingWrittenAfter(error.message())};
        }
    }
    return std::nullopt;
}

CheckedLine refused(CheckedLine line, const Problem &problem)
{
    line.status = problem.status;
    line.problem = problem.text;
    return line;
}

} // namespace

QString optionName(Option option)
{
    for (const OptionSpelling &spelling : kOptionSpellings)
        if (spelling.option == option)
            return QLatin1String(spelling.name);
    Q_UNREACHABLE();
}

std::span<const ProgramOption> programOptions()
{
    return kProgramOptions;
}

QString synopsisOf(const CommandRow &row)
{
    QString synopsis = QString::fromUtf8(row.name);
    if (row.operand) {
        const QString &word = operandWord(row.operand->kind);
        switch (row.operand->arity) {
        case Arity::atMostOne:
            synopsis += QStringLiteral(" [") + word + QLatin1Char(']');
            break;
        case Arity::exactlyOne:
            synopsis += QLatin1Char(' ') + word;
            break;
        case Arity::anyNumber:
            synopsis += QStringLiteral(" [") + word + QStringLiteral("...]");
            break;
        case Arity::oneOrMore:
            synopsis += QLatin1Char(' ') + word + QStringLiteral("...");
            break;
        }
    }
    for (const Option option : row.options)
        synopsis += QStringLiteral(" [") + optionName(option) + QLatin1Char(']');
    return synopsis;
}

CheckedLine readCommandLine(const QStringList &arguments)
{
    CheckedLine line;
    Invocation &call = line.call;
    QStringList rest; // what follows the command's first word
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (asksForHelp(argument)) {
            line.help = true;
            return line;
        }
        if (argument == QLatin1String("--version")) {
            line.version = true;
            return line;
        }
        // What follows the command is the command's, also what looks like an option.
        if (!call.command.isEmpty()) {
            rest << argument;
            continue;
        }
        if (const ProgramOption *option = programOptionNamed(argument)) {
            if (i + 1 >= arguments.size())
                return refused(line, {texts::optionNeedsValue.arg(argument)});
            option->take(call, arguments.at(++i));
            continue;
        }
        if (argument.startsWith(QLatin1Char('-')))
            return refused(line, {texts::unknownOption.arg(argument)});
        call.command = argument;
    }
    if (call.command.isEmpty())
        return refused(line, {texts::noCommand});
    if (const QStringList second = secondWordsAfter(call.command); !second.isEmpty()) {
        if (!second.contains(rest.value(0)))
            return refused(
                line, {texts::secondWordNeeded.arg(call.command, second.join(texts::alternativesSeparator))});
        call.command += QLatin1Char(' ') + rest.takeFirst();
    }
    call.row = commandNamed(call.command);
    if (!call.row)
        return refused(line, {texts::unknownCommand.arg(call.command)});
    if (const std::optional<Problem> problem = checkOperands(*call.row, rest, call))
        return refused(line, *problem);
    return line;
}

QString flowedInto(QString text, const QStringList &words)
{
    qsizetype column = text.size() - (text.lastIndexOf(QLatin1Char('\n')) + 1);
    for (const QString &word : words) {
        if (column > 0 && column + 1 + word.size() > kHelpTextWidth) {
            text += QLatin1Char('\n');
            column = 0;
        }
        if (column > 0) {
            text += QLatin1Char(' ');
            ++column;
        }
        text += word;
        column += word.size();
    }
    return text;
}

} // namespace cli

QString configCommandHelp()
{
    // The defaults the options name are the window's own starting texts.
    QString help = cli::texts::usageHead.arg(
        controlEntry(ControlId::gameFolderEdit).text, controlEntry(ControlId::clientVersionLabel).caption);
    const QString indent(cli::kHelpColumn, QLatin1Char(' '));
    for (const cli::CommandRow &row : cli::commandTable()) {
        const QString synopsis = QStringLiteral("  ") + cli::synopsisOf(row);
        // The first line of help beside the synopsis when two blanks fit between, else below it.
        help += synopsis.size() <= cli::kHelpColumn - 2 ? synopsis.leftJustified(cli::kHelpColumn)
                                                        : synopsis + QLatin1Char('\n') + indent;
        const QStringList lines = row.help.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            help += (i ? indent : QString()) + lines.at(i) + QLatin1Char('\n');
    }
    return help + cli::texts::usageTail;
}

} // namespace zarn
