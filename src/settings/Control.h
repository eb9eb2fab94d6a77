#pragma once

#include "settings/ControlTable.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zarn {

// The headless state of one control, with the platform's event rules: a changed tick runs clicked,
// a changed text runs changed, a selection set by the program or a cleared list runs nothing.
// Handlers run nested, before the setter returns. A view observes every change through `observer`.
class Control {
public:
    explicit Control(const ControlEntry &entry);

    const ControlEntry &entry() const { return *entry_; }
    ControlId id() const { return entry_->id; }
    const QString &name() const { return entry_->name; }
    ControlKind kind() const { return entry_->kind; }
    const QString &hint() const { return entry_->hint; }

    bool isEnabled() const { return enabled_; }
    bool isChecked() const { return checked_; }
    // An edit's or memo's text; a label's caption.
    const QString &text() const { return text_; }
    const QStringList &items() const { return items_; }
    int itemIndex() const { return itemIndex_; }
    // The text of a drop-down list is the selected item's text, or empty with no selection.
    QString selectedText() const;
    // The picture an image shows: a resource path, or empty for none.
    const QString &picture() const { return picture_; }
    // An edit whose value lies outside its setting's range, which the view marks.
    bool isOutOfRange() const { return outOfRange_; }

    void setEnabled(bool enabled);
    void setChecked(bool checked);
    void setText(const QString &text);
    void setItemIndex(int index); // -1 or an index past the items leaves nothing selected
    // A pick as a player makes it: the selection, then clicked, then changed.
    void pick(int index);
    void setItems(const QStringList &items);
    void clearItems();
    void setPicture(const QString &picture);
    void setOutOfRange(bool outside);

    // Whether the control shows a setting whose value differs from the file read, which the view
    // marks; set by the form after each event of the player's.
    bool showsEdit() const { return showsEdit_; }
    void setShowsEdit(bool edited);

    // The state above as a value, for the edit history: put back as it was, running no handler.
    struct State {
        bool enabled = false;
        bool checked = false;
        QString text;
        QStringList items;
        int itemIndex = -1;
        QString picture;
        bool outOfRange = false;
        friend bool operator==(const State &, const State &) = default;
    };
    State state() const { return {enabled_, checked_, text_, items_, itemIndex_, picture_, outOfRange_}; }
    void restoreState(const State &state);

    // Event handlers bound by the form; empty ones are not called.
    // Set off by a changed tick, a pressed button, a click into an edit and a user's pick (first).
    std::function<void()> clicked;
    // Set off by a changed text, a user's pick (after clicked) and a newly chosen page.
    std::function<void()> changed;
    // Set off by the focus coming into the control, and by the focus leaving it.
    std::function<void()> focusEntered;
    std::function<void()> focusLeft;
    // Receives the typed character; returns it, another character that the edit inserts instead,
    // or nothing to insert nothing.
    std::function<std::optional<QChar>(QChar)> keyTyped;

    // Told after every change of the state above.
    std::function<void(const Control &)> observer;

private:
    void notify()
    {
        if (observer)
            observer(*this);
    }

    const ControlEntry *entry_;
    bool enabled_;
    bool checked_ = false;
    QString text_;
    QStringList items_;
    int itemIndex_;
    QString picture_;
    bool outOfRange_ = false;
    bool showsEdit_ = false;
};

} // namespace zarn
