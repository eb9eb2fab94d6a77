#include "settings/SettingControls.h"

#include <algorithm>
#include <array>

namespace zarn {

namespace {

using C = ControlId;
using S = Setting;
using K = ValueKind;
using P = ValuePart;

std::vector<SettingControl> buildSettingControls()
{
    std::vector<SettingControl> rows;
    auto add = [&rows](C control, S setting, K kind, P part = P::Whole, std::optional<C> master = std::nullopt) {
        rows.push_back({control, setting, kind, part, 0, master});
    };
    // The 38 switches: each check box bears its setting's key.
    for (const auto &[control, setting] : std::initializer_list<std::pair<C, S>> {
             {C::battleChat, S::battleChat},
             {C::cleaner, S::cleaner},
             {C::resultInformer, S::resultInformer},
             {C::battleGui, S::battleGui},
             {C::noBinoculars, S::noBinoculars},
             {C::scrollSensitivity, S::scrollSensitivity},
             {C::zoomX, S::zoomX},
             {C::zoomIndicator, S::zoomIndicator},
             {C::zoomDistance, S::zoomDistance},
             {C::squadFunctional, S::squadFunctional},
             {C::minimapAnglesFix, S::minimapAnglesFix},
             {C::hideDynSquadMessages, S::hideDynSquadMessages},
             {C::showBattleRibbons, S::showBattleRibbons},
             {C::cameraOptions, S::cameraOptions},
             {C::noGlideCamera, S::noGlideCamera},
             {C::noFlashBang, S::noFlashBang},
             {C::noShockWave, S::noShockWave},
             {C::defaultZoom, S::defaultZoom},
             {C::hangar, S::hangar},
             {C::autoEquip, S::autoEquip},
             {C::messagesCleaner, S::messagesCleaner},
             {C::popUpMessages, S::popUpMessages},
             {C::systemLog, S::systemLog},
             {C::battleLoading, S::battleLoading},
             {C::changeTitle, S::changeTitle},
             {C::usePlayerPosition, S::usePlayerPosition},
             {C::loginWindow, S::loginWindow},
             {C::autoLogin, S::autoLogin},
             {C::saveServer, S::saveServer},
             {C::reducedArmor, S::reducedArmor},
             {C::enable_flash, S::enable_flash},
             {C::sessionStatistic, S::sessionStatistic},
             {C::autoReset, S::autoReset},
             {C::processOnlyStatBattles, S::processOnlyStatBattles},
             {C::statBySession, S::statBySession},
             {C::debugButton, S::debugButton},
             {C::trackUI, S::trackUI},
             {C::enemysOnly, S::enemysOnly},
         })
        add(control, setting, K::Switch);

    add(C::playersPanelState, S::playersPanelState, K::Word, P::Whole, C::battleGui);
    add(C::arcadeScroll, S::arcadeScroll, K::Item, P::Whole, C::scrollSensitivity);
    for (int n = 1; n <= 20; ++n)
        rows.push_back({zoomStepControl(n), S::zoomXSteps, K::Steps, P::Step, n, C::zoomX});
    add(C::arcadeDistanceMin, S::arcadeDistance, K::Pair, P::First, C::zoomDistance);
    add(C::arcadeDistanceMax, S::arcadeDistance, K::Pair, P::Second, C::zoomDistance);
    add(C::artilleryDistanceMin, S::artilleryDistance, K::Pair, P::First, C::zoomDistance);
    add(C::artilleryDistanceMax, S::artilleryDistance, K::Pair, P::Second, C::zoomDistance);
    add(C::daysToBeSaved, S::daysToBeSaved, K::Whole);
    add(C::hourOffset, S::hourOffset, K::Item);
    add(C::arcadeX, S::arcade, K::Pair, P::First);
    add(C::arcadeY, S::arcade, K::Pair, P::Second);
    add(C::sniperX, S::sniper, K::Pair, P::First);
    add(C::sniperY, S::sniper, K::Pair, P::Second);
    add(C::sixthSenseDurationSeconds, S::sixthSenseDuration, K::Tenths, P::Seconds);
    add(C::sixthSenseDurationTenths, S::sixthSenseDuration, K::Tenths, P::Tenths);
    add(C::heightOffset, S::heightOffset, K::Whole);
    add(C::defaultZoomValue, S::defaultZoomValue, K::Whole);
    add(C::equipKey, S::equipKey, K::Word);
    return rows;
}

} // namespace

const std::vector<SettingControl> &settingControls()
{
    static const std::vector<SettingControl> rows = buildSettingControls();
    return rows;
}

const SettingControl *settingControlOf(ControlId control)
{
    static const std::array<const SettingControl *, kControlCount> index = [] {
        std::array<const SettingControl *, kControlCount> byControl {};
        for (const SettingControl &row : settingControls())
            byControl[static_cast<size_t>(row.control)] = &row;
        return byControl;
    }();
    return index[static_cast<size_t>(control)];
}

std::vector<ControlId> controlsOfSetting(Setting setting)
{
    std::vector<ControlId> found;
    for (const SettingControl &row : settingControls())
        if (row.setting == setting)
            found.push_back(row.control);
    return found;
}

ValueKind valueKindOf(Setting setting)
{
    for (const SettingControl &row : settingControls())
        if (row.setting == setting)
            return row.kind;
    return ValueKind::Whole;
}

const std::vector<std::pair<ControlId, std::vector<ControlId>>> &masterSwitches()
{
    static const std::vector<std::pair<ControlId, std::vector<ControlId>>> masters = [] {
        std::vector<std::pair<ControlId, std::vector<ControlId>>> list;
        for (const SettingControl &row : settingControls()) {
            if (!row.master)
                continue;
            auto it = std::find_if(list.begin(), list.end(), [&row](const auto &m) { return m.first == *row.master; });
            if (it == list.end())
                it = list.insert(list.end(), {*row.master, {}});
            it->second.push_back(row.control);
        }
        return list;
    }();
    return masters;
}

} // namespace zarn
