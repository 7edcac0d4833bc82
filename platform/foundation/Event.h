#pragma once

#include "platform/foundation/EventHandlers.h"
#include "platform/foundation/EventSubscription.h"

#include <functional>
#include <memory>
#include <utility>

namespace Platform {

// A multicast event that may be raised and subscribed to from any thread. Handlers run on the
// raising thread, outside the internal lock, so a handler may unsubscribe itself or others.
// Ending a subscription (Remove, or the end of an EventSubscription) waits for the handler's
// calls on other threads; see EventSubscription for what holds when it ends itself.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // For a subscriber that lives as long as the event; others hold a Subscribe().
    EventToken Add(Handler handler)
    {
        auto entry = std::make_shared<Entry>();
        entry->handler = std::move(handler);
        return handlers_->Add(std::move(entry));
    }

    [[nodiscard]] EventSubscription Subscribe(Handler handler)
    {
        const EventToken token = Add(std::move(handler));
        return EventSubscription(handlers_, token);
    }

    // Removing a token that is not (or no longer) subscribed does nothing.
    void Remove(EventToken token) { handlers_->Remove(token); }

    void Invoke(Args... args) const
    {
        if (handlers_->Empty()) {
            return;
        }
        for (const auto& item : handlers_->Snapshot()) {
            auto& entry = static_cast<Entry&>(*item);
            if (!handlers_->Begin(entry)) {
                continue;
            }
            const Running running{*handlers_, entry};
            entry.handler(args...);
        }
    }

    std::size_t Count() const { return handlers_->Count(); }
    bool HasHandlers() const { return !handlers_->Empty(); }

private:
    struct Entry final : EventHandlers::Entry {
        Handler handler;
    };
    struct Running {
        EventHandlers& handlers;
        Entry& entry;
        ~Running() { handlers.End(entry); }
    };

    std::shared_ptr<EventHandlers> handlers_ = std::make_shared<EventHandlers>();
};

} // namespace Platform
