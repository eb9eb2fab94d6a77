// The edit history with its undo and redo.
#include "settings/EditHistory.h"

namespace zarn {

namespace {

// More steps back than a player takes in one sitting; the oldest go first.
constexpr size_t kHistoryStates = 1000;

qsizetype documentBytes(const EditHistory::Snapshot &state)
{
    return state.documents.config.memorySize() + state.documents.skinLoader.memorySize();
}

} // namespace

EditHistory::EditHistory(DocumentSession &session, ControlModel &model)
    : session_(session)
    , model_(model)
{
}

EditHistory::Snapshot EditHistory::snapshot() const
{
    return {session_.state(), model_.state()};
}

bool EditHistory::sameEdit(const Snapshot &a, const Snapshot &b)
{
    return a.controls.documentRead == b.controls.documentRead && a.documents.config == b.documents.config
        && a.documents.skinLoader == b.documents.skinLoader && a.controls.controls == b.controls.controls;
}

void EditHistory::restore(const Snapshot &s)
{
    // The documents first: the controls' state and the read button follow what they hold.
    session_.restore(s.documents);
    model_.restore(s.controls);
}

void EditHistory::recordStep(Snapshot before, const Control *typedInto, qsizetype maxBytes)
{
    Snapshot after = snapshot();
    if (sameEdit(before, after))
        return;
    // A step undone and then a new edit: the steps undone are gone.
    if (!states_.empty())
        states_.resize(at_ + 1);
    const bool moreTyping = typedInto && typedInto == typingInto_ && !states_.empty();
    typingInto_ = typedInto;
    if (moreTyping) {
        states_.back() = std::move(after);
        return;
    }
    if (states_.empty())
        states_.push_back(std::move(before));
    states_.push_back(std::move(after));
    // The step just made can always be undone: its start and end stay.
    qsizetype bytes = 0;
    for (const Snapshot &state : states_)
        bytes += documentBytes(state);
    while (states_.size() > 2 && (states_.size() > kHistoryStates || bytes > maxBytes)) {
        bytes -= documentBytes(states_.front());
        states_.erase(states_.begin());
    }
    at_ = states_.size() - 1;
}

void EditHistory::endTyping(const Control &field)
{
    if (typingInto_ == &field)
        typingInto_ = nullptr;
}

void EditHistory::move(int steps)
{
    const qsizetype target = static_cast<qsizetype>(at_) + steps;
    if (target < 0 || target >= static_cast<qsizetype>(states_.size()))
        return;
    at_ = static_cast<size_t>(target);
    ++epoch_;
    typingInto_ = nullptr;
    restore(states_[at_]);
}

void EditHistory::clear()
{
    states_.clear();
    at_ = 0;
    typingInto_ = nullptr;
    ++epoch_;
}

} // namespace zarn
