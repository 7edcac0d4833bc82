#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace Framework::Mvvm {

// Delivers messages by type to the recipients registered for that type. Send runs the actions
// at once on the sending thread, in registration order, outside the messenger's lock: an
// action may send, register or unregister. Safe to use from any thread.
//
// Unregistering stops every delivery that has not begun; it does not wait for one already
// running on another thread, since that action may itself be waiting for the unregistering
// thread. A recipient unregisters before it is destroyed.
class Messenger {
public:
    Messenger() = default;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    // The process's messenger.
    static Messenger& Default();

    template <class TMessage>
    void Register(const void* recipient, std::function<void(const TMessage&)> action)
    {
        Add(recipient, std::type_index(typeid(TMessage)),
            [action = std::move(action)](const void* message) { action(*static_cast<const TMessage*>(message)); });
    }

    template <class TMessage>
    void Send(const TMessage& message) const
    {
        Deliver(std::type_index(typeid(TMessage)), &message);
    }

    // Every registration of the recipient, or those for one message type.
    void Unregister(const void* recipient);
    template <class TMessage>
    void Unregister(const void* recipient)
    {
        Remove(recipient, std::type_index(typeid(TMessage)));
    }

private:
    struct Registration {
        const void* recipient;
        std::type_index type;
        std::function<void(const void*)> action;
        std::atomic<bool> active{true};
    };

    void Add(const void* recipient, std::type_index type, std::function<void(const void*)> action);
    void Remove(const void* recipient, const std::type_index* type);
    void Remove(const void* recipient, std::type_index type) { Remove(recipient, &type); }
    void Deliver(std::type_index type, const void* message) const;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Registration>> registrations_;
};

} // namespace Framework::Mvvm
