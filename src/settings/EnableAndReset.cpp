// Which controls may be used after a read, and the return to "no document".
#include "settings/SettingsForm.h"

#include <QSet>

namespace zarn {

void SettingsForm::enableSettingsControls()
{
    QSet<const Control *> dependants;
    for (const auto &[master, names] : masterSwitches())
        for (const QString &name : names)
            dependants.insert(&control(name));

    control(QStringLiteral("saveButton")).setEnabled(true);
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

void SettingsForm::resetForm()
{
    configDocument.clear();
    auto untickAndDisable = [this](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            Control &box = control(QString::fromLatin1(name));
            box.setChecked(false);
            box.setEnabled(false);
        }
    };
    auto emptyAndDisable = [this](std::initializer_list<const char *> names) {
        for (const char *name : names)
            control(QString::fromLatin1(name)).setText(QString());
        for (const char *name : names)
            control(QString::fromLatin1(name)).setEnabled(false);
    };
    auto disable = [this](std::initializer_list<const char *> names) {
        for (const char *name : names)
            control(QString::fromLatin1(name)).setEnabled(false);
    };

    disable({"arcadeDistanceLabel", "artilleryDistanceLabel", "distanceMinLabel", "distanceMaxLabel"});
    control(QStringLiteral("scrollSensitivity")).setChecked(false);
    control(QStringLiteral("zoomX")).setChecked(false);
    disable({"zoomX", "scrollSensitivity", "arcadeScroll"});
    untickAndDisable({"zoomDistance"});
    emptyAndDisable({"arcadeDistanceMin", "arcadeDistanceMax", "artilleryDistanceMin", "artilleryDistanceMax"});
    for (Control *step : zoomStepEdits_) {
        step->setText(QString());
        step->setEnabled(false);
    }
    untickAndDisable({"noBinoculars", "zoomIndicator", "defaultZoom"});
    emptyAndDisable({"defaultZoomValue"});
    untickAndDisable({"battleChat", "cleaner", "resultInformer", "squadFunctional"});
    disable({"sixthSenseSecondsLabel", "sixthSenseTenthsLabel", "playersPanelStateLabel", "heightOffsetLabel",
        "equipKeyLabel", "armorPositionLabel", "armorXLabel", "armorYLabel", "armorArcadeLabel", "armorSniperLabel",
        "daysToBeSavedLabel", "hourOffsetLabel", "skinLabel"});
    untickAndDisable({"minimapAnglesFix", "hideDynSquadMessages", "showBattleRibbons"});
    disable({"sixthSenseDurationSeconds", "sixthSenseDurationTenths"});
    untickAndDisable({"battleGui"});
    untickAndDisable({"cameraOptions", "noGlideCamera", "noFlashBang", "noShockWave"});
    emptyAndDisable({"heightOffset"});
    untickAndDisable({"hangar", "autoEquip"});
    disable({"equipKey"});
    untickAndDisable({"messagesCleaner", "popUpMessages", "systemLog"});
    untickAndDisable({"battleLoading", "changeTitle", "usePlayerPosition"});
    untickAndDisable({"loginWindow", "autoLogin", "saveServer"});
    untickAndDisable({"reducedArmor", "enable_flash", "trackUI"});
    emptyAndDisable({"arcadeX", "arcadeY"});
    emptyAndDisable({"sniperX", "sniperY"});
    untickAndDisable({"enemysOnly"});
    untickAndDisable({"sessionStatistic", "autoReset"});
    emptyAndDisable({"daysToBeSaved"});
    control(QStringLiteral("hourOffset")).setItemIndex(0);
    disable({"hourOffset"});
    untickAndDisable({"processOnlyStatBattles", "statBySession", "debugButton"});
    Control &skins = control(QStringLiteral("skinLoader"));
    skins.clearItems();
    skins.setEnabled(false);
    showHelp(texts::resetHelp);
}

} // namespace zarn
