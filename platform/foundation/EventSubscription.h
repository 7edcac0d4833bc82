#pragma once

#include "platform/foundation/EventHandlers.h"

#include <memory>

namespace Platform {

// One handler's subscription to an event, ended when this goes (or at End()). Once the end
// returns, the handler is not called again and no call of it is still running on another
// thread; ended from inside its own handler, it does not wait for that call (nor for any other
// call running at the same time), but no call starts afterwards. Ending waits for calls on
// other threads: a handler must not be blocked on the thread that ends its subscription. The
// event may go first; the end then does nothing.
class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(std::weak_ptr<EventHandlers> handlers, EventToken token);
    ~EventSubscription();
    EventSubscription(EventSubscription&& other) noexcept;
    EventSubscription& operator=(EventSubscription&& other) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;

    // Ending an ended (or empty) subscription does nothing.
    void End();
    bool IsActive() const { return token_ != 0; }

private:
    std::weak_ptr<EventHandlers> handlers_;
    EventToken token_ = 0;
};

} // namespace Platform
