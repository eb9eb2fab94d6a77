// The one table that ties the controls to the settings they edit.
#include "settings/SettingControls.h"
#include "settings/ControlTable.h"
#include "settings/ValueType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zarn::test {
namespace {

TEST(SettingControls, EverySettingHasItsControlsInTheOrderOfTheirParts)
{
    for (const SettingRow &row : settingTable()) {
        const std::vector<ControlId> controls = controlsOfSetting(row.setting);
        ASSERT_FALSE(controls.empty()) << row.key;
        const ValueType &type = valueTypeOf(row.setting);
        std::vector<ValuePart> parts;
        for (const ControlId id : controls) {
            parts.push_back(controlEntry(id).part);
            EXPECT_EQ(controlEntry(id).kind, type.controlKind()) << row.key;
        }
        EXPECT_EQ(parts, type.parts()) << row.key;
        // A value of one control bears the setting's key; the zoom step edits are numbered.
        if (controls.size() == 1) {
            EXPECT_EQ(controlName(controls.front()), QLatin1String(row.key));
        }
        for (size_t k = 0; k < controls.size(); ++k) {
            if (parts[k] != ValuePart::Step)
                continue;
            const int n = static_cast<int>(k) + 1;
            EXPECT_EQ(controls[k], zoomStepControl(n));
            EXPECT_EQ(controlEntry(controls[k]).step, n);
            EXPECT_EQ(controlName(controls[k]), QStringLiteral("zoomXSteps%1").arg(n));
        }
    }
}

TEST(SettingControls, EachControlEditsOneSettingAndSitsOnATabPage)
{
    std::set<ControlId> seen;
    for (const ControlEntry *row : settingControls()) {
        EXPECT_TRUE(seen.insert(row->id).second) << row->name.toStdString();
        const ControlEntry &entry = *row;
        EXPECT_TRUE(entry.onTabPage()) << entry.name.toStdString();
        const ControlKind expected = valueTypeOf(*entry.setting).controlKind();
        EXPECT_EQ(entry.kind, expected) << entry.name.toStdString();
    }
}

// A master switch is a section's switch beside the value controls it enables, and each master is
// listed once, in the order of the setting table, with its dependants in the order of the rows.
TEST(SettingControls, MasterSwitchesEnableValueControlsOnTheirPage)
{
    int lastMaster = -1;
    std::set<ControlId> dependantsSeen;
    for (const auto &[master, dependants] : masterSwitches()) {
        const ControlEntry &box = controlEntry(master);
        SCOPED_TRACE(box.name.toStdString());
        ASSERT_EQ(box.kind, ControlKind::CheckBox);
        EXPECT_EQ(settingRow(*box.setting).rule, SearchRule::Section);
        EXPECT_LT(lastMaster, settingIndex(*box.setting));
        lastMaster = settingIndex(*box.setting);
        ASSERT_FALSE(dependants.empty());
        EXPECT_TRUE(std::is_sorted(dependants.begin(), dependants.end()));
        for (const ControlId id : dependants) {
            EXPECT_TRUE(dependantsSeen.insert(id).second) << controlName(id).toStdString();
            EXPECT_EQ(controlEntry(id).master, master);
            EXPECT_EQ(controlEntry(id).parentId, box.parentId);
            EXPECT_NE(valueKindOf(*controlEntry(id).setting), ValueKind::Switch);
        }
    }
    for (const ControlEntry &entry : controlTable())
        EXPECT_EQ(entry.master.has_value(), dependantsSeen.count(entry.id) == 1) << entry.name.toStdString();
}

TEST(SettingControls, EveryControlIdentifierNamesOneRowOfTheControlTable)
{
    // The loop casts 0 to kControlCount - 1 to ControlId, so the identifiers must run from 0
    // without gaps. The equal size matters too: once each identifier finds its own row, no row is
    // left over.
    ASSERT_EQ(controlTable().size(), static_cast<size_t>(kControlCount));
    for (int i = 0; i < kControlCount; ++i) {
        const auto id = static_cast<ControlId>(i);
        EXPECT_EQ(controlEntry(id).id, id);
        EXPECT_EQ(controlEntry(id).name, controlName(id));
    }
}

TEST(SettingControls, EverySwitchHasOneCheckBoxThatBearsItsKey)
{
    std::set<Setting> switched;
    for (const ControlEntry &entry : controlTable()) {
        if (entry.kind != ControlKind::CheckBox)
            continue;
        ASSERT_TRUE(entry.setting.has_value()) << entry.name.toStdString();
        EXPECT_TRUE(switched.insert(*entry.setting).second) << entry.name.toStdString();
        EXPECT_EQ(entry.name, QLatin1String(settingRow(*entry.setting).key));
        EXPECT_EQ(switchCheckBox(*entry.setting), &entry);
    }
    for (const SettingRow &row : settingTable())
        EXPECT_EQ(row.kind == ValueKind::Switch, switchCheckBox(row.setting) != nullptr) << row.key;
}

// Each parent numbers its focusable children 0, 1, 2, … without a gap or a repeat, so that an order a
// parent's row gives names each of them once and nothing else.
TEST(SettingControls, EachParentNumbersItsTabStopsWithoutGapOrRepeat)
{
    std::map<std::optional<ControlId>, std::vector<int>> stops;
    for (const ControlEntry &entry : controlTable()) {
        const bool takesFocus = entry.kind != ControlKind::Label && entry.kind != ControlKind::Image
            && entry.kind != ControlKind::Panel && entry.id != ControlId::offWindowMemo;
        EXPECT_EQ(entry.tabOrder >= 0, takesFocus) << entry.name.toStdString();
        if (entry.tabOrder >= 0)
            stops[entry.parentId].push_back(entry.tabOrder);
    }
    for (auto &[parent, numbers] : stops) {
        std::sort(numbers.begin(), numbers.end());
        for (size_t k = 0; k < numbers.size(); ++k)
            EXPECT_EQ(numbers[k], static_cast<int>(k)) << (parent ? controlName(*parent).toStdString() : "window");
    }
}

// A label or switch that names a setting in messages, and a control whose hint another shows,
// stand on the tab page of that setting's controls: the player finds the caption beside the fields.
TEST(SettingControls, NamingAndHintSourcesSitBesideTheirFields)
{
    for (const ControlEntry &entry : controlTable()) {
        for (const Setting named : entry.names) {
            EXPECT_NE(valueKindOf(named), ValueKind::Switch) << entry.name.toStdString();
            for (const ControlId field : controlsOfSetting(named))
                EXPECT_EQ(controlEntry(field).parentId, entry.parentId) << entry.name.toStdString();
        }
        if (entry.helpFrom) {
            EXPECT_EQ(controlEntry(*entry.helpFrom).parentId, entry.parentId) << entry.name.toStdString();
        }
        if (entry.helpOn != 0 || entry.helpFrom) {
            EXPECT_TRUE(entry.setting && valueKindOf(*entry.setting) != ValueKind::Switch) << entry.name.toStdString();
        }
    }
}

// The pages lie one after the other among the identifiers, zoomPage to statisticsPage.
TEST(SettingControls, ThePagesAreTheTabSheetsInOrder)
{
    int sheets = 0;
    for (const ControlEntry &entry : controlTable())
        if (entry.kind == ControlKind::TabSheet) {
            EXPECT_EQ(static_cast<int>(entry.id), static_cast<int>(ControlId::zoomPage) + sheets);
            ++sheets;
        }
    EXPECT_EQ(sheets, kPageCount);
}

} // namespace
} // namespace zarn::test
