#include "install/SettingsCarryOver.h"

#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"

#include <QFile>
#include <QFileInfo>

namespace zarn {

namespace {

// The hidden form that reads and edits the new file shows nothing of its own; the player sees the
// question and the result only.
class HiddenFormServices final : public PlatformServices {
public:
    void showMessage(const QString &) override { }
    void showError(const QString &) override { }
    QString browseForFolder(const QString &) override { return {}; }
    void registerFont(const QString &) override { }
    QString findPreview(const QString &) override { return {}; }
    void runWithProgress(const QString &, const std::function<void()> &work) override { work(); }
};

std::optional<QByteArray> contentOf(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return content;
}

} // namespace

PreviousConfig rememberConfig(const QString &configPath)
{
    return {configPath, contentOf(configPath)};
}

void offerSettingsCarryOver(PlatformServices &services, const PreviousConfig &previous)
{
    if (!previous.content)
        return;
    // Only a backup that this install made holds the player's settings: it is the replaced file
    // itself. A backup left by an earlier install is never taken for it.
    const std::optional<QByteArray> current = contentOf(previous.path);
    const std::optional<QByteArray> backup = contentOf(previous.path + QStringLiteral(".bak"));
    if (!current || *current == *previous.content || !backup || *backup != *previous.content)
        return;

    const LineDocument old = LineDocument::fromBytes(*backup);
    const profile::Profile settings = profile::profileOfDocument(old, locateSettings(KeyOccurrences(old), {}));

    HiddenFormServices hidden;
    SettingsForm target(hidden);
    const bool read = target.dispatch([&] { target.LoadConfigDocument(previous.path); });
    if (!read || !target.control(QStringLiteral("btnsav")).isEnabled())
        return;
    if (profile::planProfile(target, settings).changes.empty())
        return;
    if (!services.askYesNo(texts::carryOverQuestion))
        return;
    const profile::Outcome outcome = profile::applyProfile(target, settings);
    saveLineDocument(target.ConfigDocument, previous.path);
    services.showMessage(profile::resultMessage(outcome));
}

} // namespace zarn
