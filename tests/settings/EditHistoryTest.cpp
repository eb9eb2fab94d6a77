// What changed since the read, each setting's ways back, and undo and redo, as the player uses them.
#include "FormFixture.h"

#include "settings/SettingControls.h"

#include <QRandomGenerator>

#include <functional>

namespace zarn::test {
namespace {

using profile::ProfileKey;

// Plays the player's edits on a loaded form and checks the marks, the document lines, the ways
// back and the undo history against each other. Each test starts from the shipped files already
// read; those that need other content reset the form and read a changed copy. An edit goes through
// a control into a document line, and the form then answers whether that value differs from the
// file. Undo and redo move over whole steps, so tests compare both the fields and the lines after
// each move.
class EditHistory : public FormFixture {
protected:
    void SetUp() override
    {
        readShipped();
        ASSERT_TRUE(loaded());
    }
    // The controls that show the mark.
    std::vector<ControlId> marked()
    {
        // The ids come in the order of form.controls(), which is why comparisons go through
        // sortedMarks().
        std::vector<ControlId> ids;
        for (const Control &control : form.controls())
            if (control.showsEdit())
                ids.push_back(control.id());
        return ids;
    }
    void pick(ControlId list, const QString &item)
    {
        // The item has to be in the list: indexOf() gives -1 for one that is not, and that would
        // be handed on as the index.
        form.userPick(c(list), static_cast<int>(c(list).items().indexOf(item)));
    }
    // The edits of each kind of value, each with a second edit that puts the value of the file back.
    struct Edit {
        const char *what;
        Setting setting;
        // The fixture is passed in because edits() is static and has no object to capture.
        std::function<void(EditHistory &)> change;
        std::function<void(EditHistory &)> changeBack;
    };
    static std::vector<Edit> edits()
    {
        // The second value of each row has to be the shipped file's own, such as 7 days, a
        // distance of 100 or F3. Field 7 holds the eighth zoom step, which the shipped file lacks,
        // so its way back is empty text.
        return {
            {"switch", Setting::cleaner, [](EditHistory &t) { t.form.userPress(t.c(ControlId::cleaner)); },
                [](EditHistory &t) { t.form.userPress(t.c(ControlId::cleaner)); }},
            {"whole number", Setting::daysToBeSaved,
                [](EditHistory &t) { t.type(ControlId::daysToBeSaved, QStringLiteral("12")); },
                [](EditHistory &t) { t.type(ControlId::daysToBeSaved, QStringLiteral("7")); }},
            {"pair", Setting::arcadeDistance,
                [](EditHistory &t) { t.type(ControlId::arcadeDistanceMax, QStringLiteral("350")); },
                [](EditHistory &t) { t.type(ControlId::arcadeDistanceMax, QStringLiteral("100")); }},
            {"word list", Setting::equipKey, [](EditHistory &t) { t.pick(ControlId::equipKey, QStringLiteral("F5")); },
                [](EditHistory &t) { t.pick(ControlId::equipKey, QStringLiteral("F3")); }},
            {"seconds and tenths", Setting::sixthSenseDuration,
                [](EditHistory &t) { t.pick(ControlId::sixthSenseDurationTenths, QStringLiteral("5")); },
                [](EditHistory &t) { t.pick(ControlId::sixthSenseDurationTenths, QStringLiteral("0")); }},
            {"zoom steps", Setting::zoomXSteps,
                [](EditHistory &t) { t.type(t.form.zoomStepEdit(7).id(), QStringLiteral("30")); },
                [](EditHistory &t) { t.type(t.form.zoomStepEdit(7).id(), QString()); }},
        };
    }
    // The controls a setting's mark shows on: its own, its labels and the tab of its page.
    static std::vector<ControlId> marksOf(Setting s)
    {
        std::vector<ControlId> ids = controlsOfSetting(s);
        for (const ControlId label : captionSourcesOf(s))
            ids.push_back(label);
        // front() must be read before the sort, while it is still the setting's own control and
        // not one of its labels. That control needs a parent, since parentId is dereferenced
        // unchecked.
        ids.push_back(*controlEntry(ids.front()).parentId);
        // unique() drops only equal neighbours, so the sort has to come first. It also puts the
        // ids in the order that sortedMarks() gives.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }
    std::vector<ControlId> sortedMarks()
    {
        std::vector<ControlId> ids = marked();
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(EditHistory, AnEditMarksItsControlsItsLabelItsTabAndTheWindowUntilTheValueIsBack)
{
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(form.hasEdits());
    for (const Edit &edit : edits()) {
        SCOPED_TRACE(edit.what);
        const QByteArray asRead = line(edit.setting);
        edit.change(*this);
        // Stops the test if the edit never reached the document, since the checks below would then
        // say nothing about an edit.
        ASSERT_NE(line(edit.setting), asRead);
        EXPECT_TRUE(form.differsFromFile(edit.setting));
        EXPECT_TRUE(form.hasEdits());
        // The lists must be equal, so a mark too many fails as well as one missing.
        EXPECT_EQ(sortedMarks(), marksOf(edit.setting));
        // The next row relies on this: its marks are compared exactly, and an edit left over would
        // add its own.
        edit.changeBack(*this);
        EXPECT_FALSE(form.differsFromFile(edit.setting));
        EXPECT_TRUE(marked().empty());
        EXPECT_FALSE(form.hasEdits());
    }
}

TEST_F(EditHistory, TheLayoutALineIsWrittenInIsNoChange)
{
    // SetUp has already loaded the shipped file, so the form is reset before another content is
    // read.
    form.userPress(c(ControlId::resetButton));
    read(replacingLine(shippedConfig(), "\"systemLog\"", "\t\t\t\"systemLog\": FaLsE"));
    // FaLsE is read as false, so the first press turns the switch on and the second turns it off.
    // The line now says false in plain lower case, and it still counts as unchanged because the
    // value is compared, not the spelling.
    form.userPress(c(ControlId::systemLog));
    form.userPress(c(ControlId::systemLog));
    EXPECT_EQ(line(Setting::systemLog), QByteArray("\t\t\t\"systemLog\": false"));
    EXPECT_FALSE(form.differsFromFile(Setting::systemLog));
    EXPECT_TRUE(marked().empty());
}

TEST_F(EditHistory, AFieldLeftWithoutANumberIsMarkedThoughItsLineIsKept)
{
    const QByteArray asRead = line(Setting::daysToBeSaved);
    // A lone minus is no number, so the line keeps its 7. The difference is found in the field's
    // text, which means that comparing lines alone would miss it.
    type(ControlId::daysToBeSaved, QStringLiteral("-"));
    EXPECT_EQ(line(Setting::daysToBeSaved), asRead);
    EXPECT_TRUE(form.differsFromFile(Setting::daysToBeSaved));
    EXPECT_TRUE(c(ControlId::daysToBeSaved).showsEdit());
    // Its way back puts the number in again.
    form.revertToFile(Setting::daysToBeSaved);
    EXPECT_EQ(c(ControlId::daysToBeSaved).text(), QStringLiteral("7"));
    EXPECT_FALSE(form.hasEdits());
}

TEST_F(EditHistory, ASaveAndAReadClearTheMarksAndTheHistory)
{
    type(ControlId::daysToBeSaved, QStringLiteral("12"));
    save();
    EXPECT_TRUE(folder.config().contains("\"daysToBeSaved\": 12,"));
    EXPECT_TRUE(marked().empty());
    EXPECT_FALSE(form.hasEdits());
    EXPECT_FALSE(form.canUndo());

    form.userPress(c(ControlId::readButton));
    type(ControlId::daysToBeSaved, QStringLiteral("5"));
    services.messages.clear();
    form.userPress(c(ControlId::resetButton));
    // The reset stays silent and drops the marks with the edits.
    EXPECT_TRUE(services.messages.empty() && services.questions.empty());
    EXPECT_TRUE(marked().empty());
    // The reset is itself a step that can be undone, while the read that follows starts an empty
    // history.
    EXPECT_TRUE(form.canUndo());
    form.userPress(c(ControlId::readButton));
    EXPECT_FALSE(form.canUndo());
    EXPECT_FALSE(form.canRedo());
}

TEST_F(EditHistory, EachWayBackIsAnEditThatCanBeUndone)
{
    form.userPress(c(ControlId::resetButton));
    // The file holds another value than the pack's own.
    read(replacingLine(shippedConfig(), "\"arcadeDistance\"", "\t\t\"arcadeDistance\": [2,300],"));
    // With nothing edited there is no way back to the file, but the file's 300 differs from the
    // pack's 100, so the way back to the default is offered.
    EXPECT_FALSE(form.canRevertToFile(Setting::arcadeDistance));
    EXPECT_TRUE(form.canRevertToDefault(Setting::arcadeDistance));

    form.revertToDefault(Setting::arcadeDistance);
    EXPECT_EQ(c(ControlId::arcadeDistanceMax).text(), QStringLiteral("100"));
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,100],"));
    // The mark stands for a difference from the file, so the pack's own value is marked too.
    EXPECT_TRUE(c(ControlId::arcadeDistanceMax).showsEdit());
    EXPECT_FALSE(form.canRevertToDefault(Setting::arcadeDistance));
    EXPECT_TRUE(form.canRevertToFile(Setting::arcadeDistance));

    // The line goes from [2,100] to [3,100], and the way back then restores both halves at once,
    // giving [2,300].
    type(ControlId::arcadeDistanceMin, QStringLiteral("3"));
    form.revertToFile(Setting::arcadeDistance);
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,300],"));
    EXPECT_FALSE(form.hasEdits());

    // Back through each step: the way back to the file, the typing, the way back to the default.
    form.undo();
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [3,100],"));
    EXPECT_EQ(c(ControlId::arcadeDistanceMin).text(), QStringLiteral("3"));
    form.undo();
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,100],"));
    form.undo();
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,300],"));
    EXPECT_EQ(c(ControlId::arcadeDistanceMax).text(), QStringLiteral("300"));
    EXPECT_FALSE(form.canUndo());
    EXPECT_FALSE(form.hasEdits());
    // The three redos replay the default, the typing and the way back to the file, so the line
    // ends at [2,300] with nothing left to redo.
    form.redo();
    form.redo();
    form.redo();
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,300],"));
    EXPECT_FALSE(form.canRedo());
}

TEST_F(EditHistory, ThePacksValuesForTheWholeFileAreOneStep)
{
    form.userPress(c(ControlId::resetButton));
    read(replacingLine(replacingLine(shippedConfig(), "\"arcadeDistance\"", "\t\t\"arcadeDistance\": [2,300],"),
        "\"daysToBeSaved\"", " \t\t\"daysToBeSaved\": 30,"));
    // This edit comes first so that undoing the defaults has to land on [5,300]. Landing on the
    // file's [2,300] would mean that the step had swallowed it.
    type(ControlId::arcadeDistanceMin, QStringLiteral("5"));
    services.answers = {Answer::yes};
    // As the bottom panel's menu runs it: one event of the player's.
    form.dispatch([this] { assembled.restorePackDefaults(); });
    // Two settings moved together, the pair from [5,300] to [2,100] and the days from 30 to 7. The
    // single undo below must bring both back.
    ASSERT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,100],"));
    ASSERT_EQ(c(ControlId::daysToBeSaved).text(), QStringLiteral("7"));
    form.undo();
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [5,300],"));
    EXPECT_EQ(c(ControlId::daysToBeSaved).text(), QStringLiteral("30"));
    form.undo();
    EXPECT_FALSE(form.hasEdits());
}

TEST_F(EditHistory, EveryKindTakesItsWayBackToTheFileThroughItsControls)
{
    for (const Edit &edit : edits()) {
        SCOPED_TRACE(edit.what);
        const QByteArray asRead = line(edit.setting);
        std::vector<Control::State> shown;
        // The full state of every control of the setting is kept, since a pair or a list with
        // tenths spreads one value over several controls.
        for (const ControlId id : controlsOfSetting(edit.setting))
            shown.push_back(c(id).state());
        edit.change(*this);
        ASSERT_TRUE(form.canRevertToFile(edit.setting));
        form.revertToFile(edit.setting);
        EXPECT_EQ(line(edit.setting), asRead);
        std::vector<Control::State> after;
        for (const ControlId id : controlsOfSetting(edit.setting))
            after.push_back(c(id).state());
        EXPECT_TRUE(after == shown);
        EXPECT_FALSE(form.hasEdits());
        EXPECT_FALSE(form.canRevertToFile(edit.setting));
        // Leaving its fields afterwards writes nothing: the way back is the last step.
        for (const ControlId id : controlsOfSetting(edit.setting))
            form.userLeave(c(id));
        EXPECT_EQ(line(edit.setting), asRead);
        // This must step back over the way back and land on the edit. A step recorded by leaving
        // the fields would be undone in its place. The redo then returns to the file's value for
        // the next row.
        form.undo();
        EXPECT_TRUE(form.differsFromFile(edit.setting));
        form.redo();
    }
}

TEST_F(EditHistory, TypingIntoOneFieldIsOneStepAndEachEditAnother)
{
    Control &days = c(ControlId::daysToBeSaved);
    // Entering and leaving the field bracket one step, so the three texts 1, 12 and 123 are undone
    // together.
    form.userEnter(days);
    for (const char *text : {"1", "12", "123"})
        form.userEditText(days, QString::fromLatin1(text));
    form.userLeave(days);
    form.userPress(c(ControlId::cleaner));
    type(ControlId::daysToBeSaved, QStringLiteral("9"));

    // The history holds the typing of 123, the cleaner press and the 9. The undos take them off
    // from the end: the days go back to 123, then the tick returns, then the days go back to 7.
    form.undo();
    EXPECT_EQ(days.text(), QStringLiteral("123"));
    form.undo();
    EXPECT_TRUE(c(ControlId::cleaner).isChecked());
    EXPECT_EQ(days.text(), QStringLiteral("123"));
    form.undo();
    EXPECT_EQ(days.text(), QStringLiteral("7"));
    EXPECT_EQ(line(Setting::daysToBeSaved), QByteArray(" \t\t\"daysToBeSaved\": 7,"));
    EXPECT_FALSE(form.canUndo());

    // A new edit after an undo: the steps undone are gone.
    form.redo();
    // The redo above brought back only the step to 123. The new edit drops the cleaner press and
    // the 9 that were still waiting, so one undo from 30 leads to 123.
    type(ControlId::daysToBeSaved, QStringLiteral("30"));
    EXPECT_FALSE(form.canRedo());
    form.undo();
    EXPECT_EQ(days.text(), QStringLiteral("123"));
}

TEST_F(EditHistory, TheZoomStepsTypedAndWrittenOnLeavingAreOneStep)
{
    const QByteArray asRead = line(Setting::zoomXSteps);
    Control &step = form.zoomStepEdit(7);
    form.userEnter(step);
    form.userEditText(step, QStringLiteral("3"));
    form.userEditText(step, QStringLiteral("30"));
    // The line is compared only after leaving. The single undo then has to clear both the typed
    // text and the written line.
    form.userLeave(step);
    EXPECT_EQ(line(Setting::zoomXSteps), QByteArray("\t\t\"zoomXSteps\": [2,4,6,8,12,16,25,30]"));
    form.undo();
    EXPECT_EQ(line(Setting::zoomXSteps), asRead);
    EXPECT_EQ(step.text(), QString());
    EXPECT_FALSE(form.canUndo());
}

TEST_F(EditHistory, AnUndoneResetBringsEveryEditBackAndTheSaveWritesThem)
{
    form.userPress(c(ControlId::cleaner));
    type(ControlId::arcadeDistanceMax, QStringLiteral("350"));
    pick(ControlId::equipKey, QStringLiteral("F5"));
    // Kept as bytes because the reset drops the document, and both the undo and the final save are
    // compared with it.
    const QByteArray edited = form.configDocument().toBytes();
    form.userPress(c(ControlId::resetButton));
    ASSERT_FALSE(form.hasReadDocument());
    ASSERT_FALSE(c(ControlId::cleaner).isEnabled());

    form.undo();
    EXPECT_TRUE(form.hasReadDocument());
    EXPECT_TRUE(c(ControlId::saveButton).isEnabled());
    // Reading is not offered while the field names the folder that the restored document came
    // from; the next test has the other case.
    EXPECT_FALSE(c(ControlId::readButton).isEnabled());
    EXPECT_TRUE(c(ControlId::cleaner).isEnabled());
    EXPECT_FALSE(c(ControlId::cleaner).isChecked());
    EXPECT_EQ(c(ControlId::arcadeDistanceMax).text(), QStringLiteral("350"));
    EXPECT_EQ(c(ControlId::equipKey).selectedText(), QStringLiteral("F5"));
    EXPECT_EQ(form.configDocument().toBytes(), edited);
    // The three settings' marks are merged and counted without repeats, since a tab shared by two
    // of them is one control. The lambda needs no capture because marksOf() is static.
    EXPECT_EQ(sortedMarks().size(), [] {
        std::vector<ControlId> all;
        for (const Setting s : {Setting::cleaner, Setting::arcadeDistance, Setting::equipKey})
            for (const ControlId id : marksOf(s))
                all.push_back(id);
        std::sort(all.begin(), all.end());
        return size_t(std::unique(all.begin(), all.end()) - all.begin());
    }());

    form.redo();
    EXPECT_FALSE(form.hasReadDocument());
    // The save runs on a document that has been dropped and restored twice, and it still has to
    // write the edited bytes exactly.
    form.undo();
    save();
    EXPECT_EQ(folder.config(), edited);
}

TEST_F(EditHistory, AnUndoneResetKeepsTheDocumentBoundToItsFolder)
{
    type(ControlId::daysToBeSaved, QStringLiteral("12"));
    form.userPress(c(ControlId::resetButton));
    GameFolderFixture other;
    // The field moves while no document is loaded, so the undo has to restore the folder of the
    // read along with the text.
    form.setGameFolderText(other.fieldText());
    form.undo();
    // The field names another folder: its read is offered, and the save goes where the values came from.
    EXPECT_TRUE(c(ControlId::readButton).isEnabled());
    save();
    EXPECT_TRUE(folder.config().contains("\"daysToBeSaved\": 12,"));
    EXPECT_FALSE(QFile::exists(other.configPath()));
}

TEST_F(EditHistory, AnUndoTurnsToThePageOfWhatItChanges)
{
    type(ControlId::daysToBeSaved, QStringLiteral("12"));
    form.userSelectTab(0);
    const ControlId page = *controlEntry(ControlId::daysToBeSaved).parentId;
    // Makes sure that another page is showing first; otherwise the check after the undo would hold
    // without any page being turned.
    ASSERT_NE(controlEntry(page).caption, c(ControlId::settingsPages).selectedText());
    form.undo();
    EXPECT_EQ(c(ControlId::settingsPages).selectedText(), controlEntry(page).caption);
}

TEST_F(EditHistory, AValueTheReadLeftAloneGoesBackAsTheFileHasIt)
{
    form.userPress(c(ControlId::resetButton));
    // A decimal comma, and a pair whose second half is no number.
    read(replacingLine(replacingLine(shippedConfig(), "\"heightOffset\"", "\t\t\"heightOffset\": 2,5"),
        "\"arcadeDistance\"", "\t\t\"arcadeDistance\": [2,1e2x],"));
    ASSERT_TRUE(form.isUnread(Setting::heightOffset));
    ASSERT_TRUE(form.isUnread(Setting::arcadeDistance));
    // An unread value that has not been edited is still the file's own, so there is nothing to go
    // back to.
    EXPECT_FALSE(form.canRevertToFile(Setting::heightOffset));
    type(ControlId::heightOffset, QStringLiteral("3"));
    type(ControlId::arcadeDistanceMin, QStringLiteral("4"));
    EXPECT_TRUE(form.differsFromFile(Setting::heightOffset));
    // Only the typed half is replaced. The text 1e2x stays in the line although no field can show
    // it.
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [4,1e2x],"));
    type(ControlId::arcadeDistanceMax, QStringLiteral("50"));

    // Undone, and put back by the way back: each time the line as the file has it, the fields as
    // the read left them, and an edit of one half keeps the file's text of the other again.
    for (const bool byUndo : {true, false}) {
        SCOPED_TRACE(byUndo ? "undo" : "way back");
        if (byUndo) {
            // The two undos take off the 50 and then the 4. The edit of heightOffset, made
            // earlier, stays in place.
            form.undo();
            form.undo();
        } else {
            // Redoing puts both halves' edits back, so this round reaches the same line by one way
            // back instead of two undos.
            form.redo();
            form.redo();
            ASSERT_TRUE(form.canRevertToFile(Setting::arcadeDistance));
            form.revertToFile(Setting::arcadeDistance);
        }
        EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,1e2x],"));
        EXPECT_EQ(c(ControlId::arcadeDistanceMin).text(), QStringLiteral("2"));
        // The field is empty while the line still holds 1e2x, so an empty field must not be taken
        // for a change or written out.
        EXPECT_EQ(c(ControlId::arcadeDistanceMax).text(), QString());
        EXPECT_FALSE(form.differsFromFile(Setting::arcadeDistance));
        form.userLeave(c(ControlId::arcadeDistanceMin));
        EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [2,1e2x],"));
    }
    // The pair has been edited and put back by now, and the file's text of the other half must
    // still be kept: [2,1e2x] becomes [6,1e2x].
    type(ControlId::arcadeDistanceMin, QStringLiteral("6"));
    EXPECT_EQ(line(Setting::arcadeDistance), QByteArray("\t\t\"arcadeDistance\": [6,1e2x],"));

    ASSERT_TRUE(form.canRevertToFile(Setting::heightOffset));
    form.revertToFile(Setting::heightOffset);
    EXPECT_EQ(line(Setting::heightOffset), QByteArray("\t\t\"heightOffset\": 2,5"));
    EXPECT_EQ(c(ControlId::heightOffset).text(), QString());
    EXPECT_TRUE(form.isUnread(Setting::heightOffset));
    EXPECT_FALSE(form.differsFromFile(Setting::heightOffset));
    form.undo();
    EXPECT_EQ(c(ControlId::heightOffset).text(), QStringLiteral("3"));
}

// What the player sees of the settings and what a save would write.
QString shownState(SettingsForm &form)
{
    // The document's text comes first, so a change in any line counts even when no control shows
    // it.
    QString state = QString::fromUtf8(form.configDocument().toBytes());
    // Only the controls of settings are listed. The open tab is left out, because an undo may turn
    // the page and that is no part of the edited state.
    for (const ControlEntry *entry : settingControls()) {
        const Control &c = form.control(entry->id);
        state += QStringLiteral("|%1:%2%3%4 %5 %6")
                     .arg(c.name())
                     .arg(c.isEnabled() ? 'e' : '-')
                     .arg(c.isChecked() ? 'x' : '-')
                     .arg(c.isOutOfRange() ? 'r' : '-')
                     .arg(c.itemIndex())
                     .arg(c.text());
    }
    return state;
}

TEST_F(EditHistory, ARunOfEditsUndoesStateByStateToTheReadAndRedoesToTheEnd)
{
    // Qt's own generator, seeded: the same run on every system (a second copy of the standard
    // engine in the test would stand beside the one a static Qt holds).
    QRandomGenerator random(41);
    // bounded() leaves out its upper limit, so the result runs from 0 to count - 1. The count must
    // be above 0, which is why empty lists are skipped below.
    auto below
        = [&random](size_t count) { return static_cast<qsizetype>(random.bounded(static_cast<quint32>(count))); };
    const std::vector<const ControlEntry *> &controls = settingControls();
    // The empty text and the minus are there as entries that hold no number, mixed with small and
    // large ones.
    const QStringList numbers = {QString(), QStringLiteral("-"), QStringLiteral("0"), QStringLiteral("5"),
        QStringLiteral("12"), QStringLiteral("400"), QStringLiteral("999")};
    std::vector<QString> states {shownState(form)};
    for (int step = 0; step < 300; ++step) {
        Control &target = c(controls[static_cast<size_t>(below(controls.size()))]->id);
        switch (target.kind()) {
        case ControlKind::CheckBox:
            form.userPress(target);
            break;
        case ControlKind::ComboBox:
            if (!target.items().isEmpty())
                form.userPick(target, static_cast<int>(below(static_cast<size_t>(target.items().size()))));
            break;
        default:
            form.userTypeInto(target, numbers.at(below(static_cast<size_t>(numbers.size()))));
            break;
        }
        // A step that changes nothing visible, such as picking the selected item again, adds no
        // state. The list thus holds one entry for each step that the history is expected to hold.
        if (const QString now = shownState(form); now != states.back())
            states.push_back(now);
    }
    // Guards against a run in which nearly every step had no effect, which would leave little to
    // undo.
    ASSERT_GT(states.size(), 100u);
    // Undoing from state k must give state k - 1, down to entry 0, the state as read.
    for (size_t k = states.size() - 1; k > 0; --k) {
        ASSERT_TRUE(form.canUndo()) << k;
        form.undo();
        ASSERT_EQ(shownState(form), states[k - 1]) << k;
    }
    // The undos were as many as the recorded changes, so one still left would be a step that
    // changed nothing the player can see.
    EXPECT_FALSE(form.canUndo());
    EXPECT_EQ(form.configDocument().toBytes(), folder.config());
    EXPECT_FALSE(form.hasEdits());
    for (size_t k = 1; k < states.size(); ++k) {
        form.redo();
        ASSERT_EQ(shownState(form), states[k]) << k;
    }
    EXPECT_FALSE(form.canRedo());
}

TEST_F(EditHistory, TheHistoryKeepsWhatItsBudgetHoldsAndAlwaysTheLastStep)
{
    // Room for the documents of three states.
    form.historyBytes = 3 * form.configDocument().memorySize() + form.configDocument().memorySize() / 2;
    // Five edits follow, but three and a half documents' worth of room keeps the states of 5, 4
    // and 3. Two undos therefore reach 3, and the way further back is gone.
    for (const char *days : {"1", "2", "3", "4", "5"})
        type(ControlId::daysToBeSaved, QString::fromLatin1(days));
    form.undo();
    form.undo();
    EXPECT_FALSE(form.canUndo());
    EXPECT_EQ(c(ControlId::daysToBeSaved).text(), QStringLiteral("3"));

    // With no room at all the last step is still kept: 6 can be undone to 3, and nothing before
    // it.
    form.historyBytes = 0;
    type(ControlId::daysToBeSaved, QStringLiteral("6"));
    form.undo();
    EXPECT_EQ(c(ControlId::daysToBeSaved).text(), QStringLiteral("3"));
    EXPECT_FALSE(form.canUndo());
}

TEST_F(EditHistory, NothingToUndoBeforeARead)
{
    form.userPress(c(ControlId::resetButton));
    form.userPress(c(ControlId::readButton));
    // Neither call has a step to act on, and the read must stay as it is: an undo that took back
    // the read or the reset before it would show in loaded().
    form.undo();
    form.redo();
    EXPECT_TRUE(loaded());
    EXPECT_FALSE(form.canUndo());
    // Typing a folder is no edit of a setting.
    form.userTypeInto(c(ControlId::gameFolderEdit), QStringLiteral("D:\\"));
    EXPECT_FALSE(form.canUndo());
}

class SkinEditHistory : public FormFixture {
protected:
    void SetUp() override
    {
        folder.installShippedFiles();
        form.userPress(c(ControlId::readButton));
        ASSERT_TRUE(loaded());
    }
};

TEST_F(SkinEditHistory, ASkinPickIsMarkedGoesBackAndIsUndone)
{
    Control &skins = c(ControlId::skinLoader);
    const QString asRead = skins.selectedText();
    // Without a selected skin there would be nothing to return to, and the comparisons below would
    // be between empty texts.
    ASSERT_FALSE(asRead.isEmpty());
    // The second item is taken when the first is selected, and the first otherwise. value() gives
    // an empty string for an index outside the list, where at() would assert.
    const QString other = skins.items().value(skins.items().indexOf(asRead) == 0 ? 1 : 0);
    form.userPick(skins, static_cast<int>(skins.items().indexOf(other)));
    EXPECT_TRUE(form.differsFromFile(ProfileKey::skin()));
    EXPECT_TRUE(skins.showsEdit());
    EXPECT_TRUE(c(ControlId::skinLabel).showsEdit());
    EXPECT_TRUE(c(*controlEntry(ControlId::skinLoader).parentId).showsEdit());

    form.revertToFile(ProfileKey::skin());
    EXPECT_EQ(skins.selectedText(), asRead);
    // Nothing was saved, so the file on disk still has the bytes of the read, and the document
    // must match them again byte for byte.
    EXPECT_EQ(form.skinLoaderDocument().toBytes(), folder.skinLoader());
    EXPECT_FALSE(form.hasEdits());
    form.undo();
    EXPECT_EQ(skins.selectedText(), other);
    EXPECT_TRUE(skins.showsEdit());
}

} // namespace
} // namespace zarn::test
