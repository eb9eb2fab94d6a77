#include "ui/ProfileMenu.h"

#include "settings/ProfileActions.h"
#include "settings/SettingsForm.h"

#include <QMenu>
#include <QWidget>

namespace zarn {

void fillProfileMenu(QMenu &menu, SettingsForm &form)
{
    const bool enabled = profile::profileMenuEnabled(form);
    QAction *save = menu.addAction(texts::saveProfileItem);
    QAction *load = menu.addAction(texts::loadProfileItem);
    save->setEnabled(enabled);
    load->setEnabled(enabled);
    QObject::connect(
        save, &QAction::triggered, &menu, [&form] { form.dispatch([&form] { profile::saveProfileClick(form); }); });
    QObject::connect(
        load, &QAction::triggered, &menu, [&form] { form.dispatch([&form] { profile::loadProfileClick(form); }); });
}

void attachProfileMenu(QWidget *panel, SettingsForm &form)
{
    panel->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(panel, &QWidget::customContextMenuRequested, panel, [panel, &form](const QPoint &at) {
        QMenu menu(panel);
        fillProfileMenu(menu, form);
        menu.exec(panel->mapToGlobal(at));
    });
}

} // namespace zarn
