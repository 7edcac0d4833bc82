/*
 * Ties a token to a weak reference to the handler list and passes it to Remove at most once.
 * Moving hands the token over and leaves 0 behind, so the source's destructor does nothing.
 */
#include "platform/foundation/EventSubscription.h"

#include <utility>

namespace Platform {

EventSubscription::EventSubscription(std::weak_ptr<EventHandlers> handlers, EventToken token)
    : handlers_(std::move(handlers)), token_(token)
{}

EventSubscription::~EventSubscription()
{
    End();
}

EventSubscription::EventSubscription(EventSubscription&& other) noexcept
    : handlers_(std::move(other.handlers_)), token_(std::exchange(other.token_, 0))
{}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept
{
    if (this != &other) {
        End();
        handlers_ = std::move(other.handlers_);
        token_ = std::exchange(other.token_, 0);
    }
    return *this;
}

void EventSubscription::End()
{
    // Cleared before Remove, so an End reached again from the handler's own cleanup finds 0 and
    // returns.
    const EventToken token = std::exchange(token_, 0);
    if (token == 0) {
        return;
    }
    if (const std::shared_ptr<EventHandlers> handlers = handlers_.lock()) {
        handlers->Remove(token);
    }
    handlers_.reset();
}

} // namespace Platform
