#pragma once

#include <QClipboard>
#include <QObject>
#include <functional>
#include <optional>

class QLineEdit;
class QMenu;

namespace zarn {

// Puts every character that enters a one-line edit through the edit's key filter: typed
// characters, and, when `filterInsertedText` is on, pasted, dropped and input-method text as well,
// character by character. The filter returns the character to insert, or nothing to insert
// nothing. Deleting, moving the cursor and shortcuts pass untouched.
class EditInputFilter : public QObject {
public:
    using KeyFilter = std::function<std::optional<QChar>(QChar)>;
    EditInputFilter(QLineEdit *edit, KeyFilter filter, bool filterInsertedText);

    // The characters of `text` that the filter lets in, as it replaces them.
    QString passed(const QString &text) const;

    // Items of the field's own above the edit's standard ones in its context menu; once there are,
    // the edit's own undo and redo leave the menu to the window's, which the items bring.
    std::function<void(QMenu &)> menuItems;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool typed(QEvent *event);
    bool dropped(QEvent *event);
    bool composed(QEvent *event);
    bool contextMenu(QEvent *event);
    void paste(QClipboard::Mode mode);

    QLineEdit *edit_;
    KeyFilter filter_;
    bool filterInsertedText_;
    bool forwarding_ = false; // an event made from a filtered one is on its way to the edit
};

} // namespace zarn
