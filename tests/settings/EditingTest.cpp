// Switches, value fields, master switches and the reset, as the player uses them.
#include "FormFixture.h"

namespace zarn::test {
namespace {

// Each Editing test starts from the shipped configuration already read, acts through the form's
// user calls and then looks at the setting's line in the document, the state of the controls or
// the help box. Edits go to the document in memory and no test here saves, so the file on disk
// keeps its content and a reset followed by a read brings the old values back. The last test uses
// the plain fixture instead, because it needs a form that has read nothing.
class Editing : public FormFixture {
protected:
    void SetUp() override
    {
        readShipped();
        // A failed assertion in SetUp keeps the test body from running, so no test works on a form
        // without a document. ASSERT_TRUE returns from its function, which is why this is not done
        // in a constructor.
        ASSERT_TRUE(loaded());
    }
};

TEST_F(Editing, SwitchSwapsTheWordsOfItsOwnLineAndShowsItsHint)
{
    // A switch rewrites its line in place. An added or removed line would shift the ones below it,
    // and settings are found by line index.
    const int before = form.configDocument().lineCount();
    form.userPress(c(C::cleaner));
    EXPECT_EQ(line(Setting::cleaner), QByteArray("\t\t\t\"enable\": false"));
    EXPECT_EQ(help(), c(C::cleaner).hint());
    form.userPress(c(C::cleaner));
    EXPECT_EQ(line(Setting::cleaner), QByteArray("\t\t\t\"enable\": true"));
    EXPECT_EQ(form.configDocument().lineCount(), before);
}

TEST_F(Editing, UntickingSwapsEveryTrueOfTheLineAndTickingWritesLowerCase)
{
    // Only the document changes here and the box stays unticked, so the next press ticks it. That
    // turns FaLsE and the false in the trailing comment into true; the second press turns all
    // three words into false.
    form.replaceConfigLine(form.lineOf(Setting::systemLog), "\t\t\t\"systemLog\": FaLsE // true or false");
    form.userPress(c(C::systemLog));
    EXPECT_EQ(line(Setting::systemLog), QByteArray("\t\t\t\"systemLog\": true // true or true"));
    form.userPress(c(C::systemLog));
    EXPECT_EQ(line(Setting::systemLog), QByteArray("\t\t\t\"systemLog\": false // false or false"));
}

TEST_F(Editing, SwitchWithoutHintEmptiesTheHelpBox)
{
    form.userPress(c(C::showBattleRibbons));
    EXPECT_EQ(help(), QString());
}

TEST_F(Editing, MasterSwitchesGovernTheirDependantsAndNothingElse)
{
    form.userPress(c(C::zoomX));
    // The shipped switch is on, so the first press turns it off and must disable all 20 step
    // edits, slots 0 to 19; the second press brings them back.
    for (int slot = 0; slot < 20; ++slot)
        EXPECT_FALSE(form.zoomStepEdit(slot).isEnabled()) << slot;
    form.userPress(c(C::zoomX));
    for (int slot = 0; slot < 20; ++slot)
        EXPECT_TRUE(form.zoomStepEdit(slot).isEnabled()) << slot;

    form.userPress(c(C::zoomDistance));
    for (const ControlId edit :
        {C::arcadeDistanceMin, C::arcadeDistanceMax, C::artilleryDistanceMin, C::artilleryDistanceMax})
        EXPECT_FALSE(c(edit).isEnabled()) << edit;
    // The label beside the edits is not governed by the switch and stays enabled.
    EXPECT_TRUE(c(C::arcadeDistanceLabel).isEnabled());
    form.userPress(c(C::battleGui));
    EXPECT_FALSE(c(C::playersPanelState).isEnabled());
    form.userPress(c(C::scrollSensitivity));
    EXPECT_FALSE(c(C::arcadeScroll).isEnabled());

    // This switch has no dependants, so unticking it must leave the neighbouring switches usable.
    form.userPress(c(C::battleChat));
    for (const ControlId other : {C::cleaner, C::resultInformer, C::squadFunctional})
        EXPECT_TRUE(c(other).isEnabled()) << other;
}

TEST_F(Editing, ReadLeavesDependantsOfAnUntickedMasterDisabled)
{
    QByteArray config = shippedConfig();
    // The search text spans two lines because the enable line alone also occurs in other sections.
    // It needs the file's \r\n; without a match nothing is replaced and the check for an unticked
    // switch fails.
    config.replace(
        "\t\"scrollSensitivity\": {\r\n\t\t\"enable\": true,", "\t\"scrollSensitivity\": {\r\n\t\t\"enable\": false,");
    // Drops the document that SetUp read before the changed configuration is read in its place.
    form.userPress(c(C::resetButton));
    read(config);
    EXPECT_FALSE(c(C::scrollSensitivity).isChecked());
    EXPECT_FALSE(c(C::arcadeScroll).isEnabled());
    // A disabled list still shows the value read from the file.
    EXPECT_EQ(c(C::arcadeScroll).selectedText(), QStringLiteral("3"));
}

TEST_F(Editing, TypingRewritesTheLineAfterEveryKeystroke)
{
    Control &days = c(C::daysToBeSaved);
    // The half-typed 1 reaches the document at once, without waiting for the edit to be left.
    form.userEditText(days, QStringLiteral("1"));
    EXPECT_EQ(line(Setting::daysToBeSaved), QByteArray(" \t\t\"daysToBeSaved\": 1,"));
    form.userEditText(days, QStringLiteral("12"));
    EXPECT_EQ(line(Setting::daysToBeSaved), QByteArray(" \t\t\"daysToBeSaved\": 12,"));
}

TEST_F(Editing, SingleValueEditsKeepTheirLineWhileTheyHoldNoNumber)
{
    for (const ControlId edit : {C::heightOffset, C::defaultZoomValue, C::daysToBeSaved}) {
        const Setting s = *form.settingOf(c(edit));
        const QByteArray before = line(s);
        // Empty text, a lone minus and 5- are stages a player passes through while typing; none is
        // a number, so the line keeps its last good value.
        for (const QString &text : {QString(), QStringLiteral("-"), QStringLiteral("5-")}) {
            form.userEditText(c(edit), text);
            EXPECT_EQ(line(s), before) << edit << " " << text.toStdString();
        }
    }
    // The line's template adds the decimal part: -3 typed becomes -3.0.
    form.userEditText(c(C::heightOffset), QStringLiteral("-3"));
    EXPECT_EQ(line(Setting::heightOffset), QByteArray("\t\t\"heightOffset\": -3.0"));
}

TEST_F(Editing, PairWritesOnlyWhileBothEditsHoldText)
{
    // With the maximum empty the line keeps [2,100]. Once 250 is typed, both halves are taken from
    // the edits and give [2,250].
    form.userEditText(c(C::arcadeDistanceMax), QString());
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,100],"));
    form.userEditText(c(C::arcadeDistanceMax), QStringLiteral("250"));
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,250],"));
    // Both halves share one hint, which is kept at the minimum edit.
    EXPECT_EQ(help(), c(C::arcadeDistanceMin).hint());
    form.userEditText(c(C::sniperX), QStringLiteral("-7"));
    EXPECT_EQ(line(Setting::sniper), QByteArray("\t  \t\"sniper\": [-7,-50]"));
}

TEST_F(Editing, ZoomStepsJoinTheFilledEditsWhenOneIsLeft)
{
    // Slots past the end of a row are emptied. In the first row the empty third slot is skipped
    // without a double comma, giving [1,2,4]; the second row empties all 20 and gives [].
    const std::pair<std::vector<const char *>, const char *> cases[] = {
        {{"1", "2", "", "4"}, "\t\t\"zoomXSteps\": [1,2,4]"},
        {{}, "\t\t\"zoomXSteps\": []"},
    };
    for (const auto &[values, expected] : cases) {
        for (int slot = 0; slot < 20; ++slot)
            form.userEditText(form.zoomStepEdit(slot),
                slot < static_cast<int>(values.size()) ? QString::fromLatin1(values[slot]) : QString());
        // Leaving one edit is enough to write the values of all the slots, whichever of them were
        // typed into.
        form.userLeave(form.zoomStepEdit(0));
        EXPECT_EQ(line(Setting::zoomXSteps), QByteArray(expected));
    }
    // The row before left every slot empty, so the last slot's 40 stands alone in the list.
    form.userEditText(form.zoomStepEdit(19), QStringLiteral("40"));
    form.userLeave(form.zoomStepEdit(19));
    EXPECT_EQ(line(Setting::zoomXSteps), QByteArray("\t\t\"zoomXSteps\": [40]"));
    form.userPress(form.zoomStepEdit(3));
    EXPECT_EQ(help(), c(C::zoomX).hint());
}

TEST_F(Editing, ListsWriteTheirTemplateWhenThePlayerPicks)
{
    // Two lists make up one value: index 3 for the seconds and index 5 for the tenths give 3.5.
    form.userPick(c(C::sixthSenseDurationSeconds), 3);
    form.userPick(c(C::sixthSenseDurationTenths), 5);
    EXPECT_EQ(line(Setting::sixthSenseDuration), QByteArray(" \t\t\"sixthSenseDuration\": 3.5,"));
    EXPECT_EQ(help(), c(C::sixthSenseDurationSeconds).hint());
    form.userPick(c(C::playersPanelState), 4);
    EXPECT_EQ(line(Setting::playersPanelState), QByteArray("\t\t\"playersPanelState\": \"large\","));
    EXPECT_EQ(help(), c(C::playersPanelState).hint());
    // The index counts from 0 and the keys from F1, so index 7 is F8.
    form.userPick(c(C::equipKey), 7);
    EXPECT_EQ(line(Setting::equipKey), QByteArray(" \t\t\"equipKey\": \"F8\""));
    form.userPick(c(C::hourOffset), 23);
    EXPECT_EQ(line(Setting::hourOffset), QByteArray(" \t\t\"hourOffset\": 23,"));
    // This list begins at 1, so index 0 writes 1, while the hour list begins at 0 and index 23
    // writes 23.
    form.userPick(c(C::arcadeScroll), 0);
    EXPECT_EQ(line(Setting::arcadeScroll), QByteArray("\t\t\"arcadeScroll\": 1"));
    EXPECT_EQ(help(), c(C::arcadeScroll).hint());
}

TEST_F(Editing, HelpOnlyHandlersShowTheirHint)
{
    const std::pair<ControlId, ControlId> entered[]
        = {{C::heightOffset, C::heightOffset}, {C::equipKey, C::equipKey}, {C::arcadeScroll, C::arcadeScroll}};
    for (const auto &[control, hintOf] : entered) {
        // Emptied before each control, so that a hint left by the previous one cannot pass the
        // check.
        form.showHelp(QString());
        form.userEnter(c(control));
        EXPECT_EQ(help(), c(hintOf).hint()) << control;
    }
    form.userPress(c(C::defaultZoomValue));
    EXPECT_EQ(help(), c(C::defaultZoomValue).hint());
}

TEST_F(Editing, KeyFilterLetsDigitsMinusAndBackspaceThrough)
{
    Control &edit = c(C::arcadeDistanceMin);
    // Character 8 is backspace; it must pass or the player could not delete.
    for (const QChar accepted : {QChar(u'0'), QChar(u'9'), QChar(u'-'), QChar(8)})
        EXPECT_EQ(form.userTypeKey(edit, accepted), std::optional<QChar>(accepted));
    // The point is refused, so a decimal part can't be typed by key. 13 is Enter and 0x0416 a
    // Cyrillic letter.
    for (const QChar refused : {QChar(u'a'), QChar(u'.'), QChar(u','), QChar(u' '), QChar(13), QChar(0x0416)})
        EXPECT_EQ(form.userTypeKey(edit, refused), std::nullopt) << int(refused.unicode());
}

TEST_F(Editing, ResetThrowsTheDocumentAwayAndLeavesTheFile)
{
    const QByteArray before = folder.config();
    form.userPress(c(C::battleChat));
    form.userEditText(c(C::daysToBeSaved), QStringLiteral("30"));
    form.userPick(c(C::equipKey), 5);
    form.userPress(c(C::resetButton));

    EXPECT_EQ(folder.config(), before);
    EXPECT_TRUE(form.configDocument().isEmpty());
    EXPECT_TRUE(c(C::readButton).isEnabled());
    EXPECT_FALSE(c(C::saveButton).isEnabled());
    for (const Control &control : form.controls()) {
        // Images and controls outside the tab pages are skipped; the read button, for one, has to
        // be enabled after a reset.
        if (!control.entry().onTabPage() || control.kind() == ControlKind::Image)
            continue;
        EXPECT_FALSE(control.isEnabled()) << control.name().toStdString();
        EXPECT_FALSE(control.isChecked()) << control.name().toStdString();
        if (control.kind() == ControlKind::Edit) {
            EXPECT_TRUE(control.text().isEmpty()) << control.name().toStdString();
        }
    }
    // The reset disables this list but keeps the pick made above, index 5 or F6, whereas the skin
    // loader list loses its items.
    EXPECT_EQ(c(C::equipKey).selectedText(), QStringLiteral("F6"));
    EXPECT_EQ(c(C::hourOffset).selectedText(), QStringLiteral("0"));
    EXPECT_TRUE(c(C::skinLoader).items().isEmpty());
    EXPECT_EQ(help(), texts::resetHelp);

    form.userPress(c(C::readButton));
    // The 30 typed before the reset is gone and the file's 7 is back.
    EXPECT_EQ(c(C::daysToBeSaved).text(), QStringLiteral("7"));
}

// With no document read, the reset must still work, leave reading possible and keep the 2 that the
// seconds list shows from the start.
TEST_F(FormFixture, ResetRightAfterStartChangesOnlyTheHelpBox)
{
    form.userPress(c(C::resetButton));
    EXPECT_EQ(help(), texts::resetHelp);
    EXPECT_TRUE(c(C::readButton).isEnabled());
    EXPECT_EQ(c(C::sixthSenseDurationSeconds).selectedText(), QStringLiteral("2"));
}

} // namespace
} // namespace zarn::test
