#include "assembly/SettingsSources.h"

#include "assembly/UnsavedEdits.h"
#include "document/GamePaths.h"
#include "install/ArchiveExtraction.h"
#include "skins/SkinSelection.h"

#include <QFile>
#include <QFileInfo>

namespace zarn {

namespace {

const QString kBackupSuffix = QStringLiteral(".bak");

QString configPath(SettingsForm &form)
{
    return form.documentFile(modfiles::kConfigTail);
}
QString skinLoaderPath(SettingsForm &form)
{
    return form.documentFile(modfiles::kSkinsFolderTail + modfiles::kSkinLoaderName);
}

} // namespace

std::optional<QByteArray> fileContent(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

profile::Profile valuesOfFiles(const std::optional<QByteArray> &config, const std::optional<QByteArray> &skinLoader)
{
    profile::Profile values;
    if (config) {
        const LineDocument document = LineDocument::fromBytes(*config);
        values = profile::profileOfDocument(document, locateSettings(KeyOccurrences(document), {}));
    }
    if (skinLoader) {
        const QString skin = skinNamedBy(LineDocument::fromBytes(*skinLoader));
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
    return QFileInfo(configPath(form) + kBackupSuffix).isFile()
        || QFileInfo(skinLoaderPath(form) + kBackupSuffix).isFile();
}

std::optional<profile::Profile> backupValues(SettingsForm &form)
{
    const std::optional<QByteArray> config = fileContent(configPath(form) + kBackupSuffix);
    const std::optional<QByteArray> skinLoader = fileContent(skinLoaderPath(form) + kBackupSuffix);
    if (!config && !skinLoader)
        return std::nullopt;
    return valuesOfFiles(config, skinLoader);
}

bool offerValues(SettingsForm &form, const QString &question, const profile::Profile &values, const QString &sameWords)
{
    const profile::Outcome plan = profile::planProfile(form, values);
    if (plan.changes.empty()) {
        // "0 carried" would read as a failure; a backup that holds what the window holds is news.
        const QString result = profile::resultMessage(plan, profile::Written::onlyInWindow);
        form.services().showMessage(
            sameWords.isEmpty() || !plan.skipped.empty() ? result : sameWords, MessageKind::success);
        return false;
    }
    if (form.services().ask(question + QStringLiteral("\n\n") + profile::changeList(plan.changes), Choices::yesNo)
        != Answer::yes)
        return false;
    form.services().showMessage(
        profile::resultMessage(profile::applyProfile(form, values), profile::Written::onlyInWindow),
        MessageKind::success);
    return true;
}

} // namespace zarn
