/*
 * Finds what the window holds that the disk does not, and lets the player settle it before a step
 * that would lose it. unsavedChanges compares values, not text, against files read afresh each
 * time; saveChangesQuestion words the list; settleUnsavedEdits asks and tells the caller whether
 * to go on.
 */
#include "assembly/UnsavedEdits.h"

#include "document/GamePaths.h"
#include "settings/ControlTable.h"
#include "settings/ProfileApplication.h"
#include "skins/SkinSelection.h"

#include <QFileInfo>

#include <algorithm>

namespace zarn {

namespace {

// A file's document as the window would read it, or nothing when there is no file to read.
std::optional<LineDocument> documentOnDisk(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    try {
        return readLineDocument(path);
    } catch (const FileError &) {
        // An unreadable file counts as a missing one, so every value in the window then shows up
        // as a change instead of the error stopping the comparison.
        return std::nullopt;
    }
}

// The values a configuration document holds, located as a read locates them.
profile::Profile valuesOf(const LineDocument &document)
{
    return profile::profileOfDocument(document, locateSettings(KeyOccurrences(document), {}));
}

QJsonValue valueOf(const profile::Profile &values, profile::ProfileKey key)
{
    const QJsonValue *value = values.find(key);
    // Undefined marks a key that is absent. It differs from a JSON null, and two absent keys
    // compare equal, so a setting in neither place is no change.
    return value ? *value : QJsonValue(QJsonValue::Undefined);
}

} // namespace

std::vector<profile::Change> unsavedChanges(SettingsForm &form)
{
    if (!form.hasReadDocument())
        return {};
    // An edit that was put back to its old value leaves nothing to report, since only the
    // resulting values are compared.
    profile::Profile inWindow = valuesOf(form.configDocument());
    profile::Profile onDisk;
    if (const std::optional<LineDocument> disk = documentOnDisk(form.documentFile(modfiles::kConfigTail)))
        onDisk = valuesOf(*disk);
    if (form.hasSkinLoaderDocument()) {
        // The skin is what the include lines name, whether or not the list holds such a folder.
        const QString skinPath = form.documentFile(modfiles::kSkinLoaderTail);
        const std::optional<LineDocument> disk = documentOnDisk(skinPath);
        const QString windowSkin = skinNamedBy(form.skinLoaderDocument());
        const QString diskSkin = disk ? skinNamedBy(*disk) : QString();
        // An empty name is left out on either side, so a skin named on one side alone is compared
        // with Undefined.
        if (!windowSkin.isEmpty())
            inWindow.values.emplace_back(profile::ProfileKey::skin(), windowSkin);
        if (!diskSkin.isEmpty())
            onDisk.values.emplace_back(profile::ProfileKey::skin(), diskSkin);
    }

    std::vector<profile::Change> changes;
    // The changes follow the order of profileKeys, not the order of the edits.
    for (const profile::ProfileKey key : profile::profileKeys()) {
        const QJsonValue before = valueOf(onDisk, key);
        const QJsonValue after = valueOf(inWindow, key);
        if (before != after)
            changes.push_back({key, before, after});
    }
    return changes;
}

QString saveChangesQuestion(const std::vector<profile::Change> &changes, const GameFolder &documentFolder)
{
    // The question names the files its list touches: the skin lives in skinLoader.json.
    const auto isSkin = [](const profile::Change &change) { return change.key.isSkin(); };
    const bool skin = std::any_of(changes.begin(), changes.end(), isSkin);
    // A skin and a volume changed together give skin and others both true, so the question names
    // both files; the skin alone gives others false.
    const bool others = !std::all_of(changes.begin(), changes.end(), isSkin);
    QString question = !skin ? texts::saveChangesQuestion
        : others             ? texts::saveBothChangesQuestion
                             : texts::saveSkinChangesQuestion;
    // An empty folder means that no note is needed.
    if (!documentFolder.isEmpty())
        question += QLatin1Char('\n') + texts::documentFolderNote.arg(documentFolder.windowsForm());
    return question + QStringLiteral("\n\n") + profile::changeList(changes);
}

bool settleUnsavedEdits(SettingsForm &form, SettingsForm::SaveBox box)
{
    const std::vector<profile::Change> changes = unsavedChanges(form);
    // With nothing to settle the caller goes on without a question.
    if (changes.empty())
        return true;
    // The folder is named only when the field now points elsewhere, as the save would go to a
    // place the player no longer sees there.
    const GameFolder folder = form.fieldNamesAnotherFolder() ? form.documentFolder() : GameFolder();
    switch (form.services().ask(saveChangesQuestion(changes, folder), Choices::yesNoCancel)) {
    case Answer::yes:
        // A save that fails gives false, which stops the caller just as cancel does, so the edits
        // are still in the window.
        return static_cast<bool>(form.save(box));
    case Answer::no:
        // Nothing is undone here: the edits stay in the form until the caller resets or reads it.
        return true;
    case Answer::cancel:
        break;
    }
    return false;
}

} // namespace zarn
