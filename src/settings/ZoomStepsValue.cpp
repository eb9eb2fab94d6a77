#include "settings/ZoomStepsValue.h"

#include "document/TextRules.h"
#include "settings/SettingControls.h"

namespace zarn {

namespace {

// The bracketed list of a zoom-step line: the text between the first '[' after the key and the
// next ']', or the kept character cut (the line without its first 14 characters, its first item
// dropped) for a line that has no bracket. The cuts are the file's own editor's, kept so that a
// file shows the same steps in both.
QByteArrayList zoomStepItems(const QByteArray &line, const QByteArray &key)
{
    if (const std::optional<QByteArray> inner = ValueType::bracketAfterKey(line, key))
        return text::splitCommaList(*inner);
    QByteArrayList items = text::splitCommaList(text::dropFirstChars(line, 14));
    if (!items.isEmpty())
        items.removeFirst();
    return items;
}

} // namespace

void ZoomStepsValue::readLine(ValueEditor &form, const SettingRow &row, int index) const
{
    // Item k of each list goes to the k-th step edit; the last edit takes the last it can.
    const std::vector<ControlId> edits = controlsOfSetting(row.setting);
    const QByteArrayList items = zoomStepItems(form.configLine(index), keyText(row.setting));
    for (size_t k = 0; k < edits.size() && static_cast<qsizetype>(k) < items.size(); ++k)
        form.control(edits[k]).setText(QString::fromUtf8(items.at(static_cast<qsizetype>(k))));
}

void ZoomStepsValue::keepExact(ValueEditor &form, const SettingRow &row, int index) const
{
    keepNumberEdits(form, row, index);
}

void ZoomStepsValue::writeFromControls(ValueEditor &form, const SettingRow &row) const
{
    // The steps typed so far, in order; an empty edit is no step, but one the read could not take
    // keeps the file's text.
    QStringList steps;
    bool numbers = true;
    for (const ControlId id : controlsOfSetting(row.setting)) {
        if (const std::optional<QString> step = form.partToWrite(id))
            steps << *step;
        else if (!form.control(id).text().isEmpty())
            numbers = false;
    }
    form.writeNumberLine(row.setting, numbers, {steps.join(QLatin1Char(','))});
}

bool ZoomStepsValue::isOfKind(const QJsonValue &value) const
{
    return isNumberList(value);
}

ValueInput ZoomStepsValue::inputFor(
    ValueEditor &form, const SettingRow &row, const QJsonValue &value, Ranges ranges) const
{
    const std::vector<ControlId> edits = controlsOfSetting(row.setting);
    const std::optional<QStringList> numbers = wholeNumbers(value);
    if (!numbers || numbers->size() > static_cast<qsizetype>(edits.size()) || !withinRange(form, row, *numbers, ranges))
        return ValueInput::refused(texts::takes + form.rangeWordsOf(row.setting));
    return {{}, [&form, edits, texts = *numbers] {
                for (size_t k = 0; k < edits.size(); ++k)
                    type(form.control(edits[k]), static_cast<qsizetype>(k) < texts.size() ? texts.at(k) : QString());
            }};
}

} // namespace zarn
