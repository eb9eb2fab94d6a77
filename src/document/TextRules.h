#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <QStringView>

namespace zarn::text {

// True when the line holds the word "false" in any letter case, so that a line reading "False"
// counts as unticked rather than being turned into "true".
bool falseTest(const QByteArray &line);

// The line with every byte removed but the digits 0-9 and the dot, in their order.
QByteArray numberFilter(const QByteArray &line);

// A text made only of decimal digits, as a whole number that fits a signed 32-bit integer.
// Anything else throws ConversionError "'<text>' is not a valid integer value".
int toWholeNumber(const QByteArray &text);

// Cuts a comma list into items: control characters and blanks around items and commas are
// skipped; an item in double quotes loses them (two quotes inside stand for one); a comma at the
// very end adds an empty item.
QByteArrayList splitCommaList(const QByteArray &text);

// Replaces every "false" by "true" (ticked) or every "true" by "false" (unticked), matching in any
// letter case, left to right without overlaps; the word written is lower case.
QByteArray swapBooleanWords(const QByteArray &line, bool ticked);

// Characters counted as UTF-8 code points; an invalid byte counts as one.
qsizetype utf8CharLength(const char *data, qsizetype available);
QByteArray dropFirstChars(const QByteArray &text, qsizetype count);
QByteArray lastChar(const QByteArray &text);
QByteArray dropLastChar(const QByteArray &text);
QByteArray dropNextToLastChar(const QByteArray &text);
QByteArray firstChars(const QByteArray &text, qsizetype count);

// The number grammar of the value edits and of a pair line's values: an optional minus sign and
// digits, and for a number that need not be whole, optionally a dot and more digits.
bool isWholeNumber(QStringView text);
bool isNumber(QStringView text);
bool isNumber(QByteArrayView text);

// The message of a failed whole-number conversion and of a list index past the items.
QString notAnIntegerMessage(const QByteArray &text);
QString listIndexMessage(int index);

} // namespace zarn::text

namespace zarn::text {

// Whether two lines of the same setting hold the same value: the text after the key's colon, with
// a trailing comment, blanks and a trailing comma set aside; numbers and lists of numbers compare
// by value (2 equals 2.0), anything else by its text.
bool sameSettingValue(const QByteArray &oldLine, const QByteArray &newLine, const QByteArray &keyText);

// Where the part of a setting's line begins that its edits rewrite: at the key's opening quote when
// anything but blanks (spaces, tabs) stands before the key, else at the start of the line. Text
// before a key belongs to something else and is kept as it is.
qsizetype rewritableStart(const QByteArray &line, const QByteArray &keyText);
// A new line for a setting: the old line's text before its key, if any, and the new line from its
// key on; the new line as it is when only blanks stand before the old line's key.
QByteArray keepTextBeforeKey(const QByteArray &oldLine, const QByteArray &newLine, const QByteArray &keyText);

// The value text of a setting's line: what follows the key's colon, with a trailing comment,
// blanks and a trailing comma set aside.
QByteArray settingValueText(const QByteArray &line, const QByteArray &keyText);

} // namespace zarn::text
