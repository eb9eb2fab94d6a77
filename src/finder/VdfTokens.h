#pragma once

#include <QString>

namespace zarn {

enum class TokenKind { open, close, text, end };

struct Token {
    TokenKind kind;
    QString text;
};

// Reads the tokens of Valve's key-value text: quoted strings with backslash escapes, bare words,
// braces and // comments.
class VdfTokens {
public:
    explicit VdfTokens(const QString &text)
        : text_(text)
    {
    }

    Token next();

private:
    void skipBlanksAndComments();
    bool quoted(QString &value);
    QString bare();

    const QString &text_;
    qsizetype at_ = 0;
};

} // namespace zarn
