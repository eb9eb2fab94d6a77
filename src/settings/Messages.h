#pragma once

#include "document/SettingTable.h"
#include "document/SkinNames.h"

#include <QString>
#include <QStringList>

namespace zarn {

// Why the read left a value's field empty.
enum class UnreadReason {
    notNumber,
    notWhole, // a number where the field takes whole numbers only
    notTenths, // a number that is no seconds with one digit of tenths
};

// The settings layer's texts that are not a control's caption or hint, each written once: the
// window's and the help box's fixed texts, its messages and questions, and why a profile or one
// of its values is refused.
namespace texts {
extern const QString windowCaption;
QString windowCaptionOf(const QString &folder); // the caption while the values of that folder are shown
extern const QString initialHelp; // the three starting lines of the help box
extern const QString tabChangeHelp; // the two lines after the user changes the tab
extern const QString loadedHelp; // after a completed read
extern const QString menuHelp; // after loadedHelp: the bottom panel's menu and the save's key
extern const QString resetHelp; // after a reset
extern const QString modNotFound;
// modNotFound with the file the read looked for (%1) on a line of its own, then what the folder
// holds instead, when that says more: the folder is not there (%1), it is a res_mods folder inside
// the game folder (%1: the game folder), its res_mods holds the mod for other versions (%1: they,
// %2: the version the pack needs) or only other versions' folders, it has no res_mods at all; and
// for a game folder, to press the install button (%1: its caption).
extern const QString modFileLooked;
extern const QString modFolderMissing;
extern const QString modFolderIsResMods;
extern const QString modForOtherVersions;
extern const QString onlyOtherVersions;
extern const QString modFolderWithoutResMods;
extern const QString modInstallSuggested;
QString modNotFoundMessage(const QString &file, const QString &advice);
extern const QString extendedModRefused;
extern const QString dataSaved;
// The folder a document was read from (%1), named when the field shows another one by now.
extern const QString documentFolderNote;
// A read that found mod_zarn.json but no skin loader file (%1: that file).
extern const QString skinLoaderMissing;
// A save whose mod_zarn.json went missing since the read (%1), after modNotFound; one that wrote
// mod_zarn.json (%1) but found the skin loader file gone (%2).
extern const QString configGoneAtSave;
extern const QString skinLoaderGoneAtSave;
// A save that found another writer busy in the game folder (%1) for longer than it waits.
extern const QString writeLockBusy;
// After the error of a backup's copy: the file (%1) it would have kept is not saved.
extern const QString backupNotMade;
// After the error of a skin loader file (%2) that failed once mod_zarn.json (%1) was written.
extern const QString onlyConfigSaved;
// After dataSaved: a file (%1) saved by a user who may not give it back its owner.
extern const QString ownerNotKept;
// After dataSaved: the settings whose fields held no number, one caption a line.
extern const QString settingsNotWritten;
// A read of a file that is empty, or that holds none of the settings (%1: the file).
extern const QString configFileEmpty;
extern const QString configWithoutSettings;
// A read stopped by a line whose value cannot be taken, under the conversion's own words (%1: the
// setting's caption, %2: the file, %3: the line, counted from 1).
extern const QString valueUnreadable;
// A read that left fields empty for values their kind cannot take exactly (%1: the file), then a line
// for each such file line (%1: the line, counted from 1, %2: the text as the file has it).
extern const QString valuesLeftUnread;
extern const QString valueLineNotNumber;
extern const QString valueLineNotWhole;
extern const QString valueLineNotTenths;
const QString &valueLineUnread(UnreadReason reason);
extern const QString folderNotFound;
extern const QString folderDialogTitle;
extern const QString installDone;
extern const QString installCopyFailed;
extern const QString installCleanupFailed;
// An install into a folder that is not there: the folder in normal form; an empty field.
extern const QString installFolderMissing;
extern const QString installFolderEmpty;
// An install refused for want of room (%1: the room needed, %2: the room free, each as kilobytes
// or megabytes, %1 the number).
extern const QString installNoRoom;
extern const QString kilobytes;
extern const QString megabytes;
// Another program holds the game folder's write lock (%1: the folder).
extern const QString modFilesBusy;
extern const QString installBusy;
// Before an install into a folder without res_mods (%1: the folder).
extern const QString installWithoutGameQuestion;
extern const QString signature;
// The search for game folders: the menu item, its busy display, its results and the help box's
// words after the window's own search (%1: a folder, or how many were found).
extern const QString gameSearchItem;
extern const QString gameSearchBusy;
extern const QString gameSearchFoundNothing;
extern const QString gameSearchChoiceTitle;
extern const QString gameFolderColumn;
extern const QString gameFoundInColumn;
extern const QString gameModColumn;
extern const QString gameChooseButton;
extern const QString gameWithMod;
extern const QString gameWithoutMod;
extern const QString gameFoundWithMod;
extern const QString gameFoundWithoutMod;
extern const QString gamesFoundChoose;
// The sources a search could not finish, as a list of their captions in quotes.
extern const QString gameSearchIncomplete;
extern const QString gameSourceCutOff; // zarn-config, on stderr
// Why a profile's or a command's name is passed over.
extern const QString noSuchSetting;
// The bottom panel's menu, the carry-over of settings on install, and a profile's result.
extern const QString saveProfileItem;
extern const QString loadProfileItem;
extern const QString carryOverQuestion;
extern const QString yes;
extern const QString no;
extern const QString settingsCarried; // %1: how many settings changed
extern const QString settingsNotCarried; // followed by one caption a line, with the reason
// The carry-over's save failed: the backups that hold the settings, each as «path», joined by " и ".
extern const QString carryOverFailed;
extern const QString modPackMissing; // the program carries no mod pack (a broken build)
extern const QString notSavedYet; // after a profile or way back that changed the window only
extern const QString profileSaved; // %1: the file written
extern const QString profileLeftOut; // after profileSaved: one caption a line, with the reason
// Why a menu item is not available.
extern const QString needsReadHint;
extern const QString noBackupHint;
extern const QString cancel;
// Questions before a save writes over a file that changed since the read, and before unsaved edits
// would be lost.
extern const QString configChangedOnDisk;
extern const QString skinLoaderChangedOnDisk;
extern const QString saveChangesQuestion; // followed by the changes, one a line
// The same question when the changes are the skin's only, or the skin's and others.
extern const QString saveSkinChangesQuestion;
extern const QString saveBothChangesQuestion;
extern const QString moreChanges; // %1: how many changes the list leaves out
extern const QString switchedOn; // a switch's value in a list of changes
extern const QString switchedOff;
// The bottom panel's ways back: the pack's own values and the values of the backups.
extern const QString packDefaultsItem;
extern const QString backupSettingsItem;
extern const QString packDefaultsQuestion; // followed by the changes, one a line
// Each setting's menu: its own ways back, and the edit history.
extern const QString revertToFileItem;
extern const QString revertToDefaultItem;
extern const QString undoItem;
extern const QString redoItem;
extern const QString backupSettingsQuestion;
// The list of backups to carry settings from: its title, its columns and the words of each row.
extern const QString backupChoiceTitle;
extern const QString backupDateColumn;
extern const QString backupKindColumn;
extern const QString backupFilesColumn;
extern const QString backupBeforeInstall;
extern const QString backupBeforeFirstSave;
extern const QString backupBeforeSave;
extern const QString backupBothFiles;
// A backup that holds what the files hold: nothing to carry.
extern const QString backupSameAsFile;
// Why a profile file is no profile (notAProfile, %1: one of the reasons after it), or is one
// of a newer format (%1: its version, %2: the version this program reads).
extern const QString notAProfile;
extern const QString profileTooLarge; // %1: the largest size, in bytes
extern const QString profileNotJson; // %1: the byte of the error
extern const QString profileNotAnObject;
extern const QString profileFieldNotText; // %1: the field, %2: the text it must hold
extern const QString profileFieldNotNumber; // %1: the field, %2: the number it must hold
extern const QString profileFieldNotAnObject; // %1: the field
extern const QString newerProfile;
// Why a profile's value is passed over: what the setting's controls take, or what is missing.
// takes and takesPair are followed by the range's words (rangeWords).
extern const QString takes;
extern const QString takesTrueOrFalse;
extern const QString takesOneOfWords; // %1: the words, comma-separated
extern const QString takesWholeBetween; // %1, %2: the first and last item of the list
extern const QString takesTenths;
extern const QString takesPair;
extern const QString notChangeable;
extern const QString noSuchSkinFolder;
extern const QString takesSkinFolder;
// A skin name that no include line can hold (%1: why, one of the texts below).
extern const QString skinNameUnwritable;
extern const QString skinNameHasDoubleQuote;
extern const QString skinNameHasBackslash;
extern const QString skinNameHasLineBreak;
extern const QString skinNameHasControlCharacter;
extern const QString skinNameHasWindowsForbidden;
extern const QString skinNameHasUnprintable;
extern const QString settingNotHeld;
extern const QString noSkinLoaderFile;
extern const QString noSkinSelected;
extern const QString valueNotForProfile;
extern const QString noSkinLinesToReplace;
extern const QString lineRefusedValue;
// Any action that ran out of memory.
extern const QString outOfMemory;

// A setting's range in words: "целое число от 1 до 400", the rule of the zoom steps, the steps a
// start zoom may take (the chosen ones, when known).
QString rangeWords(const ValueRange &range, const QStringList &chosenSteps = {});
// The help box's words on a field whose value is outside its range (%1: the caption, %2: the range).
extern const QString outOfRangeHelp;
// The save's question on values outside their ranges (%1: one "caption — range" a line).
extern const QString outOfRangeQuestion;

// The words of skinNameUnwritable for one fault.
const QString &skinNameFaultText(SkinNameFault fault);
} // namespace texts

} // namespace zarn
