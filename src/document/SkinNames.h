#pragma once

#include <QString>

#include <optional>

namespace zarn {

// Why a skin folder's name cannot stand in an include line of skinLoader.json. The line names the
// folder inside a double-quoted path that the game (a Windows program) opens: a quote or a
// backslash would end or escape that text, a line break or another control character would break
// the line or the loader's reading of it, and a character that no Windows folder name holds names
// a folder the game cannot find.
enum class SkinNameFault {
    doubleQuote,
    backslash,
    lineBreak,
    controlCharacter,
    notInWindowsNames, // < > : | ? * and the slash
    unprintable, // a format mark, a private or unassigned character, a byte that is no text
};

// The first fault of the name, in its order of characters; none for a name the include line takes
// as it is: printable characters only, without a quote, a backslash or a character that Windows
// refuses in a folder name.
std::optional<SkinNameFault> skinNameFault(const QString &name);

} // namespace zarn
