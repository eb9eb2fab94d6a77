#pragma once

namespace zarn {

// What a save came to.
struct SaveResult {
    enum class Outcome {
        saved, // both documents are on disk as the form held them and the form was reset
        declined, // a question was answered no: nothing written
        failed, // an error or a missing file stopped it; what was written is said in the message
    };
    Outcome outcome = Outcome::failed;
    // Saved with nothing to tell but the save: no field was left without a number.
    bool complete = false;

    explicit operator bool() const { return outcome == Outcome::saved; }
};

} // namespace zarn
