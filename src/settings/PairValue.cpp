#include "settings/PairValue.h"

#include "document/Errors.h"
#include "document/TextRules.h"
#include "settings/SettingControls.h"

#include <algorithm>

namespace zarn {

namespace {

// The values a pair line shows: two, or fewer when the line lacks them, in which case the read
// shows what there is and then fails on the first missing one.
//
// The pair rule cuts one character off the line's end, expecting it to end in "]," (rows read with
// CommaAfterPair, whose cut drops the next-to-last character) or "]", and splits what follows the
// first '['. That cut decides how many values a line has, so that a single value with its comma
// still reads as the value and an empty second one. It must never decide what a value is: a line
// ending otherwise would lose a digit, and a later edit of the other half would write the shortened
// number. The values therefore come from the uncut bracket, and a bracket of exactly two numbers
// always shows them.
QStringList pairValues(const QByteArray &line, const QByteArray &key, bool commaAfterPair)
{
    bool closed = false;
    QByteArrayList values;
    if (const std::optional<QByteArray> inner = ValueType::bracketAfterKey(line, key, &closed)) {
        values = text::splitCommaList(*inner);
        if (closed && values.size() == 2 && text::isNumber(values.at(0)) && text::isNumber(values.at(1)))
            return {QString::fromUtf8(values.at(0)), QString::fromUtf8(values.at(1))};
    } else {
        values = text::splitCommaList(line);
        // Without a bracket the whole line is the list; a bracket in an item is not part of it.
        for (QByteArray &item : values)
            if (const qsizetype bracket = item.indexOf(']'); bracket >= 0)
                item.truncate(bracket);
    }

    QByteArray cut = commaAfterPair ? text::dropNextToLastChar(line) : text::dropLastChar(line);
    if (const qsizetype cutOpen = cut.indexOf('['); cutOpen >= 0)
        cut = cut.mid(cutOpen + 1);
    const qsizetype count = std::min<qsizetype>(text::splitCommaList(cut).size(), 2);
    QStringList shown;
    for (qsizetype k = 0; k < count; ++k)
        shown << QString::fromUtf8(values.value(k));
    return shown;
}

} // namespace

void PairValue::readLine(ValueEditor &form, const SettingRow &row, int index) const
{
    // The first value shows before the second is found missing.
    const std::vector<ControlId> edits = controlsOfSetting(row.setting); // the first and the second number
    const QStringList values
        = pairValues(form.configLine(index), keyText(row.setting), row.read == ValueRead::CommaAfterPair);
    if (!values.isEmpty())
        form.control(edits.at(0)).setText(values.at(0));
    if (values.size() < 2)
        throw ConversionError(text::listIndexMessage(static_cast<int>(values.size())));
    form.control(edits.at(1)).setText(values.at(1));
}

void PairValue::keepExact(ValueEditor &form, const SettingRow &row, int index) const
{
    keepNumberEdits(form, row, index);
}

void PairValue::writeFromControls(ValueEditor &form, const SettingRow &row) const
{
    // A half the read could not take, still empty, keeps the file's text.
    const std::vector<ControlId> edits = controlsOfSetting(row.setting);
    const std::optional<QString> low = form.partToWrite(edits.at(0));
    const std::optional<QString> high = form.partToWrite(edits.at(1));
    form.writeNumberLine(row.setting, low && high, {low.value_or(QString()), high.value_or(QString())});
}

bool PairValue::isOfKind(const QJsonValue &value) const
{
    return isNumberList(value);
}

ValueInput PairValue::inputFor(ValueEditor &form, const SettingRow &row, const QJsonValue &value, Ranges ranges) const
{
    const std::optional<QStringList> numbers = wholeNumbers(value);
    if (!numbers || numbers->size() != 2 || !withinRange(form, row, *numbers, ranges))
        return ValueInput::refused(texts::takesPair + form.rangeWordsOf(row.setting));
    const std::vector<ControlId> edits = controlsOfSetting(row.setting);
    return {{}, [&form, edits, texts = *numbers] {
                type(form.control(edits.at(0)), texts.at(0));
                type(form.control(edits.at(1)), texts.at(1));
            }};
}

} // namespace zarn
