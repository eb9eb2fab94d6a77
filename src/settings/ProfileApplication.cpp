// A profile taken from a read document, and a profile applied through the controls.
#include "settings/ProfileApplication.h"

#include "document/TextRules.h"
#include "settings/Messages.h"
#include "settings/SettingsForm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace zarn::profile {

namespace {

// A number JSON can write: a line may hold one too large for a double (1e999), which would go
// into a profile as null.
bool isFiniteNumber(const QJsonValue &value)
{
    return value.isDouble() && std::isfinite(value.toDouble());
}

bool fitsKind(const QJsonValue &value, ValueKind kind)
{
    switch (kind) {
    case ValueKind::Switch:
        return value.isBool();
    case ValueKind::Word:
        return value.isString();
    case ValueKind::Item:
    case ValueKind::Tenths:
    case ValueKind::Whole:
        return isFiniteNumber(value);
    case ValueKind::Pair:
    case ValueKind::Steps:
        if (!value.isArray())
            return false;
        for (const QJsonValue &item : value.toArray())
            if (!isFiniteNumber(item))
                return false;
        return true;
    }
    return false;
}

// The value a setting's line holds: a switch as the read ticks it, any other setting as the JSON
// after its key's colon. Undefined when that is no JSON of the setting's kind: a default-made
// QJsonValue is null, which a profile would write as a value.
QJsonValue valueOfLine(const QByteArray &line, Setting s)
{
    const ValueKind kind = valueKindOf(s);
    if (kind == ValueKind::Switch)
        return !text::falseTest(line);
    QJsonParseError error {};
    const QJsonDocument parsed = QJsonDocument::fromJson('[' + text::settingValueText(line, keyText(s)) + ']', &error);
    if (error.error != QJsonParseError::NoError || parsed.array().size() != 1)
        return QJsonValue(QJsonValue::Undefined);
    const QJsonValue value = parsed.array().at(0);
    return fitsKind(value, kind) ? value : QJsonValue(QJsonValue::Undefined);
}

// What the numeric edits take: a whole number that the whole-number conversion can hold.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number != std::floor(number) || number < -2147483648.0 || number > 2147483647.0)
        return std::nullopt;
    return static_cast<int>(number);
}

// A pick in a list and typing into an edit, with the events a player's action sets off. They go
// to the control directly, so that a value whose control is disabled by its master switch still
// arrives: the file holds that value whatever the master says.
void pick(Control &list, int index)
{
    list.setItemIndex(index);
    if (list.clicked)
        list.clicked();
    if (list.changed)
        list.changed();
}

void type(Control &edit, const QString &text)
{
    if (edit.focusEntered)
        edit.focusEntered();
    edit.setText(text);
    if (edit.focusLeft)
        edit.focusLeft();
}

std::vector<Control *> controlsOf(SettingsForm &form, Setting s)
{
    std::vector<Control *> found;
    for (const ControlId id : controlsOfSetting(s))
        found.push_back(&form.control(id));
    return found;
}

// How the controls take a value: the actions, or why they cannot take it.
struct Input {
    QString refusal;
    std::function<void()> act;
};

Input refuse(const QString &why)
{
    return {why, {}};
}

Input listInput(Control &list, const QString &itemText, const QString &refusal)
{
    const qsizetype index = list.items().indexOf(itemText);
    if (index < 0)
        return refuse(refusal);
    return {{}, [&list, index] { pick(list, static_cast<int>(index)); }};
}

std::optional<QStringList> wholeNumbers(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue &item : value.toArray()) {
        const auto number = wholeNumber(item);
        if (!number)
            return std::nullopt;
        texts << QString::number(*number);
    }
    return texts;
}

// Whether numbers keep the setting's range, where it is held.
bool withinRange(const SettingsForm &form, Setting s, const QStringList &numbers, Ranges ranges)
{
    if (ranges == Ranges::waived)
        return true;
    std::vector<double> values;
    for (const QString &number : numbers)
        values.push_back(number.toDouble());
    return form.rangeVerdict(s, values).holds;
}

Input inputFor(SettingsForm &form, Setting s, const QJsonValue &value, Ranges ranges)
{
    const std::vector<Control *> controls = controlsOf(form, s);
    switch (valueKindOf(s)) {
    case ValueKind::Switch: {
        if (!value.isBool())
            return refuse(texts::takesTrueOrFalse);
        Control &box = *controls.front();
        return {{}, [&box, ticked = value.toBool()] { box.setChecked(ticked); }};
    }
    case ValueKind::Word: {
        Control &list = *controls.front();
        const QString refusal = texts::takesOneOfWords.arg(list.items().join(QStringLiteral(", ")));
        return value.isString() ? listInput(list, value.toString(), refusal) : refuse(refusal);
    }
    case ValueKind::Item: {
        Control &list = *controls.front();
        const QString refusal = texts::takesWholeBetween.arg(list.items().constFirst(), list.items().constLast());
        const auto number = wholeNumber(value);
        return number ? listInput(list, QString::number(*number), refusal) : refuse(refusal);
    }
    case ValueKind::Tenths: {
        const QString refusal = texts::takesTenths;
        if (!value.isDouble())
            return refuse(refusal);
        const double tenths = value.toDouble() * 10;
        if (!std::isfinite(tenths) || std::fabs(tenths - std::round(tenths)) > 1e-6 || tenths < -0.5 || tenths > 99.5)
            return refuse(refusal);
        const int whole = static_cast<int>(std::lround(tenths));
        Control &seconds = *controls.at(0);
        Control &fraction = *controls.at(1);
        return {{}, [&seconds, &fraction, whole] {
                    pick(seconds, whole / 10);
                    pick(fraction, whole % 10);
                }};
    }
    case ValueKind::Whole: {
        const auto number = wholeNumber(value);
        if (!number || !withinRange(form, s, {QString::number(*number)}, ranges))
            return refuse(texts::takes + form.rangeWordsOf(s));
        Control &edit = *controls.front();
        return {{}, [&edit, number] { type(edit, QString::number(*number)); }};
    }
    case ValueKind::Pair: {
        const auto numbers = wholeNumbers(value);
        if (!numbers || numbers->size() != 2 || !withinRange(form, s, *numbers, ranges))
            return refuse(texts::takesPair + form.rangeWordsOf(s));
        return {{}, [controls, texts = *numbers] {
                    type(*controls.at(0), texts.at(0));
                    type(*controls.at(1), texts.at(1));
                }};
    }
    case ValueKind::Steps: {
        const auto numbers = wholeNumbers(value);
        if (!numbers || numbers->size() > static_cast<qsizetype>(controls.size())
            || !withinRange(form, s, *numbers, ranges))
            return refuse(texts::takes + form.rangeWordsOf(s));
        return {{}, [controls, texts = *numbers] {
                    for (size_t k = 0; k < controls.size(); ++k)
                        type(*controls[k], static_cast<qsizetype>(k) < texts.size() ? texts.at(k) : QString());
                }};
    }
    }
    return refuse(texts::notChangeable);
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
    return listInput(list, name, refusal);
}

// The skin selected in the list; undefined when none is, as for a setting whose line holds no value.
QJsonValue selectedSkin(SettingsForm &form)
{
    const QString skin = form.control(ControlId::skinLoader).selectedText();
    return skin.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(skin);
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
            const QJsonValue before = selectedSkin(form);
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
        const QJsonValue before = valueOfLine(form.configDocument().line(index), *setting);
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
            if (failure.isEmpty() && valueOfLine(form.configDocument().line(index), *setting) != value)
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
    if (const QJsonValue skin = selectedSkin(form); skin.isString())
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
