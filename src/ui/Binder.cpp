#include "ui/Binder.h"

#include "settings/SettingsForm.h"
#include "ui/EditInputFilter.h"
#include "ui/Pictures.h"
#include "ui/SettingMenu.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

namespace zarn {

namespace {

// The widget itself remembers the path of the picture it shows, so that drawPicture can tell
// whether anything changed.
const char *const kPictureProperty = "zarnPicture";

// Focus changes that the user made inside the window. A dialog or menu that opens and closes moves
// the focus away from the window and back, which is no change of the focused control.
bool isUserFocusChange(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

// Rebuilds the entries only when they differ from the model's, as draw also runs for changes that
// leave the items alone. The index is set in either case, because clear and addItems move it; -1
// leaves the list without a selection.
void drawItems(QComboBox *list, const Control &control)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    if (shown != control.items()) {
        list->clear();
        list->addItems(control.items());
    }
    list->setCurrentIndex(control.itemIndex());
}

// A value that differs from the file read is shown in this colour: its caption, its text and the
// tab of its page. A colour costs no room, where a bold caption would be cut in the fixed layout.
const QColor kEditedColour(24, 88, 196);

// The colour a control's text takes for the marks: red for a value out of range, the edited colour
// for a value that differs from the file (a disabled control keeps its grey), else the parent's.
void drawTextMark(QWidget *widget, const Control &control)
{
    const int mark = control.isOutOfRange() ? 2 : control.showsEdit() ? 1 : 0;
    if (widget->property("zarnMark").toInt() == mark)
        return;
    widget->setProperty("zarnMark", mark);
    QPalette palette;
    const auto roles = {QPalette::Text, QPalette::WindowText, QPalette::ButtonText};
    if (mark == 2)
        for (const QPalette::ColorRole role : roles)
            palette.setColor(role, Qt::red);
    if (mark == 1)
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            for (const QPalette::ColorRole role : roles)
                palette.setColor(group, role, kEditedColour);
    widget->setPalette(palette);
}

void drawTabMark(QWidget *page, const Control &control)
{
    QWidget *stack = page->parentWidget();
    auto *pages = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!pages)
        return;
    const int index = pages->indexOf(page);
    if (index >= 0)
        pages->tabBar()->setTabTextColor(index, control.showsEdit() ? kEditedColour : QColor());
}

// An unset property reads as an empty text, so a label that never had a picture returns at once
// while the model has none either. Otherwise the picture is loaded again only when its path
// changes.
void drawPicture(QLabel *image, const Control &control)
{
    if (image->property(kPictureProperty).toString() == control.picture())
        return;
    image->setProperty(kPictureProperty, control.picture());
    if (control.picture().isEmpty())
        image->clear();
    else
        image->setPixmap(loadPicture(control.picture()));
}

// A key the window binds to its edit history (undoKeys and redoKeys, Ctrl+Y among them), matched
// as QKeyEvent::matches matches a standard key: the keypad and group switch do not count.
bool isHistoryKey(const QKeyEvent &key)
{
    const QKeySequence pressed(
        QKeyCombination(key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), Qt::Key(key.key())));
    return undoKeys().contains(pressed) || redoKeys().contains(pressed);
}

} // namespace

Binder::Binder(SettingsForm &form)
    : form_(form)
{
    form_.focusObserver = [this](Control &control) { moveFocusTo(control); };
}

Binder::~Binder()
{
    // The observers capture this binder, so they must be taken off before it goes; a later change
    // of a control would otherwise call into a destroyed object. The cast is needed because the
    // map's keys are const.
    form_.focusObserver = nullptr;
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it)
        const_cast<Control *>(it.key())->observer = nullptr;
}

void Binder::bind(Control &control, QWidget *widget)
{
    // Both maps are filled before the first draw, because draw looks the widget up and does
    // nothing for a control it cannot find.
    widgets_.insert(&control, widget);
    controls_.insert(widget, &control);
    control.observer = [this](const Control &changed) { draw(changed); };
    draw(control);
    connectUserActions(control, widget);
}

void Binder::draw(const Control &control)
{
    QWidget *widget = widgets_.value(&control);
    if (!widget)
        return;
    const QSignalBlocker blocker(widget);
    widget->setEnabled(control.isEnabled());
    switch (control.kind()) {
    case ControlKind::CheckBox:
        static_cast<QCheckBox *>(widget)->setChecked(control.isChecked());
        drawTextMark(widget, control);
        break;
    case ControlKind::ComboBox:
        drawItems(static_cast<QComboBox *>(widget), control);
        drawTextMark(widget, control);
        break;
    case ControlKind::Edit: {
        auto *edit = static_cast<QLineEdit *>(widget);
        if (edit->text() != control.text())
            edit->setText(control.text()); // only when changed, so that the cursor stays
        drawTextMark(edit, control);
        break;
    }
    case ControlKind::Memo: {
        auto *memo = static_cast<QPlainTextEdit *>(widget);
        if (memo->toPlainText() != control.text())
            memo->setPlainText(control.text());
        break;
    }
    case ControlKind::Label: {
        auto *label = static_cast<QLabel *>(widget);
        if (label->text() != control.text())
            label->setText(control.text());
        drawTextMark(label, control);
        break;
    }
    case ControlKind::Image:
        drawPicture(static_cast<QLabel *>(widget), control);
        break;
    case ControlKind::PageControl: {
        auto *pages = static_cast<QTabWidget *>(widget);
        if (control.itemIndex() >= 0 && control.itemIndex() < pages->count())
            pages->setCurrentIndex(control.itemIndex());
        break;
    }
    case ControlKind::TabSheet:
        drawTabMark(widget, control);
        break;
    case ControlKind::Button:
    case ControlKind::PictureButton:
    case ControlKind::Panel:
        break;
    }
}

void Binder::connectUserActions(Control &control, QWidget *widget)
{
    // The handlers keep this address, so the control must stay where it is for as long as the
    // binder is connected.
    Control *c = &control;
    switch (control.kind()) {
    case ControlKind::CheckBox:
    case ControlKind::Button:
    case ControlKind::PictureButton:
        // The model decides the tick; the redraw after the click shows its decision.
        connect(static_cast<QAbstractButton *>(widget), &QAbstractButton::clicked, this, [this, c] {
            form_.userPress(*c);
            draw(*c);
        });
        break;
    case ControlKind::ComboBox:
        // activated reports the user's choice, even of the entry already selected, and not an
        // index set by the program. The redraw restores the model's index if the form did not take
        // the pick.
        connect(static_cast<QComboBox *>(widget), &QComboBox::activated, this, [this, c](int index) {
            form_.userPick(*c, index);
            draw(*c);
        });
        break;
    case ControlKind::Edit: {
        auto *edit = static_cast<QLineEdit *>(widget);
        connect(edit, &QLineEdit::textEdited, this, [this, c](const QString &text) {
            form_.userEditText(*c, text);
            draw(*c);
        });
        // The edit owns the filter as its QObject parent. Whether pasted and dropped text is
        // filtered too is settled here, once, by whether the control has a keyTyped handler at
        // binding time.
        new EditInputFilter(
            edit, [this, c](QChar key) { return form_.userTypeKey(*c, key); }, bool(control.keyTyped));
        break;
    }
    case ControlKind::Memo: {
        // What the user types into a memo becomes its text, so that the next help text replaces it.
        auto *memo = static_cast<QPlainTextEdit *>(widget);
        connect(memo, &QPlainTextEdit::textChanged, this, [this, c, memo] {
            form_.userEditText(*c, memo->toPlainText());
            draw(*c);
        });
        break;
    }
    case ControlKind::PageControl:
        connect(static_cast<QTabWidget *>(widget), &QTabWidget::currentChanged, this, [this, c](int index) {
            form_.userSelectTab(index);
            draw(*c);
        });
        break;
    case ControlKind::TabSheet:
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::Panel:
        return; // no events
    }
    // Qt runs the filter installed last first, so for an edit this one sees a key before
    // EditInputFilter does.
    widget->installEventFilter(this);
}

bool Binder::eventFilter(QObject *watched, QEvent *event)
{
    Control *control = controls_.value(watched);
    if (!control)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!movingFocus_ && isUserFocusChange(static_cast<QFocusEvent *>(event)->reason()))
            form_.userEnter(*control);
        break;
    case QEvent::FocusOut:
        if (!movingFocus_ && isUserFocusChange(static_cast<QFocusEvent *>(event)->reason()))
            form_.userLeave(*control);
        break;
    case QEvent::MouseButtonRelease: {
        // A click into an edit.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        if (control->kind() == ControlKind::Edit && mouse->button() == Qt::LeftButton
            && widget->rect().contains(mouse->position().toPoint()))
            form_.userPress(*control);
        break;
    }
    case QEvent::KeyPress: {
        // Enter works as on Windows: it presses a focused button, and in the folder field it reads.
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && form_.userPressEnter(*control)) {
            draw(*control);
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride:
        // In a setting's field undo and redo are the window's, whose history holds every setting,
        // so that a field's typing and the rest undo in one order. The folder field keeps its own.
        if (control->entry().setting && isHistoryKey(*static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::Wheel:
        // A list turns with the wheel only while it has the focus, so that turning the wheel over the
        // window changes nothing by chance.
        if (control->kind() == ControlKind::ComboBox && !static_cast<QWidget *>(watched)->hasFocus()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void Binder::moveFocusTo(Control &control)
{
    // The callback is expected to call bind for the control, which is why the map is searched
    // again afterwards. If there is still no widget, the focus stays where it is.
    if (!widgets_.contains(&control) && widgetNeeded)
        widgetNeeded(control);
    QWidget *widget = widgets_.value(&control);
    if (!widget)
        return;
    // In an active window, setFocus delivers the focus events before it returns. The flag keeps
    // eventFilter from reporting them to the form as the user entering or leaving a control.
    movingFocus_ = true;
    widget->setFocus(Qt::OtherFocusReason);
    movingFocus_ = false;
}

} // namespace zarn
