#pragma once

#include "BoxAnswerer.h"
#include "FakeServices.h"
#include "settings/Control.h"
#include "settings/SettingsForm.h"
#include "ui/MainWindow.h"

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace zarn::test {

// A window with recording services, so that no handler ever waits on a modal box.
class WindowTest : public ::testing::Test {
protected:
    FakeServices services;
    MainWindow window {&services};

    SettingsForm &form() { return window.form(); }
    Control &model(ControlId id) { return form().control(id); }
    template <typename W = QWidget> W *widget(ControlId id) const
    {
        return qobject_cast<W *>(window.controlWidget(id));
    }
    // Puts the game folder into its field, shows the window, active, and reads with a click on the
    // read button: a failure unless the window came up active and the read enabled the save.
    ::testing::AssertionResult showAndRead(const QString &gameFolderField);
};

// The row of the control that goes by the name; null for a name no control has.
inline const ControlEntry *controlEntryNamed(const QString &name)
{
    for (const ControlEntry &entry : controlTable()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// A press and a release of a mouse button on a widget (at its centre unless a point is given).
void mouseTap(QWidget *widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint at = {});
// A press and a release of a key on a widget.
void keyTap(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

// Answers the modal box that opens next with a key, after noting its button texts; with keys, each
// pressed in turn where the box has its focus.
void answerNextBox(Qt::Key key, QStringList &buttons);
void answerNextBox(const QList<QKeyCombination> &keys, QStringList &buttons);

// Checks that a control's widget shows every part of its model's state.
::testing::AssertionResult widgetShowsModel(QWidget *widget, const Control &model);

} // namespace zarn::test
