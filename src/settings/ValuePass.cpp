// Puts each setting's value from its line into its control after a read.
// Setting a control runs its handlers as a player's change would, so ticked switches and filled
// edits already rewrite their lines in the editor's own form here.
#include "document/GamePaths.h"
#include "document/TextRules.h"
#include "settings/ControlTable.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace zarn {

namespace {

using text::splitCommaList;

// The bracketed list of a zoom-step line: the text between the first '[' after the key and the
// next ']', or the kept character cut (the line without its first 14 characters, its first item
// dropped) for a line that has no bracket. The cuts are the file's own editor's, kept so that a
// file shows the same steps in both.
QByteArrayList zoomStepItems(const QByteArray &line)
{
    const qsizetype key = line.indexOf("\"zoomXSteps\"");
    const qsizetype open = line.indexOf('[', key < 0 ? 0 : key);
    if (open >= 0) {
        const qsizetype close = line.indexOf(']', open + 1);
        const QByteArray inner = close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
        return splitCommaList(inner);
    }
    QByteArrayList items = splitCommaList(text::dropFirstChars(line, 14));
    if (!items.isEmpty())
        items.removeFirst();
    return items;
}

// The values a pair line shows: two, or fewer when the line lacks them, in which case the caller
// shows what there is and then fails on the first missing one.
//
// The pair rule cuts one character off the line's end, expecting it to end in "]," (the lines of
// `dropNextToLast`) or "]", and splits what follows the first '['. That cut decides how
// many values a line has, so that a single value with its comma still reads as the value and an
// empty second one. It must never decide what a value is: a line ending otherwise would lose a
// digit, and a later edit of the other half would write the shortened number. The values
// therefore come from the uncut bracket, and a bracket of exactly two numbers always shows them.
QStringList pairValues(const QByteArray &line, const QByteArray &key, bool dropNextToLast)
{
    const qsizetype keyAt = line.indexOf(key);
    const qsizetype open = line.indexOf('[', keyAt < 0 ? 0 : keyAt);
    const qsizetype close = open < 0 ? -1 : line.indexOf(']', open + 1);
    QByteArrayList values;
    if (open >= 0) {
        values = splitCommaList(close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1));
        if (close >= 0 && values.size() == 2 && text::isNumber(values.at(0)) && text::isNumber(values.at(1)))
            return {QString::fromUtf8(values.at(0)), QString::fromUtf8(values.at(1))};
    } else {
        values = splitCommaList(line);
        // Without a bracket the whole line is the list; a bracket in an item is not part of it.
        for (QByteArray &item : values)
            if (const qsizetype bracket = item.indexOf(']'); bracket >= 0)
                item.truncate(bracket);
    }

    QByteArray cut = dropNextToLast ? text::dropNextToLastChar(line) : text::dropLastChar(line);
    if (const qsizetype cutOpen = cut.indexOf('['); cutOpen >= 0)
        cut = cut.mid(cutOpen + 1);
    const qsizetype count = std::min<qsizetype>(splitCommaList(cut).size(), 2);
    QStringList shown;
    for (qsizetype k = 0; k < count; ++k)
        shown << QString::fromUtf8(values.value(k));
    return shown;
}

// The lines a value is read from: every line holding the key from `first` on.
std::vector<int> linesFrom(const std::vector<int> &occurrences, int first)
{
    std::vector<int> lines;
    for (const int line : occurrences)
        if (line >= first)
            lines.push_back(line);
    return lines;
}

// Why a value the read would show in a single field or list is not the value the line holds: a
// decimal comma, letters, a fraction where a whole number is wanted, or seconds with more than
// their one digit of tenths would show a different number. Nothing when it is the line's value.
std::optional<UnreadReason> inexactSingleValue(Setting setting, const QByteArray &value)
{
    const SettingRow &row = settingRow(setting);
    if (row.kind != ValueKind::Item && row.kind != ValueKind::Whole && row.kind != ValueKind::Tenths)
        return std::nullopt;
    if (!text::isNumber(value))
        return UnreadReason::notNumber;
    const qsizetype dot = value.indexOf('.');
    const bool zerosAfterDot
        = dot < 0 || std::all_of(value.begin() + dot + 1, value.end(), [](char c) { return c == '0'; });
    switch (row.kind) {
    case ValueKind::Item:
        return text::isWholeNumber(QString::fromLatin1(value)) ? std::nullopt : std::optional(UnreadReason::notWhole);
    case ValueKind::Whole:
        // The field of a line that writes ".0" itself takes the whole part.
        if (row.read == ValueRead::WholePart && !zerosAfterDot)
            return UnreadReason::notWhole;
        return std::nullopt;
    case ValueKind::Tenths: {
        // One digit of seconds, one of tenths, any zeros after them.
        const bool tenths = dot == 1 && value.size() >= 3
            && std::all_of(value.begin() + 3, value.end(), [](char c) { return c == '0'; });
        return tenths ? std::nullopt : std::optional(UnreadReason::notTenths);
    }
    default:
        return std::nullopt;
    }
}

// How the read takes a value out of its line: the way of its kind, or the odd cut its row names.
enum class ValueRule {
    zoomSteps, // the bracketed list, an item to each step edit
    lastCharacterItem, // the list item numbered by the line's last character
    pairBeforeComma, // a pair whose line ends in "],"
    pair, // a pair whose line ends in "]"
    number, // the line's number as it stands
    numberItem, // the list item at the line's number
    secondsAndTenths, // the first and third characters of the number, to two lists
    wholePart, // the number up to its dot
    keyFromF, // two characters from the first capital F
    itemInLine, // the last item of the list that the line holds anywhere
};

ValueRule readRuleOf(Setting setting)
{
    const SettingRow &row = settingRow(setting);
    switch (row.read) {
    case ValueRead::LastCharacterItem:
        return ValueRule::lastCharacterItem;
    case ValueRead::WholePart:
        return ValueRule::wholePart;
    case ValueRead::KeyFromF:
        return ValueRule::keyFromF;
    case ValueRead::ByKind:
        break;
    }
    switch (row.kind) {
    case ValueKind::Steps:
        return ValueRule::zoomSteps;
    case ValueKind::Item:
        return ValueRule::numberItem;
    case ValueKind::Word:
        return ValueRule::itemInLine;
    case ValueKind::Pair:
        return QByteArray(row.lineTemplate).endsWith("],") ? ValueRule::pairBeforeComma : ValueRule::pair;
    case ValueKind::Tenths:
        return ValueRule::secondsAndTenths;
    case ValueKind::Whole:
    case ValueKind::Switch:
        break;
    }
    return ValueRule::number;
}

// The player panel's list is read with the switches, right after its master switch and its rule,
// which it needs; the rule runs once more after the zoom switches.
constexpr Setting kPanelMaster = Setting::battleGui;
constexpr Setting kPanelSize = Setting::playersPanelState;
constexpr Setting kPanelRuleAgainAfter = Setting::zoomX;

// The read ticks the switches in the order of the setting table, but for these, which it ticks
// right after enable_flash.
constexpr Setting kTickedAfterEnableFlash[] = {Setting::trackUI, Setting::enemysOnly};

constexpr bool isMoved(Setting setting)
{
    for (const Setting moved : kTickedAfterEnableFlash) {
        if (moved == setting)
            return true;
    }
    return false;
}

constexpr std::array<Setting, kSwitchCount> kSwitchReadOrder = [] {
    std::array<Setting, kSwitchCount> order {};
    size_t next = 0;
    for (int i = 0; i < kSettingsInTable; ++i) {
        const auto setting = static_cast<Setting>(i);
        if (settingKind(setting) != ValueKind::Switch || isMoved(setting))
            continue;
        order[next++] = setting;
        if (setting == Setting::enable_flash) {
            for (const Setting moved : kTickedAfterEnableFlash)
                order[next++] = moved;
        }
    }
    return order;
}();

static_assert(settingKind(kPanelMaster) == ValueKind::Switch && settingKind(kPanelRuleAgainAfter) == ValueKind::Switch);
static_assert(settingKind(kPanelSize) != ValueKind::Switch);
static_assert(
    settingKind(Setting::trackUI) == ValueKind::Switch && settingKind(Setting::enemysOnly) == ValueKind::Switch);

} // namespace

void SettingsForm::loadControlValues()
{
    struct Running {
        bool &flag;
        explicit Running(bool &f)
            : flag(f)
        {
            flag = true;
        }
        ~Running() { flag = false; }
    } running(valuePassRunning_);

    // The handlers set off below rewrite lines in place but never add, remove or move a key, so
    // the key index of the locate pass still holds; it is dropped when the pass ends.
    if (!occurrences_)
        occurrences_ = std::make_unique<KeyOccurrences>(configDocument_);
    const std::unique_ptr<KeyOccurrences> keyIndex = std::move(occurrences_);
    const KeyOccurrences &occurrences = *keyIndex;
    const auto line = [this](int index) { return configDocument_.line(index); };
    // The lines each value is read from; none for a setting that has no line of its own.
    const auto sourceLines = [&](Setting s) -> std::vector<int> {
        if (!isLocated(s))
            return {};
        const SettingRow &row = settingRow(s);
        switch (row.rule) {
        case SearchRule::Whole:
            return occurrences.linesWith(s);
        case SearchRule::AfterStart:
            return linesFrom(occurrences.linesWith(s), lineOf(row.start));
        default:
            return {lineOf(s)};
        }
    };
    // The odd cuts of the read see the whole line, so that a comment's digits or a minus sign would
    // show another number than the value: a value the kind takes shows as the line holds it, and
    // the line is kept as it stands.
    const auto showExactly = [&](Setting s, const QByteArray &value) {
        Control &first = control(controlsOfSetting(s).front());
        switch (settingKind(s)) {
        case ValueKind::Whole: {
            QString exact = QString::fromLatin1(value);
            if (settingRow(s).read == ValueRead::WholePart && exact.contains(QLatin1Char('.')))
                exact.truncate(exact.indexOf(QLatin1Char('.')));
            if (first.text() != exact) {
                showingOnly_ = true;
                first.setText(exact);
                showingOnly_ = false;
            }
            return;
        }
        case ValueKind::Item: {
            bool ok = false;
            const int number = value.toInt(&ok);
            first.setItemIndex(ok ? static_cast<int>(first.items().indexOf(QString::number(number))) : -1);
            return;
        }
        default:
            return;
        }
    };
    // A pair half or zoom step shown as a text that is no number, or a single value that its field
    // or list shows as another number, is cleared; the line keeps its text.
    const auto leaveInexactEmpty = [&](Setting s, int index) {
        const std::vector<ControlId> parts = controlsOfSetting(s);
        // A later line of the same key is read over an earlier one.
        unread_.erase(s);
        for (const ControlId id : parts)
            unreadParts_.erase(id);
        const ValueKind kind = settingKind(s);
        if (kind == ValueKind::Pair || kind == ValueKind::Steps) {
            QStringList texts;
            for (const ControlId id : parts)
                if (const QString shown = control(id).text(); !shown.isEmpty() && !text::isNumber(shown))
                    texts << shown;
            if (texts.isEmpty())
                return;
            noteUnread(s, index, texts, UnreadReason::notNumber);
            for (const ControlId id : parts)
                if (const QString shown = control(id).text(); !shown.isEmpty() && !text::isNumber(shown)) {
                    unreadParts_[id] = shown;
                    control(id).setText(QString());
                }
            return;
        }
        const QByteArray value = text::settingValueText(line(index), keyText(s));
        const std::optional<UnreadReason> reason = inexactSingleValue(s, value);
        if (!reason) {
            showExactly(s, value);
            return;
        }
        noteUnread(s, index, {QString::fromUtf8(value)}, *reason);
        for (const ControlId id : parts) {
            Control &part = control(id);
            if (part.kind() == ControlKind::ComboBox)
                part.setItemIndex(-1);
            else
                part.setText(QString());
        }
    };
    // Reads a setting's value from each of its lines. A line whose value cannot be converted stops
    // the read where it stands; the error then tells the player which setting, file and line to
    // look at, under the conversion's own words.
    // A line read without such an error whose value the fields cannot show exactly leaves them
    // empty, and the read names it afterwards.
    const auto readLines = [&](Setting s, const auto &readLine) {
        for (const int index : sourceLines(s)) {
            try {
                readLine(index);
            } catch (const ConversionError &error) {
                throw ConversionError(error.message() + QLatin1Char('\n')
                    + texts::valueUnreadable.arg(profile::captionOf(s),
                        QDir::toNativeSeparators(documentFile(modfiles::kConfigTail)), QString::number(index + 1)));
            }
            leaveInexactEmpty(s, index);
        }
    };
    // The first value shows before the second is found missing.
    const auto readPair = [&](Setting s, bool dropNextToLast) {
        const std::vector<ControlId> edits = controlsOfSetting(s); // the first and the second number
        readLines(s, [&](int index) {
            const QStringList values = pairValues(line(index), keyText(s), dropNextToLast);
            if (!values.isEmpty())
                control(edits.at(0)).setText(values.at(0));
            if (values.size() < 2)
                throw ConversionError(text::listIndexMessage(static_cast<int>(values.size())));
            control(edits.at(1)).setText(values.at(1));
        });
    };

    // A list whose setting the file does not hold shows no item, rather than one of an earlier read
    // or its starting item (edits and switches are already empty from the reset).
    for (Control &list : controls_)
        if (list.kind() == ControlKind::ComboBox)
            if (const Setting *s = settingOf(list); s && !isLocated(*s))
                list.setItemIndex(-1);

    const auto readValue = [&](Setting s, ValueRule rule) {
        const ControlId first = controlsOfSetting(s).front();
        switch (rule) {
        case ValueRule::zoomSteps:
            // Item k of each list goes to the k-th step edit; the twentieth is the last.
            readLines(s, [&](int index) {
                const QByteArrayList items = zoomStepItems(line(index));
                for (qsizetype k = 0; k < items.size() && k < kZoomSteps; ++k)
                    zoomStepEdit(static_cast<int>(k)).setText(QString::fromUtf8(items.at(k)));
            });
            return;
        case ValueRule::lastCharacterItem:
            readLines(s,
                [&](int index) { control(first).setItemIndex(text::toWholeNumber(text::lastChar(line(index))) - 1); });
            return;
        case ValueRule::pairBeforeComma:
            readPair(s, true);
            return;
        case ValueRule::pair:
            readPair(s, false);
            return;
        case ValueRule::number:
            readLines(
                s, [&](int index) { control(first).setText(QString::fromLatin1(text::numberFilter(line(index)))); });
            return;
        case ValueRule::numberItem:
            readLines(s,
                [&](int index) { control(first).setItemIndex(text::toWholeNumber(text::numberFilter(line(index)))); });
            return;
        case ValueRule::secondsAndTenths:
            // The first and third character of the number, one after the other, so that the
            // seconds show even when the tenths cannot be read.
            readLines(s, [&](int index) {
                const QByteArray number = text::numberFilter(line(index));
                const std::vector<ControlId> lists = controlsOfSetting(s);
                control(lists.at(0)).setItemIndex(text::toWholeNumber(number.left(1)));
                control(lists.at(1)).setItemIndex(text::toWholeNumber(number.mid(2, 1)));
            });
            return;
        case ValueRule::wholePart:
            readLines(s, [&](int index) {
                QByteArray number = text::numberFilter(line(index));
                const qsizetype dot = number.indexOf('.');
                if (dot >= 0)
                    number.truncate(dot);
                control(first).setText(QString::fromLatin1(number));
            });
            return;
        case ValueRule::keyFromF:
            // Two characters from the first capital F.
            readLines(s, [&](int index) {
                const QByteArray text = line(index);
                const qsizetype f = text.indexOf('F');
                const QString name = QString::fromUtf8(text::firstChars(f < 0 ? text : text.mid(f), 2));
                Control &list = control(first);
                const qsizetype item = list.items().indexOf(name);
                if (item >= 0)
                    list.setItemIndex(static_cast<int>(item));
            });
            return;
        case ValueRule::itemInLine:
            // The last item the line holds anywhere; read once, not per line.
            if (isLocated(s)) {
                const QByteArray text = line(lineOf(s));
                Control &list = control(first);
                for (int item = 0; item < list.items().size(); ++item)
                    if (text.contains(list.items().at(item).toLatin1()))
                        list.setItemIndex(item);
            }
            return;
        }
    };
    for (int i = 0; i < kSettingsInTable; ++i) {
        const auto setting = static_cast<Setting>(i);
        if (settingKind(setting) != ValueKind::Switch && setting != kPanelSize)
            readValue(setting, readRuleOf(setting));
    }

    // Ticking a switch runs its handler and its master's rule, which rewrite lines, so another order
    // would rewrite other lines of the same file.
    for (const Setting setting : kSwitchReadOrder) {
        if (isLocated(setting))
            control(switchCheckBox(setting)->id).setChecked(!text::falseTest(configDocument_.line(lineOf(setting))));
        if (setting == kPanelMaster || setting == kPanelRuleAgainAfter)
            applyMasterRule(switchCheckBox(kPanelMaster)->id);
        if (setting == kPanelMaster)
            readValue(kPanelSize, readRuleOf(kPanelSize));
    }
    // What the read put into the fields is no edit of the player's.
    edited_.clear();
}

void SettingsForm::noteUnread(Setting setting, int line, const QStringList &texts, UnreadReason reason)
{
    unread_.insert(setting);
    for (UnreadLine &known : unreadLines_)
        if (known.line == line) {
            known = {setting, line, texts, reason};
            return;
        }
    unreadLines_.push_back({setting, line, texts, reason});
}

void SettingsForm::tellUnreadLines()
{
    if (unreadLines_.empty())
        return;
    std::vector<UnreadLine> lines = unreadLines_;
    std::ranges::sort(lines, {}, &UnreadLine::line);
    QString message = texts::valuesLeftUnread.arg(QDir::toNativeSeparators(documentFile(modfiles::kConfigTail)));
    for (const UnreadLine &unread : lines) {
        const QString quoted = unread.texts.join(QStringLiteral("», «"));
        message
            += QLatin1Char('\n') + texts::valueLineUnread(unread.reason).arg(QString::number(unread.line + 1), quoted);
    }
    services_.showMessage(message, MessageKind::failure);
}

} // namespace zarn
