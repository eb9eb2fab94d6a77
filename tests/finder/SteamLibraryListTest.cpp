/*
 * Pins down which folders libraryFoldersFromVdf draws from the text of Steam's library list, in
 * the older key and value form and the newer nested one. A single parameterized test compares the
 * returned list with that of the row. The rows run from well-formed files to damaged ones, where a
 * partial or empty list is the expected answer.
 */
#include "FinderTestSupport.h"
#include "finder/SteamLibraries.h"

#include <QStringList>

namespace zarn::test {
namespace {

struct VdfCase {
    const char *name;
    const char *vdf;
    // Order counts, since the lists are compared item by item: folders are expected in the order
    // the text has them.
    QStringList expected;
};

class SteamLibraryListTest : public ::testing::TestWithParam<VdfCase> { };

TEST_P(SteamLibraryListTest, ReadsTheLibraryFolders)
{
    EXPECT_EQ(libraryFoldersFromVdf(QByteArray(GetParam().vdf)), GetParam().expected);
}

// Backslashes are escaped twice here: D:\\\\SteamLibrary in a literal is D:\\SteamLibrary in the
// file and D:\SteamLibrary in the result. If [$WIN32] were taken as a key, "2" would become its
// value and D:\B would no longer belong to a number. In CutShort the value of "2" has no closing
// quote, so that folder is left out.
INSTANTIATE_TEST_SUITE_P(Layouts, SteamLibraryListTest,
    ::testing::Values(
        // Numeric keys with the folder as value; the other keys are statistics.
        VdfCase {"OldLayout",
            "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-4242\"\n"
            "\t\"1\"\t\t\"D:\\\\SteamLibrary\"\n\t\"2\"\t\t\"E:\\\\Игры\\\\Steam\"\n}\n",
            {QStringLiteral("D:\\SteamLibrary"), QString::fromUtf8("E:\\Игры\\Steam")}},
        // Numeric blocks with a path; the numeric app ids inside "apps" are not folders.
        VdfCase {"NewLayout",
            "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Program Files (x86)\\\\Steam\"\n"
            "\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"123\"\n\t\t\"totalsize\"\t\t\"0\"\n"
            "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"123\"\n\t\t\t\"1407200\"\t\t\"456\"\n\t\t}\n\t}\n"
            "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n\t\t\"apps\"\n\t\t{\n\t\t}\n\t}\n}\n",
            {QStringLiteral("C:\\Program Files (x86)\\Steam"), QStringLiteral("/mnt/games/SteamLibrary")}},
        VdfCase {"CarriageReturnsCommentsAndBareWords",
            "// written by Steam\r\nlibraryfolders\r\n{\r\n\t\"0\" { path \"/home/u/.local/share/Steam\" } // own\r\n}\r\n",
            {QStringLiteral("/home/u/.local/share/Steam")}},
        VdfCase {"EscapedQuoteInAFolderName", "\"libraryfolders\" { \"1\" \"D:\\\\My \\\"Games\\\"\" }",
            {QStringLiteral("D:\\My \"Games\"")}},
        VdfCase {"PlatformConditionIsNotAKey", "\"libraryfolders\" { \"1\" \"D:\\\\A\" [$WIN32] \"2\" \"D:\\\\B\" }",
            {QStringLiteral("D:\\A"), QStringLiteral("D:\\B")}},
        VdfCase {"OtherFileIsNotALibraryList", "\"InstallConfigStore\" { \"1\" \"D:\\\\Elsewhere\" }", {}},
        VdfCase {"EmptyPathIsNoFolder", "\"libraryfolders\" { \"1\" \"\" \"2\" { \"path\" \"\" } }", {}},
        // A file cut short, or with braces out of place, gives the folders it holds whole.
        VdfCase {
            "CutShort", "\"libraryfolders\" { \"1\" \"D:\\\\Whole\" \"2\" \"D:\\\\Cut", {QStringLiteral("D:\\Whole")}},
        VdfCase {"StrayBraces", "} } \"libraryfolders\" { { } \"1\" \"D:\\\\Still\" }", {QStringLiteral("D:\\Still")}},
        VdfCase {"Empty", "", {}}),
    caseName<VdfCase>);

} // namespace
} // namespace zarn::test
