/*
 * Turns settings kept in files, backups or the pack's archive into profiles, and offers such a
 * profile to the player. The sources all pass through valuesOfFiles, so a backup and the pack are
 * read by the same rules. backupsOf lists what can be restored, valuesOfBackup loads one entry of
 * that list, and offerValues plans the change, asks, and applies it to the form without saving.
 */
#include "assembly/SettingsSources.h"

#include "assembly/UnsavedEdits.h"
#include "document/GamePaths.h"
#include "document/SaveBackups.h"
#include "install/ArchiveExtraction.h"
#include "skins/SkinSelection.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zarn {

namespace {

const QString kBackupSuffix = QStringLiteral(".bak");

QString configPath(SettingsForm &form)
{
    return form.documentFile(modfiles::kConfigTail);
}
QString skinLoaderPath(SettingsForm &form)
{
    return form.documentFile(modfiles::kSkinLoaderTail);
}

} // namespace

std::optional<QByteArray> fileContent(const QString &path)
{
    QFile file(path);
    // An empty file still gives content, of zero bytes; nothing is returned only for a missing,
    // unreadable or non-regular file.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // readAll can return the part read before a failure, so the error is checked to keep half a
    // file from passing as a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

profile::Profile valuesOfFiles(const std::optional<QByteArray> &config, const std::optional<QByteArray> &skinLoader)
{
    profile::Profile values;
    if (config) {
        const LineDocument document = LineDocument::fromBytes(*config);
        // Replaces the whole profile, so it has to run before the skin is appended below.
        values = profile::profileOfDocument(document, locateSettings(KeyOccurrences(document), {}));
    }
    if (skinLoader) {
        const QString skin = skinNamedBy(LineDocument::fromBytes(*skinLoader));
        // With no skin named, the profile gets no skin entry at all rather than an empty one.
        if (!skin.isEmpty())
            values.values.emplace_back(profile::ProfileKey::skin(), skin);
    }
    return values;
}

std::optional<profile::Profile> packDefaults(const QByteArray &archive)
{
    const std::optional<QByteArray> config = archiveFileContent(archive, QStringLiteral("mods/mod_zarn.json"));
    if (!config)
        return std::nullopt;
    return valuesOfFiles(config, archiveFileContent(archive, QStringLiteral("mod_zarn/skins/skinLoader.json")));
}

bool hasBackup(SettingsForm &form)
{
    // Counts the copies kept by saves too, so this can be true while backupValues finds nothing.
    return !backupsOf(form).empty();
}

std::vector<SettingsBackup> backupsOf(SettingsForm &form)
{
    std::vector<SettingsBackup> backups;
    const QString config = configPath(form);
    const QString skinLoader = skinLoaderPath(form);
    const QFileInfo configBackup(config + kBackupSuffix);
    const QFileInfo skinLoaderBackup(skinLoader + kBackupSuffix);
    // The install's two backups make one entry. Its time is the configuration backup's when that
    // exists, else the skin loader's, and a missing one leaves its path empty.
    if (configBackup.isFile() || skinLoaderBackup.isFile())
        backups.push_back({SettingsBackup::Kind::beforeInstall,
            (configBackup.isFile() ? configBackup : skinLoaderBackup).lastModified().toUTC(),
            configBackup.isFile() ? configBackup.filePath() : QString(),
            skinLoaderBackup.isFile() ? skinLoaderBackup.filePath() : QString()});
    // A save's copies belong to one file each, so every entry made here fills one path and leaves
    // the other empty.
    for (const bool isConfig : {true, false})
        for (const BackupCopy &copy : SaveBackups(isConfig ? config : skinLoader).copies())
            backups.push_back({copy.original ? SettingsBackup::Kind::beforeFirstSave : SettingsBackup::Kind::beforeSave,
                copy.made, isConfig ? copy.path : QString(), isConfig ? QString() : copy.path});
    // Stable, so entries of the same time keep the order they were added in: the install's pair,
    // then configuration copies, then skin loader copies.
    std::stable_sort(backups.begin(), backups.end(),
        [](const SettingsBackup &a, const SettingsBackup &b) { return a.made > b.made; });
    return backups;
}

profile::Profile valuesOfBackup(const SettingsBackup &backup)
{
    // A file that has gone since the list was made counts as missing, and its values are simply
    // left out.
    return valuesOfFiles(backup.config.isEmpty() ? std::nullopt : fileContent(backup.config),
        backup.skinLoader.isEmpty() ? std::nullopt : fileContent(backup.skinLoader));
}

std::optional<profile::Profile> backupValues(SettingsForm &form)
{
    // Looks at the install's ".bak" pair alone, not at the copies kept by saves.
    const std::optional<QByteArray> config = fileContent(configPath(form) + kBackupSuffix);
    const std::optional<QByteArray> skinLoader = fileContent(skinLoaderPath(form) + kBackupSuffix);
    if (!config && !skinLoader)
        return std::nullopt;
    return valuesOfFiles(config, skinLoader);
}

bool offerValues(SettingsForm &form, const QString &question, const profile::Profile &values, const QString &sameWords)
{
    // Planned first, so that the question can list the changes before the form is touched.
    const profile::Outcome plan = profile::planProfile(form, values);
    if (plan.changes.empty()) {
        // "0 carried" would read as a failure; a backup that holds what the window holds is news.
        const QString result = profile::resultMessage(plan, profile::Written::onlyInWindow);
        // The caller's words are used only when nothing was skipped; otherwise the general result
        // is shown in their place.
        form.services().showMessage(
            sameWords.isEmpty() || !plan.skipped.empty() ? result : sameWords, MessageKind::success);
        return false;
    }
    if (form.services().ask(question + QStringLiteral("\n\n") + profile::changeList(plan.changes), Choices::yesNo)
        != Answer::yes)
        return false;
    // The message is built from what applying returned, not from the plan.
    form.services().showMessage(
        profile::resultMessage(profile::applyProfile(form, values), profile::Written::onlyInWindow),
        MessageKind::success);
    return true;
}

} // namespace zarn
