#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <set>

#include "settings/ControlIds.h"

#include "assembly/RememberedPlaces.h"
#include "ui/BackgroundGameSearch.h"

class QSettings;

namespace zarn {

class Binder;
class PlatformServices;
class SettingsForm;
class WindowLogic;

// The one window: every control of the control table as a widget, bound to the window logic.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Without services of its own the window uses the Qt ones (dialogs and message boxes).
    explicit MainWindow(PlatformServices *services = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    SettingsForm &form();
    WindowLogic &logic() { return *logic_; }
    // Keeps the game folder of each successful read, and the folder of profiles, in the store, and
    // starts from the game folder kept there when it still exists.
    void rememberIn(QSettings *store);

    // Once the window has shown, looks for the game folder by itself, off the window's thread, when
    // the field names no game folder; what it finds goes into the field or the help box.
    void lookForGameOnceShown() { lookForGame_ = true; }
    // Whether that search is still running.
    bool isLookingForGame() const;

    // The widget of a control of the table. A page that was not shown yet is built when one of its
    // controls is asked for.
    QWidget *controlWidget(ControlId id) const;

protected:
    // Unsaved edits are never dropped silently: the player saves them, drops them or stays.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void startGameSearch();
    // Ctrl+S presses "Сохранить изменения" while it can be pressed.
    void addSaveShortcut();
    void buildControls();
    // Makes, binds and chains the controls of one tab page; a page is built once, the first time
    // it is shown or one of its controls is needed, so that the start pays only for the page shown.
    void buildPage(ControlId page);
    void chainTabOrder();
    // Ctrl+Z and Ctrl+Y (and the platform's undo and redo keys) move in the form's edit history.
    void bindHistoryKeys();
    void showTitle();
    // The widget made for a control, null while its page is not built.
    QWidget *&widgetOf(ControlId id) { return widgets_[static_cast<size_t>(id)]; }
    void centreOnScreen();

    std::unique_ptr<PlatformServices> ownServices_;
    RememberedPlaces places_;
    std::unique_ptr<WindowLogic> logic_;
    std::unique_ptr<Binder> binder_;
    std::array<QWidget *, kControlCount> widgets_ {};
    std::set<ControlId> unbuiltPages_;
    bool lookForGame_ = false;
    std::unique_ptr<BackgroundGameSearch> gameSearch_;
};

} // namespace zarn
