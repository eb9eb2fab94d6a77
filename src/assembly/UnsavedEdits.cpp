#include "assembly/UnsavedEdits.h"

#include "document/GamePaths.h"
#include "settings/ControlTable.h"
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
        return std::nullopt;
    }
}

// The values a configuration document holds, located as a read locates them.
profile::Profile valuesOf(const LineDocument &document)
{
    return profile::profileOfDocument(document, locateSettings(KeyOccurrences(document), {}));
}

QJsonValue valueNamed(const profile::Profile &values, const QString &name)
{
    const QJsonValue *value = values.find(name);
    return value ? *value : QJsonValue(QJsonValue::Undefined);
}

} // namespace

std::vector<profile::Change> unsavedChanges(SettingsForm &form)
{
    if (!form.hasReadDocument())
        return {};
    profile::Profile inWindow = valuesOf(form.configDocument());
    profile::Profile onDisk;
    if (const std::optional<LineDocument> disk = documentOnDisk(form.documentFile(modfiles::kConfigTail)))
        onDisk = valuesOf(*disk);
    if (form.hasSkinLoaderDocument()) {
        // The skin is what the include lines name, whether or not the list holds such a folder.
        const QString skinPath = form.documentFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName);
        const std::optional<LineDocument> disk = documentOnDisk(skinPath);
        const QString windowSkin = skinNamedBy(form.skinLoaderDocument());
        const QString diskSkin = disk ? skinNamedBy(*disk) : QString();
        if (!windowSkin.isEmpty())
            inWindow.values.emplace_back(profile::kSkinName, windowSkin);
        if (!diskSkin.isEmpty())
            onDisk.values.emplace_back(profile::kSkinName, diskSkin);
    }

    std::vector<profile::Change> changes;
    for (const QString &name : profile::profileNames()) {
        const QJsonValue before = valueNamed(onDisk, name);
        const QJsonValue after = valueNamed(inWindow, name);
        if (before != after)
            changes.push_back({name, before, after});
    }
    return changes;
}

namespace {

// A value as the player reads it: a switch on or off, anything else as short JSON, a dash for none.
QString shownValue(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? texts::switchedOn : texts::switchedOff;
    if (value.isUndefined() || value.isNull())
        return QStringLiteral("—");
    return profile::compactValue(value);
}

// The caption of the tab page that holds a setting's controls; none for what is no setting.
QString pageOf(const QString &name)
{
    const std::optional<Setting> setting = settingNamed(name);
    if (!setting)
        return QString();
    const std::optional<ControlId> page = controlEntry(controlsOfSetting(*setting).front()).parentId;
    return page ? controlEntry(*page).caption : QString();
}

} // namespace

QString changeList(const std::vector<profile::Change> &changes)
{
    constexpr size_t kShown = 10;
    const size_t shown = std::min(changes.size(), kShown);
    QStringList captions;
    for (size_t i = 0; i < shown; ++i)
        captions << profile::captionOf(changes[i].name);
    QStringList lines;
    for (size_t i = 0; i < shown; ++i) {
        const profile::Change &change = changes[i];
        QString caption = captions.at(static_cast<qsizetype>(i));
        // Several sections have a switch of the same caption: the page tells them apart.
        if (const QString page = pageOf(change.name); captions.count(caption) > 1 && !page.isEmpty())
            caption += QStringLiteral(" (%1)").arg(page);
        lines << QStringLiteral("%1: %2 → %3").arg(caption, shownValue(change.before), shownValue(change.after));
    }
    if (changes.size() > kShown)
        lines << texts::moreChanges.arg(changes.size() - kShown);
    return lines.join(QLatin1Char('\n'));
}

QString saveChangesQuestion(const std::vector<profile::Change> &changes, const QString &documentFolder)
{
    QString question = texts::saveChangesQuestion;
    if (!documentFolder.isEmpty())
        question += QLatin1Char('\n') + texts::documentFolderNote.arg(documentFolder);
    return question + QStringLiteral("\n\n") + changeList(changes);
}

bool settleUnsavedEdits(SettingsForm &form, SettingsForm::SaveBox box)
{
    const std::vector<profile::Change> changes = unsavedChanges(form);
    if (changes.empty())
        return true;
    const QString folder = form.fieldNamesAnotherFolder() ? form.documentFolder() : QString();
    switch (form.services().ask(saveChangesQuestion(changes, folder), Choices::yesNoCancel)) {
    case Answer::yes:
        return form.save(box);
    case Answer::no:
        return true;
    case Answer::cancel:
        break;
    }
    return false;
}

} // namespace zarn
