/*
 * Turns Steam's own folders into the list of libraries to search. steamLibraries takes a Steam
 * folder as a library, then reads its two list files, whose bytes libraryFoldersFromVdf turns into
 * folder texts without touching the disk. A folder joins the result only when the search's
 * firstLibraryVisit accepts it.
 */
#include "finder/SteamLibraries.h"

#include "document/GamePaths.h"
#include "finder/FolderChecks.h"
#include "finder/GameSearch.h"
#include "finder/VdfTokens.h"

#include <optional>

namespace zarn {

namespace {

// A library list is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxVdfSize = 4 * 1024 * 1024;

// Empty text is no number, so a block opened without a key cannot pass for a numbered library.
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
    // The names of the blocks now open, outermost first. With the waiting key they give the
    // meaning of a text token: a key when none waits, else that key's value.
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
            // A closing brace with no block open is passed over, since removeLast needs a
            // non-empty list.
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
                // In libraryfolders { 1 "D:/Games" } one block is open and the key is 1; in
                // libraryfolders { 1 { path "D:/Games" } } two are open, the second named 1. Pairs
                // nested deeper match neither.
                const bool oldLayout = openBlocks.size() == 1 && isNumber(*key);
                const bool newLayout = openBlocks.size() == 2 && isNumber(openBlocks.at(1))
                    && key->compare(QLatin1String("path"), Qt::CaseInsensitive) == 0;
                if (oldLayout || newLayout)
                    folders.append(token.text);
            }
            // Used or not, the pair is finished; a key left waiting would take the next key as its
            // value.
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
