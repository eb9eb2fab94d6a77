/*
 * Walks the control table and writes one tab-separated line for each control whose widget the
 * window supplies, with positions mapped to the window.
 */
#include "ui/ControlGeometry.h"

#include "settings/ControlTable.h"
#include "ui/MainWindow.h"

#include <QTabBar>
#include <QTabWidget>

namespace zarn {

QString controlGeometryListing(MainWindow &window)
{
    QString listing;
    auto line = [&listing](const QString &name, const QRect &r) {
        listing
            += QStringLiteral("%1\t%2\t%3\t%4\t%5\n").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (const ControlEntry &entry : controlTable()) {
        QWidget *widget = window.controlWidget(entry.id);
        if (!widget)
            continue;
        // A page's own rectangle would be its content area, so the tab's rectangle is taken from
        // the tab bar. The parent id is read without a check: a tab sheet's entry must have one.
        if (entry.kind == ControlKind::TabSheet) {
            auto *pages = qobject_cast<QTabWidget *>(window.controlWidget(*entry.parentId));
            const int index = pages ? pages->indexOf(widget) : -1;
            if (index < 0)
                continue;
            const QRect tab = pages->tabBar()->tabRect(index);
            line(entry.name, QRect(pages->tabBar()->mapTo(&window, tab.topLeft()), tab.size()));
            continue;
        }
        line(entry.name, QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
    }
    return listing;
}

} // namespace zarn
