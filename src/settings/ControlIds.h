#pragma once

#include <QString>

namespace zarn {

// Every control of the window. Code names a control by its identifier, so that a misspelt name is
// a compile error; the control table gives each row one, and the name it goes by (its Qt object
// name and its name on the command line) is the identifier's own spelling.
#define ZARN_CONTROL_IDS(X)                                                                                            \
    /* left column and bottom strip */                                                                                 \
    X(gameFolderLabel)                                                                                                 \
    X(gameFolderEdit)                                                                                                  \
    X(browseFolderButton)                                                                                              \
    X(clientVersionCaption) X(clientVersionLabel) X(installButton) X(readButton) X(helpBox) X(resetButton)             \
        X(saveButton) X(focusSink) X(profilePanel) X(offWindowMemo) X(settingsPages) /* the eight tab pages */         \
        X(zoomPage) X(battleChatPage) X(playersPanelPage) X(cameraPage) X(hangarPage) X(battleLoadingPage)             \
            X(armorPage) X(statisticsPage) /* "Зум и прицел" */                                              \
        X(scrollSensitivity) X(arcadeScroll) X(zoomDistance) X(arcadeDistanceLabel) X(zoomX) X(arcadeDistanceMin)      \
            X(arcadeDistanceMax) X(distanceMinLabel) X(distanceMaxLabel) X(artilleryDistanceMin)                       \
                X(artilleryDistanceMax) X(artilleryDistanceLabel) X(noBinoculars) X(zoomIndicator) X(defaultZoom)      \
                    X(defaultZoomValue) /* the zoom-step edits, step 1 to 20 */                                        \
        X(zoomXSteps1) X(zoomXSteps2) X(zoomXSteps3) X(zoomXSteps4) X(zoomXSteps5) X(zoomXSteps6) X(zoomXSteps7)       \
            X(zoomXSteps8) X(zoomXSteps9) X(zoomXSteps10) X(zoomXSteps11) X(zoomXSteps12) X(zoomXSteps13)              \
                X(zoomXSteps14) X(zoomXSteps15) X(zoomXSteps16) X(zoomXSteps17) X(zoomXSteps18) X(zoomXSteps19)        \
                    X(zoomXSteps20) /* the other pages */                                                              \
        X(battleChat) X(cleaner) X(resultInformer) X(squadFunctional) X(battleGui) X(playersPanelState)                \
            X(playersPanelStateLabel) X(sixthSenseDurationSeconds) X(sixthSenseSecondsLabel)                           \
                X(sixthSenseDurationTenths) X(sixthSenseTenthsLabel) X(minimapAnglesFix) X(hideDynSquadMessages)       \
                    X(showBattleRibbons) X(cameraOptions) X(noGlideCamera) X(noFlashBang) X(noShockWave)               \
                        X(heightOffset) X(heightOffsetLabel) X(hangar) X(loginWindow) X(autoEquip) X(autoLogin)        \
                            X(equipKey) X(equipKeyLabel) X(saveServer) X(messagesCleaner) X(popUpMessages)             \
                                X(systemLog) X(battleLoading) X(changeTitle) X(usePlayerPosition) X(reducedArmor)      \
                                    X(enemysOnly) X(enable_flash) X(trackUI) X(armorPositionLabel) X(armorArcadeLabel) \
                                        X(arcadeX) X(arcadeY) X(armorXLabel) X(armorYLabel) X(sniperX) X(sniperY)      \
                                            X(armorSniperLabel) X(sessionStatistic) X(skinPreview)                     \
                                                X(processOnlyStatBattles) X(statBySession) X(autoReset)                \
                                                    X(daysToBeSaved) X(daysToBeSavedLabel) X(hourOffset)               \
                                                        X(hourOffsetLabel) X(debugButton) X(skinLoader) X(skinLabel)

enum class ControlId : int {
#define ZARN_CONTROL_ID(name) name,
    ZARN_CONTROL_IDS(ZARN_CONTROL_ID)
#undef ZARN_CONTROL_ID
};
inline constexpr int kControlCount = 0
#define ZARN_CONTROL_ONE(name) +1
    ZARN_CONTROL_IDS(ZARN_CONTROL_ONE)
#undef ZARN_CONTROL_ONE
    ;

// The name a control goes by: its identifier as spelt above.
QString controlName(ControlId id);

// The zoom steps: one edit each, zoomXSteps1 to zoomXSteps20.
inline constexpr int kZoomSteps = 20;
static_assert(static_cast<int>(ControlId::zoomXSteps20) - static_cast<int>(ControlId::zoomXSteps1) + 1 == kZoomSteps);

// The edit of zoom step n (1 to kZoomSteps).
inline ControlId zoomStepControl(int n)
{
    return static_cast<ControlId>(static_cast<int>(ControlId::zoomXSteps1) + n - 1);
}

} // namespace zarn
