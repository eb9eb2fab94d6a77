#pragma once

#include "document/SettingTable.h"
#include "settings/ControlIds.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zarn {

enum class ControlKind {
    PageControl,
    TabSheet,
    CheckBox,
    ComboBox, // pick-only drop-down list
    Edit,
    Label,
    Memo,
    Button,
    PictureButton,
    Image,
    Panel,
};

// Which part of its setting's value a control edits.
enum class ValuePart {
    Whole, // the whole value: a switch, a list, a single edit
    First, // a pair's first number
    Second, // a pair's second number
    Step, // zoom step n
    Seconds, // the seconds of a duration
    Tenths, // the tenths of a duration
};

// The events on which a value control shows a hint in the help box.
struct Help {
    static constexpr unsigned onClick = 1u << 0;
    static constexpr unsigned onEnter = 1u << 1;
    static constexpr unsigned onChange = 1u << 2;
    static constexpr unsigned onLeave = 1u << 3;
};

// What the reset does to a control of a tab page beyond what its kind says: by kind, a check box
// is unticked, an edit emptied, an image keeps its picture, and each is disabled with the lists and
// labels; a list keeps its selection, as the next read sets it anyway.
enum class ResetRule {
    byKind,
    firstItem, // a list shows its first item
    noItems, // a list loses its items
};

// One control of the window as it is laid out at start: the single source from which the Qt window
// is built and the headless model takes names, hints, items, starting states and the setting each
// control edits.
struct ControlEntry {
    ControlId id;
    QString name; // the identifier's spelling
    ControlKind kind;
    std::optional<ControlId> parentId; // none for the window itself, else a tab page or the page control
    int x = 0, y = 0, width = 0, height = 0;
    int tabOrder = -1; // -1: takes no focus / not in the tab order
    QString caption; // caption of buttons, check boxes, labels, panel, tab pages
    QString hint;
    QStringList items; // items of a drop-down list
    QString text; // starting text of an edit or memo ('\n' between memo lines)
    int initialIndex = -1; // starting selection of a drop-down list
    bool startsEnabled = true;
    bool bold = false;
    bool tooltip = true; // the hint is also shown as a tooltip
    bool readOnly = false;

    // The setting the control edits (a check box switches it on and off), and which part of it.
    std::optional<Setting> setting;
    ValuePart part = ValuePart::Whole;
    int step = 0; // for ValuePart::Step: 1 to kZoomSteps
    // The master switch that enables the control; none when only its own line decides.
    std::optional<ControlId> master;
    // The events on which it shows a hint in the help box, and whose hint (its own when none).
    unsigned helpOn = 0;
    std::optional<ControlId> helpFrom;
    // The settings whose messages name this control's caption, beside or instead of their own
    // controls' (a label beside value fields, a master switch above them).
    std::vector<Setting> names;
    ResetRule reset = ResetRule::byKind;

    // A settings control or label on one of the eight tab pages.
    bool onTabPage() const { return parentId && *parentId != ControlId::settingsPages; }
};

const std::vector<ControlEntry> &controlTable();
const ControlEntry &controlEntry(ControlId id);
// The check box of a switch; null for a setting of another kind.
const ControlEntry *switchCheckBox(Setting setting);

// Fixed texts of the window that are not a control's caption or hint.
namespace texts {
extern const QString windowCaption;
extern const QString initialHelp; // the three starting lines of the help box
extern const QString tabChangeHelp; // the two lines after the user changes the tab
extern const QString loadedHelp; // after a completed read
extern const QString resetHelp; // after a reset
extern const QString modNotFound;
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
// After dataSaved: the settings whose fields held no number, one caption a line.
extern const QString settingsNotWritten;
// A read of a file that is empty, or that holds none of the settings (%1: the file).
extern const QString configFileEmpty;
extern const QString configWithoutSettings;
// A read stopped by a line whose value cannot be taken, under the conversion's own words (%1: the
// setting's caption, %2: the file, %3: the line, counted from 1).
extern const QString valueUnreadable;
extern const QString folderNotFound;
extern const QString folderDialogTitle;
extern const QString installDone;
extern const QString installCopyFailed;
extern const QString installCleanupFailed;
// An install into a folder that is not there: the folder in normal form; an empty field.
extern const QString installFolderMissing;
extern const QString installFolderEmpty;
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
extern const QString moreChanges; // %1: how many changes the list leaves out
extern const QString switchedOn; // a switch's value in a list of changes
extern const QString switchedOff;
// The bottom panel's ways back: the pack's own values and the values of the backups.
extern const QString packDefaultsItem;
extern const QString backupSettingsItem;
extern const QString packDefaultsQuestion; // followed by the changes, one a line
extern const QString backupSettingsQuestion;
} // namespace texts

} // namespace zarn
