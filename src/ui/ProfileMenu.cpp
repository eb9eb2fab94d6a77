#include "ui/ProfileMenu.h"

#include "assembly/WindowLogic.h"
#include "settings/ProfileActions.h"

#include <QMenu>
#include <QWidget>

#include <functional>

namespace zarn {

void fillProfileMenu(QMenu &menu, WindowLogic &logic)
{
    SettingsForm &form = logic.form();
    // A grey item says why it is grey, in its tooltip.
    menu.setToolTipsVisible(true);
    auto addItem
        = [&menu, &form](const QString &text, bool enabled, const QString &whyNot, std::function<void()> work) {
              QAction *item = menu.addAction(text);
              item->setEnabled(enabled);
              item->setToolTip(enabled ? QString() : whyNot);
              QObject::connect(item, &QAction::triggered, &menu, [&form, work] { form.dispatch(work); });
          };
    const bool read = profile::profileMenuEnabled(form);
    addItem(texts::saveProfileItem, read, texts::needsReadHint, [&form] { profile::saveProfileChosen(form); });
    addItem(texts::loadProfileItem, read, texts::needsReadHint, [&form] { profile::loadProfileChosen(form); });
    addItem(texts::packDefaultsItem, logic.canRestorePackDefaults(), texts::needsReadHint,
        [&logic] { logic.restorePackDefaults(); });
    addItem(texts::backupSettingsItem, logic.canRestoreBackup(), read ? texts::noBackupHint : texts::needsReadHint,
        [&logic] { logic.restoreBackup(); });
    menu.addSeparator();
    addItem(texts::gameSearchItem, true, QString(), [&logic] { logic.gameSearch().searchChosen(); });
}

void attachProfileMenu(QWidget *panel, WindowLogic &logic)
{
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, panel, [panel, &logic](const QPoint &at) {
        QMenu menu(panel);
        fillProfileMenu(menu, logic);
        menu.exec(panel->mapToGlobal(at));
    });
}

} // namespace zarn
