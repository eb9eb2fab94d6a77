// The copies saves keep beside a file: the first one as the player had it, never replaced, and the
// versions the last few saves replaced.
#include "FileSizeLimit.h"
#include "TestSupport.h"

#include "document/Errors.h"
#include "document/SaveBackups.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

class SaveBackupsTest : public ::testing::Test {
protected:
    QString file() const { return dir.filePath(QStringLiteral("mod_zarn.json")); }
    // Keeps the file, then writes the next version over it, as a save does.
    void saveVersion(const QByteArray &next) const
    {
        SaveBackups(file()).keepBeforeSave();
        writeFile(file(), next);
    }
    QStringList contentsOfCopies() const
    {
        QStringList contents;
        for (const BackupCopy &copy : SaveBackups(file()).copies())
            contents << QString::fromUtf8(readFile(copy.path))
                    + (copy.original ? QStringLiteral(" (original)") : QString());
        return contents;
    }
    QTemporaryDir dir;
};

TEST_F(SaveBackupsTest, TheOriginalStaysAndTheLastVersionsFollowNewestFirst)
{
    writeFile(file(), "as the player had it");
    const std::pair<int, QStringList> afterSaves[] = {
        {1, {QStringLiteral("as the player had it (original)")}},
        {3, {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("as the player had it (original)")}},
        {6,
            {QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"),
                QStringLiteral("as the player had it (original)")}},
    };
    int saved = 0;
    for (const auto &[saves, copies] : afterSaves) {
        for (; saved < saves; ++saved)
            saveVersion(QByteArray::number(saved + 1));
        SCOPED_TRACE(saves);
        EXPECT_EQ(contentsOfCopies(), copies);
    }
    // Each copy is a file of its own beside the file, named after it, and nothing else is left there.
    const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(names.size(), 1 + 1 + SaveBackups::kKeptVersions) << names.join(QLatin1Char(' ')).toStdString();
    for (const QString &name : names)
        EXPECT_TRUE(name == QLatin1String("mod_zarn.json")
            || (name.startsWith(QLatin1String("mod_zarn.json.")) && name.endsWith(QLatin1String(".bak"))))
            << name.toStdString();
    EXPECT_TRUE(QFile::exists(file() + QStringLiteral(".original.bak")));
    // The copies' times run with the saves.
    const std::vector<BackupCopy> copies = SaveBackups(file()).copies();
    for (size_t i = 1; i + 1 < copies.size(); ++i)
        EXPECT_GT(copies[i - 1].made, copies[i].made);
}

// A save killed after its copy and made again keeps no second copy of the same version: neither of
// the file as the player had it, nor of a later one.
TEST_F(SaveBackupsTest, AVersionTheNewestCopyHoldsIsNotKeptTwice)
{
    writeFile(file(), "as the player had it");
    SaveBackups(file()).keepBeforeSave(); // the first save, killed after its copy
    saveVersion("1");
    EXPECT_EQ(contentsOfCopies(), QStringList {QStringLiteral("as the player had it (original)")});
    saveVersion("2");
    SaveBackups(file()).keepBeforeSave(); // a later save, killed after its copy
    saveVersion("3");
    EXPECT_EQ(contentsOfCopies(),
        (QStringList {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("as the player had it (original)")}));
}

// A copy that cannot be made is named, and the file stays as it was. The disk fills up through the
// file-size limit, a POSIX means.
#ifndef Q_OS_WIN
TEST_F(SaveBackupsTest, ACopyThatCannotBeMadeIsNamedAndTheFileStays)
{
    const QByteArray mine(4096, 'x');
    writeFile(file(), mine);
    try {
        const FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        SaveBackups(file()).keepBeforeSave();
        ADD_FAILURE() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(),
            QString::fromUtf8("Не удалось записать «%1»: на диске нет места.")
                .arg(file() + QStringLiteral(".original.bak")));
    }
    EXPECT_EQ(readFile(file()), mine);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("mod_zarn.json")});
}
#endif

} // namespace
} // namespace zarn::test
