#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform {

// Identifies one subscription; 0 is never handed out.
using EventToken = std::uint64_t;

// A multicast event that may be raised and subscribed to from any thread. Handlers run on the
// raising thread, outside the internal lock, so a handler may unsubscribe itself or others.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler)
    {
        std::lock_guard lock(mutex_);
        const EventToken token = ++lastToken_;
        handlers_.emplace_back(token, std::move(handler));
        return token;
    }

    // Removing a token that is not (or no longer) subscribed does nothing.
    void Remove(EventToken token)
    {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }

    void Invoke(Args... args) const
    {
        std::vector<std::pair<EventToken, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& entry : snapshot) {
            entry.second(args...);
        }
    }

    std::size_t Count() const
    {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

private:
    mutable std::mutex mutex_;
    EventToken lastToken_ = 0;
    std::vector<std::pair<EventToken, Handler>> handlers_;
};

} // namespace Platform
