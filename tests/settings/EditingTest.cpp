// Switches, value fields, master switches and the reset, as the player uses them.
#include "FormFixture.h"

namespace zarn::test {
namespace {

// Starts each test with the shipped config already read into the form. The tests then act through
// the form's user calls and compare the resulting config lines byte for byte, so their expected
// literals depend on the shipped file's spacing and values.
class Editing : public FormFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test here
        // runs on a form that failed to load.
        readShipped();
        ASSERT_TRUE(loaded());
    }
};

TEST_F(Editing, SwitchSwapsTheWordsOfItsOwnLineAndShowsItsHint)
{
    // The line count is compared at the end to show that a press replaces a line in place and
    // neither adds nor drops one.
    const int before = form.configDocument().lineCount();
    form.userPress(c(ControlId::cleaner));
    EXPECT_EQ(line(Setting::cleaner), QByteArray("\t\t\t\"enable\": false"));
    EXPECT_EQ(help(), c(ControlId::cleaner).hint());
    form.userPress(c(ControlId::cleaner));
    EXPECT_EQ(line(Setting::cleaner), QByteArray("\t\t\t\"enable\": true"));
    EXPECT_EQ(form.configDocument().lineCount(), before);
}

TEST_F(Editing, UntickingSwapsEveryTrueOfTheLineAndTickingWritesLowerCase)
{
    // Only the document line changes here, not the switch. The mixed-case value checks that the
    // swap ignores case, and the trailing note checks that it covers the whole line: "FaLsE //
    // true or false" becomes "true // true or true" on the tick, then "false // false or false" on
    // the untick.
    form.replaceConfigLine(form.lineOf(Setting::systemLog), "\t\t\t\"systemLog\": FaLsE // true or false");
    form.userPress(c(ControlId::systemLog));
    EXPECT_EQ(line(Setting::systemLog), QByteArray("\t\t\t\"systemLog\": true // true or true"));
    form.userPress(c(ControlId::systemLog));
    EXPECT_EQ(line(Setting::systemLog), QByteArray("\t\t\t\"systemLog\": false // false or false"));
}

TEST_F(Editing, SwitchWithoutHintEmptiesTheHelpBox)
{
    // A switch with no hint of its own has to clear the box, or the hint of a control used earlier
    // would seem to belong to it.
    form.userPress(c(ControlId::showBattleRibbons));
    EXPECT_EQ(help(), QString());
}

TEST_F(Editing, MasterSwitchesGovernTheirDependantsAndNothingElse)
{
    // The shipped file has this master on, so the first press unticks it and disables all 20 step
    // edits, and the second brings them back.
    form.userPress(c(ControlId::zoomX));
    for (int slot = 0; slot < 20; ++slot)
        EXPECT_FALSE(form.zoomStepEdit(slot).isEnabled()) << slot;
    form.userPress(c(ControlId::zoomX));
    for (int slot = 0; slot < 20; ++slot)
        EXPECT_TRUE(form.zoomStepEdit(slot).isEnabled()) << slot;

    form.userPress(c(ControlId::zoomDistance));
    for (const ControlId edit : {ControlId::arcadeDistanceMin, ControlId::arcadeDistanceMax,
             ControlId::artilleryDistanceMin, ControlId::artilleryDistanceMax})
        EXPECT_FALSE(c(edit).isEnabled()) << edit;
    // The master disables the value edits but leaves their label enabled.
    EXPECT_TRUE(c(ControlId::arcadeDistanceLabel).isEnabled());
    form.userPress(c(ControlId::battleGui));
    EXPECT_FALSE(c(ControlId::playersPanelState).isEnabled());
    form.userPress(c(ControlId::scrollSensitivity));
    EXPECT_FALSE(c(ControlId::arcadeScroll).isEnabled());

    // This switch is no master for the three checked here: pressing it must leave them enabled.
    form.userPress(c(ControlId::battleChat));
    for (const ControlId other : {ControlId::cleaner, ControlId::resultInformer, ControlId::squadFunctional})
        EXPECT_TRUE(c(other).isEnabled()) << other;
}

TEST_F(Editing, ReadLeavesDependantsOfAnUntickedMasterDisabled)
{
    QByteArray config = shippedConfig();
    // The search text must match the shipped bytes, CRLF included. If it matched nothing, the
    // config would stay unchanged and the isChecked expectation below would fail.
    config.replace(
        "\t\"scrollSensitivity\": {\r\n\t\t\"enable\": true,", "\t\"scrollSensitivity\": {\r\n\t\t\"enable\": false,");
    // SetUp has already read the shipped file, so the form goes back to its unread state before
    // the changed text is read.
    form.userPress(c(ControlId::resetButton));
    read(config);
    EXPECT_FALSE(c(ControlId::scrollSensitivity).isChecked());
    EXPECT_FALSE(c(ControlId::arcadeScroll).isEnabled());
    // Disabled does not mean unread: the list still shows the value from the file.
    EXPECT_EQ(c(ControlId::arcadeScroll).selectedText(), QStringLiteral("3"));
}

TEST_F(Editing, TypingRewritesTheLineAfterEveryKeystroke)
{
    Control &days = c(ControlId::daysToBeSaved);
    // Each call sets the whole text of the edit, so "1" followed by "12" stands for two
    // keystrokes, and the line must follow the half-typed value too.
    form.userEditText(days, QStringLiteral("1"));
    EXPECT_EQ(line(Setting::daysToBeSaved), QByteArray(" \t\t\"daysToBeSaved\": 1,"));
    form.userEditText(days, QStringLiteral("12"));
    EXPECT_EQ(line(Setting::daysToBeSaved), QByteArray(" \t\t\"daysToBeSaved\": 12,"));
}

TEST_F(Editing, SingleValueEditsKeepTheirLineWhileTheyHoldNoNumber)
{
    // All three texts can arise while typing, since the key filter accepts a minus at any time.
    // Writing any of them would leave a line without a valid number, so the last good value stays.
    for (const ControlId edit : {ControlId::heightOffset, ControlId::defaultZoomValue, ControlId::daysToBeSaved}) {
        const Setting s = *form.settingOf(c(edit));
        const QByteArray before = line(s);
        for (const QString &text : {QString(), QStringLiteral("-"), QStringLiteral("5-")}) {
            form.userEditText(c(edit), text);
            EXPECT_EQ(line(s), before) << edit << " " << text.toStdString();
        }
    }
    // The template appends the fraction: the edit holds -3 and the line gets -3.0.
    form.userEditText(c(ControlId::heightOffset), QStringLiteral("-3"));
    EXPECT_EQ(line(Setting::heightOffset), QByteArray("\t\t\"heightOffset\": -3.0"));
}

TEST_F(Editing, PairWritesOnlyWhileBothEditsHoldText)
{
    // With one half blank the line keeps [2,100] instead of becoming [2,]. Once 250 is typed, the
    // pair is written again with the 2 from the other edit.
    form.userEditText(c(ControlId::arcadeDistanceMax), QString());
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,100],"));
    form.userEditText(c(ControlId::arcadeDistanceMax), QStringLiteral("250"));
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,250],"));
    // Both edits of the pair share one hint, held by the minimum edit.
    EXPECT_EQ(help(), c(ControlId::arcadeDistanceMin).hint());
    form.userEditText(c(ControlId::sniperX), QStringLiteral("-7"));
    EXPECT_EQ(line(Setting::sniper), QByteArray("\t  \t\"sniper\": [-7,-50]"));
}

TEST_F(Editing, ZoomStepsJoinTheFilledEditsWhenOneIsLeft)
{
    // Blank slots are dropped, not written as gaps: 1, 2, blank, 4 gives [1,2,4], and all blank
    // gives an empty list.
    const std::pair<std::vector<const char *>, const char *> cases[] = {
        {{"1", "2", "", "4"}, "\t\t\"zoomXSteps\": [1,2,4]"},
        {{}, "\t\t\"zoomXSteps\": []"},
    };
    for (const auto &[values, expected] : cases) {
        // Every slot is set in each case, blanks included, so no step from the shipped file or the
        // previous case slips into the joined list.
        for (int slot = 0; slot < 20; ++slot)
            form.userEditText(form.zoomStepEdit(slot),
                slot < static_cast<int>(values.size()) ? QString::fromLatin1(values[slot]) : QString());
        // Leaving any one step edit is enough, because the line is built from all 20.
        form.userLeave(form.zoomStepEdit(0));
        EXPECT_EQ(line(Setting::zoomXSteps), QByteArray(expected));
    }
    // The last case left every slot blank, so only the final slot is filled, and its value must
    // appear with no leading commas.
    form.userEditText(form.zoomStepEdit(19), QStringLiteral("40"));
    form.userLeave(form.zoomStepEdit(19));
    EXPECT_EQ(line(Setting::zoomXSteps), QByteArray("\t\t\"zoomXSteps\": [40]"));
    form.userPress(form.zoomStepEdit(3));
    EXPECT_EQ(help(), c(ControlId::zoomX).hint());
}

TEST_F(Editing, ListsWriteTheirTemplateWhenThePlayerPicks)
{
    // Two lists feed one line: seconds 3 and tenths 5 combine into 3.5.
    form.userPick(c(ControlId::sixthSenseDurationSeconds), 3);
    form.userPick(c(ControlId::sixthSenseDurationTenths), 5);
    EXPECT_EQ(line(Setting::sixthSenseDuration), QByteArray(" \t\t\"sixthSenseDuration\": 3.5,"));
    EXPECT_EQ(help(), c(ControlId::sixthSenseDurationSeconds).hint());
    form.userPick(c(ControlId::playersPanelState), 4);
    EXPECT_EQ(line(Setting::playersPanelState), QByteArray("\t\t\"playersPanelState\": \"large\","));
    EXPECT_EQ(help(), c(ControlId::playersPanelState).hint());
    // Picks are zero-based positions, not values: position 7 is F8, and position 0 of arcadeScroll
    // below writes 1.
    form.userPick(c(ControlId::equipKey), 7);
    EXPECT_EQ(line(Setting::equipKey), QByteArray(" \t\t\"equipKey\": \"F8\""));
    form.userPick(c(ControlId::hourOffset), 23);
    EXPECT_EQ(line(Setting::hourOffset), QByteArray(" \t\t\"hourOffset\": 23,"));
    form.userPick(c(ControlId::arcadeScroll), 0);
    EXPECT_EQ(line(Setting::arcadeScroll), QByteArray("\t\t\"arcadeScroll\": 1"));
    EXPECT_EQ(help(), c(ControlId::arcadeScroll).hint());
}

TEST_F(Editing, HelpOnlyHandlersShowTheirHint)
{
    const std::pair<ControlId, ControlId> entered[] = {{ControlId::heightOffset, ControlId::heightOffset},
        {ControlId::equipKey, ControlId::equipKey}, {ControlId::arcadeScroll, ControlId::arcadeScroll}};
    for (const auto &[control, hintOf] : entered) {
        // The box is cleared before each control, so a hint left by the previous one cannot
        // satisfy the check.
        form.showHelp(QString());
        form.userEnter(c(control));
        EXPECT_EQ(help(), c(hintOf).hint()) << control;
    }
    form.userPress(c(ControlId::defaultZoomValue));
    EXPECT_EQ(help(), c(ControlId::defaultZoomValue).hint());
}

TEST_F(Editing, KeyFilterLetsDigitsMinusAndBackspaceThrough)
{
    Control &edit = c(ControlId::arcadeDistanceMin);
    // Character 8 is backspace. It reaches the filter like any typed character, so it has to be
    // let through for the player to delete text.
    for (const QChar accepted : {QChar(u'0'), QChar(u'9'), QChar(u'-'), QChar(8)})
        EXPECT_EQ(form.userTypeKey(edit, accepted), std::optional<QChar>(accepted));
    // Point and comma are refused, so no fraction or list can be typed here; 13 is the Enter key
    // and 0x0416 a Cyrillic letter. A refused key comes back as nullopt.
    for (const QChar refused : {QChar(u'a'), QChar(u'.'), QChar(u','), QChar(u' '), QChar(13), QChar(0x0416)})
        EXPECT_EQ(form.userTypeKey(edit, refused), std::nullopt) << int(refused.unicode());
}

TEST_F(Editing, ResetThrowsTheDocumentAwayAndLeavesTheFile)
{
    // This is the file as it stands before three edits that are never saved, and the reset must
    // not write them either.
    const QByteArray before = folder.config();
    form.userPress(c(ControlId::battleChat));
    form.userEditText(c(ControlId::daysToBeSaved), QStringLiteral("30"));
    form.userPick(c(ControlId::equipKey), 5);
    form.userPress(c(ControlId::resetButton));

    EXPECT_EQ(folder.config(), before);
    EXPECT_TRUE(form.configDocument().isEmpty());
    EXPECT_TRUE(c(ControlId::readButton).isEnabled());
    EXPECT_FALSE(c(ControlId::saveButton).isEnabled());
    for (const Control &control : form.controls()) {
        // Controls outside the tab pages, such as the read button, follow other rules, and images
        // are not held to the disabled state.
        if (!control.entry().onTabPage() || control.kind() == ControlKind::Image)
            continue;
        EXPECT_FALSE(control.isEnabled()) << control.name().toStdString();
        EXPECT_FALSE(control.isChecked()) << control.name().toStdString();
        if (control.kind() == ControlKind::Edit) {
            EXPECT_TRUE(control.text().isEmpty()) << control.name().toStdString();
        }
    }
    EXPECT_EQ(c(ControlId::equipKey).selectedText(), QStringLiteral("F6"));
    EXPECT_EQ(c(ControlId::hourOffset).selectedText(), QStringLiteral("0"));
    EXPECT_TRUE(c(ControlId::skinLoader).items().isEmpty());
    EXPECT_EQ(help(), texts::resetHelp);

    // Reading again gives 7, not the typed 30, which shows that the edits lived only in the
    // discarded document.
    form.userPress(c(ControlId::readButton));
    EXPECT_EQ(c(ControlId::daysToBeSaved).text(), QStringLiteral("7"));
}

// Uses the base fixture directly, so nothing has been read and the form is still in its starting
// state.
TEST_F(FormFixture, ResetRightAfterStartChangesOnlyTheHelpBox)
{
    // States are matched by position later, so controls() has to give the same order on both
    // passes.
    std::vector<Control::State> atStart;
    for (const Control &control : form.controls())
        atStart.push_back(control.state());
    form.userPress(c(ControlId::resetButton));
    EXPECT_EQ(help(), texts::resetHelp);
    EXPECT_TRUE(c(ControlId::readButton).isEnabled());
    EXPECT_EQ(c(ControlId::sixthSenseDurationSeconds).selectedText(), QStringLiteral("2"));
    size_t k = 0;
    for (const Control &control : form.controls()) {
        const Control::State &before = atStart[k++];
        // The help box is left out because the reset writes its own text there.
        if (control.id() != ControlId::helpBox) {
            EXPECT_TRUE(control.state() == before) << control.name().toStdString();
        }
    }
}

} // namespace
} // namespace zarn::test
