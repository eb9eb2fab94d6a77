// Settings whose line the searches do not find are left alone: their controls stay disabled and
// empty, and no edit ever changes a line that belongs to something else.
#include "FormFixture.h"

#include <set>

namespace zarn::test {
namespace {

// Every line of the document after a read, a tick of every enabled switch, a keystroke in every
// enabled edit and a pick in every enabled list.
QByteArrayList editEverything(SettingsForm &form)
{
    for (Control &control : const_cast<std::deque<Control> &>(form.controls())) {
        if (!control.isEnabled() || !control.entry().onTabPage())
            continue;
        if (control.kind() == ControlKind::CheckBox)
            form.userPress(control);
        else if (control.kind() == ControlKind::Edit) {
            form.userEditText(control, QStringLiteral("12"));
            form.userLeave(control);
        } else if (control.kind() == ControlKind::ComboBox && control.id() != ControlId::skinLoader)
            form.userPick(control, 1);
    }
    const std::vector<QByteArray> lines = form.configDocument().lines();
    return QByteArrayList(lines.begin(), lines.end());
}

struct MissingCase {
    friend void PrintTo(const MissingCase &m, std::ostream *os) { *os << m.what; }
    const char *what;
    QByteArray config;
    std::vector<ControlId> missingControls;
};

class MissingSettings : public FormFixture, public ::testing::WithParamInterface<MissingCase> { };

TEST_P(MissingSettings, StayDisabledAndNeverWriteAnotherLine)
{
    const MissingCase &m = GetParam();
    read(m.config);
    ASSERT_TRUE(loaded()) << m.what;
    for (const ControlId name : m.missingControls) {
        Control &control = c(name);
        EXPECT_FALSE(control.isEnabled()) << m.what << ": " << name;
        EXPECT_FALSE(control.isChecked()) << name;
        EXPECT_TRUE(control.text().isEmpty()) << name;
        EXPECT_EQ(control.itemIndex(), -1) << name;
    }
    const std::vector<QByteArray> lines = form.configDocument().lines();
    const QByteArrayList before(lines.begin(), lines.end());
    const QByteArrayList after = editEverything(form);
    // Every changed line belongs to a located setting.
    std::set<int> owned;
    for (int s = 0; s < kSettingsInTable; ++s)
        if (form.isLocated(static_cast<Setting>(s)))
            owned.insert(form.lineOf(static_cast<Setting>(s)));
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) {
            EXPECT_TRUE(owned.count(i)) << m.what << ": line " << i << " " << after[i].toStdString();
        }
}

QByteArray without(const QByteArray &needle)
{
    QByteArray config = shippedConfig();
    QByteArrayList kept;
    for (const QByteArray &l : config.split('\n'))
        if (!l.contains(needle))
            kept << l;
    return kept.join('\n');
}

INSTANTIATE_TEST_SUITE_P(Configurations, MissingSettings,
    ::testing::Values(MissingCase {"key missing", without("\"hourOffset\""), {ControlId::hourOffset}},
        MissingCase {
            "zoom steps missing", without("\"zoomXSteps\""), {ControlId::zoomXSteps1, ControlId::zoomXSteps20}},
        MissingCase {"arcade scroll missing", without("\"arcadeScroll\""), {ControlId::arcadeScroll}},
        MissingCase {"battleGui missing takes the panel size along", without("\"battleGui\""),
            {ControlId::battleGui, ControlId::playersPanelState}},
        MissingCase {"section without its enable line runs into the next section's",
            replacingLine(shippedConfig(), "\"enable\": true,\r", "\t\t// (switch removed)"),
            {ControlId::battleChat, ControlId::cleaner}},
        MissingCase {"two keys on one line",
            replacingLine(
                without("\"noFlashBang\""), "\"noGlideCamera\"", "\t\t\"noGlideCamera\": true, \"noFlashBang\": true,"),
            {ControlId::noGlideCamera, ControlId::noFlashBang}},
        MissingCase {"arcade out of the range after reducedArmor",
            replacingLine(shippedConfig(), "\"arcade\":", "\t\t// moved"), {ControlId::arcadeX, ControlId::arcadeY}},
        // One setting found by its own key at the end, so that there is something to read at all.
        MissingCase {"hostile: every line a section key",
            QByteArray(2000, 'x').replace('x', "\"battleChat\": {\n") + "\"autoReset\": true\n",
            {ControlId::battleChat, ControlId::zoomX, ControlId::arcadeDistanceMin, ControlId::daysToBeSaved}}));

TEST_F(FormFixture, ListsOfMissingSettingsShowNoItemOfAnEarlierRead)
{
    const ControlId lists[] = {ControlId::arcadeScroll, ControlId::hourOffset, ControlId::sixthSenseDurationSeconds,
        ControlId::sixthSenseDurationTenths, ControlId::equipKey, ControlId::playersPanelState};
    readShipped();
    for (const ControlId name : lists)
        ASSERT_NE(c(name).itemIndex(), -1) << name << " shows a value of the shipped file";
    form.userPress(c(ControlId::resetButton));

    QByteArray config = shippedConfig();
    for (const char *key :
        {"\"arcadeScroll\"", "\"hourOffset\"", "\"sixthSenseDuration\"", "\"equipKey\"", "\"playersPanelState\""})
        config = replacingLine(config, key, "\t\t// removed");
    read(config);
    ASSERT_TRUE(loaded());
    for (const ControlId name : lists) {
        EXPECT_FALSE(c(name).isEnabled()) << name;
        EXPECT_EQ(c(name).itemIndex(), -1) << name;
    }
}

TEST_F(FormFixture, StaleIndexFromAnEarlierReadIsNotUsed)
{
    readShipped();
    form.userPress(c(ControlId::resetButton));
    // The second document has no arcadeDistance line; the index of the first read must not be used.
    read(without("\"arcadeDistance\""));
    EXPECT_FALSE(c(ControlId::arcadeDistanceMin).isEnabled());
    EXPECT_TRUE(c(ControlId::arcadeDistanceMin).text().isEmpty());
}

} // namespace
} // namespace zarn::test
