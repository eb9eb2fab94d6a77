#pragma once

#include "document/LineDocument.h"
#include "document/SettingLocator.h"
#include "settings/SettingsProfile.h"
#include "settings/ValueType.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <vector>

namespace zarn {
class SettingsForm;
}

namespace zarn::profile {

struct Change {
    ProfileKey key;
    QJsonValue before; // undefined when the line held no value of the setting's kind
    QJsonValue after;
};

struct Skipped {
    ProfileName name; // a key, or a name the profile holds that is none
    QString reason;
};

// The profile of a read document: the value of every setting the document holds, as its line
// holds it (a switch as the read ticks it). A profile never holds a setting without its value:
// `leftOut` receives, with the reason, the settings the document holds whose values a profile
// cannot carry (a line whose value is no JSON of the setting's kind, or a number JSON cannot write).
Profile profileOfDocument(
    const LineDocument &document, const SettingLocations &locations, std::vector<Skipped> *leftOut = nullptr);
// The same for the form's document after a read, with the skin selected in the skin list; without
// a selected skin (no skinLoader.json, or one that names no skin of the list) the skin is left out.
Profile profileOfForm(SettingsForm &form, std::vector<Skipped> *leftOut = nullptr);

struct Outcome {
    std::vector<Change> changes;
    std::vector<Skipped> skipped;
};

using zarn::Ranges;

// What applying the profile to the form's read document would change, touching nothing.
Outcome planProfile(SettingsForm &form, const Profile &profile, Ranges ranges = Ranges::held);
// Applies the profile as the player would: each value through its controls and their handlers,
// so that the same templates and rules write the lines. A setting the document does not hold, or a
// value its controls cannot take, is skipped whole and reported, and changes nothing.
Outcome applyProfile(SettingsForm &form, const Profile &profile, Ranges ranges = Ranges::held);

// Whether the values a message reports are in the files already or only in the window.
enum class Written { toFiles, onlyInWindow };

// The one message that tells the player how many settings a profile changed, which it could not
// set (one caption a line, with the reason), and, for changes only in the window, that they are
// not in the files until "Сохранить изменения".
// With ChangesListed::yes the count is followed by the changes as changeList gives them.
enum class ChangesListed { no, yes };
QString resultMessage(const Outcome &outcome, Written written, ChangesListed listed = ChangesListed::no);

// Settings left alone, one "caption — reason" a line: at most twenty, then how many more.
QString skippedList(const std::vector<Skipped> &skipped);

// Changes one a line by their captions in the window, old and new value: at most ten, then how
// many more.
QString changeList(const std::vector<Change> &changes);

// The caption by which the window shows a setting or the skin: the texts of its controls or their
// labels. (A list of skipped names shows an unknown name as it is, made printable.)
QString captionOf(ProfileKey key);

} // namespace zarn::profile
