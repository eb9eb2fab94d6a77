// A profile taken from a read document, and a profile applied through the controls.
#include "settings/ProfileApplication.h"

#include "document/TextRules.h"
#include "settings/Messages.h"
#include "settings/SettingsForm.h"
#include "settings/ValueType.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace zarn::profile {

namespace {

// The value a setting's line holds, as its type carries it in a profile.
QJsonValue valueOfLine(const QByteArray &line, Setting s)
{
    return valueTypeOf(s).valueOfLine(line, settingRow(s));
}

using Input = ValueInput;

Input refuse(const QString &why)
{
    return ValueInput::refused(why);
}

Input inputFor(SettingsForm &form, Setting s, const QJsonValue &value, Ranges ranges)
{
    return valueTypeOf(s).inputFor(form.controlModel(), settingRow(s), value, ranges);
}

Input skinInput(SettingsForm &form, const QJsonValue &value)
{
    Control &list = form.control(ControlId::skinLoader);
    const QString &refusal = texts::noSuchSkinFolder;
    if (!value.isString())
        return refuse(texts::takesSkinFolder);
    // Only a name of the list is ever picked, and the list holds folder names; a path is refused
    // outright all the same. A folder whose name no include line can hold is not in the list: the
    // refusal says why rather than that there is no such folder.
    const QString name = value.toString();
    if (const std::optional<SkinNameFault> fault = skinNameFault(name))
        return refuse(texts::skinNameUnwritable.arg(texts::skinNameFaultText(*fault)));
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return refuse(refusal);
    return ValueType::pickItem(list, name, refusal);
}

Outcome run(SettingsForm &form, const Profile &profile, bool apply, Ranges ranges)
{
    Outcome outcome;
    auto skip = [&outcome](const ProfileName &name, const QString &why) { outcome.skipped.push_back({name, why}); };
    for (const auto &[key, value] : profile.values) {
        const std::optional<Setting> setting = key.setting();
        if (!setting) { // the skin
            if (!form.hasSkinLoaderDocument()) {
                skip(key, texts::noSkinLoaderFile);
                continue;
            }
            const QJsonValue before = form.valueInWindow(key);
            if (before == value)
                continue;
            const Input input = skinInput(form, value);
            if (!input.refusal.isEmpty()) {
                skip(key, input.refusal);
                continue;
            }
            if (apply) {
                const LineDocument saved = form.skinLoaderDocument();
                QString failure;
                try {
                    input.act();
                } catch (const ProgramError &error) {
                    failure = error.message();
                }
                // A skin is picked once its include lines name it; a file without them takes none.
                if (failure.isEmpty() && form.skinLoaderDocument() == saved)
                    failure = texts::noSkinLinesToReplace;
                if (!failure.isEmpty()) {
                    form.restoreSkinLoaderDocument(saved);
                    skip(key, failure);
                    continue;
                }
            }
            outcome.changes.push_back({key, before, value});
            continue;
        }

        if (!form.isLocated(*setting)) {
            skip(key, texts::settingNotHeld);
            continue;
        }
        const int index = form.lineOf(*setting);
        const QJsonValue before = form.valueInWindow(key);
        if (before == value)
            continue; // the file holds it already, whether or not its controls could show it
        const Input input = inputFor(form, *setting, value, ranges);
        if (!input.refusal.isEmpty()) {
            skip(key, input.refusal);
            continue;
        }
        if (apply) {
            // The handlers write no line but the setting's own, so that line is all there is to undo.
            const QByteArray saved = form.configDocument().line(index);
            QString failure;
            try {
                form.takeWholeValue(*setting);
                input.act();
            } catch (const ProgramError &error) {
                failure = error.message();
            }
            if (failure.isEmpty() && form.valueInWindow(key) != value)
                failure = texts::lineRefusedValue;
            if (!failure.isEmpty()) {
                form.replaceConfigLine(index, saved);
                skip(key, failure);
                continue;
            }
        }
        outcome.changes.push_back({key, before, value});
    }
    for (const QString &name : profile.unknownNames)
        skip(UnknownName {name}, texts::noSuchSetting);
    return outcome;
}

} // namespace

Profile profileOfDocument(
    const LineDocument &document, const SettingLocations &locations, std::vector<Skipped> *leftOut)
{
    Profile profile;
    for (const SettingRow &row : settingTable()) {
        if (!locations.isLocated(row.setting))
            continue;
        const QJsonValue value = valueOfLine(document.line(locations.line(row.setting)), row.setting);
        if (value.isUndefined()) {
            if (leftOut)
                leftOut->push_back({ProfileKey(row.setting), texts::valueNotForProfile});
            continue;
        }
        profile.values.emplace_back(row.setting, value);
    }
    return profile;
}

Profile profileOfForm(SettingsForm &form, std::vector<Skipped> *leftOut)
{
    if (form.configDocument().isEmpty())
        return {};
    Profile profile = profileOfDocument(form.configDocument(), form.locations(), leftOut);
    // The skin the list selects, when it selects one.
    if (const QJsonValue skin = form.valueInWindow(ProfileKey::skin()); skin.isString())
        profile.values.emplace_back(ProfileKey::skin(), skin);
    else if (leftOut)
        leftOut->push_back(
            {ProfileKey::skin(), form.hasSkinLoaderDocument() ? texts::noSkinSelected : texts::noSkinLoaderFile});
    return profile;
}

Outcome planProfile(SettingsForm &form, const Profile &profile, Ranges ranges)
{
    return run(form, profile, false, ranges);
}

Outcome applyProfile(SettingsForm &form, const Profile &profile, Ranges ranges)
{
    return run(form, profile, true, ranges);
}

QString resultMessage(const Outcome &outcome, Written written, ChangesListed listed)
{
    QString message = texts::settingsCarried.arg(outcome.changes.size());
    if (listed == ChangesListed::yes && !outcome.changes.empty())
        message += QLatin1Char('\n') + changeList(outcome.changes);
    if (!outcome.skipped.empty())
        message += QLatin1Char('\n') + texts::settingsNotCarried + QLatin1Char('\n') + skippedList(outcome.skipped);
    if (written == Written::onlyInWindow && !outcome.changes.empty())
        message += QLatin1Char('\n') + texts::notSavedYet;
    return message;
}

namespace {

// A skipped name as the list shows it: a key by its caption, an unknown name as it is.
QString shownName(const ProfileName &name)
{
    if (const auto *key = std::get_if<ProfileKey>(&name))
        return captionOf(*key);
    return printableName(name);
}

} // namespace

QString skippedList(const std::vector<Skipped> &skipped)
{
    // A hostile profile may name thousands of unknown settings; the box shows the first ones.
    constexpr size_t kShown = 20;
    QStringList lines;
    for (size_t i = 0; i < skipped.size() && i < kShown; ++i)
        lines << shownName(skipped[i].name) + QString::fromUtf8(" — ") + skipped[i].reason;
    if (skipped.size() > kShown)
        lines << texts::moreChanges.arg(skipped.size() - kShown);
    return lines.join(QLatin1Char('\n'));
}

namespace {

// A value as the player reads it: a switch on or off, anything else as short JSON, a dash for none.
QString shownValue(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? texts::switchedOn : texts::switchedOff;
    if (value.isUndefined() || value.isNull())
        return QStringLiteral("—");
    return compactValue(value);
}

// The caption of the tab page that holds a setting's controls; none for the skin.
QString pageOf(ProfileKey key)
{
    const std::optional<Setting> setting = key.setting();
    if (!setting)
        return QString();
    const std::optional<ControlId> page = controlEntry(controlsOfSetting(*setting).front()).parentId;
    return page ? controlEntry(*page).caption : QString();
}

} // namespace

QString changeList(const std::vector<Change> &changes)
{
    constexpr size_t kShown = 10;
    const size_t shown = std::min(changes.size(), kShown);
    QStringList captions;
    for (size_t i = 0; i < shown; ++i)
        captions << captionOf(changes[i].key);
    QStringList lines;
    for (size_t i = 0; i < shown; ++i) {
        const Change &change = changes[i];
        QString caption = captions.at(static_cast<qsizetype>(i));
        // Several sections have a switch of the same caption: the page tells them apart.
        if (const QString page = pageOf(change.key); captions.count(caption) > 1 && !page.isEmpty())
            caption += QStringLiteral(" (%1)").arg(page);
        lines << QStringLiteral("%1: %2 → %3").arg(caption, shownValue(change.before), shownValue(change.after));
    }
    if (changes.size() > kShown)
        lines << texts::moreChanges.arg(changes.size() - kShown);
    return lines.join(QLatin1Char('\n'));
}

QString captionOf(ProfileKey key)
{
    // The skin is no setting of the file; it goes by the caption of its list.
    const std::optional<Setting> setting = key.setting();
    const std::vector<ControlId> controls = setting ? captionSourcesOf(*setting) : std::vector {ControlId::skinLabel};
    QStringList parts;
    for (const ControlId id : controls) {
        const ControlEntry &entry = controlEntry(id);
        parts << (entry.caption.isEmpty() ? entry.hint : entry.caption);
    }
    return parts.isEmpty() ? nameOf(key) : parts.join(QStringLiteral(": "));
}

} // namespace zarn::profile
