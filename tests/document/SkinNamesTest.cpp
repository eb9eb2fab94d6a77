/*
 * Checks skinNameFault against a table of names: it gives no value for a name an include line can
 * hold, and otherwise the kind of the first character that cannot stand there. One test walks the
 * table, and the rows do not depend on each other.
 */
#include "document/SkinNames.h"

#include <gtest/gtest.h>

namespace zarn {
namespace {

// A name and the expected answer, where std::nullopt means that the name passes.
struct NameCase {
    QString name;
    std::optional<SkinNameFault> fault;
};

// What an include line can hold: the shipped names, other scripts, blanks and signs the game's
// paths take; and each kind of name it cannot, by the first character at fault.
TEST(SkinNamesTest, OnlyNamesAnIncludeLineCanHoldPass)
{
    // Characters that would not show in the source are added by their code. Line feed, carriage
    // return, U+0085 and U+2028 count as line breaks and not as control characters, while a tab is
    // a control character. The emoji is stored as two surrogates and passes, but either half alone
    // is unprintable, so surrogates have to be judged in pairs. In the last row the backslash at
    // index 1 comes before the line feed at index 3 and decides the answer.
    const NameCase cases[] = {
        {QStringLiteral("7haze"), std::nullopt},
        {QStringLiteral("ZZZ_OBSIDIAN"), std::nullopt},
        {QString::fromUtf8("Мир танков (зелёный) №2"), std::nullopt},
        {QString::fromUtf8("中文 skin+1, 'a' & [b] {c} $d ~e"), std::nullopt},
        {QString::fromUtf8("emoji 😀"), std::nullopt},
        {QStringLiteral("7haze "), std::nullopt},
        {QStringLiteral("quo\"te"), SkinNameFault::doubleQuote},
        {QStringLiteral("back\\slash"), SkinNameFault::backslash},
        {QStringLiteral("new\nline"), SkinNameFault::lineBreak},
        {QStringLiteral("carriage\rreturn"), SkinNameFault::lineBreak},
        {QString(QStringLiteral("line")) + QChar(0x2028) + QStringLiteral("separator"), SkinNameFault::lineBreak},
        {QString(QStringLiteral("next")) + QChar(0x85) + QStringLiteral("line"), SkinNameFault::lineBreak},
        {QStringLiteral("tab\there"), SkinNameFault::controlCharacter},
        {QString(QStringLiteral("nul")) + QChar(0) + QStringLiteral("byte"), SkinNameFault::controlCharacter},
        {QString(QStringLiteral("escape")) + QChar(0x1B), SkinNameFault::controlCharacter},
        {QString(QStringLiteral("delete")) + QChar(0x7F), SkinNameFault::controlCharacter},
        {QStringLiteral("pi|pe"), SkinNameFault::notInWindowsNames},
        {QStringLiteral("a:b"), SkinNameFault::notInWindowsNames},
        {QStringLiteral("what?"), SkinNameFault::notInWindowsNames},
        {QStringLiteral("<star*>"), SkinNameFault::notInWindowsNames},
        {QString(QStringLiteral("zero")) + QChar(0x200B) + QStringLiteral("width"), SkinNameFault::unprintable},
        {QString(QChar(0xFEFF)) + QStringLiteral("bom"), SkinNameFault::unprintable},
        {QString(QStringLiteral("private")) + QChar(0xE000), SkinNameFault::unprintable},
        {QString(QStringLiteral("not utf-8 ")) + QChar(0xFFFD), SkinNameFault::unprintable},
        {QString(QStringLiteral("lone ")) + QChar(0xD800), SkinNameFault::unprintable},
        {QString(QStringLiteral("lone low ")) + QChar(0xDC00) + QStringLiteral("x"), SkinNameFault::unprintable},
        // The first fault counts.
        {QStringLiteral("a\"b\\c"), SkinNameFault::doubleQuote},
        {QStringLiteral("a\\b\nc"), SkinNameFault::backslash},
    };
    // Each name is added to the failure message as UTF-8, since the rows have no titles of their
    // own.
    for (const NameCase &c : cases)
        EXPECT_EQ(skinNameFault(c.name), c.fault) << c.name.toStdString();
}

} // namespace
} // namespace zarn
