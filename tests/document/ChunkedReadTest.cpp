// A file is read in pieces of 1 MiB: lines and CR LF pairs cut by a piece boundary read as one.
#include "TestSupport.h"
#include "document/LineDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

TEST(ChunkedRead, PieceBoundariesInsideLinesAndTerminatorsChangeNothing)
{
    constexpr qsizetype kPiece = 1 << 20;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<QByteArray> contents = {
        QByteArray(kPiece - 1, 'a') + "\r\nnext\r\n", // CR ends the first piece, LF starts the second
        QByteArray(kPiece, 'b') + "\nnext", // LF starts the second piece
        QByteArray(kPiece - 3, 'c') + "x\ry\r\nz\r", // a lone CR at the boundary, one at the end
        QByteArray(3 * kPiece + 17, 'd'), // one line over four pieces, no terminator
        QByteArray(kPiece - 1, 'e') + "\n" + QByteArray(kPiece, 'f') + "\r\n\r\n", // an empty last line
    };
    for (const QByteArray &content : contents) {
        const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
        writeFile(path, content);
        const LineDocument read = readLineDocument(path);
        const LineDocument expected = LineDocument::fromBytes(content);
        ASSERT_EQ(read.lineCount(), expected.lineCount()) << content.size();
        EXPECT_TRUE(read == expected) << content.size();
        QByteArray withoutCr = content;
        withoutCr.removeIf([](char ch) { return ch == '\r'; });
        EXPECT_EQ(read.toBytes(), expected.toBytes());
        EXPECT_EQ(read.toBytes().size(), withoutCr.size() + read.lineCount() + (withoutCr.endsWith('\n') ? 0 : 1));
    }
}

} // namespace
} // namespace zarn::test
