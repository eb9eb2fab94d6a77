// Which controls may be used after a read, and the return to "no document".
#include "settings/SettingsForm.h"

#include <QSet>

namespace zarn {

void SettingsForm::EnableSettingsControls()
{
    QSet<const Control *> dependants;
    for (const auto &[master, names] : masterSwitches())
        for (const QString &name : names)
            dependants.insert(&control(name));

    control(QStringLiteral("btnsav")).setEnabled(true);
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

void SettingsForm::ResetForm()
{
    ConfigDocument.clear();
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

    disable({"Label1", "Label2", "Label3", "Label4"});
    control(QStringLiteral("scrollSensitivity")).setChecked(false);
    control(QStringLiteral("zoomX")).setChecked(false);
    disable({"zoomX", "scrollSensitivity", "arcadeScroll"});
    untickAndDisable({"zoomDistance"});
    emptyAndDisable({"Edit1", "Edit2", "Edit3", "Edit4"});
    for (Control *step : zoomStepEdits_) {
        step->setText(QString());
        step->setEnabled(false);
    }
    untickAndDisable({"noBinoculars", "zoomIndicator", "defaultZoom"});
    emptyAndDisable({"defaultZoomValue"});
    untickAndDisable({"battleChat", "cleaner", "resultInformer", "squadFunctional"});
    disable({"Label6", "Label7", "Label8", "Label9", "Label10", "Label12", "Label13", "Label14", "Label15", "Label16",
        "Label17", "Label18", "Label19"});
    untickAndDisable({"minimapAnglesFix", "hideDynSquadMessages", "showBattleRibbons"});
    disable({"sixthSenseDuration1", "sixthSenseDuration2"});
    untickAndDisable({"battleGui"});
    untickAndDisable({"cameraOptions", "noGlideCamera", "noFlashBang", "noShockWave"});
    emptyAndDisable({"heightOffset"});
    untickAndDisable({"hangar", "autoEquip"});
    disable({"equipKey"});
    untickAndDisable({"messagesCleaner", "popUpMessages", "systemLog"});
    untickAndDisable({"battleLoading", "changeTitle", "usePlayerPosition"});
    untickAndDisable({"loginWindow", "autoLogin", "saveServer"});
    untickAndDisable({"reducedArmor", "enable_flash", "trackUI"});
    emptyAndDisable({"arcade1", "arcade2"});
    emptyAndDisable({"sniper1", "sniper2"});
    untickAndDisable({"enemysOnly"});
    untickAndDisable({"sessionStatistic", "autoReset"});
    emptyAndDisable({"daysToBeSaved"});
    control(QStringLiteral("hourOffset")).setItemIndex(0);
    disable({"hourOffset"});
    untickAndDisable({"processOnlyStatBattles", "statBySession", "debugButton"});
    Control &skins = control(QStringLiteral("skinLoader"));
    skins.clearItems();
    skins.setEnabled(false);
    ShowHelp(texts::resetHelp);
}

} // namespace zarn
