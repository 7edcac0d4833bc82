/*
 * Keeps an event's subscriptions in one list under a mutex and records which threads are inside
 * each handler. A raise takes a Snapshot, then brackets each handler with Begin and End, and the
 * lock is free while the handler runs. Remove takes the entry off the list, marks it so that a
 * raise holding an older snapshot skips it, and sleeps until End has emptied its running list.
 */
#include "platform/foundation/EventHandlers.h"

#include <algorithm>
#include <utility>

namespace Platform {

EventToken EventHandlers::Add(std::shared_ptr<Entry> entry)
{
    std::lock_guard lock(mutex_);
    // Incremented before use, so the first token is 1.
    entry->token = ++lastToken_;
    entries_.push_back(std::move(entry));
    size_.store(entries_.size(), std::memory_order_release);
    return lastToken_;
}

void EventHandlers::Remove(EventToken token)
{
    std::shared_ptr<Entry> entry;
    {
        std::unique_lock lock(mutex_);
        const auto found =
            std::find_if(entries_.begin(), entries_.end(), [token](const auto& item) { return item->token == token; });
        if (found == entries_.end()) {
            return;
        }
        entry = std::move(*found);
        entries_.erase(found);
        size_.store(entries_.size(), std::memory_order_release);
        entry->removed = true;
        const std::thread::id self = std::this_thread::get_id();
        // Waiting here would deadlock: this thread's own End comes only after the handler returns.
        if (std::find(entry->running.begin(), entry->running.end(), self) != entry->running.end()) {
            return;
        }
        // The wait releases the mutex, which End needs to take the last call off.
        ended_.wait(lock, [&] { return entry->running.empty(); });
    }
    // The handler's captures go here, outside the lock, unless a raise still holds the entry.
    entry.reset();
}

std::vector<std::shared_ptr<EventHandlers::Entry>> EventHandlers::Snapshot() const
{
    std::lock_guard lock(mutex_);
    return entries_;
}

std::size_t EventHandlers::Count() const
{
    std::lock_guard lock(mutex_);
    return entries_.size();
}

bool EventHandlers::Begin(Entry& entry)
{
    std::lock_guard lock(mutex_);
    if (entry.removed) {
        return false;
    }
    entry.running.push_back(std::this_thread::get_id());
    return true;
}

void EventHandlers::End(Entry& entry)
{
    {
        std::lock_guard lock(mutex_);
        const auto self = std::find(entry.running.begin(), entry.running.end(), std::this_thread::get_id());
        if (self != entry.running.end()) {
            // Erases one element only, so an outer call of a re-raised handler stays recorded.
            entry.running.erase(self);
        }
    }
    ended_.notify_all();
}

} // namespace Platform
