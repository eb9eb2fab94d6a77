// Each number setting keeps to its row's range: its edits are marked as soon as they break it, and
// a save asks before it writes such values.
#include "document/TextRules.h"
#include "settings/Messages.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingsForm.h"

#include <algorithm>
#include <utility>

namespace zarn {

namespace {

// The numbers a setting's edits show, with the edit of each.
struct ShownNumbers {
    bool allNumbers = true;
    std::vector<double> values;
    std::vector<ControlId> edits;
};

ShownNumbers numbersIn(const SettingsForm &form, Setting setting)
{
    ShownNumbers shown;
    for (const ControlId id : controlsOfSetting(setting)) {
        const Control &edit = form.control(id);
        if (edit.kind() != ControlKind::Edit || edit.text().isEmpty())
            continue;
        if (!text::isNumber(edit.text())) {
            shown.allNumbers = false;
            continue;
        }
        shown.values.push_back(edit.text().toDouble());
        shown.edits.push_back(id);
    }
    return shown;
}

} // namespace

std::optional<std::vector<double>> SettingsForm::shownNumbers(Setting setting) const
{
    ShownNumbers shown = numbersIn(*this, setting);
    if (!shown.allNumbers)
        return std::nullopt;
    return std::move(shown.values);
}

QString SettingsForm::rangeWordsOf(Setting setting) const
{
    const ValueRange &range = settingRow(setting).range;
    QStringList steps;
    if (range.rule == ValueRange::Rule::oneOfSteps)
        for (const double step : shownNumbers(range.stepsFrom).value_or(std::vector<double> {}))
            steps << QString::number(step, 'g', 10);
    return texts::rangeWords(range, steps);
}

RangeVerdict SettingsForm::rangeVerdict(Setting setting, const std::vector<double> &values) const
{
    const ValueRange &range = settingRow(setting).range;
    std::vector<double> steps;
    if (range.rule == ValueRange::Rule::oneOfSteps)
        steps = shownNumbers(range.stepsFrom).value_or(std::vector<double> {});
    return checkRange(range, values, steps);
}

std::optional<QString> SettingsForm::rangeBreach(Setting setting) const
{
    const ShownNumbers shown = numbersIn(*this, setting);
    // Edits that hold no number are no value to hold against the range.
    if (!shown.allNumbers || shown.values.empty() || rangeVerdict(setting, shown.values).holds)
        return std::nullopt;
    return rangeWordsOf(setting);
}

void SettingsForm::markRange(Setting setting)
{
    const ShownNumbers shown = numbersIn(*this, setting);
    std::vector<bool> outside(shown.values.size(), false);
    if (shown.allNumbers && !shown.values.empty())
        outside = rangeVerdict(setting, shown.values).outside;
    bool anyOutside = false;
    for (const ControlId id : controlsOfSetting(setting)) {
        const auto at = std::find(shown.edits.begin(), shown.edits.end(), id);
        const bool marked = at != shown.edits.end() && outside[static_cast<size_t>(at - shown.edits.begin())];
        control(id).setOutOfRange(marked);
        anyOutside = anyOutside || marked;
    }
    // What the read shows is marked only: the help box then tells of the read.
    if (anyOutside && !valuePassRunning_)
        showHelp(texts::outOfRangeHelp.arg(profile::captionOf(setting), rangeWordsOf(setting)));
    for (const SettingRow &row : settingTable())
        if (row.range.rule == ValueRange::Rule::oneOfSteps && row.range.stepsFrom == setting)
            markRange(row.setting);
}

std::vector<std::pair<Setting, QString>> SettingsForm::breachesToWrite() const
{
    // A line the save leaves as the file held it writes nothing new; a start zoom counts once its
    // steps were edited, since its own line then says something else.
    const auto edited = [this](Setting setting) {
        const int index = lineOf(setting);
        return index >= configAsRead_.lineCount() || configDocument_.line(index) != configAsRead_.line(index);
    };
    std::vector<std::pair<Setting, QString>> breaches;
    for (const SettingRow &row : settingTable()) {
        if (!isLocated(row.setting))
            continue;
        const bool stepsEdited = row.range.rule == ValueRange::Rule::oneOfSteps && isLocated(row.range.stepsFrom)
            && edited(row.range.stepsFrom);
        if (!edited(row.setting) && !stepsEdited)
            continue;
        if (const std::optional<QString> words = rangeBreach(row.setting))
            breaches.emplace_back(row.setting, *words);
    }
    return breaches;
}

bool SettingsForm::mayWriteOutOfRange()
{
    QStringList listed;
    for (const auto &[setting, words] : breachesToWrite())
        listed << profile::captionOf(setting) + QString::fromUtf8(" — ") + words;
    if (listed.isEmpty())
        return true;
    return services_.ask(texts::outOfRangeQuestion.arg(listed.join(QLatin1Char('\n'))), Choices::yesNoDefaultNo)
        == Answer::yes;
}

} // namespace zarn
