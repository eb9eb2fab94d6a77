/*
 * Applies changes to a control's state. Most setters return early on an equal value; otherwise
 * they store it, call the observer, then run any handler, so both see the new state.
 */
#include "settings/Control.h"

namespace zarn {

// Keeps a pointer to the entry, which must outlive the control.
Control::Control(const ControlEntry &entry)
    : entry_(&entry)
    , enabled_(entry.startsEnabled)
    , text_(entry.kind == ControlKind::Label ? entry.caption : entry.text)
    , items_(entry.items)
    , itemIndex_(entry.initialIndex)
{
}

QString Control::selectedText() const
{
    return itemIndex_ >= 0 && itemIndex_ < items_.size() ? items_.at(itemIndex_) : QString();
}

void Control::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    notify();
}

void Control::setChecked(bool checked)
{
    // This also ends recursion when a handler sets the same tick again.
    if (checked_ == checked)
        return;
    checked_ = checked;
    notify();
    if (clicked)
        clicked();
}

void Control::setText(const QString &text)
{
    if (text_ == text)
        return;
    text_ = text;
    notify();
    if (changed)
        changed();
}

void Control::setItemIndex(int index)
{
    // Normalised before the comparison: with three items, index 3 becomes -1, and notifies nobody
    // if nothing was selected.
    if (index < 0 || index >= items_.size())
        index = -1;
    if (itemIndex_ == index)
        return;
    itemIndex_ = index;
    notify();
}

void Control::pick(int index)
{
    setItemIndex(index);
    // Runs even when the same item is picked again.
    if (clicked)
        clicked();
    if (changed)
        changed();
}

void Control::setItems(const QStringList &items)
{
    items_ = items;
    // The old index may not fit the new items, so callers select afterwards, as prepareControls
    // does.
    itemIndex_ = -1;
    notify();
}

void Control::clearItems()
{
    if (items_.isEmpty() && itemIndex_ == -1)
        return;
    items_.clear();
    itemIndex_ = -1;
    notify();
}

void Control::setPicture(const QString &picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    notify();
}

void Control::setOutOfRange(bool outside)
{
    if (outOfRange_ == outside)
        return;
    outOfRange_ = outside;
    notify();
}

void Control::setShowsEdit(bool edited)
{
    if (showsEdit_ == edited)
        return;
    showsEdit_ = edited;
    notify();
}

void Control::restoreState(const State &state)
{
    // The edit mark is not part of State, so it stays unchanged here.
    if (this->state() == state)
        return;
    enabled_ = state.enabled;
    checked_ = state.checked;
    text_ = state.text;
    items_ = state.items;
    itemIndex_ = state.itemIndex;
    picture_ = state.picture;
    outOfRange_ = state.outOfRange;
    notify();
}

} // namespace zarn
