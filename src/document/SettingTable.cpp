#include "document/SettingTable.h"

namespace zarn {

const std::array<SettingRow, kSettingCount> &settingTable()
{
    using S = Setting;
    using R = SearchRule;
    // start is only read for the AfterStart and AfterArmor rules.
    // clang-format off
    static const std::array<SettingRow, kSettingCount> table{{
        {S::battleChat, "battleChat", R::Section, S::battleChat, "lnBattleChat", true},
        {S::cleaner, "cleaner", R::Section, S::cleaner, "lnCleaner", true},
        {S::resultInformer, "resultInformer", R::Section, S::resultInformer, "lnResultInformer", true},
        {S::battleGui, "battleGui", R::Section, S::battleGui, "lnBattleGui", true},
        {S::playersPanelState, "playersPanelState", R::AfterStart, S::battleGui, "lnPlayersPanelState", false},
        {S::noBinoculars, "noBinoculars", R::Section, S::noBinoculars, "lnNoBinoculars", true},
        {S::scrollSensitivity, "scrollSensitivity", R::Section, S::scrollSensitivity, "lnScrollSensitivity", true},
        {S::zoomX, "zoomX", R::Section, S::zoomX, "lnZoomX", true},
        {S::zoomXSteps, "zoomXSteps", R::Whole, S::zoomXSteps, "lnZoomXSteps", false},
        {S::arcadeScroll, "arcadeScroll", R::Whole, S::arcadeScroll, "lnArcadeScroll", false},
        {S::zoomIndicator, "zoomIndicator", R::Section, S::zoomIndicator, "lnZoomIndicator", true},
        {S::zoomDistance, "zoomDistance", R::Section, S::zoomDistance, "lnZoomDistance", true},
        {S::arcadeDistance, "arcadeDistance", R::Whole, S::arcadeDistance, "lnArcadeDistance", false},
        {S::artilleryDistance, "artilleryDistance", R::Whole, S::artilleryDistance, "lnArtilleryDistance", false},
        {S::squadFunctional, "squadFunctional", R::Section, S::squadFunctional, "lnSquadFunctional", true},
        {S::minimapAnglesFix, "minimapAnglesFix", R::Key, S::minimapAnglesFix, "lnMinimapAnglesFix", true},
        {S::hideDynSquadMessages, "hideDynSquadMessages", R::Key, S::hideDynSquadMessages, "lnHideDynSquadMessages", true},
        {S::showBattleRibbons, "showBattleRibbons", R::Key, S::showBattleRibbons, "lnShowBattleRibbons", true},
        {S::cameraOptions, "cameraOptions", R::Section, S::cameraOptions, "lnCameraOptions", true},
        {S::noGlideCamera, "noGlideCamera", R::Key, S::noGlideCamera, "lnNoGlideCamera", true},
        {S::noFlashBang, "noFlashBang", R::Key, S::noFlashBang, "lnNoFlashBang", true},
        {S::noShockWave, "noShockWave", R::Key, S::noShockWave, "lnNoShockWave", true},
        {S::defaultZoom, "defaultZoom", R::Section, S::defaultZoom, "lnDefaultZoom", true},
        {S::hangar, "hangar", R::Section, S::hangar, "lnHangar", true},
        {S::autoEquip, "autoEquip", R::Section, S::autoEquip, "lnAutoEquip", true},
        {S::messagesCleaner, "messagesCleaner", R::Section, S::messagesCleaner, "lnMessagesCleaner", true},
        {S::popUpMessages, "popUpMessages", R::Key, S::popUpMessages, "lnPopUpMessages", true},
        {S::systemLog, "systemLog", R::Key, S::systemLog, "lnSystemLog", true},
        {S::battleLoading, "battleLoading", R::Section, S::battleLoading, "lnBattleLoading", true},
        {S::changeTitle, "changeTitle", R::Key, S::changeTitle, "lnChangeTitle", true},
        {S::usePlayerPosition, "usePlayerPosition", R::Key, S::usePlayerPosition, "lnUsePlayerPosition", true},
        {S::loginWindow, "loginWindow", R::Section, S::loginWindow, "lnLoginWindow", true},
        {S::autoLogin, "autoLogin", R::Key, S::autoLogin, "lnAutoLogin", true},
        {S::saveServer, "saveServer", R::Key, S::saveServer, "lnSaveServer", true},
        {S::reducedArmor, "reducedArmor", R::Section, S::reducedArmor, "lnReducedArmor", true},
        {S::enable_flash, "enable_flash", R::Key, S::enable_flash, "lnEnable_flash", true},
        {S::sessionStatistic, "sessionStatistic", R::Section, S::sessionStatistic, "lnSessionStatistic", true},
        {S::autoReset, "autoReset", R::Key, S::autoReset, "lnAutoReset", true},
        {S::daysToBeSaved, "daysToBeSaved", R::Key, S::daysToBeSaved, "lnDaysToBeSaved", false},
        {S::hourOffset, "hourOffset", R::Key, S::hourOffset, "lnHourOffset", false},
        {S::processOnlyStatBattles, "processOnlyStatBattles", R::Key, S::processOnlyStatBattles, "lnProcessOnlyStatBattles", true},
        {S::statBySession, "statBySession", R::Key, S::statBySession, "lnStatBySession", true},
        {S::debugButton, "debugButton", R::DebugButton, S::debugButton, "lnDebugButton", true},
        {S::trackUI, "trackUI", R::AfterArmor, S::reducedArmor, "lnTrackUI", true},
        {S::enemysOnly, "enemysOnly", R::Key, S::enemysOnly, "lnEnemysOnly", true},
        {S::arcade, "arcade", R::AfterArmor, S::reducedArmor, "lnArcade", false},
        {S::sniper, "sniper", R::AfterArmor, S::reducedArmor, "lnSniper", false},
        {S::sixthSenseDuration, "sixthSenseDuration", R::Whole, S::sixthSenseDuration, "lnSixthSenseDuration", false},
        {S::heightOffset, "heightOffset", R::AfterStart, S::cameraOptions, "lnHeightOffset", false},
        {S::defaultZoomValue, "defaultZoomValue", R::Whole, S::defaultZoomValue, "lnDefaultZoomValue", false},
        {S::equipKey, "equipKey", R::AfterStart, S::autoEquip, "lnEquipKey", false},
    }};
    // clang-format on
    return table;
}

std::optional<Setting> settingNamed(const QString &name)
{
    for (const SettingRow &row : settingTable())
        if (name == QLatin1String(row.key))
            return row.setting;
    return std::nullopt;
}

QByteArray keyText(Setting s)
{
    return '"' + QByteArray(settingRow(s).key) + '"';
}

QByteArray lineKeyText(Setting s)
{
    const SearchRule rule = settingRow(s).rule;
    return rule == SearchRule::Section || rule == SearchRule::DebugButton ? kEnableKeyText : keyText(s);
}

} // namespace zarn
