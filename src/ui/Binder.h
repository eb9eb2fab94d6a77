#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace zarn {

class Control;
class SettingsForm;

// Ties each widget to its model control both ways. A user action on a widget goes to the form as
// one user action; every change of a model control is drawn on its widget at once, with the
// widget's signals blocked, so that drawing never reaches the model again.
class Binder : public QObject {
public:
    explicit Binder(SettingsForm &form);
    ~Binder() override;

    void bind(Control &control, QWidget *widget);
    // Draws the control's whole state on its widget.
    void draw(const Control &control);

    // Asked to make and bind the widget of a control that has none yet, when the form moves the
    // focus to it.
    std::function<void(const Control &)> widgetNeeded;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectUserActions(Control &control, QWidget *widget);
    void moveFocusTo(Control &control);

    SettingsForm &form_;
    QHash<const Control *, QWidget *> widgets_;
    QHash<const QObject *, Control *> controls_;
    bool movingFocus_ = false; // the form, not the user, is moving the focus
};

} // namespace zarn
