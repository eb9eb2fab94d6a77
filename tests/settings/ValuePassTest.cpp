// How each value line reaches its control at a read, and the failures that end a read.
#include "FormFixture.h"
#include "settings/ProfileApplication.h"

#include <QDir>

namespace zarn::test {
namespace {

struct ValueCase {
    // GoogleTest finds this by argument-dependent lookup and prints a failing case with it;
    // without it the report would show the raw bytes of the struct.
    friend void PrintTo(const ValueCase &v, std::ostream *os) { *os << v.control << " from " << v.line; }
    const char *key; // quoted key of the line to replace in the shipped configuration
    const char *line; // the replacement line
    ControlId control;
    const char *expected; // edit text or selected item text ("" = nothing selected)
};

// FormFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ValuePass : public FormFixture, public ::testing::WithParamInterface<ValueCase> { };

TEST_P(ValuePass, ShowsTheValueOfItsLine)
{
    const ValueCase &v = GetParam();
    read(replacingLine(shippedConfig(), v.key, v.line));
    ASSERT_TRUE(services.errors.isEmpty()) << services.errors.join(QLatin1Char(' ')).toStdString();
    Control &target = c(v.control);
    // A combo box with no matching item gives empty text here, so a value outside its list, such
    // as hourOffset 25, is expected as "" rather than as an error.
    const QString shown = target.kind() == ControlKind::ComboBox ? target.selectedText() : target.text();
    EXPECT_EQ(shown, QString::fromUtf8(v.expected)) << v.line;
}

// Comments and commas after a value must not leak into it, so "7, // 30 дней максимум" gives 7. A
// list is spread over its edits by position: [2, 4, 8] puts 8 in the third edit and leaves the
// fourth empty, and arcadeDistance [7] fills the minimum, leaves the maximum empty and raises no
// error.
INSTANTIATE_TEST_SUITE_P(Lines, ValuePass,
    ::testing::Values(ValueCase {"\"hourOffset\"", " \t\t\"hourOffset\": 7,", ControlId::hourOffset, "7"},
        ValueCase {"\"hourOffset\"", " \t\t\"hourOffset\": 25,", ControlId::hourOffset, ""},
        ValueCase {"\"equipKey\"", " \t\t\"equipKey\": \"F10\"", ControlId::equipKey, "F1"},
        ValueCase {"\"equipKey\"", " \t\t\"equipKey\": \"F9\"", ControlId::equipKey, ""},
        ValueCase {
            "\"playersPanelState\"", "\t\t\"playersPanelState\": \"large\",", ControlId::playersPanelState, "large"},
        ValueCase {"\"playersPanelState\"", "\t\t\"playersPanelState\": \"huge\",", ControlId::playersPanelState, ""},
        ValueCase {
            "\"sixthSenseDuration\"", " \t\t\"sixthSenseDuration\": 1.5,", ControlId::sixthSenseDurationTenths, "5"},
        ValueCase {"\"arcadeScroll\"", "\t\t\"arcadeScroll\": 0", ControlId::arcadeScroll, ""},
        ValueCase {"\"arcadeScroll\"", "\t\t\"arcadeScroll\": 9", ControlId::arcadeScroll, "9"},
        ValueCase {"\"heightOffset\"", "\t\t\"heightOffset\": -1.0", ControlId::heightOffset, "-1"},
        ValueCase {
            "\"daysToBeSaved\"", " \t\t\"daysToBeSaved\": 7, // 30 дней максимум", ControlId::daysToBeSaved, "7"},
        ValueCase {"\"daysToBeSaved\"", " \t\t\"daysToBeSaved\": -7,", ControlId::daysToBeSaved, "-7"},
        ValueCase {"\"arcadeScroll\"", "\t\t\"arcadeScroll\": 13", ControlId::arcadeScroll, ""},
        ValueCase {"\"hourOffset\"", " \t\t\"hourOffset\": 7, // с 7 утра", ControlId::hourOffset, "7"},
        ValueCase {"\"defaultZoomValue\"", " \t\t\"defaultZoomValue\": 4.0", ControlId::defaultZoomValue, "4.0"},
        ValueCase {"\"zoomXSteps\"", "\t\t\"zoomXSteps\": [5]", ControlId::zoomXSteps1, "5"},
        ValueCase {"\"zoomXSteps\"", "\t\t\"zoomXSteps\": [2, 4, 8],", ControlId::zoomXSteps3, "8"},
        ValueCase {"\"zoomXSteps\"", "\t\t\"zoomXSteps\": [2, 4, 8],", ControlId::zoomXSteps4, ""},
        ValueCase {"\"arcadeDistance\"", "\t\t\"arcadeDistance\": [7],", ControlId::arcadeDistanceMin, "7"},
        ValueCase {"\"arcadeDistance\"", "\t\t\"arcadeDistance\": [7],", ControlId::arcadeDistanceMax, ""},
        ValueCase {
            "\"arcadeDistance\"", "\t\t\"arcadeDistance\": [3, 90], // в метрах", ControlId::arcadeDistanceMax, "90"},
        ValueCase {"\"sniper\"", "\t  \t\"sniper\": [-5,-60]", ControlId::sniperX, "-5"}));

TEST_F(FormFixture, MoreThanTwentyZoomStepsFillTheTwentyEditsOnly)
{
    // The list holds 1 to 22, so each edit should show its own number; 21 or 22 written over the
    // last edit, or wrapped round to the first, would break that.
    read(replacingLine(shippedConfig(), "\"zoomXSteps\"",
        "\t\t\"zoomXSteps\": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22]"));
    EXPECT_EQ(c(ControlId::zoomXSteps20).text(), QStringLiteral("20"));
    EXPECT_EQ(c(ControlId::zoomXSteps1).text(), QStringLiteral("1"));
}

TEST_F(FormFixture, ASecondZoomStepLineOverwritesOnlyTheEditsItReaches)
{
    QByteArray config = shippedConfig();
    // Puts a commented-out list of six values in front of the zoomX block. The read takes both
    // lines in file order, so the first edit gets 3 and then 2.
    config.replace("\t\"zoomX\": {", "\t// \"zoomXSteps\": [3,5,7,9,11,13]\r\n\t\"zoomX\": {");
    read(config);
    // The comment comes first, so the real list (seven values) is read last.
    EXPECT_EQ(c(ControlId::zoomXSteps1).text(), QStringLiteral("2"));
    EXPECT_EQ(c(ControlId::zoomXSteps7).text(), QStringLiteral("25"));
}

struct FailureCase {
    friend void PrintTo(const FailureCase &f, std::ostream *os) { *os << f.line; }
    const char *key;
    const char *line;
    const char *message; // the conversion's own words, the first line of the error
};

class ValuePassFailure : public FormFixture, public ::testing::WithParamInterface<FailureCase> { };

// The error names, in Russian, the setting by its caption, the file and the line as an editor
// counts it, under the conversion's own words; the read stops where it stood.
TEST_P(ValuePassFailure, EndsTheReadInTheStuckState)
{
    const FailureCase &f = GetParam();
    const QByteArray config = replacingLine(shippedConfig(), f.key, f.line);
    read(config);
    const QString name = QString::fromLatin1(f.key).remove(QLatin1Char('"'));
    const qsizetype lineNumber = config.left(config.indexOf(QByteArray(f.line) + "\r\n")).count('\n') + 1;
    EXPECT_EQ(services.errors,
        QStringList {QString::fromUtf8(f.message) + QLatin1Char('\n')
            + QString::fromUtf8("Не удалось прочитать настройку «%1»: значение в строке %2 файла «%3» записано в "
                                "виде, которого программа не понимает. Настройки не считаны.")
                  .arg(profile::captionOf(settingNamed(name).value()))
                  .arg(lineNumber)
                  .arg(QDir::toNativeSeparators(folder.configPath()))});
    EXPECT_FALSE(c(ControlId::readButton).isEnabled());
    EXPECT_FALSE(c(ControlId::saveButton).isEnabled());
    EXPECT_FALSE(c(ControlId::battleChat).isEnabled());
    EXPECT_FALSE(c(ControlId::battleChat).isChecked());
    EXPECT_FALSE(c(ControlId::skinLoader).isEnabled());
    EXPECT_NE(help(), QStringLiteral("Справка по компонентам"));
    // Only the reset leads on.
    form.userPress(c(ControlId::resetButton));
    EXPECT_TRUE(c(ControlId::readButton).isEnabled());
    EXPECT_TRUE(form.configDocument().isEmpty());
}

// The message shows which piece of text was converted. arcadeScroll "3," fails on the comma alone,
// its second character. The seconds and tenths of sixthSenseDuration are the first and third
// characters: 12.5 gives '.' for the tenths, and "3," has no third character, hence ''. A missing
// list item is reported by its index from 0: artilleryDistance [10] lacks item 1, sniper [] lacks
// item 0. 99999999999 is all digits but does not fit a 32-bit integer.
INSTANTIATE_TEST_SUITE_P(Lines, ValuePassFailure,
    ::testing::Values(FailureCase {"\"hourOffset\"", " \t\t\"hourOffset\": 7.5,", "'7.5' is not a valid integer value"},
        FailureCase {"\"arcadeScroll\"", "\t\t\"arcadeScroll\": 3,", "',' is not a valid integer value"},
        FailureCase {
            "\"sixthSenseDuration\"", " \t\t\"sixthSenseDuration\": 12.5,", "'.' is not a valid integer value"},
        FailureCase {"\"sixthSenseDuration\"", " \t\t\"sixthSenseDuration\": 3,", "'' is not a valid integer value"},
        FailureCase {"\"artilleryDistance\"", "\t\t\"artilleryDistance\": [10]", "List index out of bounds (1)"},
        FailureCase {"\"sniper\"", "\t  \t\"sniper\": []", "List index out of bounds (0)"},
        FailureCase {
            "\"hourOffset\"", " \t\t\"hourOffset\": 99999999999,", "'99999999999' is not a valid integer value"}));

// A setting read from every line that holds its key stops at the first line it cannot take: the
// error names that line, a comment here, rather than the setting's own.
TEST_F(FormFixture, TheUnreadableValueNamesTheLineTheReadStoppedAt)
{
    QByteArray config = shippedConfig();
    // The comment goes in ahead of the real line, so the read meets 5x before it gets to the valid
    // 3.
    config.replace("\t\t\"arcadeScroll\": 3", "\t\t// \"arcadeScroll\": 5x\r\n\t\t\"arcadeScroll\": 3");
    read(config);
    const qsizetype comment = config.left(config.indexOf("// \"arcadeScroll\"")).count('\n') + 1;
    ASSERT_EQ(services.errors.size(), 1);
    const QStringList lines = services.errors.front().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("'x' is not a valid integer value"));
    EXPECT_TRUE(lines[1].contains(QString::fromUtf8("в строке %1 файла").arg(comment))) << lines[1].toStdString();
    EXPECT_FALSE(loaded());
}

// The seconds are shown before the tenths are read, so a failure on the tenths leaves them shown.
TEST_F(FormFixture, SecondsShowWhenTheTenthsCannotBeRead)
{
    for (const auto &[line, seconds] :
        {std::pair {" \t\t\"sixthSenseDuration\": 12.5,", "1"}, std::pair {" \t\t\"sixthSenseDuration\": 3,", "3"}}) {
        // A failed read leaves the read button disabled, so the second round could not read
        // without this reset.
        form.userPress(c(ControlId::resetButton));
        read(replacingLine(shippedConfig(), "\"sixthSenseDuration\"", line));
        ASSERT_EQ(services.errors.size(), 1) << line;
        services.errors.clear();
        // QList::value returns an empty string for index -1, so a box with nothing selected fails
        // the comparison instead of tripping an index assertion.
        EXPECT_EQ(
            c(ControlId::sixthSenseDurationSeconds).items().value(c(ControlId::sixthSenseDurationSeconds).itemIndex()),
            QString::fromLatin1(seconds))
            << line;
    }
}

// A read followed by a save with no edit never changes a setting's value.
struct KeepCase {
    friend void PrintTo(const KeepCase &k, std::ostream *os) { *os << k.line; }
    const char *key;
    const char *line;
};

class ReadKeepsValues : public FormFixture, public ::testing::WithParamInterface<KeepCase> { };

TEST_P(ReadKeepsValues, SaveWithoutEditLeavesTheLine)
{
    const KeepCase &k = GetParam();
    const QByteArray config = replacingLine(shippedConfig(), k.key, k.line);
    read(config);
    ASSERT_TRUE(loaded()) << services.errors.join(QLatin1Char(' ')).toStdString();
    save();
    // Searching for the line with its CR LF catches a change at its end too, such as a dropped
    // comma or comment.
    EXPECT_TRUE(folder.config().contains(QByteArray(k.line) + "\r\n")) << k.line;
}

// The lines carry details that writing the value anew could lose: spaces inside a list, a trailing
// comment, the capital in False, the fraction of -1.5.
INSTANTIATE_TEST_SUITE_P(Lines, ReadKeepsValues,
    ::testing::Values(KeepCase {"\"heightOffset\"", "\t\t\"heightOffset\": -1.5"},
        KeepCase {"\"daysToBeSaved\"", " \t\t\"daysToBeSaved\": 7, // 30 дней максимум"},
        KeepCase {"\"daysToBeSaved\"", " \t\t\"daysToBeSaved\": -7,"},
        KeepCase {"\"defaultZoomValue\"", " \t\t\"defaultZoomValue\": -4"},
        KeepCase {"\"autoLogin\"", "\t\t\"autoLogin\": False,"},
        KeepCase {"\"zoomXSteps\"", "\t\t\"zoomXSteps\": [2, 4, 8],"}));

TEST_F(FormFixture, ZoomStepListEndingInACommaLeavesNoBracketInTheEdits)
{
    read(replacingLine(shippedConfig(), "\"zoomXSteps\"", "\t\t\"zoomXSteps\": [2, 4, 8],"));
    // An edit makes the form write the line anew from its edits. Had the third edit kept "8]", the
    // line would end in "]]"; the old spaces and closing comma are not carried over.
    type(ControlId::zoomXSteps1, QStringLiteral("3"));
    EXPECT_EQ(line(Setting::zoomXSteps), QByteArray("\t\t\"zoomXSteps\": [3,4,8]"));
}

TEST_F(FormFixture, SwitchLineWithCapitalFalseReadsAsUnticked)
{
    // The key includes the value because "enable" occurs with both true and false in the file;
    // here it leads to the battleChat line.
    read(replacingLine(shippedConfig(), "\"enable\": true", "\t\t\"enable\": FALSE,"));
    EXPECT_FALSE(c(ControlId::battleChat).isChecked());
    EXPECT_EQ(line(Setting::battleChat), QByteArray("\t\t\"enable\": FALSE,"));
}

TEST_F(FormFixture, SwitchLineWithoutABooleanWordIsTicked)
{
    read(replacingLine(shippedConfig(), "\"enable\": false", "\t\t\t\t\"enable\": 1"));
    // 1 is neither true nor false, and a value that is not the word false counts as on.
    EXPECT_TRUE(c(ControlId::squadFunctional).isChecked());
}

} // namespace
} // namespace zarn::test
