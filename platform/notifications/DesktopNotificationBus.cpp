#include "platform/notifications/DesktopNotificationBus.h"

#include <systemd/sd-bus.h>

#include <algorithm>

namespace Platform::Notifications {

namespace {

constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* ServicePath = "/org/freedesktop/Notifications";
constexpr const char* ServiceInterface = "org.freedesktop.Notifications";
constexpr std::int32_t ServerDefaultExpiry = -1;

using SteadyClock = std::chrono::steady_clock;

std::uint64_t MicrosecondsLeft(SteadyClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - SteadyClock::now()).count();
    return static_cast<std::uint64_t>(std::max<std::int64_t>(left, 1));
}

struct PendingReply {
    sd_bus_message* reply = nullptr;
};

int KeepReply(sd_bus_message* message, void* userdata, sd_bus_error*)
{
    static_cast<PendingReply*>(userdata)->reply = sd_bus_message_ref(message);
    return 0;
}

// sd_bus_call would wait for the connection's own authentication timeout while connecting;
// driving the connection here keeps the whole exchange within the deadline.
sd_bus_message* CallWithin(sd_bus* bus, sd_bus_message* call, std::chrono::milliseconds timeout)
{
    const SteadyClock::time_point deadline = SteadyClock::now() + timeout;
    PendingReply pending;
    sd_bus_slot* slot = nullptr;
    if (sd_bus_call_async(bus, &slot, call, KeepReply, &pending, MicrosecondsLeft(deadline)) < 0) {
        return nullptr;
    }
    while (pending.reply == nullptr && SteadyClock::now() < deadline) {
        const int processed = sd_bus_process(bus, nullptr);
        if (processed < 0 || (processed == 0 && sd_bus_wait(bus, MicrosecondsLeft(deadline)) < 0)) {
            break;
        }
    }
    sd_bus_slot_unref(slot);
    if (pending.reply != nullptr && sd_bus_message_is_method_error(pending.reply, nullptr)) {
        pending.reply = sd_bus_message_unref(pending.reply);
    }
    return pending.reply;
}

} // namespace

DesktopNotificationBus::DesktopNotificationBus(std::chrono::milliseconds timeout) : timeout_(timeout)
{
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) >= 0) {
        bus_ = bus;
    }
}

DesktopNotificationBus::~DesktopNotificationBus()
{
    if (bus_ != nullptr) {
        sd_bus_close_unref(bus_);
    }
}

std::string DesktopNotificationBus::ServerKey(const char* uniqueName)
{
    sd_id128_t busId{};
    if (uniqueName == nullptr || sd_bus_get_bus_id(bus_, &busId) < 0) {
        return "";
    }
    char busIdText[SD_ID128_STRING_MAX];
    return std::string(sd_id128_to_string(busId, busIdText)) + "/" + uniqueName;
}

std::string DesktopNotificationBus::CurrentServer()
{
    if (bus_ == nullptr) {
        return "";
    }
    sd_bus_message* call = nullptr;
    if (sd_bus_message_new_method_call(bus_, &call, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", "GetNameOwner") < 0) {
        return "";
    }
    std::string server;
    if (sd_bus_message_append(call, "s", ServiceName) >= 0) {
        // No owner is an error reply: the server is not running (perhaps only activatable).
        if (sd_bus_message* reply = CallWithin(bus_, call, timeout_)) {
            const char* owner = nullptr;
            if (sd_bus_message_read(reply, "s", &owner) >= 0) {
                server = ServerKey(owner);
            }
            sd_bus_message_unref(reply);
        }
    }
    sd_bus_message_unref(call);
    return server;
}

std::optional<DesktopNotificationBus::Shown> DesktopNotificationBus::Notify(const Notification& notification)
{
    if (bus_ == nullptr) {
        return std::nullopt;
    }
    sd_bus_message* call = nullptr;
    if (sd_bus_message_new_method_call(bus_, &call, ServiceName, ServicePath, ServiceInterface, "Notify") < 0) {
        return std::nullopt;
    }
    std::optional<Shown> shown;
    // Text that is not UTF-8 cannot go on the bus; the append then fails and nothing is shown.
    const int appended = sd_bus_message_append(
        call, "susssasa{sv}i", notification.AppName.c_str(), notification.ReplacesId, notification.AppIcon.c_str(),
        notification.Summary.c_str(), notification.Body.c_str(), 0, 2, "x-canonical-private-synchronous", "s",
        notification.StackTag.c_str(), "x-dunst-stack-tag", "s", notification.StackTag.c_str(), ServerDefaultExpiry);
    if (appended >= 0) {
        if (sd_bus_message* reply = CallWithin(bus_, call, timeout_)) {
            std::uint32_t id = 0;
            if (sd_bus_message_read(reply, "u", &id) >= 0) {
                shown = Shown{ServerKey(sd_bus_message_get_sender(reply)), id};
            }
            sd_bus_message_unref(reply);
        }
    }
    sd_bus_message_unref(call);
    return shown;
}

} // namespace Platform::Notifications
