#include "ui/BackgroundGameSearch.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <mutex>

namespace zarn {

namespace {

// A cancelled search looks at the flag before each folder, so it ends within milliseconds unless
// a call to the system holds it up.
constexpr int kEndWaitMs = 250;

} // namespace

// What the search thread and its owner share; it lives as long as either of them.
struct BackgroundGameSearch::Shared {
    std::atomic<bool> cancel {false};
    std::mutex mutex;
    QObject *receiver = nullptr; // null once the owner has gone; guarded by mutex
};

BackgroundGameSearch::BackgroundGameSearch(
    QObject *receiver, std::shared_ptr<const FinderSystem> system, FinderRequest request, Delivery deliver)
    : shared_(std::make_shared<Shared>())
{
    shared_->receiver = receiver;
    thread_ = QThread::create([shared = shared_, system = std::move(system), request = std::move(request),
                                  deliver = std::move(deliver)] {
        const GameSearchResult result = findGames(*system, request, &shared->cancel);
        // Posted under the lock, so that the owner, once it has let go of the receiver, never gets
        // a result; a result posted before that goes with the receiver's other pending events.
        const std::lock_guard lock(shared->mutex);
        if (shared->receiver && !shared->cancel)
            QMetaObject::invokeMethod(shared->receiver, [deliver, result] { deliver(result); }, Qt::QueuedConnection);
    });
    thread_->start(QThread::LowestPriority);
}

BackgroundGameSearch::~BackgroundGameSearch()
{
    shared_->cancel = true;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->receiver = nullptr;
    }
    if (thread_->wait(QDeadlineTimer(kEndWaitMs))) {
        delete thread_;
        return;
    }
    // Held up in the system: the thread object goes once the thread has ended, if the program is
    // still running then.
    QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    if (thread_->isFinished())
        thread_->deleteLater();
}

bool BackgroundGameSearch::isRunning() const
{
    return !thread_->isFinished();
}

} // namespace zarn
