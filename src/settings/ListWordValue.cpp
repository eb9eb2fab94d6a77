/*
 * Ties a setting that holds a word to a list of words. The row chooses how a line is read, by a
 * two-character key name or by a search for each item, and either way a line without a match
 * leaves the pick alone.
 */
#include "settings/ListWordValue.h"

#include "document/TextRules.h"
#include "settings/SettingControls.h"

namespace zarn {

bool ListWordValue::readsEveryLine(const SettingRow &row) const
{
    // The last item the located line holds anywhere is read once; the key cut reads each line.
    return row.read == ValueRead::KeyFromF;
}

void ListWordValue::readLine(ValueEditor &form, const SettingRow &row, int index) const
{
    const QByteArray line = form.configLine(index);
    Control &list = form.control(controlsOfSetting(row.setting).front());
    if (row.read == ValueRead::KeyFromF) {
        // Two characters from the first capital F.
        const qsizetype f = line.indexOf('F');
        const QString name = QString::fromUtf8(text::firstChars(f < 0 ? line : line.mid(f), 2));
        // This cut runs on each line, so a line without a known key must not undo the pick an
        // earlier one made.
        if (const qsizetype item = list.items().indexOf(name); item >= 0)
            list.setItemIndex(static_cast<int>(item));
        return;
    }
    // The loop goes on after a match, so the later item wins: where one word is part of another,
    // the longer must stand further down.
    for (int item = 0; item < list.items().size(); ++item)
        if (line.contains(list.items().at(item).toLatin1()))
            list.setItemIndex(item);
}

void ListWordValue::writeFromControls(ValueEditor &form, const SettingRow &row) const
{
    writeShownItem(form, row);
}

bool ListWordValue::isOfKind(const QJsonValue &value) const
{
    return value.isString();
}

ValueInput ListWordValue::inputFor(ValueEditor &form, const SettingRow &row, const QJsonValue &value, Ranges) const
{
    Control &list = form.control(controlsOfSetting(row.setting).front());
    const QString refusal = texts::takesOneOfWords.arg(list.items().join(QStringLiteral(", ")));
    return value.isString() ? pickItem(list, value.toString(), refusal) : ValueInput::refused(refusal);
}

} // namespace zarn
