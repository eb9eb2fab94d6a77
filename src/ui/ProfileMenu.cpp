#include "ui/ProfileMenu.h"

#include "assembly/WindowLogic.h"
#include "settings/ProfileActions.h"
#include "ui/WindowShortcut.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <functional>

namespace zarn {

namespace {

// One item of the menu: its text, its shortcut, when it can run (and else why not) and its work.
struct MenuItem {
    const QString &text;
    QKeySequence shortcut;
    std::function<bool(WindowLogic &)> enabled;
    std::function<QString(WindowLogic &)> whyNot;
    std::function<void(WindowLogic &)> work;
    bool separatorBefore = false;
};

const std::vector<MenuItem> &menuItems()
{
    static const auto needsRead = [](WindowLogic &) { return texts::needsReadHint; };
    static const auto read = [](WindowLogic &logic) { return profile::profileMenuEnabled(logic.form()); };
    // The keys are those players know from other programs: save as, open, find.
    static const std::vector<MenuItem> items {
        {texts::saveProfileItem, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), read, needsRead,
            [](WindowLogic &logic) { profile::saveProfileChosen(logic.form()); }},
        {texts::loadProfileItem, QKeySequence(Qt::CTRL | Qt::Key_O), read, needsRead,
            [](WindowLogic &logic) { profile::loadProfileChosen(logic.form()); }},
        {texts::packDefaultsItem, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
            [](WindowLogic &logic) { return logic.canRestorePackDefaults(); }, needsRead,
            [](WindowLogic &logic) { logic.restorePackDefaults(); }},
        {texts::backupSettingsItem, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B),
            [](WindowLogic &logic) { return logic.canRestoreBackup(); },
            [](WindowLogic &logic) {
                return profile::profileMenuEnabled(logic.form()) ? texts::noBackupHint : texts::needsReadHint;
            },
            [](WindowLogic &logic) { logic.restoreBackup(); }},
        {texts::gameSearchItem, QKeySequence(Qt::CTRL | Qt::Key_F), [](WindowLogic &) { return true; },
            [](WindowLogic &) { return QString(); }, [](WindowLogic &logic) { logic.gameSearch().searchChosen(); },
            true},
    };
    return items;
}

// The item's work as one event of the player's, when it can run at that moment.
void runItem(const MenuItem &item, WindowLogic &logic)
{
    if (item.enabled(logic))
        logic.form().dispatch([&item, &logic] { item.work(logic); });
}

} // namespace

void fillProfileMenu(QMenu &menu, WindowLogic &logic)
{
    // A grey item says why it is grey, in its tooltip.
    menu.setToolTipsVisible(true);
    for (const MenuItem &item : menuItems()) {
        if (item.separatorBefore)
            menu.addSeparator();
        QAction *action = menu.addAction(item.text);
        action->setShortcut(item.shortcut);
        const bool enabled = item.enabled(logic);
        action->setEnabled(enabled);
        action->setToolTip(enabled ? QString() : item.whyNot(logic));
        QObject::connect(action, &QAction::triggered, &menu, [&item, &logic] { runItem(item, logic); });
    }
}

void attachProfileMenu(QWidget *panel, WindowLogic &logic)
{
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, panel, [panel, &logic](const QPoint &at) {
        QMenu menu(panel);
        fillProfileMenu(menu, logic);
        menu.exec(panel->mapToGlobal(at));
    });
    // The same keys without the menu, anywhere in the window.
    for (const MenuItem &item : menuItems())
        addWindowShortcut(panel->window(), {item.shortcut}, [&item, &logic] { runItem(item, logic); });
}

} // namespace zarn
