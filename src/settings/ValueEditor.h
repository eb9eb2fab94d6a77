#pragma once

#include "document/SettingTable.h"
#include "settings/Control.h"
#include "settings/Messages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zarn {

// The form as a value type sees it: a setting's controls and lines, and the few writes and notes a
// type makes through them. The form implements it; the value types hold no state of their own.
class ValueEditor {
public:
    virtual Control &control(ControlId id) = 0;
    virtual const Control &control(ControlId id) const = 0;
    // The text of a line of mod_zarn.json as the form holds it.
    virtual QByteArray configLine(int index) const = 0;
    virtual int lineOf(Setting s) const = 0;
    virtual bool isLocated(Setting s) const = 0;

    // Replaces a line as it stands.
    virtual void replaceConfigLine(int index, const QByteArray &line) = 0;
    // Replaces the setting's line (not while the read shows a value it already holds).
    virtual void writeValueLine(Setting setting, const QByteArray &line) = 0;
    // Writes the line of a setting edited in number fields when they hold numbers; otherwise keeps
    // the line and notes the setting as not written, which the save then reports.
    virtual void writeNumberLine(Setting setting, bool fieldsHoldNumbers, const QStringList &parts) = 0;
    // What a number field of a pair or the zoom steps gives its line: the number it holds, or the
    // file's text the read left in place of an empty one; nothing for a field without a number.
    virtual std::optional<QString> partToWrite(ControlId id) const = 0;

    // During the read: shows a text in an edit without writing the line, which holds that value
    // already in another form.
    virtual void showOnly(Control &edit, const QString &text) = 0;
    // During the read: notes a line whose value the setting's controls cannot show exactly, with the
    // text as the file has it, and the file's text of a part that the read leaves empty.
    virtual void noteUnread(Setting setting, int line, const QStringList &texts, UnreadReason reason) = 0;
    virtual void keepUnreadPart(ControlId id, const QString &fileText) = 0;

    // Which of the numbers break the setting's range, and the range in words.
    virtual RangeVerdict rangeVerdict(Setting setting, const std::vector<double> &values) const = 0;
    virtual QString rangeWordsOf(Setting setting) const = 0;

protected:
    ~ValueEditor() = default;
};

} // namespace zarn
