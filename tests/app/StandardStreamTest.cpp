// The standard streams of zarn-config: UTF-8 bytes into files and pipes, and whole characters to
// a console even when one is split across two writes.
#include "app/StandardStream.h"

#include <QTextStream>
#include <gtest/gtest.h>

#include <cstdio>

namespace zarn {
namespace {

struct PrefixCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char *name;
    QByteArray bytes;
    // Counts bytes, not characters: the two Cyrillic letters of WholeCyrillic give 4.
    qsizetype whole;
};

class CompleteUtf8Prefix : public ::testing::TestWithParam<PrefixCase> { };

TEST_P(CompleteUtf8Prefix, EndsOnAWholeCharacter)
{
    EXPECT_EQ(completeUtf8Prefix(GetParam().bytes), GetParam().whole);
}

// A character cut off at the end is left out: E2 opens three bytes, so "a\xE2\x80" gives 1. Bytes
// that no later byte could complete are counted instead, so "a\xFF" gives 2 rather than holding FF
// back for good.
INSTANTIATE_TEST_SUITE_P(Cases, CompleteUtf8Prefix,
    ::testing::Values(PrefixCase {"Empty", QByteArray(), 0}, PrefixCase {"Ascii", "abc", 3},
        PrefixCase {"WholeCyrillic", "\xD0\x94\xD0\xB0", 4}, PrefixCase {"LeadOfTwoAlone", "a\xD0", 1},
        PrefixCase {"TwoOfThree", "a\xE2\x80", 1}, PrefixCase {"WholeThree", "a\xE2\x80\x94", 4},
        PrefixCase {"ThreeOfFour", "\xF0\x9F\x98", 0}, PrefixCase {"WholeFour", "\xF0\x9F\x98\x80", 4},
        PrefixCase {"StrayContinuations", "a\x80\x80\x80\x80", 5}, PrefixCase {"InvalidByte", "a\xFF", 2}),
    [](const auto &test) { return std::string(test.param.name); });

TEST(StandardStream, WritesUtf8BytesIntoAFile)
{
    std::FILE *file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        // The inner block matters: the second line ends in a plain '\n' without a flush, and it
        // reaches the file when out is destroyed, before stream and before the rewind.
        StandardStream stream(file);
        QTextStream out(&stream);
        out << QStringLiteral("Модификация не найдена.") << Qt::endl;
        out << QStringLiteral("battleChat\tenabled\tchecked") << '\n';
    }
    std::rewind(file);
    char buffer[256] = {};
    const size_t got = std::fread(buffer, 1, sizeof buffer, file);
    std::fclose(file);
    EXPECT_EQ(QByteArray(buffer, static_cast<qsizetype>(got)),
        QByteArray(
            "\xD0\x9C\xD0\xBE\xD0\xB4\xD0\xB8\xD1\x84\xD0\xB8\xD0\xBA\xD0\xB0\xD1\x86\xD0\xB8\xD1\x8F \xD0\xBD\xD0\xB5 "
            "\xD0\xBD\xD0\xB0\xD0\xB9\xD0\xB4\xD0\xB5\xD0\xBD\xD0\xB0.\nbattleChat\tenabled\tchecked\n"));
}

} // namespace
} // namespace zarn
