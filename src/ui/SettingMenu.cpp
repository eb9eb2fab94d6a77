/*
 * Ties controls to the settings they show and gives them a context menu that reverts one setting
 * or steps through the form's history. A widget with an EditInputFilter child gets the items
 * through that filter's hook, so the filter must exist before the menu is attached. Another widget
 * builds a fresh menu at each request, with its items enabled by what the form can do at that
 * moment. The handlers hold the form by reference, so it must outlive them.
 */
#include "ui/SettingMenu.h"

#include "settings/ControlTable.h"
#include "settings/SettingControls.h"
#include "settings/SettingsForm.h"
#include "ui/EditInputFilter.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include <array>
#include <functional>

namespace zarn {

std::optional<profile::ProfileKey> settingShownBy(ControlId id)
{
    if (id == ControlId::skinLoader || id == ControlId::skinLabel)
        return profile::ProfileKey::skin();
    if (const std::optional<Setting> &setting = controlEntry(id).setting)
        return *setting;
    // A label that names one setting alone; one that names several belongs to none of them.
    static const auto labels = [] {
        // Built once, on the first call, and indexed by control id, so each id's number must be
        // below kControlCount.
        std::array<std::optional<profile::ProfileKey>, kControlCount> named {};
        std::array<int, kControlCount> count {};
        for (const SettingRow &row : settingTable())
            for (const ControlId label : captionSourcesOf(row.setting))
                if (controlEntry(label).kind == ControlKind::Label) {
                    named[static_cast<size_t>(label)] = row.setting;
                    ++count[static_cast<size_t>(label)];
                }
        // A label that captions two settings has a count of 2 and loses the last one stored; a
        // count of 0 is empty already.
        for (size_t k = 0; k < named.size(); ++k)
            if (count[k] != 1)
                named[k].reset();
        return named;
    }();
    return labels[static_cast<size_t>(id)];
}

QList<QKeySequence> undoKeys()
{
    return QKeySequence::keyBindings(QKeySequence::Undo);
}

QList<QKeySequence> redoKeys()
{
    // Ctrl+Y is redo on Windows; players on other systems expect it from the same program.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Goes first when the platform's list lacks it; otherwise the list keeps its order and the key
    // is not added twice.
    const QKeySequence controlY(Qt::ControlModifier | Qt::Key_Y);
    if (!keys.contains(controlY))
        keys.prepend(controlY);
    return keys;
}

void fillSettingMenu(QMenu &menu, profile::ProfileKey key, SettingsForm &form)
{
    auto addItem
        = [&menu](const QString &text, bool enabled, std::function<void()> work, const QList<QKeySequence> &keys = {}) {
              QAction *item = menu.addAction(text);
              item->setEnabled(enabled);
              if (!keys.isEmpty()) {
                  // Shown beside the item; the window's own keys do the work.
                  item->setShortcuts(keys);
                  // With a wider context these keys would clash with the window's own shortcuts,
                  // and Qt triggers neither action of an ambiguous key.
                  item->setShortcutContext(Qt::WidgetShortcut);
                  item->setShortcutVisibleInContextMenu(true);
              }
              QObject::connect(item, &QAction::triggered, &menu, work);
          };
    addItem(texts::revertToFileItem, form.canRevertToFile(key), [&form, key] { form.revertToFile(key); });
    addItem(texts::revertToDefaultItem, form.canRevertToDefault(key), [&form, key] { form.revertToDefault(key); });
    menu.addSeparator();
    addItem(
        texts::undoItem, form.canUndo(), [&form] { form.undo(); }, undoKeys());
    addItem(
        texts::redoItem, form.canRedo(), [&form] { form.redo(); }, redoKeys());
}

void attachSettingMenu(QWidget *widget, profile::ProfileKey key, SettingsForm &form)
{
    // A field keeps its cut, copy and (filtered) paste below the setting's items.
    for (QObject *child : widget->children())
        if (auto *filter = dynamic_cast<EditInputFilter *>(child)) {
            filter->menuItems = [key, &form](QMenu &menu) { fillSettingMenu(menu, key, form); };
            return;
        }
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [widget, key, &form](const QPoint &at) {
        QMenu menu(widget);
        fillSettingMenu(menu, key, form);
        // exec returns only once the menu has closed, so the local menu outlives the chosen item's
        // handler.
        menu.exec(widget->mapToGlobal(at));
    });
}

} // namespace zarn
