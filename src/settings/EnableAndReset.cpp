// Which controls may be used after a read, and the return to "no document".
#include "settings/SettingsForm.h"

#include <QSet>

namespace zarn {

void SettingsForm::enableSettingsControls()
{
    QSet<const Control *> dependants;
    for (const auto &[master, ids] : masterSwitches())
        for (const ControlId id : ids)
            dependants.insert(&control(id));

    control(ControlId::saveButton).setEnabled(true);
    for (Control &c : controls_) {
        if (!c.entry().onTabPage() || c.kind() == ControlKind::Image)
            continue;
        if (dependants.contains(&c))
            continue; // their master's rule has set them already
        const Setting *setting = settingOf(c);
        // A control whose setting has no line of its own stays disabled.
        c.setEnabled(!setting || isLocated(*setting));
    }
}

// The lists and their order are kept on purpose: each untick runs its handler and master rule, and
// some selections stay (docs/behaviour.md, Reset).
void SettingsForm::resetForm()
{
    configDocument_.clear();
    unwritten_.clear();
    documentPlace_.reset();
    using C = ControlId;
    auto untickAndDisable = [this](std::initializer_list<ControlId> ids) {
        for (const ControlId id : ids) {
            Control &box = control(id);
            box.setChecked(false);
            box.setEnabled(false);
        }
    };
    auto emptyAndDisable = [this](std::initializer_list<ControlId> ids) {
        for (const ControlId id : ids)
            control(id).setText(QString());
        for (const ControlId id : ids)
            control(id).setEnabled(false);
    };
    auto disable = [this](std::initializer_list<ControlId> ids) {
        for (const ControlId id : ids)
            control(id).setEnabled(false);
    };

    disable({C::arcadeDistanceLabel, C::artilleryDistanceLabel, C::distanceMinLabel, C::distanceMaxLabel});
    control(C::scrollSensitivity).setChecked(false);
    control(C::zoomX).setChecked(false);
    disable({C::zoomX, C::scrollSensitivity, C::arcadeScroll});
    untickAndDisable({C::zoomDistance});
    emptyAndDisable({C::arcadeDistanceMin, C::arcadeDistanceMax, C::artilleryDistanceMin, C::artilleryDistanceMax});
    for (int slot = 0; slot < kZoomSteps; ++slot) {
        zoomStepEdit(slot).setText(QString());
        zoomStepEdit(slot).setEnabled(false);
    }
    untickAndDisable({C::noBinoculars, C::zoomIndicator, C::defaultZoom});
    emptyAndDisable({C::defaultZoomValue});
    untickAndDisable({C::battleChat, C::cleaner, C::resultInformer, C::squadFunctional});
    disable({C::sixthSenseSecondsLabel, C::sixthSenseTenthsLabel, C::playersPanelStateLabel, C::heightOffsetLabel,
        C::equipKeyLabel, C::armorPositionLabel, C::armorXLabel, C::armorYLabel, C::armorArcadeLabel,
        C::armorSniperLabel, C::daysToBeSavedLabel, C::hourOffsetLabel, C::skinLabel});
    untickAndDisable({C::minimapAnglesFix, C::hideDynSquadMessages, C::showBattleRibbons});
    disable({C::sixthSenseDurationSeconds, C::sixthSenseDurationTenths});
    untickAndDisable({C::battleGui});
    untickAndDisable({C::cameraOptions, C::noGlideCamera, C::noFlashBang, C::noShockWave});
    emptyAndDisable({C::heightOffset});
    untickAndDisable({C::hangar, C::autoEquip});
    disable({C::equipKey});
    untickAndDisable({C::messagesCleaner, C::popUpMessages, C::systemLog});
    untickAndDisable({C::battleLoading, C::changeTitle, C::usePlayerPosition});
    untickAndDisable({C::loginWindow, C::autoLogin, C::saveServer});
    untickAndDisable({C::reducedArmor, C::enable_flash, C::trackUI});
    emptyAndDisable({C::arcadeX, C::arcadeY});
    emptyAndDisable({C::sniperX, C::sniperY});
    untickAndDisable({C::enemysOnly});
    untickAndDisable({C::sessionStatistic, C::autoReset});
    emptyAndDisable({C::daysToBeSaved});
    control(C::hourOffset).setItemIndex(0);
    disable({C::hourOffset});
    untickAndDisable({C::processOnlyStatBattles, C::statBySession, C::debugButton});
    Control &skins = control(ControlId::skinLoader);
    skins.clearItems();
    skins.setEnabled(false);
    showHelp(texts::resetHelp);
}

} // namespace zarn
