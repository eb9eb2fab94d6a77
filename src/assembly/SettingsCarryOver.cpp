#include "assembly/SettingsCarryOver.h"

#include "assembly/HiddenFormServices.h"
#include "assembly/SettingsSources.h"
#include "assembly/UnsavedEdits.h"
#include "assembly/WindowLogic.h"
#include "document/Errors.h"
#include "document/GameFolder.h"
#include "document/GamePaths.h"
#include "document/WriteLock.h"
#include "settings/ProfileApplication.h"

#include <QDir>

namespace zarn {

namespace {

// The file's previous content when this install replaced it and kept it as its backup. A backup
// left by an earlier install is never taken for it.
std::optional<QByteArray> replacedByThisInstall(const QString &path, const std::optional<QByteArray> &previous)
{
    if (!previous)
        return std::nullopt;
    const std::optional<QByteArray> current = fileContent(path);
    const std::optional<QByteArray> backup = fileContent(path + QStringLiteral(".bak"));
    if (!current || *current == *previous || !backup || *backup != *previous)
        return std::nullopt;
    return previous;
}

} // namespace

PreviousFiles rememberFiles(const ModFilePaths &paths)
{
    return {paths, fileContent(paths.config), fileContent(paths.skinLoader)};
}

CarryOver offerSettingsCarryOver(SettingsForm &window, const PreviousFiles &previous)
{
    using Result = CarryOver::Result;
    const std::optional<QByteArray> oldConfig = replacedByThisInstall(previous.paths.config, previous.config);
    const std::optional<QByteArray> oldSkinLoader
        = replacedByThisInstall(previous.paths.skinLoader, previous.skinLoader);
    if (!oldConfig && !oldSkinLoader)
        return {};

    const profile::Profile settings = valuesOfFiles(oldConfig, oldSkinLoader);

    HiddenFormServices hidden;
    WindowLogic assembled(hidden);
    SettingsForm &target = assembled.form();
    target.setGameFolder(window.gameFolder());
    target.setClientVersion(window.clientVersion());
    if (!target.read())
        return {};
    // The values the replaced file held go over as they were, in range or not: they are the player's.
    const profile::Outcome plan = profile::planProfile(target, settings, profile::Ranges::waived);
    if (plan.changes.empty())
        return {};
    if (!window.services().askYesNo(
            texts::carryOverQuestion + QStringLiteral("\n\n") + profile::changeList(plan.changes),
            QuestionKind::carrySettings))
        return {Result::declined, {}, {}};
    const LineDocument configBefore = target.configDocument();
    const LineDocument skinLoaderBefore = target.skinLoaderDocument();
    const profile::Outcome outcome = profile::applyProfile(target, settings, profile::Ranges::waived);
    // Only a file whose lines changed is written: the other one stays as the install left it.
    const bool saved = window.dispatch([&] {
        const QString gameFolder = window.gameFolder().local();
        const WriteLock lock(gameFolder);
        if (lock.state() == WriteLock::State::busy)
            throw FileError(texts::modFilesBusy.arg(QDir::toNativeSeparators(gameFolder)));
        if (!lock.isTaken())
            throw FileError(fileProblemAt(gameFolder, lock.error()).describe());
        if (target.configDocument() != configBefore)
            saveLineDocument(target.configDocument(), previous.paths.config);
        if (target.hasSkinLoaderDocument() && target.skinLoaderDocument() != skinLoaderBefore)
            saveLineDocument(target.skinLoaderDocument(), previous.paths.skinLoader);
    });
    if (saved)
        return {Result::carried, outcome, {}};
    // The player's values are still in the backups this install made.
    QStringList backups;
    if (oldConfig)
        backups << previous.paths.config + QStringLiteral(".bak");
    if (oldSkinLoader)
        backups << previous.paths.skinLoader + QStringLiteral(".bak");
    return {Result::notSaved, outcome, backups};
}

} // namespace zarn
