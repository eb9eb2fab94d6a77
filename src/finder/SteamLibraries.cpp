#include "finder/SteamLibraries.h"

#include "document/GamePaths.h"
#include "finder/FolderChecks.h"
#include "finder/GameSearch.h"

#include <optional>

namespace zarn {

namespace {

// A library list is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxVdfSize = 4 * 1024 * 1024;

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

    Token next()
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
            const QString word = bare();
            // Platform conditions such as [$WIN32] follow a value and are not keys.
            if (!word.startsWith(QLatin1Char('[')))
                return {TokenKind::text, word};
        }
    }

private:
    void skipBlanksAndComments()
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

    bool quoted(QString &value)
    {
        ++at_;
        while (at_ < text_.size() && text_.at(at_) != QLatin1Char('"')) {
            const QChar c = text_.at(at_++);
            if (c != QLatin1Char('\\') || at_ >= text_.size()) {
                value += c;
                continue;
            }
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

    QString bare()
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

    const QString &text_;
    qsizetype at_ = 0;
};

bool isNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

} // namespace

QStringList libraryFoldersFromVdf(const QByteArray &vdf)
{
    const QString text = QString::fromUtf8(vdf);
    VdfTokens tokens(text);
    QStringList openBlocks;
    std::optional<QString> key;
    QStringList folders;
    for (Token token = tokens.next(); token.kind != TokenKind::end; token = tokens.next()) {
        switch (token.kind) {
        case TokenKind::open:
            openBlocks.append(key.value_or(QString()));
            key.reset();
            break;
        case TokenKind::close:
            if (!openBlocks.isEmpty())
                openBlocks.removeLast();
            key.reset();
            break;
        case TokenKind::text:
            if (!key) {
                key = token.text;
                break;
            }
            if (!openBlocks.isEmpty()
                && openBlocks.first().compare(QLatin1String("libraryfolders"), Qt::CaseInsensitive) == 0
                && !token.text.isEmpty()) {
                const bool oldLayout = openBlocks.size() == 1 && isNumber(*key);
                const bool newLayout = openBlocks.size() == 2 && isNumber(openBlocks.at(1))
                    && key->compare(QLatin1String("path"), Qt::CaseInsensitive) == 0;
                if (oldLayout || newLayout)
                    folders.append(token.text);
            }
            key.reset();
            break;
        case TokenKind::end:
            break;
        }
    }
    return folders;
}

QStringList steamLibraries(GameSearch &search, const QStringList &steamFolders)
{
    QStringList libraries;
    auto add = [&](const QString &folder) {
        if (search.firstLibraryVisit(folder))
            libraries.append(folder);
    };
    for (const QString &steamFolder : steamFolders) {
        if (search.mustStop())
            break;
        if (steamFolder.isEmpty())
            continue;
        add(steamFolder);
        for (const QString &listFile :
            {QStringLiteral("steamapps/libraryfolders.vdf"), QStringLiteral("config/libraryfolders.vdf")}) {
            for (const QString &library :
                libraryFoldersFromVdf(readRegularFile(childPath(steamFolder, listFile), kMaxVdfSize)))
                add(localFolder(library));
        }
    }
    return libraries;
}

} // namespace zarn
