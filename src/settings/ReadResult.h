#pragma once

namespace zarn {

// What a read came to, for callers that act on it (zarn-config's exit status, the install's).
struct ReadResult {
    // The form holds a document whose settings can be edited and saved.
    bool editable = false;
    // Nothing was told of but the read itself: every value read, the skin loader file found.
    bool complete = false;

    explicit operator bool() const { return editable; }
};

} // namespace zarn
