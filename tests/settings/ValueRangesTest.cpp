/*
 * Drives the form through reads, edits and saves to check how values that break their rules are
 * treated. A value is judged both when it is read and when it is typed, and a broken rule only
 * marks the control; the value itself stays. Rules can span controls: zoom steps are held against
 * each other, and the start zoom against the steps. A save after an edit that breaks a rule asks
 * one question first, and the file changes only on yes, which the tests steer through
 * services.yesAnswer.
 */
#include "FormFixture.h"
#include "settings/Messages.h"

namespace zarn::test {
namespace {

class ValueRanges : public FormFixture {
protected:
    void readWith(const char *key, const char *line)
    {
        read(replacingLine(shippedConfig(), QByteArray("\"") + key + '"', line));
        ASSERT_TRUE(loaded());
    }
};

TEST_F(ValueRanges, ADistanceOutOfRangeIsMarkedAsTypedAndTheHelpBoxNamesTheRange)
{
    readShipped();
    ASSERT_TRUE(loaded());
    EXPECT_FALSE(c(ControlId::arcadeDistanceMax).isOutOfRange());
    form.userEnter(c(ControlId::arcadeDistanceMax));
    form.userEditText(c(ControlId::arcadeDistanceMax), QStringLiteral("99999"));
    EXPECT_TRUE(c(ControlId::arcadeDistanceMax).isOutOfRange());
    EXPECT_FALSE(c(ControlId::arcadeDistanceMin).isOutOfRange());
    EXPECT_TRUE(help().contains(QString::fromUtf8("от 1 до 400"))) << help().toStdString();
    EXPECT_TRUE(help().contains(QString::fromUtf8("Аркадный режим"))) << help().toStdString();
    form.userEditText(c(ControlId::arcadeDistanceMax), QStringLiteral("400"));
    EXPECT_FALSE(c(ControlId::arcadeDistanceMax).isOutOfRange());
    // Both ends of the range are allowed values: 400 is the last one, and 0 lies just below the
    // first, 1.
    form.userEditText(c(ControlId::arcadeDistanceMax), QStringLiteral("0"));
    EXPECT_TRUE(c(ControlId::arcadeDistanceMax).isOutOfRange());
}

TEST_F(ValueRanges, ASaveOfValuesOutOfRangeAsksOnceAndNoWritesNothing)
{
    readShipped();
    const QByteArray before = folder.config();
    type(ControlId::arcadeDistanceMax, QStringLiteral("99999"));
    type(ControlId::daysToBeSaved, QStringLiteral("0"));
    save();
    // Two values are out of range, yet both must be named in one question.
    ASSERT_EQ(services.questions.size(), 1);
    EXPECT_EQ(services.questionChoices.front(), Choices::yesNoDefaultNo);
    const QString &question = services.questions.front();
    EXPECT_TRUE(question.contains(QString::fromUtf8("Аркадный режим — целое число от 1 до 400")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QString::fromUtf8("не меньше 1"))) << question.toStdString();
    // yesAnswer has not been set yet, so the question was answered with no: the file stays as it
    // was and the edits remain in the form.
    EXPECT_EQ(folder.config(), before);
    EXPECT_TRUE(loaded());

    // The same edits are saved again without retyping; the question comes a second time, and yes
    // writes 99999 as typed.
    services.yesAnswer = true;
    save();
    EXPECT_EQ(services.questions.size(), 2);
    EXPECT_TRUE(folder.config().contains("\"arcadeDistance\": [2,99999],"));
}

TEST_F(ValueRanges, AValueReadOutOfRangeIsShownMarkedAndASaveOfAnotherEditAsksNothing)
{
    readWith("arcadeDistance", "\t\t\"arcadeDistance\": [5,500],");
    EXPECT_EQ(c(ControlId::arcadeDistanceMax).text(), QStringLiteral("500"));
    EXPECT_TRUE(c(ControlId::arcadeDistanceMax).isOutOfRange());
    EXPECT_FALSE(c(ControlId::arcadeDistanceMin).isOutOfRange());
    // The read's own message stays in the help box: a mark is all the read adds.
    EXPECT_EQ(help(), texts::loadedHelp + QLatin1Char('\n') + texts::menuHelp);

    form.userPress(c(ControlId::battleChat));
    save();
    // 500 came from the file and was not edited, so this save leaves it alone and has nothing to
    // ask about.
    EXPECT_TRUE(services.questions.isEmpty());
    EXPECT_TRUE(folder.config().contains("\t\t\"arcadeDistance\": [5,500],\r\n"));
}

TEST_F(ValueRanges, ZoomStepsAndTheStartZoomAreHeldToTheirRules)
{
    readShipped();
    EXPECT_FALSE(c(ControlId::zoomXSteps3).isOutOfRange());
    EXPECT_FALSE(c(ControlId::defaultZoomValue).isOutOfRange());
    // 2, 4, 1, 8, ...: the third step is not above the second.
    type(ControlId::zoomXSteps3, QStringLiteral("1"));
    EXPECT_TRUE(c(ControlId::zoomXSteps3).isOutOfRange());
    // The mark goes on the step that fails to rise, not on the one before it.
    EXPECT_FALSE(c(ControlId::zoomXSteps2).isOutOfRange());
    type(ControlId::zoomXSteps3, QStringLiteral("6"));
    EXPECT_FALSE(c(ControlId::zoomXSteps3).isOutOfRange());
    type(ControlId::zoomXSteps7, QStringLiteral("61"));
    EXPECT_TRUE(c(ControlId::zoomXSteps7).isOutOfRange());
    type(ControlId::zoomXSteps7, QStringLiteral("25"));

    type(ControlId::defaultZoomValue, QStringLiteral("5"));
    EXPECT_TRUE(c(ControlId::defaultZoomValue).isOutOfRange());
    EXPECT_TRUE(help().contains(QString::fromUtf8("одно из выбранных значений зума (2, 4, 6, 8, 12, 16, 25)")))
        << help().toStdString();
    // Once 5 is a step, the start zoom is one of them.
    type(ControlId::zoomXSteps3, QStringLiteral("5"));
    // The start zoom was not touched: editing a step judges it again, now against 2, 4, 5, 8, 12,
    // 16, 25.
    EXPECT_FALSE(c(ControlId::defaultZoomValue).isOutOfRange());
}

TEST_F(ValueRanges, TooFewStepsMarkEveryStep)
{
    readWith("zoomXSteps", "\t\t\"zoomXSteps\": [2,4]");
    EXPECT_TRUE(c(ControlId::zoomXSteps1).isOutOfRange());
    EXPECT_TRUE(c(ControlId::zoomXSteps2).isOutOfRange());
    // An empty edit is no step and takes no mark, even when the list is too short.
    EXPECT_FALSE(c(ControlId::zoomXSteps3).isOutOfRange());
}

TEST_F(ValueRanges, AResetClearsTheMarks)
{
    readShipped();
    type(ControlId::arcadeDistanceMax, QStringLiteral("99999"));
    ASSERT_TRUE(c(ControlId::arcadeDistanceMax).isOutOfRange());
    form.userPress(c(ControlId::resetButton));
    EXPECT_FALSE(c(ControlId::arcadeDistanceMax).isOutOfRange());
}

TEST_F(ValueRanges, StepsThatLeaveTheStartZoomOutMakeTheSaveAsk)
{
    readShipped();
    const QByteArray before = folder.config();
    type(ControlId::zoomXSteps2, QStringLiteral("3")); // the start zoom 4 is no step any more
    EXPECT_TRUE(c(ControlId::defaultZoomValue).isOutOfRange());
    save();
    // Unlike an untouched value that was already out of range when read, this one asks although
    // the start zoom itself was not edited, because the edit of a step broke its rule.
    ASSERT_EQ(services.questions.size(), 1);
    EXPECT_TRUE(services.questions.front().contains(QString::fromUtf8("Стартовое значение зума — одно из выбранных")))
        << services.questions.front().toStdString();
    EXPECT_EQ(folder.config(), before);
}

} // namespace
} // namespace zarn::test
