/*
 * Collects settings values from the carried mod pack or from one of the backups and passes them to
 * offerValues with the question that fits. Both restore methods first repeat the test of their own
 * can-method, so a call made before a document is read does nothing. The constructor hands
 * packDefaultValues to the form as its source of defaults; restorePackDefaults reads the archive
 * anew instead of using that stored copy.
 */
#include "assembly/WindowLogic.h"

#include "assembly/SettingsSources.h"
#include "document/GamePaths.h"
#include "settings/ControlTable.h"

namespace zarn {

bool WindowLogic::canRestoreBackup()
{
    return form_.hasReadDocument() && hasBackup(form_);
}

void WindowLogic::restorePackDefaults()
{
    if (!canRestorePackDefaults())
        return;
    const std::optional<profile::Profile> defaults = packDefaults(installer_.archive());
    if (!defaults)
        throw ProgramError(texts::modPackMissing);
    offerValues(form_, texts::packDefaultsQuestion, *defaults);
}

namespace {

QString backupKindText(SettingsBackup::Kind kind)
{
    switch (kind) {
    case SettingsBackup::Kind::beforeInstall:
        return texts::backupBeforeInstall;
    case SettingsBackup::Kind::beforeFirstSave:
        return texts::backupBeforeFirstSave;
    case SettingsBackup::Kind::beforeSave:
        return texts::backupBeforeSave;
    }
    Q_UNREACHABLE();
}

// Which of the player's files the backup keeps.
QString backupFilesText(const SettingsBackup &backup)
{
    if (!backup.config.isEmpty() && !backup.skinLoader.isEmpty())
        return texts::backupBothFiles;
    return backup.config.isEmpty() ? modfiles::kSkinLoaderName : modfiles::kConfigTail.section(QLatin1Char('\\'), -1);
}

} // namespace

const profile::Profile *WindowLogic::packDefaultValues()
{
    // The outer optional says whether the archive was asked, the inner one whether it had values.
    // A pack without values is therefore remembered too, while a throw leaves the outer one empty
    // and the next call tries again.
    if (!packDefaults_)
        packDefaults_ = packDefaults(installer_.archive());
    return *packDefaults_ ? &**packDefaults_ : nullptr;
}

void WindowLogic::restoreBackup()
{
    if (!canRestoreBackup())
        return;
    const std::vector<SettingsBackup> backups = backupsOf(form_);
    if (backups.empty())
        return;
    // One backup is offered at once; of several the player picks one by its date.
    qsizetype chosen = 0;
    if (backups.size() > 1) {
        QList<FolderChoice> rows;
        for (const SettingsBackup &backup : backups)
            rows.append({backup.made.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                backupKindText(backup.kind), backupFilesText(backup)});
        chosen = form_.services().chooseBackup(texts::backupChoiceTitle, rows);
        // An index outside the rows means nothing was picked. The rows are built in the order of
        // backups, so the same index serves both lists.
        if (chosen < 0 || chosen >= rows.size())
            return;
    }
    offerValues(
        form_, texts::backupSettingsQuestion, valuesOfBackup(backups.at(size_t(chosen))), texts::backupSameAsFile);
}

} // namespace zarn
