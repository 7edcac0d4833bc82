#include "framework/mvvm/Messenger.h"

#include <utility>

namespace Framework::Mvvm {

Messenger& Messenger::Default()
{
    // Never destroyed: a sampling cycle on the pool may still send while the process exits.
    static Messenger* const messenger = new Messenger;
    return *messenger;
}

void Messenger::Unregister(const void* recipient)
{
    Remove(recipient, nullptr);
}

void Messenger::Add(const void* recipient, std::type_index type, std::function<void(const void*)> action)
{
    // Braces, not make_shared: clang 14 has no aggregate initialisation from parentheses, and
    // the atomic member rules out building one first and moving it in.
    std::shared_ptr<Registration> registration(new Registration{recipient, type, std::move(action)});
    std::lock_guard lock(mutex_);
    registrations_.push_back(std::move(registration));
}

void Messenger::Remove(const void* recipient, const std::type_index* type)
{
    std::lock_guard lock(mutex_);
    std::erase_if(registrations_, [&](const std::shared_ptr<Registration>& registration) {
        const bool matches = registration->recipient == recipient && (type == nullptr || registration->type == *type);
        if (matches) {
            // A delivery that took its snapshot already skips it from now on.
            registration->active.store(false, std::memory_order_release);
        }
        return matches;
    });
}

void Messenger::Deliver(std::type_index type, const void* message) const
{
    std::vector<std::shared_ptr<Registration>> receivers;
    {
        std::lock_guard lock(mutex_);
        for (const auto& registration : registrations_) {
            if (registration->type == type) {
                receivers.push_back(registration);
            }
        }
    }
    for (const auto& registration : receivers) {
        if (registration->active.load(std::memory_order_acquire)) {
            registration->action(message);
        }
    }
}

} // namespace Framework::Mvvm
