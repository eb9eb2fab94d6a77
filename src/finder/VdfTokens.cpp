/*
 * Cuts key-value text into tokens, one for each call of next, which moves a single position
 * forward. The text is held by reference, so it must outlive the object. After blanks and comments
 * the first character decides: a brace stands alone, a quote leads to quoted, anything else to
 * bare.
 */
#include "finder/VdfTokens.h"

#include <QStringView>

namespace zarn {

Token VdfTokens::next()
{
    for (;;) {
        skipBlanksAndComments();
        if (at_ >= text_.size())
            return {TokenKind::end, {}};
        const QChar c = text_.at(at_);
        if (c == QLatin1Char('{')) {
            ++at_;
            return {TokenKind::open, {}};
        }
        if (c == QLatin1Char('}')) {
            ++at_;
            return {TokenKind::close, {}};
        }
        if (c == QLatin1Char('"')) {
            // A string cut off by the end of the file may be a folder cut short.
            QString text;
            return quoted(text) ? Token {TokenKind::text, text} : Token {TokenKind::end, {}};
        }
        // The character here is none of those bare stops at, so the word is never empty and the
        // loop moves on even when a condition is dropped.
        const QString word = bare();
        // Platform conditions such as [$WIN32] follow a value and are not keys.
        if (!word.startsWith(QLatin1Char('[')))
            return {TokenKind::text, word};
    }
}

// Runs only between tokens, so the slashes in a bare word such as a//b stay part of it.
void VdfTokens::skipBlanksAndComments()
{
    while (at_ < text_.size()) {
        if (text_.at(at_).isSpace()) {
            ++at_;
        } else if (QStringView(text_).mid(at_, 2) == QLatin1String("//")) {
            while (at_ < text_.size() && text_.at(at_) != QLatin1Char('\n'))
                ++at_;
        } else {
            return;
        }
    }
}

// Starts on the opening quote and, on success, ends just behind the closing one. On false the
// value may hold part of a string.
bool VdfTokens::quoted(QString &value)
{
    ++at_;
    while (at_ < text_.size() && text_.at(at_) != QLatin1Char('"')) {
        const QChar c = text_.at(at_++);
        // A backslash that is the last character has nothing to escape; it is kept, and the string
        // then counts as cut off.
        if (c != QLatin1Char('\\') || at_ >= text_.size()) {
            value += c;
            continue;
        }
        // Taking the escaped character in the same step keeps an escaped quote from ending the
        // string.
        const QChar escaped = text_.at(at_++);
        if (escaped == QLatin1Char('n'))
            value += QLatin1Char('\n');
        else if (escaped == QLatin1Char('t'))
            value += QLatin1Char('\t');
        else if (escaped == QLatin1Char('\\') || escaped == QLatin1Char('"'))
            value += escaped;
        else
            value += QString(c) + escaped; // an unknown escape is kept as written
    }
    if (at_ >= text_.size())
        return false;
    ++at_;
    return true;
}

QString VdfTokens::bare()
{
    const qsizetype from = at_;
    while (at_ < text_.size()) {
        const QChar c = text_.at(at_);
        if (c.isSpace() || c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('"'))
            break;
        ++at_;
    }
    return text_.mid(from, at_ - from);
}

} // namespace zarn
