// Puts each setting's value from its line into its control after a read.
// Setting a control runs its handlers as a player's change would, so ticked switches and filled
// edits already rewrite their lines in the editor's own form here.
#include "document/GamePaths.h"
#include "document/TextRules.h"
#include "settings/ControlTable.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"
#include "settings/ValueType.h"

#include <QDir>

#include <algorithm>
#include <functional>
#include <optional>

namespace zarn {

namespace {

// The lines a value is read from: every line holding the key from `first` on.
std::vector<int> linesFrom(const std::vector<int> &occurrences, int first)
{
    std::vector<int> lines;
    for (const int line : occurrences)
        if (line >= first)
            lines.push_back(line);
    return lines;
}

// The order of the read: every value but the switches in the order of the table, then the
// switches, each setting followed at once by the settings that are read right after it.
const std::vector<Setting> &readOrder()
{
    static const std::vector<Setting> order = [] {
        std::vector<Setting> settings;
        std::function<void(Setting)> add = [&](Setting s) {
            settings.push_back(s);
            for (const SettingRow &row : settingTable())
                if (row.after == s && row.setting != s)
                    add(row.setting);
        };
        for (const bool switches : {false, true})
            for (const SettingRow &row : settingTable())
                if (row.after == row.setting && valueTypeOf(row.setting).isSwitch() == switches)
                    add(row.setting);
        return settings;
    }();
    return order;
}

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
    // The lines each value is read from; none for a setting that has no line of its own.
    const auto sourceLines = [&](const SettingRow &row) -> std::vector<int> {
        if (!isLocated(row.setting))
            return {};
        if (!valueTypeOf(row.setting).readsEveryLine(row))
            return {lineOf(row.setting)};
        switch (row.rule) {
        case SearchRule::Whole:
            return occurrences.linesWith(row.setting);
        case SearchRule::AfterStart:
            return linesFrom(occurrences.linesWith(row.setting), lineOf(row.start));
        default:
            return {lineOf(row.setting)};
        }
    };

    // A list whose setting the file does not hold shows no item, rather than one of an earlier read
    // or its starting item (edits and switches are already empty from the reset).
    for (Control &list : controls_)
        if (list.kind() == ControlKind::ComboBox)
            if (const Setting *s = settingOf(list); s && !isLocated(*s))
                list.setItemIndex(-1);

    // Each setting's value from each of its lines, a later line read over an earlier one. A line
    // whose value cannot be converted stops the read where it stands; the error then tells the
    // player which setting, file and line to look at, under the conversion's own words. A value
    // the controls cannot show exactly leaves them empty, and the read names it afterwards.
    // Ticking a switch runs its handler and its master's rule, which rewrite lines, so another
    // order would rewrite other lines of the same file.
    for (const Setting setting : readOrder()) {
        const SettingRow &row = settingRow(setting);
        const ValueType &type = valueTypeOf(setting);
        for (const int index : sourceLines(row)) {
            try {
                type.readLine(*this, row, index);
            } catch (const ConversionError &error) {
                throw ConversionError(error.message() + QLatin1Char('\n')
                    + texts::valueUnreadable.arg(profile::captionOf(setting),
                        QDir::toNativeSeparators(documentFile(modfiles::kConfigTail)), QString::number(index + 1)));
            }
            unread_.erase(setting);
            for (const ControlId id : controlsOfSetting(setting))
                unreadParts_.erase(id);
            type.keepExact(*this, row, index);
        }
        if (type.isSwitch())
            for (const auto &[master, dependants] : masterSwitches())
                if (std::ranges::count(controlEntry(master).ruleAgainAfter, setting) > 0)
                    applyMasterRule(master);
    }
    // What the read put into the fields is no edit of the player's.
    edited_.clear();
}

void SettingsForm::showOnly(Control &edit, const QString &text)
{
    showingOnly_ = true;
    edit.setText(text);
    showingOnly_ = false;
}

void SettingsForm::keepUnreadPart(ControlId id, const QString &fileText)
{
    unreadParts_[id] = fileText;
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

bool SettingsForm::tellUnreadLines()
{
    if (unreadLines_.empty())
        return true;
    std::vector<UnreadLine> lines = unreadLines_;
    std::ranges::sort(lines, {}, &UnreadLine::line);
    QString message = texts::valuesLeftUnread.arg(QDir::toNativeSeparators(documentFile(modfiles::kConfigTail)));
    for (const UnreadLine &unread : lines) {
        const QString quoted = unread.texts.join(QStringLiteral("», «"));
        message
            += QLatin1Char('\n') + texts::valueLineUnread(unread.reason).arg(QString::number(unread.line + 1), quoted);
    }
    services_.showMessage(message, MessageKind::failure);
    return false;
}

} // namespace zarn
