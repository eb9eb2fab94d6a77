// Reading the uninstall entries out of a Wine prefix's registry files, and finding the folder a
// Windows path of the prefix means.
#include "finder/WineRegistry.h"
#include "FinderTestSupport.h"

namespace zarn::test {
namespace {

// Flattens entries to "name|location" so that one comparison checks their number, order and both
// texts. An entry without a location ends in the bar. The icon is left out and has a test of its
// own.
QStringList namesAndLocations(const QList<UninstallEntry> &entries)
{
    QStringList lines;
    for (const UninstallEntry &entry : entries)
        lines << entry.displayName + QLatin1Char('|') + entry.installLocation;
    return lines;
}

// Four entries are expected for the three passed in: wineRegistryFile puts "Wine Mono Runtime" in
// front, with no location. The others must come back in file order, whichever of the two uninstall
// keys they are under.
TEST(WineRegistryTest, ReadsTheUninstallKeysOfBothViewsDecoded)
{
    // The last location needs the long escape: "и" is U+0438, and written as \x438 before the "2"
    // it would read back as \x4382.
    const QByteArray file = wineRegistryFile({
        {kUninstallKey32 + QStringLiteral("WOT.RU.PRODUCTION"), QString::fromUtf8("Мир танков"),
            QString::fromUtf8("D:\\Games\\Мир танков\\")},
        {kUninstallKey + QString::fromUtf8("Игра 2"), QStringLiteral("World of Tanks \"EU\""),
            QStringLiteral("C:\\Games\\World_of_Tanks_EU")},
        // A hex digit after an escaped letter: the escape then takes four digits.
        {kUninstallKey + QStringLiteral("WoT.CT"), QString::fromUtf8("Танки 2"), QString::fromUtf8("C:\\Танки2\\")},
    });
    EXPECT_EQ(namesAndLocations(wineUninstallEntries(file)),
        (QStringList {QStringLiteral("Wine Mono Runtime|"), QString::fromUtf8("Мир танков|D:\\Games\\Мир танков\\"),
            QStringLiteral("World of Tanks \"EU\"|C:\\Games\\World_of_Tanks_EU"),
            QString::fromUtf8("Танки 2|C:\\Танки2\\")}));
}

// The icon is the third value read: an entry that names no folder leads to its program's.
TEST(WineRegistryTest, ReadsTheIconOfAnEntry)
{
    // The literal's four backslashes are two in the file and one in the decoded value. The value
    // name is in lower case on purpose, since names match in any letter case.
    const QList<UninstallEntry> entries = wineUninstallEntries(
        "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\wot] 1\n"
        "\"DisplayName\"=\"World of Tanks\"\n\"displayicon\"=\"C:\\\\Games\\\\WoT\\\\WorldOfTanks.exe,0\"\n");
    // Has to be an ASSERT: at(0) on an empty list would abort the whole test program.
    ASSERT_EQ(entries.size(), 1);
    // The icon index ",0" stays on the value, so whoever wants the program's path has to cut it
    // off.
    EXPECT_EQ(entries.at(0).displayIcon, QStringLiteral("C:\\Games\\WoT\\WorldOfTanks.exe,0"));
    EXPECT_EQ(entries.at(0).installLocation, QString());
}

// The search looks at the file in blocks of bytes, as wide as the processor allows: a key is found
// wherever it falls against them, with every width, and a key cut off by the end of the file is found
// as far as it goes.
TEST(WineRegistryTest, FindsAKeyWhereverItLies)
{
    // "UnInstall" differs in case from the usual spelling, so the search has to ignore case at
    // every width and position.
    const QByteArray key = "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\UnInstall\\\\wot] 1\n"
                           "\"DisplayName\"=\"World of Tanks\"\n";
    // The width outlives the test, and a failed ASSERT_EQ returns from the middle of the loops.
    // The destructor puts the widest search back on either way out.
    struct WidthRestore {
        ~WidthRestore() { setRegistrySearchWidthForTests(kWidestRegistrySearch); }
    } restore;
    for (int widest = 0; widest <= kWidestRegistrySearch; ++widest) {
        setRegistrySearchWidthForTests(widest);
        // Moves the start of the key through the byte offsets 0 to 199.
        for (int padding = 0; padding < 200; ++padding) {
            // Exactly padding bytes ending in a line break, so the key always starts a line: 3
            // gives "uu" and the break. Zero is handled apart, because the break alone would
            // already shift the key by one.
            const QByteArray before = padding == 0 ? QByteArray() : QByteArray(padding - 1, 'u') + '\n';
            // Adds 0 to 69 backslashes after the key, which varies its distance from the end of
            // the file as well. They must not add an entry or change the one before them.
            const QByteArray file = before + key + QByteArray(padding % 70, '\\');
            ASSERT_EQ(namesAndLocations(wineUninstallEntries(file)), QStringList {QStringLiteral("World of Tanks|")})
                << "padding " << padding << ", width " << widest;
        }
        // Cuts the file at each length short of the whole. The quoted name takes 16 bytes, so its
        // closing quote lies 15 past the opening one, and an entry is due only once that quote is
        // included. That holds for the last length alone, where just the final line break is
        // missing.
        for (qsizetype length = 0; length < key.size(); ++length)
            ASSERT_EQ(wineUninstallEntries(key.left(length)).size(), length > key.indexOf("\"World") + 15 ? 1 : 0)
                << "length " << length << ", width " << widest;
    }
}

struct RegistryTextCase {
    const char *name;
    const char *file;
    // An entry without a location still shows its bar, as in "A|", so it can't be mistaken for no
    // entry at all.
    const char *expected; // UTF-8, "name|location" lines joined by "\n"; empty: none
};

class WineRegistryTextTest : public ::testing::TestWithParam<RegistryTextCase> { };

TEST_P(WineRegistryTextTest, ReadsWhatWineWrites)
{
    // QByteArray takes the text up to its first zero byte, so a case can't hold a zero byte in its
    // file.
    const QStringList lines = namesAndLocations(wineUninstallEntries(QByteArray(GetParam().file)));
    EXPECT_EQ(lines.join(QLatin1Char('\n')), QString::fromUtf8(GetParam().expected));
}

// Worked values: octal \101 is 65, the letter A, so "A\101\tB" reads as "AA", a tab and "B". A key
// below an entry, such as "wot\\Parts", is no entry itself. Values of kind hex or dword and
// strings without a closing quote are not read, and an entry left without a name is dropped. In
// the case with three keys, the last lies outside the uninstall path, so its name must neither
// appear nor replace that of "b".
INSTANTIATE_TEST_SUITE_P(Files, WineRegistryTextTest,
    ::testing::Values(RegistryTextCase {"NamesInAnyLetterCase",
                          "[software\\\\microsoft\\\\windows\\\\currentversion\\\\UNINSTALL\\\\wot] 1\n"
                          "\"displayname\"=\"World of Tanks\"\n\"INSTALLLOCATION\"=\"C:\\\\WoT\"\n",
                          "World of Tanks|C:\\WoT"},
        RegistryTextCase {"ExpandableStringAndCarriageReturns",
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\wot] 1\r\n"
            "\"DisplayName\"=str(2):\"World of Tanks\"\r\n\"InstallLocation\"=str(2):\"C:\\\\WoT\"\r\n",
            "World of Tanks|C:\\WoT"},
        RegistryTextCase {"OctalAndLetterEscapes",
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\a] 1\n"
            "\"DisplayName\"=\"A\\101\\tB\"\n",
            "AA\tB|"},
        RegistryTextCase {"KeyNameInEscapes",
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\\\x41c\\x438\\x440] 1\n"
            "\"DisplayName\"=\"\\x41c\\x438\\x440 \\x442\\x430\\x43d\\x43a\\x43e\\x432\"\n",
            "Мир танков|"},
        RegistryTextCase {"SubkeyOfAnEntry",
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\wot\\\\Parts] 1\n"
            "\"DisplayName\"=\"World of Tanks\"\n",
            ""},
        // The file is searched for the uninstall keys' path, not read line by line: the path where
        // it is no key, a key right at the end, and keys found one after another.
        RegistryTextCase {"PathInAValueIsNoKey",
            "[Software\\\\Wine] 1\n\"Note\"=\"Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\wot\"\n"
            "\"DisplayName\"=\"World of Tanks\"\n",
            ""},
        RegistryTextCase {"KeyAtTheEndWithoutALineBreak",
            "[Software\\\\Classes\\\\x] 1\n@=\"x\"\n\n"
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\wot] 1\n\"DisplayName\"=\"World of Tanks\"",
            "World of Tanks|"},
        RegistryTextCase {"KeysOneAfterAnother",
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\a] 1\n\"DisplayName\"=\"A\"\n"
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\b] 1\n\"DisplayName\"=\"B\"\n"
            "\"InstallLocation\"=\"C:\\\\B\"\n[Software\\\\Classes\\\\Uninstall\\\\c] 1\n\"DisplayName\"=\"C\"\n",
            "A|\nB|C:\\B"},
        RegistryTextCase {
            "OtherKey", "[Software\\\\Wargaming.net\\\\Uninstall\\\\wot] 1\n\"DisplayName\"=\"World of Tanks\"\n", ""},
        RegistryTextCase {"ValuesOfOtherKinds",
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\wot] 1\n"
            "\"DisplayName\"=hex(2):57,00,6f,00,\\\n  54,00,00,00\n\"InstallLocation\"=dword:00000001\n",
            ""},
        RegistryTextCase {"UnendedString",
            "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\wot] 1\n\"DisplayName\"=\"World of\n",
            ""},
        RegistryTextCase {"NotARegistry", "\x01\x02[[[\"\"=\"\n\\", ""}),
    caseName<RegistryTextCase>);

#ifndef _WIN32
// Builds a small Wine prefix whose drive letters are symbolic links in dosdevices, one for each
// kind of target: inside the prefix, beside it, and the root of the file system.
class PrefixPathTest : public FinderTest {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base's version, so it has to be called here, ahead of the
        // steps that build on it.
        FinderTest::SetUp();
        prefix = makeFolder(path(QStringLiteral("prefix")));
        makeFolder(prefix + QStringLiteral("/drive_c"));
        // A relative link target counts from the folder that holds the link, so this leads from
        // dosdevices to the prefix's own drive_c.
        makeLink(QStringLiteral("../drive_c"), prefix + QStringLiteral("/dosdevices/c:"));
        makeLink(makeFolder(path(QString::fromUtf8("второй диск"))), prefix + QStringLiteral("/dosdevices/d:"));
        makeLink(QStringLiteral("/"), prefix + QStringLiteral("/dosdevices/z:"));
    }
    // Has no slash at its end; paths inside the prefix are appended with a leading one.
    QString prefix;
};

// Resolves symbolic links, so a folder reached through a drive link compares equal to the same
// folder named directly. Qt returns an empty string for a path that does not exist, so create the
// folder first.
QString canonical(const QString &folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

TEST_F(PrefixPathTest, FollowsTheDriveLinksAndMatchesFoldersInAnyLetterCase)
{
    // The folders are created before they are resolved; otherwise the expected paths would be
    // empty and the comparisons would prove nothing.
    const QString onC = canonical(makeFolder(prefix + QStringLiteral("/drive_c/Games/World_of_Tanks")));
    const QString onD = canonical(makeFolder(path(QString::fromUtf8("второй диск/Games/Мир танков"))));
    const QString onZ = canonical(makeFolder(path(QStringLiteral("linux folder/WoT"))));

    // The calls below vary one thing after another: a backslash at the end, letter case in Latin
    // and in Cyrillic, then forward slashes inside a pair of quotes.
    EXPECT_EQ(prefixFolderOfWindowsPath(prefix, QStringLiteral("C:\\Games\\World_of_Tanks\\")), onC);
    EXPECT_EQ(prefixFolderOfWindowsPath(prefix, QStringLiteral("c:\\GAMES\\world_of_tanks")), onC);
    EXPECT_EQ(prefixFolderOfWindowsPath(prefix, QString::fromUtf8("D:\\Games\\МИР ТАНКОВ\\")), onD);
    EXPECT_EQ(
        prefixFolderOfWindowsPath(prefix, QStringLiteral("\"D:/Games/") + QString::fromUtf8("Мир танков\"")), onD);
    // onZ starts with a slash, so "/tmp/WoT" would become "Z:\tmp\WoT". On Linux
    // toNativeSeparators leaves slashes alone, and replace does the turning.
    EXPECT_EQ(prefixFolderOfWindowsPath(prefix,
                  QStringLiteral("Z:") + QDir::toNativeSeparators(onZ).replace(QLatin1Char('/'), QLatin1Char('\\'))),
        onZ);
}

TEST_F(PrefixPathTest, IsEmptyForWhatThePrefixDoesNotHold)
{
    // With Games present, "C:\Games\missing" fails at its last part only, and "C:\Games\..\.."
    // would climb from drive_c to the prefix folder, which exists but must not be returned.
    makeFolder(prefix + QStringLiteral("/drive_c/Games"));
    // The rest are a drive without a link, a path without a drive, a network share, an empty path
    // and a letter without its colon.
    for (const char *windowsPath : {"E:\\Games", "C:\\Games\\missing", "Games\\World_of_Tanks",
             "\\\\server\\share\\WoT", "C:\\Games\\..\\..", "", "C"})
        EXPECT_EQ(prefixFolderOfWindowsPath(prefix, QString::fromUtf8(windowsPath)), QString()) << windowsPath;
}
#endif

} // namespace
} // namespace zarn::test
