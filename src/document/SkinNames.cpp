#include "document/SkinNames.h"

namespace zarn {

namespace {

std::optional<SkinNameFault> characterFault(char32_t c)
{
    switch (c) {
    case U'"':
        return SkinNameFault::doubleQuote;
    case U'\\':
        return SkinNameFault::backslash;
    case U'\n':
    case U'\r':
    case U'\v':
    case U'\f':
    case 0x85: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return SkinNameFault::lineBreak;
    case U'<':
    case U'>':
    case U':':
    case U'|':
    case U'?':
    case U'*':
    case U'/':
        return SkinNameFault::notInWindowsNames;
    case 0xFFFD: // what a name's bytes that are no UTF-8 decode to: another folder's name
        return SkinNameFault::unprintable;
    default:
        break;
    }
    if (c < 0x20 || (c >= 0x7F && c < 0xA0))
        return SkinNameFault::controlCharacter;
    if (!QChar::isPrint(c))
        return SkinNameFault::unprintable;
    return std::nullopt;
}

} // namespace

std::optional<SkinNameFault> skinNameFault(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name.at(i).unicode();
        // A pair of surrogates is one character; a lone one is no printable character.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        if (const std::optional<SkinNameFault> fault = characterFault(c))
            return fault;
    }
    return std::nullopt;
}

} // namespace zarn
