#pragma once

#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace zarn {

// The bytes of the regular file at path, or nothing when there is none or it cannot be read.
std::optional<QByteArray> fileContent(const QString &path);

// The values a configuration and a skin loader file hold, as a profile: every setting the
// configuration holds, and the skin its include lines name. Either file may be missing.
profile::Profile valuesOfFiles(const std::optional<QByteArray> &config, const std::optional<QByteArray> &skinLoader);

// The mod pack's own values: those of the mod_zarn.json and skinLoader.json in the archive.
// Nothing when the archive holds no mod_zarn.json.
std::optional<profile::Profile> packDefaults(const QByteArray &archive);

// A backup beside the files the form reads: the pair an install keeps (mod_zarn.json.bak and
// skinLoader.json.bak), or one file's copy that a save kept. Either path may be empty.
struct SettingsBackup {
    enum class Kind { beforeInstall, beforeFirstSave, beforeSave } kind;
    QDateTime made; // in UTC
    QString config;
    QString skinLoader;
};
// Every backup there is, the newest first.
std::vector<SettingsBackup> backupsOf(SettingsForm &form);
// The values a backup keeps.
profile::Profile valuesOfBackup(const SettingsBackup &backup);

// The values kept in mod_zarn.json.bak and skinLoader.json.bak beside the files the form reads.
// Nothing when neither backup exists.
std::optional<profile::Profile> backupValues(SettingsForm &form);
bool hasBackup(SettingsForm &form);

// Offers values to the player: the settings they would change, by caption, with old and new value,
// under the question; yes applies them through the controls as a loaded profile is applied and
// says what changed, leaving the save to the player. Returns whether they were applied. When they
// would change nothing, says so (in sameWords, when given) and asks nothing.
bool offerValues(
    SettingsForm &form, const QString &question, const profile::Profile &values, const QString &sameWords = {});

} // namespace zarn
