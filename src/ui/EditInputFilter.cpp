#include "ui/EditInputFilter.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <memory>

namespace zarn {

namespace {

// A character outside the basic plane arrives as two surrogates, neither printable by itself, so
// they are let through here. Empty text, as from an arrow key, counts as not printable.
bool isPrintable(const QString &text)
{
    for (const QChar c : text)
        if (!c.isPrint() && !c.isSurrogate())
            return false;
    return !text.isEmpty();
}

// An item of the edit's standard menu: by the name newer Qt gives it, else by the text Qt gave it
// (its own text in the language of the window, before the shortcut).
bool isStandardItem(const QAction *action, const char *name, const char *text)
{
    if (action->objectName() == QLatin1String(name))
        return true;
    const QString translated = QCoreApplication::translate("QLineEdit", text);
    return action->text() == translated || action->text().startsWith(translated + QLatin1Char('\t'));
}

} // namespace

EditInputFilter::EditInputFilter(QLineEdit *edit, KeyFilter filter, bool filterInsertedText)
    : QObject(edit)
    , edit_(edit)
    , filter_(std::move(filter))
    , filterInsertedText_(filterInsertedText)
{
    edit->installEventFilter(this);
}

QString EditInputFilter::passed(const QString &text) const
{
    QString result;
    for (const QChar c : text) {
        if (const std::optional<QChar> kept = filter_(c))
            result += *kept;
    }
    return result;
}

bool EditInputFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edit_ || forwarding_ || edit_->isReadOnly())
        return false;
    // A key event that is neither a release nor a shortcut check is a key going down.
    if (dynamic_cast<QKeyEvent *>(event) && event->type() != QEvent::KeyRelease
        && event->type() != QEvent::ShortcutOverride)
        return typed(event);
    switch (event->type()) {
    case QEvent::Drop:
        return filterInsertedText_ && dropped(event);
    case QEvent::InputMethod:
        return filterInsertedText_ && composed(event);
    case QEvent::ContextMenu:
        return (filterInsertedText_ || menuItems) && contextMenu(event);
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection on systems that have one.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!filterInsertedText_ || mouse->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection()
            || !edit_->rect().contains(mouse->position().toPoint()))
            return false;
        edit_->deselect();
        edit_->setCursorPosition(edit_->cursorPositionAt(mouse->position().toPoint()));
        paste(QClipboard::Selection);
        return true;
    }
    default:
        return false;
    }
}

bool EditInputFilter::typed(QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    // Tested before the modifiers, since Ctrl+V would otherwise count as a shortcut and reach the
    // edit's own unfiltered paste.
    if (filterInsertedText_ && key->matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        return true;
    }
    const QString text = key->text();
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier) || !isPrintable(text))
        return false; // shortcuts, deleting and moving
    // If the filter turns "," into ".", the kept text differs, so "." is inserted and the key
    // swallowed. An unchanged character is left to the edit. A refused one inserts nothing, so
    // selected text is not deleted either.
    const QString kept = passed(text);
    if (kept == text)
        return false;
    if (!kept.isEmpty())
        edit_->insert(kept);
    return true;
}

void EditInputFilter::paste(QClipboard::Mode mode)
{
    const QString kept = passed(QGuiApplication::clipboard()->text(mode));
    if (!kept.isEmpty())
        edit_->insert(kept);
}

bool EditInputFilter::dropped(QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    if (!drop->mimeData()->hasText())
        return false;
    // The edit takes the drop as usual, with the filtered text in place of the dragged one.
    QMimeData filtered;
    filtered.setText(passed(drop->mimeData()->text()));
    // The copy points to the local mime data, which works because sendEvent returns only after the
    // edit has handled the event.
    QDropEvent copy(drop->position(), drop->possibleActions(), &filtered, drop->buttons(), drop->modifiers());
    copy.setDropAction(drop->dropAction());
    forwarding_ = true;
    QCoreApplication::sendEvent(edit_, &copy);
    forwarding_ = false;
    // The edit's answer is copied back, so that the source of the drag learns what became of the
    // drop.
    drop->setDropAction(copy.dropAction());
    drop->setAccepted(copy.isAccepted());
    return true;
}

bool EditInputFilter::composed(QEvent *event)
{
    const auto *input = static_cast<QInputMethodEvent *>(event);
    // Only committed text is filtered; the text still being composed is passed on as it is, so the
    // input method can go on working.
    const QString kept = passed(input->commitString());
    if (kept == input->commitString())
        return false;
    QInputMethodEvent copy(input->preeditString(), input->attributes());
    copy.setCommitString(kept, input->replacementStart(), input->replacementLength());
    forwarding_ = true;
    QCoreApplication::sendEvent(edit_, &copy);
    forwarding_ = false;
    return true;
}

bool EditInputFilter::contextMenu(QEvent *event)
{
    const auto *request = static_cast<QContextMenuEvent *>(event);
    std::unique_ptr<QMenu> menu(edit_->createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        if (menuItems
            && (isStandardItem(action, "edit-undo", "&Undo") || isStandardItem(action, "edit-redo", "&Redo"))) {
            menu->removeAction(action);
            continue;
        }
        if (!filterInsertedText_ || !isStandardItem(action, "edit-paste", "&Paste"))
            continue;
        disconnect(action, nullptr, edit_, nullptr); // the edit's own unfiltered paste
        connect(action, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
    }
    // Lives as long as the menu is open: the items' actions belong to it.
    QMenu own;
    if (menuItems) {
        menuItems(own);
        QAction *first = menu->actions().value(0);
        menu->insertActions(first, own.actions());
        menu->insertSeparator(first);
    }
    menu->exec(request->globalPos());
    return true;
}

} // namespace zarn
