/*
 * Installs font files through installUserFont and compares the bytes that end up in the user's
 * font folder with the ones handed in. Every case writes its candidate into one temporary folder
 * and finds the result under another, which XDG_DATA_HOME names for the length of the case. The
 * variable must be set before the font folder is looked up, and TearDown puts the earlier value
 * back for the tests that follow in the same process.
 */
#include "TestSupport.h"
#include "skins/SkinResources.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

// The user font folder of Linux and Wine players; the Windows font table is tested with the
// Windows build.
#ifndef Q_OS_WIN
namespace zarn::test {
namespace {

// Installs into a data folder of the test's own (XDG_DATA_HOME), never the user's, so that tests
// running side by side do not meet.
class FontInstall : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(source.isValid());
        ASSERT_TRUE(dataHome.isValid());
        // An unset variable gives a null array, one set to nothing gives an empty one; TearDown
        // tells the two apart by isNull.
        savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
        fontFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts");
        // A failure here ends the case before its body runs, so nothing is installed outside the
        // temporary folder.
        ASSERT_TRUE(fontFolder.startsWith(dataHome.path()));
    }
    void TearDown() override
    {
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
    }
    QString sourceFile(const QByteArray &content)
    {
        const QString path = source.path() + QStringLiteral("/ENIGMAU.TTF");
        writeFile(path, content);
        return path;
    }
    QString installed() const { return fontFolder + QStringLiteral("/ENIGMAU.TTF"); }

    static QByteArray shippedFont()
    {
        return readFile(modpackDir()
            + QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn/skins/7haze/ENIGMAU.TTF"));
    }

    QTemporaryDir source;
    QTemporaryDir dataHome;
    QByteArray savedDataHome;
    QString fontFolder;
};

TEST_F(FontInstall, CopiesTheShippedFontIntoTheUserFontFolder)
{
    const QByteArray font = shippedFont();
    installUserFont(sourceFile(font));
    EXPECT_EQ(readFile(installed()), font);

    installUserFont(sourceFile(font)); // installed again: nothing changes
    EXPECT_EQ(readFile(installed()), font);
    // The exact listing also shows that no second or half-written copy stays beside the font.
    EXPECT_EQ(QDir(fontFolder).entryList(QDir::Files), QStringList {QStringLiteral("ENIGMAU.TTF")});
}

TEST_F(FontInstall, MissingOrUnusableFileChangesNothing)
{
    installUserFont(source.path() + QStringLiteral("/missing.ttf"));
    installUserFont(sourceFile("<html>not a font</html>"));
    installUserFont(sourceFile(QByteArray()));
    installUserFont(source.path()); // a folder
    EXPECT_FALSE(QFileInfo::exists(installed()));
}

TEST_F(FontInstall, ADifferentFontOfTheSameNameIsReplacedWhole)
{
    // A valid signature and 100 other bytes: a font of that name being there already must not stop
    // the installation.
    writeFile(installed(), QByteArray("OTTO") + QByteArray(100, 'x'));
    const QByteArray font = shippedFont();
    installUserFont(sourceFile(font));
    EXPECT_EQ(readFile(installed()), font);
    EXPECT_EQ(QDir(fontFolder).entryList(QDir::Files), QStringList {QStringLiteral("ENIGMAU.TTF")});
}

TEST_F(FontInstall, AcceptsEveryFontSignature)
{
    // The first tag begins with a zero byte, so its length is given; read as a plain C string it
    // would be empty.
    for (const QByteArray &tag : {QByteArray("\x00\x01\x00\x00", 4), QByteArray("OTTO"), QByteArray("true")}) {
        const QByteArray font = tag + QByteArray(60, '\x01');
        installUserFont(sourceFile(font));
        EXPECT_EQ(readFile(installed()), font);
    }
}

} // namespace
} // namespace zarn::test
#endif
