/*
 * Turns raw bytes into lines and back, both in memory and through a file on disk, and compares the
 * result with fixed bytes. A table of contents drives the parameterized tests, so a new splitting
 * case needs only a new row. The plain tests after them edit a document by index, replace one line
 * thousands of times, and load large inputs. The expected bytes fix the format: LF and CRLF both
 * end a line, a CR elsewhere is dropped, and saving ends each line with CRLF.
 */
#include "document/LineDocument.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>

namespace zarn {
namespace {

using test::readFile;
using test::writeFile;

// The name becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores. The saved bytes differ from the content when a terminator is LF, missing at the
// end, or mixed with stray CRs.
struct LineCase {
    const char *name;
    QByteArray content;
    std::vector<QByteArray> lines;
    QByteArray saved;
};

// Builds a byte array from a literal that may hold NUL bytes.
template <size_t N> QByteArray bytes(const char (&literal)[N])
{
    // N counts the NUL the compiler adds, so N - 1 drops that one and keeps the written ones:
    // "a\0b\n\0" has N = 6 and gives 5 bytes. The constructor without a length would stop at the
    // first NUL and give just "a".
    return QByteArray(literal, N - 1);
}

const std::vector<LineCase> &lineCases()
{
    // Empty content has no lines, yet "\n" has one empty line, so a final terminator does not open
    // another line. In "a\n\r" the CR after the LF does start a second line, which is empty once
    // the CR is dropped. In "a\r\r\nb" the first CR is dropped and the second belongs to the CRLF.
    static const std::vector<LineCase> cases = {
        {"Empty", "", {}, ""},
        {"OnlyCrLf", "\r\n", {""}, "\r\n"},
        {"OnlyLf", "\n", {""}, "\r\n"},
        {"TwoEmptyLines", "\n\r\n", {"", ""}, "\r\n\r\n"},
        {"LfLines", "a\nb\n", {"a", "b"}, "a\r\nb\r\n"},
        {"CrLfLines", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
        {"MixedTerminators", "a\r\nb\nc\r\n", {"a", "b", "c"}, "a\r\nb\r\nc\r\n"},
        {"NoFinalTerminator", "a\r\nlast", {"a", "last"}, "a\r\nlast\r\n"},
        {"LoneCrInsideLine", "ab\rcd\n", {"abcd"}, "abcd\r\n"},
        {"LoneCrBeforeCrLf", "a\r\r\nb", {"a", "b"}, "a\r\nb\r\n"},
        {"LoneCrAtEnd", "a\r", {"a"}, "a\r\n"},
        {"LoneCrAfterLastTerminator", "a\n\r", {"a", ""}, "a\r\n\r\n"},
        {"OnlyLoneCr", "\r", {""}, "\r\n"},
        {"BlankAndIndentedLines", "{\n\n\t\"x\": 1 \n}", {"{", "", "\t\"x\": 1 ", "}"},
            "{\r\n\r\n\t\"x\": 1 \r\n}\r\n"},
        {"InvalidUtf8", "\xff\xfe x\x80\n\xc3(\n", {"\xff\xfe x\x80", "\xc3("}, "\xff\xfe x\x80\r\n\xc3(\r\n"},
        {"ByteOrderMark", "\xef\xbb\xbf{\n}\n", {"\xef\xbb\xbf{", "}"}, "\xef\xbb\xbf{\r\n}\r\n"},
        {"OutsideWindows1251", "// \xf0\x9f\x98\x80 \xe4\xb8\xad\xe6\x96\x87\n\"\xd0\x96\": 1",
            {"// \xf0\x9f\x98\x80 \xe4\xb8\xad\xe6\x96\x87", "\"\xd0\x96\": 1"},
            "// \xf0\x9f\x98\x80 \xe4\xb8\xad\xe6\x96\x87\r\n\"\xd0\x96\": 1\r\n"},
        {"NulBytes", bytes("a\0b\n\0"), {bytes("a\0b"), bytes("\0")}, bytes("a\0b\r\n\0\r\n")},
    };
    return cases;
}

class LineSplitTest : public ::testing::TestWithParam<LineCase> { };

TEST_P(LineSplitTest, SplitsAndJoinsLines)
{
    const LineCase &c = GetParam();
    const LineDocument document = LineDocument::fromBytes(c.content);
    EXPECT_EQ(document.lines(), c.lines);
    EXPECT_EQ(document.toBytes(), c.saved);
}

// Saves twice: the first save normalizes the terminators, and the second must change nothing. For
// "a\n\r" the first save gives "a\r\n\r\n", which reads back as "a" and an empty line.
TEST_P(LineSplitTest, FileRoundTripWritesExpectedBytes)
{
    const LineCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(path, c.content);
    const LineDocument document = readLineDocument(path);
    EXPECT_EQ(document.lines(), c.lines);
    saveLineDocument(document, path);
    EXPECT_EQ(readFile(path), c.saved);
    // A saved file reads back as the same lines and saves to the same bytes again.
    const LineDocument again = readLineDocument(path);
    EXPECT_EQ(again.lines(), c.lines);
    saveLineDocument(again, path);
    EXPECT_EQ(readFile(path), c.saved);
}

// The generator lambda puts the row's name in the test name, so a failure names the case instead
// of its index.
INSTANTIATE_TEST_SUITE_P(Contents, LineSplitTest, ::testing::ValuesIn(lineCases()),
    [](const ::testing::TestParamInfo<LineCase> &param) { return std::string(param.param.name); });

TEST(LineDocumentTest, IndexOutsideTheDocumentReadsEmptyAndReplacesNothing)
{
    LineDocument document = LineDocument::fromBytes("zero\none\ntwo\n");
    // With three lines, 3 is the first index past the end. The two int limits would expose range
    // checks that overflow when they add to or subtract from the index.
    for (const int index : {-1, 3, 5, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_TRUE(document.line(index).isEmpty()) << index;
        document.replaceLine(index, "new");
    }
    // Compared only after the loop, so a write through any of the five indexes would show here.
    EXPECT_EQ(document.lines(), (std::vector<QByteArray> {"zero", "one", "two"}));
    EXPECT_EQ(document.lineCount(), 3);
}

TEST(LineDocumentTest, ReplaceAppendAndClear)
{
    // The last line has no terminator in the input, yet it can be replaced and followed by another
    // line; toBytes adds a CRLF after each of the three.
    LineDocument document = LineDocument::fromBytes("a\nb");
    document.replaceLine(1, "\t\"enable\": true");
    document.appendLine("c");
    EXPECT_EQ(document.line(0), "a");
    EXPECT_EQ(document.line(1), "\t\"enable\": true");
    EXPECT_EQ(document.toBytes(), "a\r\n\t\"enable\": true\r\nc\r\n");
    document.clear();
    EXPECT_TRUE(document.isEmpty());
    EXPECT_EQ(document.lineCount(), 0);
    EXPECT_TRUE(document.toBytes().isEmpty());
}

TEST(LineDocumentTest, LinesReplacedOverAndOverKeepTheirNeighbours)
{
    // Each replacement leaves the old bytes behind until the document tidies itself up; thousands of
    // them go through that many times, and every line must still read as last written.
    LineDocument document = LineDocument::fromBytes("first\r\n\t\"enable\": true\r\nlast");
    QByteArray lastWritten;
    for (int round = 0; round < 5000; ++round) {
        // The word alternates and the run of trailing blanks goes from 0 to 96 and starts over, so
        // a new line may be longer or shorter than the old one. The last round, 4999, writes
        // "false" and 52 blanks.
        lastWritten = "\t\"enable\": " + QByteArray(round % 2 ? "false" : "true") + QByteArray(round % 97, ' ');
        document.replaceLine(1, lastWritten);
        // True in rounds 999, 1999, 2999, 3999 and 4999, so lines are also appended between
        // replacements and must survive the later ones.
        if (round % 1000 == 999)
            document.appendLine("added " + QByteArray::number(round));
    }
    EXPECT_EQ(document.lines(),
        (std::vector<QByteArray> {
            "first", lastWritten, "last", "added 999", "added 1999", "added 2999", "added 3999", "added 4999"}));
    // The reparsed document never had a line replaced, so equality has to depend on the lines and
    // not on the edits that led to them.
    EXPECT_EQ(document, LineDocument::fromBytes(document.toBytes()));
    EXPECT_NE(document, LineDocument::fromBytes("first"));
}

TEST(LineDocumentTest, LargeDocumentReadsAndSaves)
{
    // About 50 MB of lines with LF terminators.
    const QByteArray line = QByteArray("\t\t\"zoomXSteps\": [2, 4, 6, 8] // \xd0\x96 ").leftJustified(99, 'x');
    // Each line is 99 bytes plus LF, so the content is 500,000 * 100 = 50,000,000 bytes.
    constexpr int kLines = 500'000;
    const QByteArray content = (line + '\n').repeated(kLines);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("big.json"));
    writeFile(path, content);
    const LineDocument document = readLineDocument(path);
    ASSERT_EQ(document.lineCount(), kLines);
    EXPECT_EQ(document.line(0), line);
    EXPECT_EQ(document.line(kLines - 1), line);
    saveLineDocument(document, path);
    const QByteArray saved = readFile(path);
    // CRLF makes each line one byte longer than in the input: 99 + 2 = 101. The cast comes before
    // the product so that it is computed in qsizetype.
    EXPECT_EQ(saved.size(), qsizetype(kLines) * 101);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two arrays of about 50 MB, as
    // EXPECT_EQ would.
    EXPECT_TRUE(saved == (line + "\r\n").repeated(kLines));
}

TEST(LineDocumentTest, LongSingleLineReadsAndSaves)
{
    // 10 MiB without a terminator: the whole file is one line, and saving adds the CRLF.
    const QByteArray line(10 * 1024 * 1024, 'a');
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("long.json"));
    writeFile(path, line);
    const LineDocument document = readLineDocument(path);
    ASSERT_EQ(document.lineCount(), 1);
    EXPECT_TRUE(document.line(0) == line);
    saveLineDocument(document, path);
    EXPECT_TRUE(readFile(path) == line + "\r\n");
}

} // namespace
} // namespace zarn
