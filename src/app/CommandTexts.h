#pragma once

#include <QString>

// Every text zarn-config writes of its own: the help, the usage errors and the messages of its
// commands. The window's texts it repeats (a setting that is not there, a source cut off, the
// missing mod pack) stay in zarn::texts and are used from there.
namespace zarn::cli::texts {

// Starts every line zarn-config writes to standard error of its own.
extern const QString programPrefix;

// The operands as the synopses and the usage errors name them. A file's word in the genitive
// follows "no more than one"; the other operands are never limited to one.
extern const QString nameOperand;
extern const QString assignmentOperand;
extern const QString fileOperand;
extern const QString fileOperandGenitive;

// The help: its head (%1: the game folder field's starting text, %2: the client version's), one
// text per command, its tail.
extern const QString usageHead;
extern const QString showHelp;
extern const QString setHelp;
extern const QString controlsShowHelp;
extern const QString controlsSetHelp;
extern const QString installHelp;
extern const QString exportHelp;
extern const QString importHelp;
// find-games: the text before the list of sources, the notes beside some of them, the text after.
extern const QString findGamesHelpBefore;
extern const QString commandLineSourceNote;
extern const QString windowsSourceNote;
extern const QString wineSourcesNote;
extern const QString mountedDisksNote;
extern const QString findGamesHelpAfter;
extern const QString defaultsHelp;
extern const QString restoreSettingsHelp;
extern const QString usageTail;

// What --version prints for each program, and the window's own --help.
extern const QString configVersion;
extern const QString settingsVersion;
extern const QString settingsUsage;

// Usage errors before the command; each of those that name no argument ends with seeHelp.
extern const QString seeHelp;
extern const QString optionNeedsValue; // %1: the option
extern const QString unknownOption; // %1: what was given
extern const QString noCommand;
extern const QString secondWordNeeded; // %1: the first word, %2: the second words it takes
extern const QString alternativesSeparator; // between the second words
extern const QString unknownCommand; // %1: what was given

// Usage errors in a command's operands (%1: the command).
extern const QString takesNoArguments;
extern const QString takesOnlyOptions; // %2: the options, %3: the argument refused
extern const QString takesAtMostOne; // %2: the operand in the genitive
extern const QString takesOneAndOptions; // %2: the operand, %3: the options, %4: the argument refused
extern const QString needsOne; // %2: the operand
extern const QString needsAtLeastOne; // %2: the operand
extern const QString optionsSeparator; // between the options a command takes
extern const QString notAnAssignment; // %1: the argument

// Ends every message after which the command stops without writing: the words, and the same
// after another message.
extern const QString nothingWrittenWords;
extern const QString nothingWritten;
// A message that may end a sentence of its own, then nothingWritten.
QString nothingWrittenAfter(QString message);

// Why controls set refuses an assignment (%1: the name given).
extern const QString noSuchField;
extern const QString fieldDisabled;
extern const QString checkBoxValue; // %2: the value given
extern const QString noSuchItem; // %2: the value given, %3: the items
extern const QString characterRefused; // %2: the character
extern const QString valueOutOfRange; // %2: the range in words
extern const QString fieldTakesNoValue;

// The commands' own messages.
extern const QString changeFailed;
extern const QString profileFailed;
// After a setting that show reports as unreadable.
extern const QString settingUnread;
extern const QString skipped; // after a setting left out of a profile; before one passed over
extern const QString noBackups;
extern const QString noGameFolderFound;
// The game folder a command works in when no --game-dir names one (%1: the folder, as the field
// shows it): the one the window last read, the one game the search found (%2: where), or the
// window's starting text when the search found none or several (%2: how many).
extern const QString folderRemembered;
extern const QString folderFound;
extern const QString folderDefault;
extern const QString folderDefaultAmongSeveral;
// After a read that found no mod in the folder it tried.
extern const QString tryFindGames;

} // namespace zarn::cli::texts
