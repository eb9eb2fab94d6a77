#pragma once

#include "app/ConfigCommand.h"
#include "app/Invocation.h"
#include "settings/SettingsProfile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>
#include <vector>

// zarn-config's command line as declarations: each command row says what follows its name, and
// one reading of the line checks it for every command, before anything runs. The help is made
// from the same rows.
namespace zarn::cli {

// What a command's operands are.
enum class OperandKind {
    settingName, // a setting's name as profiles write it, or "skin"
    fieldAssignment, // NAME=VALUE, to a settings field by its name
    settingAssignment, // NAME=VALUE, to a setting by its name (or "skin")
    outputFile, // where to write; may be empty, which means standard output
    profileFile, // a settings profile, read before the command runs
};

// How many operands a command takes.
enum class Arity {
    atMostOne,
    exactlyOne,
    anyNumber,
    oneOrMore,
};

struct Operand {
    OperandKind kind;
    Arity arity;
};

// The flags a command may take after its name, each as often as the caller likes.
enum class Option {
    keepSettings,
    dryRun,
    yes, // answers Да to the question before an install into a folder without the game
};
QString optionName(Option option); // "--dry-run"

// What happens before a command runs.
enum class Start {
    assembled, // the window logic is there, nothing pressed
    read, // "Read data" is pressed first
    readDocument, // "Read data" is pressed first, and a read that leaves nothing editable stops
};

struct Session;

// One row per command: its name (two words for "controls show" and "controls set"), what follows
// the name, its help text (lines after the first are indented to the help column; further blanks
// at their start are kept), how it starts and the work.
struct CommandRow {
    const char *name;
    std::optional<Operand> operand; // none: the command takes no operands
    std::vector<Option> options;
    QString help;
    Start start;
    ExitStatus (*run)(Session &);
};

// The commands, in the help's order.
std::span<const CommandRow> commandTable();

// A row's synopsis in the help: the name, the operand's word with its arity, the options.
QString synopsisOf(const CommandRow &row);

// The options given before the command, each with its value.
struct ProgramOption {
    const char *name;
    void (*take)(Invocation &call, const QString &value); // keeps the value in the invocation
};

std::span<const ProgramOption> programOptions();

// The line read and checked: the invocation, or a usage error (or a profile file that could not be
// read) with its exit status, or a request for the help or the version.
struct CheckedLine {
    Invocation call;
    ExitStatus status = ExitStatus::success;
    QString problem;
    bool help = false;
    bool version = false;
};
CheckedLine readCommandLine(const QStringList &arguments);

// The words appended to a text, each after a blank, starting a new line where the line would grow
// wider than the help's texts.
QString flowedInto(QString text, const QStringList &words);

} // namespace zarn::cli
