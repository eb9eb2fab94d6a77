#pragma once

namespace zarn {

// What must happen before a read replaces a document that may hold the player's edits: for the
// window, the question whether to save them. Returns whether the read may go on.
class UnsavedEditsGuard {
public:
    virtual ~UnsavedEditsGuard() = default;
    virtual bool mayReplaceDocument() = 0;
};

} // namespace zarn
