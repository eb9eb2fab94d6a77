// What a read or a save saw of a file, to tell later whether another program changed it.
#include "TestSupport.h"

#include "document/FileFingerprint.h"
#include "document/LineDocument.h"
#include "document/RegularFile.h"

#include <QDir>
#include <QFile>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

TEST(FileFingerprint, AReadAndASaveFingerprintTheBytesOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    // A lone CR and a last line without terminator: the read's lines differ from the bytes.
    const QByteArray bytes = "{\n\t\"a\": true,\r\r\n}";
    writeFile(path, bytes);

    FileFingerprint read;
    const LineDocument document = readLineDocument(path, &read);
    EXPECT_EQ(read, fingerprintOf(bytes));
    EXPECT_EQ(fingerprintOfFile(path), read);

    FileFingerprint written;
    saveLineDocument(document, path, &written);
    EXPECT_EQ(written, fingerprintOf(readFile(path)));
    EXPECT_NE(written, read);
}

TEST(FileFingerprint, EveryChangeOfTheBytesIsSeen)
{
    const QByteArray bytes(3 << 20, 'x'); // more than one piece of a read
    QByteArray changed = bytes;
    changed[2 << 20] = 'y';
    EXPECT_NE(fingerprintOf(bytes), fingerprintOf(changed));
    EXPECT_NE(fingerprintOf(bytes), fingerprintOf(bytes + '\n'));
    EXPECT_NE(fingerprintOf(QByteArray()), fingerprintOf(QByteArray(1, '\0')));
    EXPECT_EQ(fingerprintOf(bytes), fingerprintOf(QByteArray(bytes)));
}

// The check before a save: the file holds exactly what was read, piece by piece.
TEST(FileFingerprint, AFileHoldsExactlyItsBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    const QByteArray bytes(200 * 1024 + 7, 'x'); // more than one piece of the check
    writeFile(path, bytes);
    const FileFingerprint known = fingerprintOf(bytes);
    EXPECT_TRUE(fileHolds(path, known));
    QByteArray lastChanged = bytes;
    lastChanged[lastChanged.size() - 1] = 'y';
    for (const QByteArray &other : {lastChanged, bytes + 'x', bytes.chopped(1), QByteArray()}) {
        writeFile(path, other);
        EXPECT_FALSE(fileHolds(path, known)) << other.size();
    }
    QFile::remove(path);
    EXPECT_FALSE(fileHolds(path, known));
    EXPECT_THROW(fileHolds(dir.path(), known), FileError);
}

TEST(FileFingerprint, NoFileHasNone)
{
    QTemporaryDir dir;
    EXPECT_FALSE(fingerprintOfFile(dir.filePath(QStringLiteral("missing"))));
}

// What is there but cannot be read is a read error of that file, never "no file" (which a save
// takes for another program's change).
TEST(FileFingerprint, WhatCannotBeReadIsAReadError)
{
    QTemporaryDir dir;
    EXPECT_THROW(fingerprintOfFile(dir.path()), FileError);
    const QString path = dir.filePath(QStringLiteral("mod_zarn.json"));
    writeFile(path, "{}");
    setReadFaultForTests([&path](const QString &read) {
        return read == path ? std::make_error_code(std::errc::io_error) : std::error_code();
    });
    try {
        fingerprintOfFile(path);
        ADD_FAILURE() << "the read error was not reported";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
            QString::fromUtf8("Не удалось прочитать «%1»: ошибка ввода-вывода (код 5).")
                .arg(QDir::toNativeSeparators(path)));
    }
    setReadFaultForTests(nullptr);
}

} // namespace
} // namespace zarn::test
