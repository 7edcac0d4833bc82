#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct sd_bus;

namespace Platform::Notifications {

// A connection to the session bus for org.freedesktop.Notifications. Every call waits at most
// the timeout, connecting included, so a missing, stuck or slow server never holds a run up.
class DesktopNotificationBus {
public:
    struct Notification {
        std::string AppName;
        std::string AppIcon;
        std::string Summary;
        std::string Body;
        std::string StackTag; // same tag, same place on screen
        std::uint32_t ReplacesId = 0;
    };
    struct Shown {
        std::string Server; // which server instance gave the id
        std::uint32_t Id = 0;
    };

    // Not connected when there is no session bus to reach.
    explicit DesktopNotificationBus(std::chrono::milliseconds timeout);
    ~DesktopNotificationBus();
    DesktopNotificationBus(const DesktopNotificationBus&) = delete;
    DesktopNotificationBus& operator=(const DesktopNotificationBus&) = delete;

    bool Connected() const { return bus_ != nullptr; }
    // The server running now ("" when none): the bus instance and the server's unique name,
    // so an id is only offered back to the server that gave it.
    std::string CurrentServer();
    // Nothing when no server showed it in time.
    std::optional<Shown> Notify(const Notification& notification);

private:
    std::string ServerKey(const char* uniqueName);

    sd_bus* bus_ = nullptr;
    std::chrono::milliseconds timeout_;
};

} // namespace Platform::Notifications
