#pragma once

#include "settings/Control.h"
#include "settings/ControlModel.h"
#include "settings/DocumentSession.h"

#include <QtGlobal>
#include <deque>
#include <optional>

namespace zarn {

// The edit history from the last read or save: the states of the documents and the controls
// after each step, the one on screen, and the state right after the read that the ways back go to.
class EditHistory {
public:
    // Everything an undo puts back: the documents, what is known of them and of the files, and the
    // state of the controls of the pages and of the save button.
    struct Snapshot {
        DocumentSession::State documents;
        ControlModel::State controls;
    };

    EditHistory(DocumentSession &session, ControlModel &model);
    EditHistory(const EditHistory &) = delete;
    EditHistory &operator=(const EditHistory &) = delete;

    Snapshot snapshot() const;
    // After one event of the player's that began at before: a new step of the history, or more
    // typing into the field of the last one. The states kept hold at most maxBytes of documents
    // (the last step always stays).
    void recordStep(Snapshot before, const Control *typedInto, qsizetype maxBytes);
    // The field stops being typed into: the next typing there is a step of its own.
    void endTyping(const Control &field);
    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ + 1 < states_.size(); }
    // Puts back the state that many steps away, when there is one.
    void move(int steps);
    // A read or a save: what was before is no longer there to go back to.
    void clear();
    // Bumped when the history is cleared or moved in, so that the event doing it records no step.
    unsigned epoch() const { return epoch_; }

    // The state right after the read, or after the save that last wrote mod_zarn.json.
    const std::optional<Snapshot> &atRead() const { return atRead_; }
    void markRead() { atRead_ = snapshot(); }
    void forgetRead() { atRead_.reset(); }

private:
    // Whether two snapshots hold the same edit: the same documents and controls.
    static bool sameEdit(const Snapshot &a, const Snapshot &b);
    void restore(const Snapshot &snapshot);

    DocumentSession &session_;
    ControlModel &model_;
    // The states from the first step's start to the last step's end, and the one on screen.
    std::deque<Snapshot> states_;
    size_t at_ = 0;
    unsigned epoch_ = 0;
    // The field the last step typed into, while that typing goes on.
    const Control *typingInto_ = nullptr;
    std::optional<Snapshot> atRead_;
};

} // namespace zarn
