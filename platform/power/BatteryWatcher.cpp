/*
 * Compares successive battery readings and runs a handler when they differ noticeably. Start takes
 * a first reading and launches a thread, which sleeps on a condition variable and polls after each
 * interval until the destructor sets the stop flag. The thread works only on the shared State, not
 * on the watcher itself. Poll may also be called directly, so the source and handler can run on
 * several threads.
 */
#include "platform/power/BatteryWatcher.h"

#include "platform/foundation/DebugLog.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace Platform::Power {

// Shared with the thread, so a handler that destroys the watcher leaves the thread valid state
// to finish on.
struct BatteryWatcher::State {
    Source source;
    Handler changed;

    // Guards only last. The source and the handler run outside it, so a handler may itself call
    // Poll without a deadlock.
    std::mutex pollMutex;
    std::optional<BatterySnapshot> last;

    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopping = false;

    bool Poll()
    {
        BatterySnapshot current = source();
        bool noticed = false;
        {
            std::lock_guard lock(pollMutex);
            noticed = last && IsNoticeableChange(*last, current);
            // Stored even when nothing was noticed, so the next poll compares with the latest
            // reading, not with the last one reported.
            last = std::move(current);
        }
        if (noticed) {
            changed();
        }
        return noticed;
    }

    void Run(std::chrono::milliseconds interval)
    {
        for (;;) {
            {
                std::unique_lock lock(stopMutex);
                // Returns true as soon as stopping is set and false after a full interval, so
                // destruction cuts the sleep short and a spurious wake-up causes no early poll.
                if (stopSignal.wait_for(lock, interval, [this] { return stopping; })) {
                    return;
                }
            }
            try {
                Poll();
            } catch (...) {
                Platform::DebugLog::Swallowed("power");
                // A failing handler or reading ends only this poll, never the process.
            }
        }
    }
};

BatteryWatcher::BatteryWatcher(Source source, Handler changed) : state_(std::make_shared<State>())
{
    state_->source = std::move(source);
    state_->changed = std::move(changed);
}

BatteryWatcher::~BatteryWatcher()
{
    {
        std::lock_guard lock(state_->stopMutex);
        // Set under the mutex so that the thread cannot miss the signal between testing the flag
        // and falling asleep.
        state_->stopping = true;
    }
    state_->stopSignal.notify_all();
    if (!thread_.joinable()) {
        return;
    }
    // A thread cannot join itself. Once detached it returns from the handler, finds stopping set
    // at its next wait and ends.
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

void BatteryWatcher::Start(std::chrono::milliseconds interval)
{
    if (thread_.joinable()) {
        return;
    }
    // Done before the thread exists, so an exception from this reading reaches the caller and no
    // thread is started.
    Poll();
    thread_ = std::thread([state = state_, interval] { state->Run(interval); });
}

bool BatteryWatcher::Poll()
{
    return state_->Poll();
}

bool BatteryWatcher::IsNoticeableChange(const BatterySnapshot& previous, const BatterySnapshot& current)
{
    const BatteryReport& before = previous.Report();
    const BatteryReport& after = current.Report();
    if (before.Status() != after.Status() || before.IsReadable() != after.IsReadable() ||
        previous.WholePercent() != current.WholePercent()) {
        return true;
    }
    // Both reports have the same readability by now, and the capacities of unreadable ones would
    // throw.
    if (!after.IsReadable()) {
        return false;
    }
    return before.DesignCapacityInMilliwattHours() != after.DesignCapacityInMilliwattHours() ||
           before.FullChargeCapacityInMilliwattHours() != after.FullChargeCapacityInMilliwattHours();
}

} // namespace Platform::Power
