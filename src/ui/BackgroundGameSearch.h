#pragma once

#include "finder/GameFinder.h"

#include <functional>
#include <memory>

class QObject;
class QThread;

namespace zarn {

// A game search on a thread of its own. Its result is handed to `deliver` on the receiver's
// thread, unless the receiver or this object has gone first or the search was cancelled.
class BackgroundGameSearch {
public:
    using Delivery = std::function<void(const GameSearchResult &)>;

    BackgroundGameSearch(QObject *receiver, std::shared_ptr<const FinderSystem> system, FinderRequest request,
        Delivery deliver);
    // Cancels the search and waits a moment for it to end. A search held up inside a call to the
    // system (a network folder that does not answer) is left to end by itself: it holds nothing
    // of its owner's, so closing the window never waits for it.
    ~BackgroundGameSearch();

    BackgroundGameSearch(const BackgroundGameSearch &) = delete;
    BackgroundGameSearch &operator=(const BackgroundGameSearch &) = delete;

    bool isRunning() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    QThread *thread_;
};

} // namespace zarn
