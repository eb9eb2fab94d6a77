#pragma once

#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"

#include <vector>

namespace zarn {

// The settings, and the skin, whose values in the window's documents differ from the files they
// were read from (whatever folder the field names by now), with the file's value before and the
// window's after. The layout a read puts lines into is no change; nor is anything while no
// document has been read.
std::vector<profile::Change> unsavedChanges(SettingsForm &form);

// The question before unsaved edits would be lost, above the list of the changes; it names the
// folder of the document when one is given (the field names another by now).
QString saveChangesQuestion(const std::vector<profile::Change> &changes, const GameFolder &documentFolder = {});

// Before something that would lose unsaved edits (closing the window, an install): asks whether to
// save them. Returns whether to go on: yes when nothing is unsaved, after a yes whose save went
// through, and after a no; not after cancel, nor when the save did not go through.
// With SaveBox::leftToCaller a save that goes through shows no box of its own.
bool settleUnsavedEdits(SettingsForm &form, SettingsForm::SaveBox box = SettingsForm::SaveBox::shown);

} // namespace zarn
