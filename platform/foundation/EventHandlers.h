#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

// Identifies one subscription; 0 is never handed out.
using EventToken = std::uint64_t;

// The untyped part of an event: its subscriptions and which threads are running each handler,
// so that ending a subscription can wait for the calls already under way.
class EventHandlers {
public:
    struct Entry {
        virtual ~Entry() = default;
        EventToken token = 0;
        bool removed = false;
        // Threads inside this handler now, one element per call (a handler may re-raise).
        std::vector<std::thread::id> running;
    };

    EventToken Add(std::shared_ptr<Entry> entry);
    // No call starts after this returns, and calls on other threads have ended, unless this
    // thread is inside the handler itself: then it does not wait (it could wait for ever).
    void Remove(EventToken token);
    std::vector<std::shared_ptr<Entry>> Snapshot() const;
    std::size_t Count() const;
    // Without the lock: a raise with nobody to call costs one load.
    bool Empty() const { return size_.load(std::memory_order_acquire) == 0; }

    // Marks the call started; false when the subscription ended meanwhile.
    bool Begin(Entry& entry);
    void End(Entry& entry);

private:
    mutable std::mutex mutex_;
    std::condition_variable ended_;
    EventToken lastToken_ = 0;
    std::vector<std::shared_ptr<Entry>> entries_;
    std::atomic<std::size_t> size_{0}; // entries_.size(), written under the lock
};

} // namespace Platform
