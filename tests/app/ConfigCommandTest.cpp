// zarn-config end to end, through the built program.
#include "FakeServices.h"
#include "FileSizeLimit.h"
#include "InstallTestSupport.h"
#include "TemplateForm.h"
#include "TestSupport.h"
#include "document/GameFolder.h"
#include "document/GamePaths.h"
#include "document/SettingTable.h"
#include "document/TextRules.h"
#include "settings/ControlTable.h"
#include "settings/Messages.h"
#include "settings/ProfileApplication.h"
#include "settings/SettingControls.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace zarn::test {
namespace {

// The skin loader file SetUp writes into the test folder: three include lines, each pointing into
// skins/default, so the tests that read the skin expect "default". It uses CRLF line ends like the
// configuration, and the last include has no comma after it.
const QByteArray kSkinLoader
    = "{\r\n"
      " ${\"mod_zarn/skins/default/battleChat.json\"}, // Информер результатов о звершенном бое в чат | Battle Chat - Result Informer\r\n"
      " ${\"mod_zarn/skins/default/sessionStatistic.json\"}, // Сессионная статистика | Session Statistic\r\n"
      " ${\"mod_zarn/skins/default/systemMessages.json\"} //Обработка сообщений в системном канале | System Channel Messages\r\n"
      "}\r\n";

// What zarn-config writes on standard error when the game folder text names a folder without the
// mod: the window's message with the file it looked for and what the folder holds instead, then
// where to find the game.
QString notFoundLines(const QString &gameFolderText, const QString &holds)
{
    // The %2 marker stands directly before "zarn-config:", so a non-empty holds brings its own
    // line break and an empty one leaves no blank line. Both values go through a single arg call,
    // which fills the markers in one pass, so a percent sign followed by a digit in the folder
    // path is not taken for a marker.
    return QString::fromUtf8("Модификация не найдена. Проверьте правильность пути.\nНет файла «%1».\n%2"
                             "zarn-config: папки с игрой на этом компьютере перечисляет zarn-config find-games\n")
        .arg(
            QDir::toNativeSeparators(
                GameFolder::fromFieldText(gameFolderText).modFile(QStringLiteral("0.9.15.0.1"), modfiles::kConfigTail)),
            holds.isEmpty() ? QString() : holds + QLatin1Char('\n'));
}
QString folderMissingLines(const QString &gameFolderText)
{
    // Supplies the holds line for a folder that does not exist at all. The folder is named in its
    // windowsForm here, while notFoundLines names the file with native separators, so the two
    // lines may spell the same folder differently.
    return notFoundLines(gameFolderText,
        QString::fromUtf8("Папки «%1» нет.").arg(GameFolder::fromFieldText(gameFolderText).windowsForm()));
}

// The line of the configuration, counted from 1, that holds the text.
qsizetype lineNumberOf(const QByteArray &config, const QByteArray &text)
{
    // Counts the line breaks before the first occurrence: in "a\nb" the text "b" has one break
    // before it, so the answer is 2. The text has to be in the configuration, and the quoted key
    // is the usual argument because it does not match a longer key that starts the same way.
    return config.left(config.indexOf(text)).count('\n') + 1;
}

// The message of a read stopped by a line whose value cannot be taken: the conversion's words,
// then the setting, the file and the line in Russian.
QString unreadableValueMessage(const char *conversion, const char *setting, const QString &file, qsizetype line)
{
    // The setting comes in as its key, such as "hourOffset", but the message shows its caption, so
    // the key has to be one that keyNamed knows. No line break is added at the end; a caller that
    // compares all of standard error appends it.
    return QString::fromUtf8(conversion) + QLatin1Char('\n')
        + QString::fromUtf8("Не удалось прочитать настройку «%1»: значение в строке %2 файла «%3» записано в виде, "
                            "которого программа не понимает. Настройки не считаны.")
              .arg(profile::captionOf(profile::keyNamed(QString::fromLatin1(setting)).value()))
              .arg(line)
              .arg(QDir::toNativeSeparators(file));
}

// Common ground of the tests that run the program: SetUp lays out a small game folder, run starts
// zarn-config on it, and the test then compares exit status, standard output, standard error and
// the bytes left in the folder. A test that needs a damaged file changes the folder between SetUp
// and run.
class ConfigCommand : public ::testing::Test {
protected:
    // Several tests with a table of cases also call this directly to restore the files between
    // cases. It writes and adds but removes nothing, so a case that creates a further file has to
    // delete it itself, as SetAfterAFailedReadWritesNothing does with its marker file.
    void SetUp() override
    {
        folder.writeConfig(templateFormConfig());
        folder.writeSkinLoader(kSkinLoader);
        folder.addSkinFolder(QStringLiteral("default"));
    }

    // With withFolder left true, {"show"} becomes {"--game-dir", the fixture's folder, "show"}.
    // Tests pass false when they name a folder of their own, or when the absence of the option is
    // what they test; leaving it true there would put a second --game-dir in front.
    ProgramRun run(QStringList arguments, bool withFolder = true)
    {
        if (withFolder)
            arguments = QStringList {QStringLiteral("--game-dir"), folder.fieldText()} + arguments;
        return runZarnConfig(arguments);
    }

    // Each list of assignments stops with status 2 and a message that names the control or setting
    // given; nothing is written.
    void expectRefused(const QStringList &command, const std::vector<std::pair<QStringList, const char *>> &refused)
    {
        // One snapshot serves the whole list: a refused command must leave the file as it was, so
        // each round starts from the same bytes and no reset is needed between rounds.
        const QByteArray before = folder.config();
        for (const auto &[assignments, name] : refused) {
            const ProgramRun r = run(command + assignments);
            EXPECT_EQ(r.status, 2) << name;
            // The colon after the name makes the match exact: "arcadeDistance:" is not found in a
            // message about "arcadeDistanceMax", so a refusal that blames the wrong level of name
            // fails here.
            EXPECT_TRUE(r.err.contains(QString::fromLatin1(name) + QLatin1Char(':'))) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QString::fromUtf8("ничего не записано"))) << r.err.toStdString();
            EXPECT_EQ(folder.config(), before) << name;
        }
    }

    // GoogleTest builds a new fixture object for each test and each parameter, so edits made to
    // this folder by one test are not seen by the next.
    GameFolderFixture folder;
};

// A line is name, state and value separated by tabs. Labels are listed too, with an empty value,
// and so is a zoom step the file does not fill: the template has the seven steps 2, 4, 6, 8, 12,
// 16, 25, so zoomXSteps8 is enabled but empty.
TEST_F(ConfigCommand, ShowPrintsEverySettingsControlOfTheTabs)
{
    const ProgramRun r = run({QStringLiteral("controls"), QStringLiteral("show")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(lines.contains(QStringLiteral("battleChat\tenabled\tchecked")));
    EXPECT_TRUE(lines.contains(QStringLiteral("squadFunctional\tenabled\tunchecked")));
    EXPECT_TRUE(lines.contains(QStringLiteral("arcadeDistanceMax\tenabled\t100")));
    EXPECT_TRUE(lines.contains(QStringLiteral("equipKey\tenabled\tF3")));
    EXPECT_TRUE(lines.contains(QStringLiteral("arcadeDistanceLabel\tenabled\t")));
    EXPECT_TRUE(lines.contains(QStringLiteral("zoomXSteps8\tenabled\t")));
    // Every check box, list, edit and label of the tab pages, once each, in the order of the table.
    QStringList expected;
    // The expected names come from the control table itself, so a control added to a tab page is
    // covered without touching this test. Comparing whole lists, not sets, also catches a name
    // printed twice or out of place.
    for (const ControlEntry &entry : controlTable()) {
        if (entry.onTabPage() && entry.kind != ControlKind::Image)
            expected << entry.name;
    }
    QStringList names;
    for (const QString &line : lines)
        names << line.section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(names, expected);
}

TEST_F(ConfigCommand, ShowOfAFolderWithoutTheModFailsWithTheWindowsMessages)
{
    // The folder is passed by hand and withFolder is false, so the program sees this one
    // --game-dir. Unlike the setting-level show, the controls listing is still printed after the
    // failure, with its controls disabled, which the last check relies on.
    const ProgramRun r = run({QStringLiteral("--game-dir"), folder.root() + QStringLiteral("\\nowhere\\"),
                                 QStringLiteral("controls"), QStringLiteral("show")},
        false);
    EXPECT_EQ(r.status, 1);
    // Neither file is there: the window says so twice, the log once.
    EXPECT_EQ(r.err, folderMissingLines(folder.root() + QStringLiteral("\\nowhere\\")));
    EXPECT_TRUE(r.out.contains(QStringLiteral("battleChat\tdisabled\tunchecked")));
}

// The control-level listing of the shipped file, line for line as recorded in the fixture: the
// names and the order the scripts and players rely on.
TEST_F(ConfigCommand, ShowOfTheShippedFileListsTheRecordedLines)
{
    // A second folder holding the shipped files stands beside the fixture's own one, since the
    // recording describes those files and not the smaller template form that SetUp writes.
    GameFolderFixture shipped;
    shipped.installShippedFiles();
    const ProgramRun r = run(
        {QStringLiteral("--game-dir"), shipped.fieldText(), QStringLiteral("controls"), QStringLiteral("show")}, false);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The skin list holds the folders in the order the file system gives them; the fixture sorts them.
    QStringList lines = r.out.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        QStringList fields = line.split(QLatin1Char('\t'));
        // A line has a fourth field when its control offers a list of choices, which are separated
        // by '|', as in "skinLoader, enabled, default, default". Lines with another number of
        // fields go through unchanged. The sort applies to any four-field line, so the recording
        // holds the choices of such lists in sorted order.
        if (fields.size() != 4)
            continue;
        QStringList skins = fields[3].split(QLatin1Char('|'));
        skins.sort();
        fields[3] = skins.join(QLatin1Char('|'));
        line = fields.join(QLatin1Char('\t'));
    }
    expectRecorded(QStringLiteral("controls_show_shipped.txt"), lines.join(QLatin1Char('\n')).toUtf8());
}

// The recording names every control that edits a setting, so that a row added to the tables and
// not recorded is named here rather than found as a one-line difference.
TEST(ConfigCommandRecording, TheRecordedListingHoldsEveryControlOfASetting)
{
    // A plain TEST without the fixture, because nothing is run: it compares the recorded text with
    // the control table. The name is what stands before the first tab of a line. Collecting the
    // lacking names first lets one failure report them all together.
    QStringList recorded;
    for (const QByteArray &line : fixture(QStringLiteral("controls_show_shipped.txt")).split('\n'))
        recorded << QString::fromUtf8(line.left(line.indexOf('\t')));
    QStringList lacking;
    for (const ControlEntry *entry : settingControls())
        if (!recorded.contains(entry->name))
            lacking << entry->name;
    EXPECT_TRUE(lacking.isEmpty()) << "controls_show_shipped.txt lacks "
                                   << lacking.join(QStringLiteral(", ")).toStdString()
                                   << "; record it anew with ZARN_RECORD=1";
}

// One parameter of the ConfigSet tests. The members are bare pointers that own nothing, so the
// text behind them has to outlive the test registration; string literals do, and everySetting
// keeps its built strings in static storage for the same reason.
struct Assignment {
    // Passed as it stands to "controls set", so the left side is a control name. That can differ
    // from the key: zoomXSteps8 edits one element of the setting zoomXSteps.
    const char *assignment;
    const char *key; // the setting whose line changes
    const char *newLine; // "" for a switch: its line with the boolean word swapped
    // GoogleTest finds this overload when it prints a parameter. Without it the struct would be
    // shown as raw bytes, which say nothing about the assignment that failed.
    friend void PrintTo(const Assignment &a, std::ostream *os) { *os << a.assignment; }
};

// Combines the game folder fixture with a parameter, so SetUp lays out the template files again
// for each assignment and the comparison below starts from known lines.
class ConfigSet : public ConfigCommand, public ::testing::WithParamInterface<Assignment> { };

// Every setting, set through the program: the saved file differs from the input in that line only.
TEST_P(ConfigSet, ChangesExactlyTheLineOfItsSetting)
{
    const Assignment &a = GetParam();
    const QByteArray before = folder.config();
    const ProgramRun r = run({QStringLiteral("controls"), QStringLiteral("set"), QString::fromUtf8(a.assignment)});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Данные перезаписаны.\n"));
    const QByteArrayList oldLines = before.split('\n');
    const QByteArrayList newLines = folder.config().split('\n');
    // This has to stop the test before the loop, which indexes both lists with the same number. It
    // also means that a setting may rewrite its line but not add or remove one.
    ASSERT_EQ(oldLines.size(), newLines.size());
    QList<int> changed;
    for (int i = 0; i < oldLines.size(); ++i)
        if (oldLines[i] != newLines[i])
            changed << i;
    // Exactly one line has to differ, so an assignment that repeats the value already in the file
    // fails here as well. The parameters must therefore name values that are new to the template.
    ASSERT_EQ(changed.size(), 1) << a.assignment;
    // The file has CRLF line ends and was split at the line feed, so each line still ends in a
    // carriage return. Cutting one character removes it, which is why the expected lines in
    // everySetting carry no line end.
    const QByteArray oldLine = oldLines[changed[0]].chopped(1);
    const QByteArray newLine = newLines[changed[0]].chopped(1);
    if (*a.newLine) {
        EXPECT_EQ(newLine, QByteArray(a.newLine));
        // The new text alone would not show which line was replaced. The key is looked for with
        // its quotes, so that one key is not found inside a longer one.
        EXPECT_TRUE(oldLine.contains('"' + QByteArray(a.key) + '"'));
    } else {
        // For a switch the expected line is derived from the old one, which keeps its indentation
        // and any comment on it in the comparison. The key is not looked for, because a switch may
        // be stored under another word on its line: battleChat, for example, is the "enable" entry
        // next to "cleaner".
        const bool ticked = QByteArray(a.assignment).endsWith("=true");
        EXPECT_EQ(newLine, text::swapBooleanWords(oldLine, ticked));
    }
}

// Builds the list in two parts: a generated assignment for each switch of the setting table, then
// written-out ones for settings with other kinds of value. A new switch row joins by itself, while
// a new row of another kind needs an entry in the values array.
std::vector<Assignment> everySetting()
{
    // The fixture's switch states: ticked unless listed here.
    static const QStringList unticked = {QStringLiteral("squadFunctional"), QStringLiteral("showBattleRibbons"),
        QStringLiteral("noBinoculars"), QStringLiteral("defaultZoom"), QStringLiteral("noShockWave"),
        QStringLiteral("systemLog"), QStringLiteral("autoLogin"), QStringLiteral("changeTitle"),
        QStringLiteral("enable_flash"), QStringLiteral("statBySession"), QStringLiteral("debugButton")};
    // The list keeps constData pointers into these byte arrays, so they must live on after the
    // function returns. Growth of the vector moves the QByteArray objects but not their heap
    // buffers, so the earlier pointers stay valid. A string type that keeps short text inside the
    // object would not give that.
    static std::vector<QByteArray> storage;
    std::vector<Assignment> list;
    for (const SettingRow &row : settingTable()) {
        if (valueKindOf(row.setting) != ValueKind::Switch)
            continue;
        // The assignment has to flip the state found in the template: a key in the unticked list
        // gets "=true", any other switch "=false". A key missing from the list, or listed by
        // mistake, would repeat its present state, change no line and fail in ConfigSet.
        const bool tick = unticked.contains(QString::fromLatin1(row.key));
        storage.push_back(QByteArray(row.key) + (tick ? "=true" : "=false"));
        list.push_back({storage.back().constData(), row.key, ""});
    }
    // The expected lines repeat the template's own tabs and blanks, so reformatting shows up as a
    // failure. Several entries edit one part of a value and expect the rest to stay:
    // arcadeDistanceMin=5 turns [2,100] into [5,100], and sixthSenseDurationTenths=5 gives 2.5
    // with the whole part left at 2. heightOffset=-3 is written back as -3.0.
    const Assignment values[] = {
        {"playersPanelState=short", "playersPanelState", "\t\t\"playersPanelState\": \"short\","},
        {"zoomXSteps8=40", "zoomXSteps", "\t\t\"zoomXSteps\": [2,4,6,8,12,16,25,40]"},
        {"arcadeScroll=7", "arcadeScroll", "\t\t\"arcadeScroll\": 7"},
        {"arcadeDistanceMin=5", "arcadeDistance", "\t\t\"arcadeDistance\": [5,100],"},
        {"artilleryDistanceMax=300", "artilleryDistance", "\t\t\"artilleryDistance\": [10,300]"},
        {"daysToBeSaved=30", "daysToBeSaved", " \t\t\"daysToBeSaved\": 30,"},
        {"hourOffset=12", "hourOffset", " \t\t\"hourOffset\": 12,"},
        {"arcadeY=-80", "arcade", "\t  \t\"arcade\": [0,-80],"},
        {"sniperX=15", "sniper", "\t  \t\"sniper\": [15,-50]"},
        {"sixthSenseDurationTenths=5", "sixthSenseDuration", " \t\t\"sixthSenseDuration\": 2.5,"},
        {"heightOffset=-3", "heightOffset", "\t\t\"heightOffset\": -3.0"},
        {"defaultZoomValue=8", "defaultZoomValue", " \t\t\"defaultZoomValue\": 8"},
        {"equipKey=F5", "equipKey", " \t\t\"equipKey\": \"F5\""},
    };
    list.insert(list.end(), std::begin(values), std::end(values));
    return list;
}

INSTANTIATE_TEST_SUITE_P(EverySetting, ConfigSet, ::testing::ValuesIn(everySetting()),
    [](const ::testing::TestParamInfo<Assignment> &param) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so the other
        // characters are replaced: "arcadeY=-80" becomes "arcadeY__80". The names must also stay
        // distinct, as no index is added here. The cast matters because isalnum is undefined for a
        // negative char.
        std::string name = param.param.assignment;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// The last case holds two assignments that are fine and then arcadeScroll=5. ConfigSet sets
// arcadeScroll alone without trouble, so it is the preceding scrollSensitivity=false that makes it
// refused. Since the file must not change, the accepted battleChat=false may not be saved either:
// a command is taken as a whole or not at all.
TEST_F(ConfigCommand, RefusedAssignmentsWriteNothing)
{
    expectRefused({QStringLiteral("controls"), QStringLiteral("set")},
        {
            {{QStringLiteral("noSuchControl=1")}, "noSuchControl"},
            {{QStringLiteral("arcadeDistanceLabel=x")}, "arcadeDistanceLabel"},
            {{QStringLiteral("battleChat=yes")}, "battleChat"},
            {{QStringLiteral("equipKey=F9")}, "equipKey"},
            {{QStringLiteral("daysToBeSaved=7.5")}, "daysToBeSaved"},
            {{QStringLiteral("battleChat=false"), QStringLiteral("scrollSensitivity=false"),
                 QStringLiteral("arcadeScroll=5")},
                "arcadeScroll"},
        });
}

// Status 2 stands for a command line that cannot be carried out as written, as opposed to 1 for
// work that failed. A control name after "controls show" is an error although the setting-level
// show accepts names, and --help succeeds without a game folder.
TEST_F(ConfigCommand, UsageErrorsAndHelp)
{
    EXPECT_EQ(run({}, false).status, 2);
    EXPECT_EQ(run({QStringLiteral("frobnicate")}).status, 2);
    EXPECT_EQ(run({QStringLiteral("set")}).status, 2);
    EXPECT_EQ(run({QStringLiteral("set"), QStringLiteral("novalue")}).status, 2);
    EXPECT_EQ(run({QStringLiteral("controls")}).status, 2);
    EXPECT_EQ(run({QStringLiteral("controls"), QStringLiteral("set")}).status, 2);
    EXPECT_EQ(run({QStringLiteral("controls"), QStringLiteral("show"), QStringLiteral("battleChat")}).status, 2);
    EXPECT_EQ(run({QStringLiteral("--game-dir")}, false).status, 2);
    const ProgramRun help = run({QStringLiteral("--help")}, false);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.contains(QString::fromUtf8("Код завершения:")));
}

// A value the fields cannot take exactly: show gives its setting the state "unreadable" and no
// value, standard error names the line (the read's message) and the setting; a set of another
// setting saves and leaves that line byte for byte. Both fail, as the read's message does.
TEST_F(ConfigCommand, ShowMarksAnUnreadValueAndASetOfAnotherKeepsItsLine)
{
    // A decimal comma makes this value unreadable for the field, yet the read goes on with the
    // other settings. That differs from a bad hourOffset, where
    // ReadThatStopsOnABadValueFailsWithTheErrorText expects the whole read to stop.
    const QByteArray line = "\t\t\"heightOffset\": 2,5";
    folder.writeConfig(folder.config().replace("\t\t\"heightOffset\": 2.0", line));
    // Taken after the line was damaged, so that the later comparisons are with the file the
    // program was given, and so that the line number in the expected message is counted in that
    // same text.
    const QByteArray before = folder.config();
    const QString readMessage
        = QString::fromUtf8("В файле «%1» есть значения, которые программа не может прочитать точно; их поля "
                            "оставлены пустыми:\nстрока %2: «2,5» — не число, строка останется без изменений\n")
              .arg(QDir::toNativeSeparators(folder.configPath()))
              .arg(lineNumberOf(before, "\"heightOffset\""));

    // The names are given in the reverse of the table's order, while the expected output has
    // battleChat first. One unreadable setting makes the status 1, even though the other one is
    // shown normally.
    const ProgramRun shown
        = run({QStringLiteral("show"), QStringLiteral("heightOffset"), QStringLiteral("battleChat")});
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(shown.out, QStringLiteral("battleChat\teditable\ttrue\nheightOffset\tunreadable\t\n"));
    EXPECT_EQ(shown.err,
        readMessage
            + QString::fromUtf8("zarn-config: heightOffset: значение в файле прочитать точно нельзя, поле оставлено "
                                "пустым, строка останется без изменений\n"));
    EXPECT_EQ(folder.config(), before);

    const ProgramRun set = run({QStringLiteral("set"), QStringLiteral("battleChat=false")});
    // Status 1 does not mean that nothing was saved: the file must have changed, and the damaged
    // line must still stand whole between its line ends. Only the beginning of standard error is
    // compared, since the read's message comes first.
    EXPECT_EQ(set.status, 1) << set.err.toStdString();
    EXPECT_TRUE(set.err.startsWith(readMessage)) << set.err.toStdString();
    EXPECT_NE(folder.config(), before);
    EXPECT_TRUE(folder.config().contains("\r\n" + line + "\r\n"));
}

// A file that holds none of the settings: show says so in one Russian line and prints no table.
TEST_F(ConfigCommand, ShowOfAFileWithoutSettingsPrintsOneMessageAndNoTable)
{
    const QString file = QDir::toNativeSeparators(folder.configPath());
    // Two kinds of file without settings, each with its own sentence: one of no bytes at all and
    // one that holds just a pair of braces. Both give status 1 and an empty standard output, and
    // the file is neither filled nor rewritten.
    for (const auto &[config, message] :
        {std::pair {QByteArray(), QString::fromUtf8("Файл настроек пуст: «%1». Настройки не считаны.").arg(file)},
            std::pair {QByteArray("{}\r\n"),
                QString::fromUtf8("В файле «%1» нет ни одной настройки модификации. Настройки не считаны.")
                    .arg(file)}}) {
        folder.writeConfig(config);
        const ProgramRun r = run({QStringLiteral("show")});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, message + QLatin1Char('\n'));
        EXPECT_EQ(folder.config(), config);
    }
}

#ifndef _WIN32
// A save that cannot write says why in the player's words, names the file once, and leaves it as
// it was. (The file-size limit passes on to the program and fails its write even for root.)
TEST_F(ConfigCommand, ASaveThatCannotWriteSaysWhyInRussianAndKeepsTheFile)
{
    const QByteArray before = folder.config();
    ProgramRun r;
    {
        // The inner block ends the limit as soon as the program has run, so that the test process
        // itself is not held to it in the checks that follow. The result is declared outside
        // because those checks need it.
        const FileSizeLimit limit(512);
        // If the limit could not be set, the save would simply succeed and the checks below would
        // fail for a misleading reason, so the test stops here instead.
        ASSERT_TRUE(limit.active());
        r = run({QStringLiteral("set"), QStringLiteral("battleChat=false")});
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QString());
    // The copy kept before the save is the first thing written.
    EXPECT_EQ(r.err,
        QString::fromUtf8("Не удалось записать «%1.original.bak»: на диске нет места.\n"
                          "Резервная копия не сделана, поэтому файл «%1» не сохранён.\n")
            .arg(QDir::toNativeSeparators(folder.configPath())));
    EXPECT_EQ(folder.config(), before);
}
#endif

// A fraction in a whole-number setting stops the read, so a set of the unrelated battleChat has
// nothing to work on and the file stays as given. This is stricter than the unreadable
// heightOffset above, which lets other settings be saved.
TEST_F(ConfigCommand, ReadThatStopsOnABadValueFailsWithTheErrorText)
{
    QByteArray config = folder.config();
    config.replace(" \t\t\"hourOffset\": 4,", " \t\t\"hourOffset\": 4.5,");
    folder.writeConfig(config);
    const ProgramRun r = run({QStringLiteral("set"), QStringLiteral("battleChat=false")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("'4.5' is not a valid integer value\n")));
    EXPECT_EQ(folder.config(), config);
}

// Without skinLoader.json the window reads, lets the player edit and saves mod_zarn.json, then
// stops at the skin loader file; the program does the same and reports the message.
TEST_F(ConfigCommand, SetWithoutTheSkinLoaderFileSavesTheSettingsAndFails)
{
    ASSERT_TRUE(QFile::remove(folder.skinLoaderPath()));
    const QByteArray before = folder.config();
    // Each assignment edits one half of a pair: the minimum 2 of arcadeDistance and the second
    // number -50 of sniper must come through unchanged, as the expected text below spells out.
    const ProgramRun r = run({QStringLiteral("controls"), QStringLiteral("set"),
        QStringLiteral("arcadeDistanceMax=150"), QStringLiteral("sniperX=-7")});
    EXPECT_EQ(r.status, 1);
    // The read names the missing file and what it means; the save of mod_zarn.json goes through.
    EXPECT_EQ(r.err,
        QString::fromUtf8("Не найден файл «%1».\nБез него скин выбрать нельзя; остальные настройки можно изменить и "
                          "сохранить.\n")
            .arg(QDir::toNativeSeparators(folder.skinLoaderPath())));
    // The confirmation goes to standard output although the status is 1, so a script cannot
    // conclude from the status alone that the file was left as it was.
    EXPECT_EQ(r.out, QString::fromUtf8("Данные перезаписаны.\n"));
    QByteArray expected = before;
    expected.replace("\"arcadeDistance\": [2,100],", "\"arcadeDistance\": [2,150],");
    expected.replace("\"sniper\": [0,-50]", "\"sniper\": [-7,-50]");
    EXPECT_EQ(folder.config(), expected);
    // The save may not create the missing file as a side effect.
    EXPECT_FALSE(QFile::exists(folder.skinLoaderPath()));
}

// A read that fails leaves nothing editable, so nothing is written.
TEST_F(ConfigCommand, SetAfterAFailedReadWritesNothing)
{
    const QString marker = folder.modsDir() + QStringLiteral("/mod_zarn/zoomX.json");
    // The messages are built together with this array, before any prepare function has run,
    // whereas the functions run one by one inside the loop after SetUp. That is why the third
    // message counts its line in templateFormConfig(): the damaged file does not exist yet, and
    // the damage does not move the line.
    const struct {
        const char *what;
        std::function<void()> prepare;
        QString message;
    } cases[] = {
        {"marker file", [&] { writeFile(marker, "{}"); },
            QStringLiteral("Расширенный мод в данный момент не поддерживается.\n")},
        {"no mod_zarn.json", [&] { QFile::remove(folder.configPath()); }, notFoundLines(folder.fieldText(), QString())},
        {"bad value and no skin loader file",
            [&] {
                // Two faults at once: the expected message speaks of the value alone, so a read
                // stopped by hourOffset must not go on to report the missing skin loader file as
                // well.
                QFile::remove(folder.skinLoaderPath());
                folder.writeConfig(folder.config().replace("\"hourOffset\": 4,", "\"hourOffset\": x,"));
            },
            unreadableValueMessage("'' is not a valid integer value", "hourOffset", folder.configPath(),
                lineNumberOf(templateFormConfig(), "\"hourOffset\""))
                + QLatin1Char('\n')},
    };
    for (const auto &c : cases) {
        // Brings back the files the previous case removed or damaged. The marker is not among the
        // files SetUp writes, so it is deleted separately; if it stayed, the later cases would
        // meet the unsupported-mod message instead of their own.
        SetUp();
        QFile::remove(marker);
        c.prepare();
        // Looked up after prepare, because one case deletes the configuration. The content is read
        // just when the file exists, and the check after the run demands that a missing file has
        // not been created.
        const bool hadConfig = QFile::exists(folder.configPath());
        const QByteArray before = hadConfig ? folder.config() : QByteArray();
        const ProgramRun r
            = run({QStringLiteral("controls"), QStringLiteral("set"), QStringLiteral("arcadeDistanceMax=150")});
        EXPECT_EQ(r.status, 1) << c.what;
        // The read's own message says why, and nothing more follows.
        EXPECT_EQ(r.err, c.message) << c.what;
        EXPECT_EQ(QFile::exists(folder.configPath()), hadConfig) << c.what;
        if (hadConfig) {
            EXPECT_EQ(folder.config(), before) << c.what;
        }
    }
}

// --- the setting level ----------------------------------------------------------------------

// The setting-level set writes what the window writes for the same edits made through its controls.
TEST_F(ConfigCommand, SetBySettingNamesWritesWhatTheControlsWrite)
{
    // Two equal installations receive the same edits in two vocabularies. The setting takes the
    // whole pair [2,350], while the control arcadeDistanceMax=350 changes the upper number and
    // leaves the 2 already in the file, so both must end with the same bytes.
    GameFolderFixture bySettings, byControls;
    bySettings.installShippedFiles();
    byControls.installShippedFiles();
    const ProgramRun settings = run({QStringLiteral("--game-dir"), bySettings.fieldText(), QStringLiteral("set"),
                                        QStringLiteral("battleChat=false"), QStringLiteral("arcadeDistance=[2,350]"),
                                        QStringLiteral("playersPanelState=large")},
        false);
    ASSERT_EQ(settings.status, 0) << settings.err.toStdString();
    EXPECT_EQ(settings.out, QString::fromUtf8("Данные перезаписаны.\n"));
    const ProgramRun controls
        = run({QStringLiteral("--game-dir"), byControls.fieldText(), QStringLiteral("controls"), QStringLiteral("set"),
                  QStringLiteral("battleChat=false"), QStringLiteral("arcadeDistanceMax=350"),
                  QStringLiteral("playersPanelState=large")},
            false);
    ASSERT_EQ(controls.status, 0) << controls.err.toStdString();
    // Without this check the comparison that follows would also pass if neither command had
    // changed anything.
    EXPECT_NE(bySettings.config(), shippedConfig());
    EXPECT_EQ(bySettings.config(), byControls.config());
    EXPECT_EQ(bySettings.skinLoader(), byControls.skinLoader());

    const ProgramRun shown = run({QStringLiteral("--game-dir"), bySettings.fieldText(), QStringLiteral("show"),
                                     QStringLiteral("arcadeDistance")},
        false);
    EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.out, QStringLiteral("arcadeDistance\teditable\t[2,350]\n"));
}

// Each value form a profile knows, set and shown again.
TEST_F(ConfigCommand, SetTakesTheValueFormsOfAProfile)
{
    // Needed by the skin=Halcyon case below, since SetUp adds no skin folder besides "default".
    folder.addSkinFolder(QStringLiteral("Halcyon"));
    const struct {
        const char *assignment;
        const char *shown;
    } cases[] = {
        {"battleChat=false", "battleChat\teditable\tfalse"},
        {"arcadeDistance=[5,350]", "arcadeDistance\teditable\t[5,350]"},
        {"zoomXSteps=[2,4,6,8]", "zoomXSteps\teditable\t[2,4,6,8]"},
        {"sixthSenseDuration=2.5", "sixthSenseDuration\teditable\t2.5"},
        {"hourOffset=12", "hourOffset\teditable\t12"},
        {"playersPanelState=large", "playersPanelState\teditable\t\"large\""},
        {"equipKey=\"F5\"", "equipKey\teditable\t\"F5\""},
        {"skin=Halcyon", "skin\teditable\t\"Halcyon\""},
    };
    // The folder is not reset between cases, so the edits pile up and their order counts.
    // zoomXSteps=[2,4,6,8] goes through because the template's start zoom, 4, is among the new
    // steps. Text is accepted with or without quotes, as in playersPanelState=large and
    // equipKey="F5", and show prints it with quotes either way.
    for (const auto &c : cases) {
        const QString assignment = QString::fromUtf8(c.assignment);
        const ProgramRun set = run({QStringLiteral("set"), assignment});
        EXPECT_EQ(set.status, 0) << c.assignment << ": " << set.err.toStdString();
        // Cuts the assignment at the equals sign, so that show is asked for the setting just set
        // and answers with one line.
        const ProgramRun shown = run({QStringLiteral("show"), assignment.left(assignment.indexOf(QLatin1Char('=')))});
        EXPECT_EQ(shown.out, QString::fromUtf8(c.shown) + QLatin1Char('\n')) << c.assignment;
    }
}

// Walks through the states a setting can have in the listing: editable, off when the switch it
// depends on is unticked, and missing when the file has no such key. A missing setting is no
// failure, as the status remains 0.
TEST_F(ConfigCommand, ShowListsEverySettingAndTheSkinWithItsState)
{
    QByteArray config = folder.config();
    const qsizetype hour = config.indexOf("\"hourOffset\"");
    ASSERT_GE(hour, 0);
    // The number 12 is the length of the key with its two quotes, ten letters plus two. The
    // replacement has the same length and differs in one letter, so nothing else in the file
    // moves.
    config.replace(hour, 12, "\"hourOffsez\""); // the file no longer holds the setting
    folder.writeConfig(config);
    // Unticking zoomDistance turns arcadeDistance "off" in the listing below. Its value [2,100] is
    // still shown, so "off" means that it cannot be edited at present, not that the value is gone.
    ASSERT_EQ(run({QStringLiteral("set"), QStringLiteral("zoomDistance=false")}).status, 0);

    const ProgramRun r = run({QStringLiteral("show")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One line per row of the setting table plus one for the skin, which is not a row of that
    // table and comes last. The size has to be right before the loop indexes the lines.
    ASSERT_EQ(lines.size(), kSettingsInTable + 1);
    for (int i = 0; i < kSettingsInTable; ++i)
        EXPECT_TRUE(lines[i].startsWith(QLatin1String(settingTable()[static_cast<size_t>(i)].key) + QLatin1Char('\t')))
            << lines[i].toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("battleChat\teditable\ttrue"));
    EXPECT_EQ(lines.last(), QStringLiteral("skin\teditable\t\"default\""));
    EXPECT_TRUE(lines.contains(QStringLiteral("zoomDistance\teditable\tfalse")));
    EXPECT_TRUE(lines.contains(QStringLiteral("arcadeDistance\toff\t[2,100]")));
    EXPECT_TRUE(lines.contains(QStringLiteral("hourOffset\tmissing\t")));

    // Named settings come in the table's order, whatever the order of the names.
    const ProgramRun some = run({QStringLiteral("show"), QStringLiteral("skin"), QStringLiteral("battleChat")});
    EXPECT_EQ(some.out, QStringLiteral("battleChat\teditable\ttrue\nskin\teditable\t\"default\"\n"));

    // Without the mod nothing can be edited.
    // Without the mod nothing can be shown: one message, in the window's words, and no table.
    const ProgramRun none = run({QStringLiteral("--game-dir"), folder.root() + QStringLiteral("\\nowhere\\"),
                                    QStringLiteral("show"), QStringLiteral("battleChat")},
        false);
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, QString());
    EXPECT_EQ(none.err, folderMissingLines(folder.root() + QStringLiteral("\\nowhere\\")));
    // arcadeDistanceMax is a control, not a setting, so the setting-level show treats it as a
    // wrong argument with status 2 and not as a failed read.
    EXPECT_EQ(run({QStringLiteral("show"), QStringLiteral("arcadeDistanceMax")}).status, 2);
}

// Covers names and values: a control name where a setting is wanted, hourOffset=30 above its limit
// of 23, a pair with one number, and a skin given as a path instead of a folder name. In the last
// case the valid battleChat=false must not be saved once equipKey=F9 is refused.
TEST_F(ConfigCommand, SetRefusesWhatNoSettingTakesAndWritesNothing)
{
    expectRefused({QStringLiteral("set")},
        {
            {{QStringLiteral("noSuchSetting=1")}, "noSuchSetting"},
            {{QStringLiteral("arcadeDistanceMax=350")}, "arcadeDistanceMax"},
            {{QStringLiteral("battleChat=yes")}, "battleChat"},
            {{QStringLiteral("hourOffset=30")}, "hourOffset"},
            {{QStringLiteral("arcadeDistance=[1]")}, "arcadeDistance"},
            {{QStringLiteral("skin=../default")}, "skin"},
            {{QStringLiteral("battleChat=false"), QStringLiteral("equipKey=F9")}, "equipKey"},
        });
}

// --- paths from outside ----------------------------------------------------------------------

// A folder that begins with ':' is a folder below the working folder, never one of the program's
// resources (which hold the mod pack under ":/modpack").
TEST_F(ConfigCommand, AGameFolderBeginningWithAColonIsBelowTheWorkingFolder)
{
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    const QStringList show {QStringLiteral("--game-dir"), QStringLiteral(":/modpack"), QStringLiteral("show")};
    // The program is started with the temporary folder as its working folder, so the relative text
    // ":/modpack" has to resolve to ":/modpack" below that folder. Had it been opened as a Qt
    // resource path, the error would not name the working folder.
    ProgramRun r = runZarnConfig(show, std::nullopt, working.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, folderMissingLines(working.path() + QStringLiteral("/:/modpack")));
    EXPECT_FALSE(r.out.contains(QStringLiteral("editable"))) << r.out.toStdString();

    r = runZarnConfig({QStringLiteral("--game-dir"), QStringLiteral(":/modpack"), QStringLiteral("install")},
        std::nullopt, working.path());
    EXPECT_EQ(r.status, 1);
    // Nothing may be created on the way to the refusal, not even the ":" folder, so the working
    // folder has to be as empty as it was made.
    EXPECT_EQ(folderEntries(working.path()), QStringList());

#ifndef Q_OS_WIN // a Windows name holds no ':'
    const QString install
        = GameFolder::fromFieldText(QDir(working.path()).canonicalPath() + QStringLiteral("/:/modpack")).windowsForm();
    EXPECT_EQ(r.err, QString::fromUtf8("Папка не найдена: «%1». Модификация не установлена.\n").arg(install))
        << r.err.toStdString();
    // Laid out there, it is read like any other folder.
    const QString modsTail = QStringLiteral("/:/modpack/res_mods/0.9.15.0.1/scripts/client/gui/mods");
    // Just the configuration is laid out, without skinLoader.json. The settings are therefore
    // printed while the status is still 1, because the missing skin loader file counts as a
    // failure of the read.
    writeFile(working.path() + modsTail + QStringLiteral("/mod_zarn.json"), templateFormConfig());
    r = runZarnConfig(show, std::nullopt, working.path());
    EXPECT_EQ(r.status, 1) << "no skin loader file there";
    EXPECT_TRUE(r.out.contains(QStringLiteral("battleChat\teditable\ttrue"))) << r.out.toStdString();
#endif
}

// Profiles named on the command line are files too: ":/…" is one below the working folder.
TEST_F(ConfigCommand, AProfileFileBeginningWithAColonIsBelowTheWorkingFolder)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a Windows name holds no ':'";
#endif
    QTemporaryDir working;
    ASSERT_TRUE(working.isValid());
    ASSERT_TRUE(QDir().mkpath(working.path() + QStringLiteral("/:"))); // QDir::mkdir(":") would take a resource
    ProgramRun r = runZarnConfig(
        {QStringLiteral("--game-dir"), folder.fieldText(), QStringLiteral("export"), QStringLiteral(":/profile.json")},
        std::nullopt, working.path());
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(working.path() + QStringLiteral("/:/profile.json")).isFile());
    // The name points at nothing below the working folder, and status 1 is what import gives for a
    // file it cannot read. A file that was opened but is no profile gives 2, so the status also
    // tells that no resource of that name was read.
    r = runZarnConfig({QStringLiteral("--game-dir"), folder.fieldText(), QStringLiteral("import"),
                          QStringLiteral(":/modpack/res_mods.zip")},
        std::nullopt, working.path());
    EXPECT_EQ(r.status, 1);
    // The message shows the path with "./" in front, the spelling that keeps a leading colon from
    // being read as the start of a resource path.
    EXPECT_TRUE(r.err.contains(QStringLiteral("./:/modpack/res_mods.zip"))) << r.err.toStdString();
}

// --- skin folder names ---------------------------------------------------------------------------

// A folder whose name no include line can hold is neither listed nor taken by set; the skin loader
// file stays as it was and every control keeps its one line.
TEST_F(ConfigCommand, SkinFoldersWhoseNamesCannotStandInAnIncludeLineAreNotOffered)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a Windows name holds no '\"', '\\' or line break";
#endif
    // Each name is paired with the reason the program must give for it. A line break has words of
    // its own, while a tab falls under control characters. The '|' would also clash with the
    // separator between the choices in the controls listing.
    const std::pair<const char *, const char *> odd[] = {
        {"quo\"te", "в нём есть двойная кавычка"},
        {"back\\slash", "в нём есть обратная косая черта"},
        {"new\nline", "в нём есть перевод строки"},
        {"tab\there", "в нём есть управляющий символ"},
        {"pi|pe", "в нём есть знак, недопустимый в именах папок Windows (< > : | ? * /)"},
    };
    for (const auto &[name, why] : odd)
        folder.addSkinFolder(QString::fromUtf8(name));
    const QByteArray loader = folder.skinLoader();

    ProgramRun r = run({QStringLiteral("controls"), QStringLiteral("show")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Adds 1 for each control of a tab page that is not an image, as the condition counts as 0 or
    // 1. If the folder name with a line break were listed, it would split the skin's line in two
    // and the number of lines would exceed this count.
    qsizetype controls = 0;
    for (const ControlEntry &entry : controlTable())
        controls += entry.onTabPage() && entry.kind != ControlKind::Image;
    EXPECT_EQ(lines.size(), controls);
    // The state, the chosen value and the list of choices: "default" is the single choice left,
    // although five more folders now lie beside it.
    EXPECT_TRUE(lines.contains(QStringLiteral("skinLoader\tenabled\tdefault\tdefault"))) << r.out.toStdString();

    for (const auto &[name, why] : odd) {
        r = run({QStringLiteral("set"), QStringLiteral("skin=") + QString::fromUtf8(name)});
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_EQ(r.err,
            QString::fromUtf8("zarn-config: skin: имя папки скина нельзя записать в skinLoader.json: %1\n"
                              "zarn-config: ничего не записано\n")
                .arg(QString::fromUtf8(why)))
            << r.err.toStdString();
        EXPECT_EQ(folder.skinLoader(), loader) << name;
        // The same name is tried through the control as well. Its wording is not compared here,
        // just that it is refused with status 2 and that the skin loader file keeps its bytes.
        r = run({QStringLiteral("controls"), QStringLiteral("set"),
            QStringLiteral("skinLoader=") + QString::fromUtf8(name)});
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_EQ(folder.skinLoader(), loader) << name;
    }
    // The skins the file can name are still picked as before.
    r = run({QStringLiteral("set"), QStringLiteral("skin=default")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
}

// --- settings profiles -----------------------------------------------------------------------

QString writeProfile(const QTemporaryDir &dir, const char *name, const QByteArray &settings)
{
    // The settings text is pasted into the profile unchecked, so a test can supply values out of
    // range or unknown names; it has to be a JSON object for the file to be a readable profile.
    // The file lies in the caller's temporary folder and disappears with it.
    const QString path = dir.filePath(QString::fromLatin1(name));
    writeFile(path, R"({"format": "zarn-settings-profile", "formatVersion": 1, "settings": )" + settings + "}");
    return path;
}

// Without a file name the profile goes to standard output, so that output has to be pure JSON and
// standard error empty. The size counts the rows of the setting table plus the skin, and pairs are
// carried as arrays of numbers, not as text.
TEST_F(ConfigCommand, ExportPrintsTheProfileOfTheFileRead)
{
    const ProgramRun r = run({QStringLiteral("export")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    const QJsonObject top = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(top.value(QStringLiteral("format")).toString(), QStringLiteral("zarn-settings-profile"));
    EXPECT_EQ(top.value(QStringLiteral("formatVersion")).toInt(), 1);
    const QJsonObject settings = top.value(QStringLiteral("settings")).toObject();
    EXPECT_EQ(settings.size(), kSettingsInTable + 1);
    EXPECT_EQ(settings.value(QStringLiteral("battleChat")), QJsonValue(true));
    EXPECT_EQ(settings.value(QStringLiteral("arcadeDistance")), QJsonValue(QJsonArray {2, 100}));
    EXPECT_EQ(settings.value(QStringLiteral("equipKey")), QJsonValue(QStringLiteral("F3")));
    EXPECT_EQ(settings.value(QStringLiteral("skin")), QJsonValue(QStringLiteral("default")));
}

TEST_F(ConfigCommand, ExportAndImportCarryTheSettingsToAnotherInstallation)
{
    GameFolderFixture source, target;
    source.installShippedFiles();
    target.installShippedFiles();
    // Puts the folder of the given installation in front of the arguments. The runs using it pass
    // false for withFolder, otherwise the fixture's own folder would be named as well.
    auto at = [](const GameFolderFixture &game, const QStringList &arguments) {
        return QStringList {QStringLiteral("--game-dir"), game.fieldText()} + arguments;
    };
    ProgramRun r = run(at(source,
                           {QStringLiteral("controls"), QStringLiteral("set"), QStringLiteral("battleChat=false"),
                               QStringLiteral("arcadeDistanceMax=250"), QStringLiteral("equipKey=F7"),
                               QStringLiteral("skinLoader=Halcyon")}),
        false);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QTemporaryDir dir;
    // A name with Cyrillic letters and a blank, which has to survive both as a command-line
    // argument and as a file name on export and import.
    const QString path = dir.filePath(QString::fromUtf8("мой профиль.json"));
    r = run(at(source, {QStringLiteral("export"), path}), false);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString());

    r = run(at(target, {QStringLiteral("import"), path}), false);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    // Import prints one line per setting that changes, old value first, in the table's order with
    // the skin last. Settings that are equal in both installations are not mentioned: there are
    // four edits and so four lines before the confirmation.
    EXPECT_EQ(r.out,
        QString::fromUtf8("battleChat: true → false\n"
                          "arcadeDistance: [2,100] → [2,250]\n"
                          "equipKey: \"F3\" → \"F7\"\n"
                          "skin: \"default\" → \"Halcyon\"\n"
                          "Данные перезаписаны.\n"));
    // Both installations began with the same shipped files, so after the import they must agree
    // byte for byte and not just in their values.
    EXPECT_EQ(target.config(), source.config());
    EXPECT_EQ(target.skinLoader(), source.skinLoader());
}

TEST_F(ConfigCommand, ImportNamesWhatItSkipsAndADryRunWritesNothing)
{
    QTemporaryDir dir;
    // Four entries with four outcomes: battleChat is applied, hourOffset 30 is skipped as out of
    // range, squadFunctional is already false and so is not mentioned, and the last name is
    // unknown. The raw string keeps \n as a JSON escape, so the parsed name contains a real line
    // break, which the message prints as "?" to stay on one line.
    const QString path = writeProfile(
        dir, "p.json", R"({"battleChat": false, "hourOffset": 30, "squadFunctional": false, "x\ny": 1})");
    const QByteArray before = folder.config();
    const QString skipped = QString::fromUtf8("zarn-config: пропущено hourOffset: принимает целое число от 0 до 23\n"
                                              "zarn-config: пропущено x?y: нет настройки с таким именем\n");

    // The dry run reports the same change and the same skipped entries as the real import but
    // leaves out the confirmation line. Skipped entries do not make the status fail.
    ProgramRun r = run({QStringLiteral("import"), path, QStringLiteral("--dry-run")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8("battleChat: true → false\n"));
    EXPECT_EQ(r.err, skipped);
    EXPECT_EQ(folder.config(), before);

    r = run({QStringLiteral("import"), path});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8("battleChat: true → false\nДанные перезаписаны.\n"));
    EXPECT_EQ(r.err, skipped);
    // The switch of battleChat is an entry called "enable", a word too general to search for
    // alone, so the following "cleaner" line is part of the pattern. The replacement works on a
    // copy because replace changes the array it is called on.
    EXPECT_EQ(folder.config(),
        QByteArray(before).replace(
            "\t\t\"enable\": true,\r\n\t\t\"cleaner\"", "\t\t\"enable\": false,\r\n\t\t\"cleaner\""));

    // Nothing to change: nothing is written.
    const QByteArray saved = folder.config();
    r = run({QStringLiteral("import"), path});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(folder.config(), saved);
}

// The files fail for different reasons: text that is not JSON, ten mebibytes of blanks before a
// pair of braces, and a formatVersion of 7 where 1 is written by export. A missing file and a
// folder given in place of a file give 1 instead of 2.
TEST_F(ConfigCommand, ImportOfAFileThatIsNoProfileStopsBeforeAnythingIsRead)
{
    QTemporaryDir dir;
    const QString notJson = dir.filePath(QStringLiteral("a.json"));
    writeFile(notJson, "battleChat=false");
    const QString huge = dir.filePath(QStringLiteral("huge.json"));
    writeFile(huge, QByteArray(10 * 1024 * 1024, ' ') + "{}");
    const QString newer = dir.filePath(QStringLiteral("newer.json"));
    writeFile(newer, R"({"format": "zarn-settings-profile", "formatVersion": 7, "settings": {}})");
    const QByteArray before = folder.config();
    // A file that is there but is no profile is a usage error; one that cannot be read is a failed
    // read, as --help tells.
    for (const auto &[path, status] : {std::pair {notJson, 2}, std::pair {huge, 2}, std::pair {newer, 2},
             std::pair {dir.filePath(QStringLiteral("missing.json")), 1}, std::pair {dir.path(), 1}}) {
        const ProgramRun r = run({QStringLiteral("import"), path});
        EXPECT_EQ(r.status, status) << path.toStdString();
        EXPECT_EQ(r.out, QString());
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("zarn-config: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(QString::fromUtf8("; ничего не записано\n"))) << r.err.toStdString();
        EXPECT_EQ(folder.config(), before);
    }
    // The other way round: the profile is readable, though without settings, and the game folder
    // is missing. The failure now belongs to the read of the installation, hence status 1.
    const ProgramRun r = run({QStringLiteral("--game-dir"), folder.root() + QStringLiteral("\\nowhere\\"),
                                 QStringLiteral("import"), writeProfile(dir, "ok.json", "{}")},
        false);
    EXPECT_EQ(r.status, 1);
}

// A value line that no profile can carry (a number JSON cannot write, no JSON, null) leaves its
// setting out of the exported profile, and standard error names it once, after the read's message
// that named its line (which fails the command as --help tells); so is the skin when there is no
// skinLoader.json. No value is ever exported as null.
TEST_F(ConfigCommand, ExportLeavesOutWhatItCannotCarryAndNamesItOnce)
{
    // Three values that a loose conversion might let through: 1e999 is beyond the range of a
    // double, 2.0.0 begins like a number, and null is valid JSON without being a number.
    const char *const unreadable[] = {"1e999", "2.0.0", "null"};
    for (const char *value : unreadable) {
        SetUp();
        folder.writeConfig(folder.config().replace("\"heightOffset\": 2.0", "\"heightOffset\": " + QByteArray(value)));
        const ProgramRun r = run({QStringLiteral("export")});
        EXPECT_EQ(r.status, 1) << value << ": " << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("null"))) << value << ": " << r.out.toStdString();
        const QJsonObject settings
            = QJsonDocument::fromJson(r.out.toUtf8()).object().value(QStringLiteral("settings")).toObject();
        // The full profile has one entry per table row plus the skin. With heightOffset left out
        // that makes one less, which is the table's count again.
        EXPECT_EQ(settings.size(), kSettingsInTable) << value;
        EXPECT_FALSE(settings.contains(QStringLiteral("heightOffset"))) << value;
        EXPECT_EQ(r.err,
            QString::fromUtf8("В файле «%1» есть значения, которые программа не может прочитать точно; их поля "
                              "оставлены пустыми:\nстрока %2: «%3» — не число, строка останется без изменений\n"
                              "zarn-config: heightOffset: значение из файла не годится для профиля, пропущено\n")
                .arg(QDir::toNativeSeparators(folder.configPath()),
                    QString::number(lineNumberOf(folder.config(), "\"heightOffset\"")), QString::fromUtf8(value)))
            << value;
    }

    SetUp();
    ASSERT_TRUE(QFile::remove(folder.skinLoaderPath()));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.json"));
    const ProgramRun r = run({QStringLiteral("export"), path});
    // The read has said that the file is missing, which fails the command as --help tells.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(r.err,
        QString::fromUtf8("Не найден файл «%1».\nБез него скин выбрать нельзя; остальные настройки можно изменить "
                          "и сохранить.\n"
                          "zarn-config: skin: в этой установке нет файла skinLoader.json, пропущено\n")
            .arg(QDir::toNativeSeparators(folder.skinLoaderPath())));
    // The profile is written although the command ends with status 1, so the file is there to be
    // read; it simply lacks the skin.
    const QByteArray written = readFile(path);
    EXPECT_FALSE(written.contains("null")) << written.constData();
    EXPECT_FALSE(written.contains("\"skin\"")) << written.constData();
}

// Each message that names what the player must look at: Russian (after the conversion's own words,
// kept as the first line), naming its file or setting exactly once, on standard error and with
// the exit status --help gives.
TEST_F(ConfigCommand, EachMessageIsRussianAndNamesItsFileOrSettingOnce)
{
    QTemporaryDir dir;
    const QString missing = QDir::toNativeSeparators(dir.filePath(QStringLiteral("нет такого.json")));
    const QString config = QDir::toNativeSeparators(folder.configPath());
    const QString scrollCaption = profile::captionOf(Setting::arcadeScroll);
    // Each case may damage the configuration, runs one command and lists texts that must occur
    // exactly once in standard error. An empty "from" leaves the configuration as SetUp wrote it.
    // The messages of a stopped read name the setting by its caption, the export message by its
    // key, and the lists follow that.
    const struct {
        const char *what;
        QByteArray from, to; // a change of mod_zarn.json before the run
        QStringList arguments;
        int status;
        QStringList named; // each stands in standard error exactly once
        bool conversionFirst; // the first line is the conversion's own English words
    } cases[] = {
        {"unreadable number, read by show", "\"arcadeScroll\": 3", "\"arcadeScroll\": 3x", {QStringLiteral("show")}, 1,
            {scrollCaption, config,
                QString::fromUtf8("в строке %1 ").arg(lineNumberOf(folder.config(), "\"arcadeScroll\""))},
            true},
        {"unreadable number, read by set", "\"arcadeScroll\": 3", "\"arcadeScroll\": 3x",
            {QStringLiteral("set"), QStringLiteral("battleChat=false")}, 1, {scrollCaption, config}, true},
        {"unreadable value, export", "\"heightOffset\": 2.0", "\"heightOffset\": 2.0.0", {QStringLiteral("export")}, 1,
            {QStringLiteral("heightOffset"), QString::fromUtf8("«2.0.0»"), config}, false},
        {"missing profile", {}, {}, {QStringLiteral("import"), missing}, 1, {missing}, false},
    };
    for (const auto &c : cases) {
        // Restores the arcadeScroll or heightOffset line that the previous case damaged; without
        // it the faults would add up and the counts of names would no longer be 1.
        SetUp();
        if (!c.from.isEmpty())
            folder.writeConfig(folder.config().replace(c.from, c.to));
        const QByteArray before = folder.config();
        const ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(folder.config(), before) << c.what;
        QStringList lines = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << c.what;
        // The first line is taken off before the Cyrillic check, as it holds the conversion's
        // English words and would fail it.
        if (c.conversionFirst)
            lines.removeFirst();
        // Each remaining line needs at least one Cyrillic letter, so a line made of a bare path or
        // an English phrase is caught, while paths and keys inside a Russian sentence are allowed.
        for (const QString &line : lines)
            EXPECT_TRUE(
                std::any_of(line.begin(), line.end(), [](QChar ch) { return ch.script() == QChar::Script_Cyrillic; }))
                << c.what << ": " << line.toStdString();
        for (const QString &name : c.named)
            EXPECT_EQ(r.err.count(name), 1) << c.what << ": " << name.toStdString() << " in " << r.err.toStdString();
    }
}

// A save that left a requested setting unwritten (a field without a number keeps the old value)
// says which on standard error and does not end in 0.
TEST_F(ConfigCommand, ASaveThatLeftASettingUnwrittenSaysSoOnStandardErrorAndFails)
{
    const QByteArray before = folder.config();
    // A lone minus is let through as text typed into the field but holds no number, so the command
    // gets as far as the save and ends with 1, not with the 2 of a refused assignment. The
    // confirmation is missing from standard output because nothing was written.
    const ProgramRun r
        = run({QStringLiteral("controls"), QStringLiteral("set"), QStringLiteral("arcadeDistanceMin=-")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(r.err.count(profile::captionOf(Setting::arcadeDistance)), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Не записано (в поле нет числа, осталось прежнее значение):")))
        << r.err.toStdString();
    EXPECT_EQ(folder.config(), before);
}

// Covers a missing file name, an option standing where the name is needed, one name too many, and
// an option that install does not know. All end with status 2 and an empty standard output, and
// the configuration keeps its bytes.
TEST_F(ConfigCommand, ProfileCommandsRefuseWrongArguments)
{
    const QStringList cases[] = {
        {QStringLiteral("import")},
        {QStringLiteral("import"), QStringLiteral("--dry-run")},
        {QStringLiteral("import"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("export"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("install"), QStringLiteral("--keep")},
    };
    const QByteArray before = folder.config();
    for (const QStringList &arguments : cases) {
        const ProgramRun r = run(arguments);
        EXPECT_EQ(r.status, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.out, QString());
    }
    EXPECT_EQ(folder.config(), before);
}

// --- ranges -------------------------------------------------------------------------------------

struct RangeCase {
    // One parameter of the ConfigRange tests: set is run with this setting and value, and accepted
    // decides whether it has to be saved and shown again or refused by name.
    Setting setting;
    QString value;
    bool accepted;
    // Needed when the value is valid by itself but would break another setting: new zoom steps
    // have to bring a start zoom that is one of them. The empty default lets the other cases leave
    // it out.
    QStringList alongside = {}; // assignments set takes with it
};

QString numberList(int first, int last)
{
    // Both ends are included: numberList(1, 4) gives "[1,2,3,4]". The text has no blanks, which
    // matches what show prints, so the same string can be set and compared.
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers << QString::number(n);
    return QLatin1Char('[') + numbers.join(QLatin1Char(',')) + QLatin1Char(']');
}

// For every row with a range: values at its edges, which set takes, and values just outside, which
// it refuses. A start zoom is held to the steps of the template file (2, 4, 6, 8, 12, 16, 25).
std::vector<RangeCase> rangeCases()
{
    std::vector<RangeCase> cases;
    for (const SettingRow &row : settingTable()) {
        const ValueRange &r = row.range;
        // Captures the row by reference and is rebuilt in each round, so the cases it adds belong
        // to the row at hand.
        const auto add = [&](const QString &value, bool accepted) { cases.push_back({row.setting, value, accepted}); };
        // The fixed format without decimals keeps large limits exact. The default format of
        // QString::number for a double has six significant digits and would turn 2147483647 into
        // 2.14748e+09, which is no whole number to type.
        const QString least = QString::number(r.least, 'f', 0);
        const QString most = QString::number(r.most, 'f', 0);
        const QString belowLeast = QString::number(r.least - 1, 'f', 0);
        const QString aboveMost = QString::number(r.most + 1, 'f', 0);
        switch (r.rule) {
        case ValueRange::Rule::any:
            break;
        case ValueRange::Rule::bounds:
            // For arcadeDistance, with limits 1 and 400, this gives [1,400] as taken and [0,400]
            // and [1,401] as refused, one wrong number at a time. Without an upper limit both
            // places use the lower one and the last case is left out.
            if (row.kind == ValueKind::Pair) {
                add(QStringLiteral("[%1,%2]").arg(least, r.hasMost() ? most : least), true);
                add(QStringLiteral("[%1,%2]").arg(belowLeast, r.hasMost() ? most : least), false);
                if (r.hasMost())
                    add(QStringLiteral("[%1,%2]").arg(least, aboveMost), false);
            } else {
                // For hourOffset, which takes 0 to 23, the cases are 0 and 23 taken, -1 and 24
                // refused. daysToBeSaved has a lower limit of 1 and no upper one, so it gets just
                // 1 and 0.
                add(least, true);
                add(belowLeast, false);
                if (r.hasMost()) {
                    add(most, true);
                    add(aboveMost, false);
                }
            }
            break;
        case ValueRange::Rule::steps: {
            const int leastStep = static_cast<int>(r.least);
            const int mostStep = static_cast<int>(r.most);
            // A start zoom goes with its steps, as the first of them.
            const auto withStartZoom = [&](int firstStep, int lastStep) {
                // Looks for the settings whose allowed values come from this list and sets them to
                // its first step. The template's start zoom of 4 would otherwise make a list such
                // as 41 to 60 refused for a reason that has nothing to do with its own limits.
                RangeCase taken {row.setting, numberList(firstStep, lastStep), true};
                for (const SettingRow &other : settingTable())
                    if (other.range.rule == ValueRange::Rule::oneOfSteps && other.range.stepsFrom == row.setting)
                        taken.alongside << profile::nameOf(other.setting) + QLatin1Char('=')
                                + QString::number(firstStep);
                cases.push_back(taken);
            };
            // The shortest list at the low end and the longest at the high end. With steps from 1
            // to 60 and 4 to 20 of them, that is 1 to 4 and then 41 to 60.
            withStartZoom(leastStep, leastStep + r.fewest - 1);
            withStartZoom(mostStep - r.mostCount + 1, mostStep);
            // Each refused list breaks one rule. With the same limits they are 1 to 3, one step
            // too few; 40 to 60, one too many; 0 to 3, the right number but starting too low; and
            // 58 to 61, the right number but ending too high.
            add(numberList(leastStep, leastStep + r.fewest - 2), false);
            add(numberList(mostStep - r.mostCount, mostStep), false);
            add(numberList(leastStep - 1, leastStep + r.fewest - 2), false);
            add(numberList(mostStep - r.fewest + 2, mostStep + 1), false);
            // Not ascending, and a step repeated.
            add(QStringLiteral("[8,4,6,2]"), false);
            add(QStringLiteral("[2,4,4,8]"), false);
            break;
        }
        case ValueRange::Rule::oneOfSteps:
            // Held to the steps in the template file, because these cases change no steps: 4 and
            // 25 are among them, 5 lies between two of them. Changing the template's steps means
            // changing these three values too.
            add(QStringLiteral("4"), true);
            add(QStringLiteral("25"), true);
            add(QStringLiteral("5"), false);
            break;
        }
    }
    return cases;
}

class ConfigRange : public ConfigCommand, public ::testing::WithParamInterface<RangeCase> { };

// A taken value must come back from show in the very text that was set, so the case values have to
// be written the way show prints them. A refused one must be answered with the range in words and
// leave the file alone.
TEST_P(ConfigRange, SetTakesTheEdgesAndRefusesWhatLiesOutside)
{
    const RangeCase &c = GetParam();
    const QString name = profile::nameOf(c.setting);
    const QByteArray before = folder.config();
    // The accompanying assignments follow the tested one in the same command, so the program has
    // to judge the settings together and not one after the other.
    const ProgramRun set = run(QStringList {QStringLiteral("set"), name + QLatin1Char('=') + c.value} + c.alongside);
    if (c.accepted) {
        ASSERT_EQ(set.status, 0) << set.err.toStdString();
        const ProgramRun shown = run({QStringLiteral("show"), name});
        EXPECT_EQ(shown.out, name + QStringLiteral("\teditable\t") + c.value + QLatin1Char('\n'));
        return;
    }
    EXPECT_EQ(set.status, 2);
    const ValueRange &range = settingRow(c.setting).range;
    const QStringList templateSteps {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8"),
        QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("25")};
    // The expected words are put together from the same text functions the program offers, with a
    // separate opening for pairs. The template's steps are handed over for the rule that lists the
    // allowed values by name.
    EXPECT_TRUE(set.err.contains(name + QStringLiteral(": ")
        + (settingRow(c.setting).kind == ValueKind::Pair ? texts::takesPair : texts::takes)
        + texts::rangeWords(range, templateSteps)))
        << set.err.toStdString();
    EXPECT_EQ(folder.config(), before);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRange, ConfigRange, ::testing::ValuesIn(rangeCases()), [](const ::testing::TestParamInfo<RangeCase> &param) {
        // Replacing signs and brackets can make different values look alike, so the index is added
        // at the end to keep the names distinct. The words "_taken" and "_refused" tell the
        // expected outcome in the test list.
        std::string name = (profile::nameOf(param.param.setting) + QLatin1Char('_') + param.param.value).toStdString();
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name + (param.param.accepted ? "_taken" : "_refused") + '_' + std::to_string(param.index);
    });

// Here the Russian wording is spelled out in full, which the generated cases above do not do, and
// the limits are checked at the control level as well. All the refused commands together must
// leave the first snapshot intact.
TEST_F(ConfigCommand, RangesAreNamedInWordsAndControlsSetHoldsThemToo)
{
    const QByteArray before = folder.config();
    ProgramRun r = run({QStringLiteral("set"), QStringLiteral("arcadeDistance=[2,9999]")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
        QString::fromUtf8(
            "zarn-config: arcadeDistance: принимает два числа в скобках, каждое — целое число от 1 до 400\n"
            "zarn-config: ничего не записано\n"));
    r = run({QStringLiteral("set"), QStringLiteral("zoomXSteps=[2,4]")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(
        "zoomXSteps: принимает от 4 до 20 целых чисел в скобках, каждое от 1 до 60 и больше предыдущего")))
        << r.err.toStdString();
    // The file stores heightOffset as 2.0, but the setting takes whole numbers. Its message says
    // no more than that: the line ends right after the words, and the number 2147483647 must not
    // appear as a limit.
    r = run({QStringLiteral("set"), QStringLiteral("heightOffset=2.5")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("heightOffset: принимает целое число\n"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("2147483647")));

    expectRefused({QStringLiteral("controls"), QStringLiteral("set")},
        {
            {{QStringLiteral("arcadeDistanceMax=12345")}, "arcadeDistanceMax"},
            {{QStringLiteral("artilleryDistanceMin=0")}, "artilleryDistanceMin"},
            {{QStringLiteral("daysToBeSaved=0")}, "daysToBeSaved"},
            {{QStringLiteral("zoomXSteps3=70")}, "zoomXSteps3"},
            {{QStringLiteral("defaultZoomValue=5")}, "defaultZoomValue"},
        });
    r = run({QStringLiteral("controls"), QStringLiteral("set"), QStringLiteral("arcadeDistanceMax=12345")});
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("arcadeDistanceMax: значение вне допустимого, поле принимает целое "
                                                 "число от 1 до 400")))
        << r.err.toStdString();
    // The steps are held once all of them are typed: a new order passes through disorder on the way.
    r = run({QStringLiteral("controls"), QStringLiteral("set"), QStringLiteral("zoomXSteps2=3")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(
        r.err.startsWith(QString::fromUtf8("zarn-config: defaultZoomValue: принимает одно из выбранных значений "
                                           "зума (2, 3, 6, 8, 12, 16, 25)\n")))
        << r.err.toStdString();
    EXPECT_EQ(folder.config(), before);
    // The first step is set twice and the later assignment counts: the list ends as 1, 4, 6, 8,
    // 12, 16, 25, which ascends and still holds the start zoom 4, so the command is saved.
    r = run({QStringLiteral("controls"), QStringLiteral("set"), QStringLiteral("zoomXSteps1=3"),
        QStringLiteral("zoomXSteps2=4"), QStringLiteral("zoomXSteps1=1")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_NE(folder.config(), before);
}

// Import is more lenient than set: a value out of range makes set refuse the whole command with
// status 2, while import names the entry, skips it, applies the rest and ends with 0.
TEST_F(ConfigCommand, ImportSkipsAValueOutOfRangeAndAppliesTheOthers)
{
    QTemporaryDir dir;
    const QString path
        = writeProfile(dir, "p.json", R"({"battleChat": false, "arcadeDistance": [2,9999], "daysToBeSaved": 0})");
    const QByteArray before = folder.config();
    const ProgramRun r = run({QStringLiteral("import"), path});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::fromUtf8("battleChat: true → false\nДанные перезаписаны.\n"));
    EXPECT_EQ(r.err,
        QString::fromUtf8("zarn-config: пропущено arcadeDistance: принимает два числа в скобках, каждое — целое число "
                          "от 1 до 400\n"
                          "zarn-config: пропущено daysToBeSaved: принимает целое число не меньше 1\n"));
    // One line of difference is allowed, the battleChat switch. Neither the distance pair nor
    // daysToBeSaved may have been pulled to the nearest limit.
    EXPECT_EQ(folder.config(),
        QByteArray(before).replace(
            "\t\t\"enable\": true,\r\n\t\t\"cleaner\"", "\t\t\"enable\": false,\r\n\t\t\"cleaner\""));
}

// The list 3, 5, 7, 9 is valid by itself but lacks the template's start zoom 4, so it is refused
// through defaultZoomValue. With defaultZoomValue=5 in the same command both are saved, although 5
// is not among the old steps: the start zoom is held to the new list, not to the one in the file.
TEST_F(ConfigCommand, NewStepsThatLeaveTheStartZoomOutAreRefusedUnlessItMovesWithThem)
{
    const QByteArray before = folder.config();
    ProgramRun r = run({QStringLiteral("set"), QStringLiteral("zoomXSteps=[3,5,7,9]")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err,
        QString::fromUtf8("zarn-config: defaultZoomValue: принимает одно из выбранных значений зума (3, 5, 7, 9)\n"
                          "zarn-config: ничего не записано\n"));
    EXPECT_EQ(folder.config(), before);
    r = run({QStringLiteral("set"), QStringLiteral("zoomXSteps=[3,5,7,9]"), QStringLiteral("defaultZoomValue=5")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    r = run({QStringLiteral("show"), QStringLiteral("defaultZoomValue")});
    EXPECT_EQ(r.out, QStringLiteral("defaultZoomValue\teditable\t5\n"));
}

} // namespace
} // namespace zarn::test
