/*
 * Talks to the desktop notification server over the session bus, through a library loaded at run
 * time. The constructor opens the connection; a null bus_ stands for a library that did not load
 * as well as for a failed open, so the public methods and the destructor test it before they use
 * the function table. CurrentServer and Notify each build a call, let CallWithin drive the
 * connection until a reply or the deadline, and read the reply. Both name the server through
 * ServerKey, which makes their results comparable.
 */
#include "platform/notifications/DesktopNotificationBus.h"

#include <systemd/sd-bus.h>

#include <dlfcn.h>

#include <algorithm>

namespace Platform::Notifications {

namespace {

// The bus library and the six it pulls in cost a background run more to load than its work
// takes, and most runs show no toast: it is loaded on the first connection instead.
struct SdBus {
// Declares a pointer with the exact type of the header's function, so calls through the table are
// type-checked without linking to the library.
#define ZANDRELL_SD_BUS_FUNCTION(name) decltype(&::name) name = nullptr;
// This one list produces both the pointer members and their lookup in Load, so a function added
// here is declared, resolved and counted towards loaded.
#define ZANDRELL_SD_BUS_FUNCTIONS(F)                                                                                   \
    F(sd_bus_open_user)                                                                                                \
    F(sd_bus_close_unref)                                                                                              \
    F(sd_bus_get_bus_id)                                                                                               \
    F(sd_id128_to_string)                                                                                              \
    F(sd_bus_message_new_method_call)                                                                                  \
    F(sd_bus_message_append)                                                                                           \
    F(sd_bus_message_read)                                                                                             \
    F(sd_bus_message_ref)                                                                                              \
    F(sd_bus_message_unref)                                                                                            \
    F(sd_bus_message_get_sender)                                                                                       \
    F(sd_bus_message_is_method_error)                                                                                  \
    F(sd_bus_call_async)                                                                                               \
    F(sd_bus_process)                                                                                                  \
    F(sd_bus_wait)                                                                                                     \
    F(sd_bus_slot_unref)
    ZANDRELL_SD_BUS_FUNCTIONS(ZANDRELL_SD_BUS_FUNCTION)
#undef ZANDRELL_SD_BUS_FUNCTION

    bool loaded = false;

    // Never unloaded: a connection may be closed while the process exits.
    static const SdBus& Get()
    {
        // A function-local static is initialised once even when threads arrive together, so the
        // load is tried once per process and a failure is remembered too.
        static const SdBus library = Load();
        return library;
    }

private:
    static SdBus Load()
    {
        SdBus library;
        void* handle = ::dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            return library;
        }
        // One unresolved symbol leaves loaded false, and the constructor then opens no connection;
        // a partly filled table is not used.
        bool all = true;
#define ZANDRELL_SD_BUS_RESOLVE(name)                                                                                  \
    library.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name));                                        \
    all = all && library.name != nullptr;
        ZANDRELL_SD_BUS_FUNCTIONS(ZANDRELL_SD_BUS_RESOLVE)
#undef ZANDRELL_SD_BUS_RESOLVE
#undef ZANDRELL_SD_BUS_FUNCTIONS
        library.loaded = all;
        return library;
    }
};

constexpr const char* ServiceName = "org.freedesktop.Notifications";
constexpr const char* ServicePath = "/org/freedesktop/Notifications";
constexpr const char* ServiceInterface = "org.freedesktop.Notifications";
constexpr std::int32_t ServerDefaultExpiry = -1;

using SteadyClock = std::chrono::steady_clock;

// Never returns less than 1. A negative remainder would turn into a huge unsigned wait, and
// sd_bus_call_async takes 0 as its default timeout: 5 ms before the deadline gives about 5000, 5
// ms after it gives 1.
std::uint64_t MicrosecondsLeft(SteadyClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - SteadyClock::now()).count();
    return static_cast<std::uint64_t>(std::max<std::int64_t>(left, 1));
}

const SdBus& Sd()
{
    return SdBus::Get();
}

struct PendingReply {
    sd_bus_message* reply = nullptr;
};

// Runs inside sd_bus_process when the reply arrives. The message is only lent to the callback, so
// it takes a reference that CallWithin releases or passes on.
int KeepReply(sd_bus_message* message, void* userdata, sd_bus_error*)
{
    static_cast<PendingReply*>(userdata)->reply = Sd().sd_bus_message_ref(message);
    return 0;
}

// sd_bus_call would wait for the connection's own authentication timeout while connecting;
// driving the connection here keeps the whole exchange within the deadline.
sd_bus_message* CallWithin(sd_bus* bus, sd_bus_message* call, std::chrono::milliseconds timeout)
{
    // The deadline is fixed once, so the time spent connecting, sending and waiting all comes out
    // of the same budget.
    const SteadyClock::time_point deadline = SteadyClock::now() + timeout;
    PendingReply pending;
    sd_bus_slot* slot = nullptr;
    if (Sd().sd_bus_call_async(bus, &slot, call, KeepReply, &pending, MicrosecondsLeft(deadline)) < 0) {
        return nullptr;
    }
    while (pending.reply == nullptr && SteadyClock::now() < deadline) {
        const int processed = Sd().sd_bus_process(bus, nullptr);
        // A positive result means some work was done and more may be queued, so the loop processes
        // again at once; only 0 means idle and worth waiting. A wait that merely runs out is not
        // negative, and the loop condition then ends the loop.
        if (processed < 0 || (processed == 0 && Sd().sd_bus_wait(bus, MicrosecondsLeft(deadline)) < 0)) {
            break;
        }
    }
    // Dropping the slot cancels a call still in flight, so KeepReply cannot later write to the
    // pending object, which lives on this stack frame.
    Sd().sd_bus_slot_unref(slot);
    // An error reply is released and becomes null (unref returns null), so callers see the same
    // result for an error, a timeout and a broken connection. A non-null result is a reference the
    // caller must release.
    if (pending.reply != nullptr && Sd().sd_bus_message_is_method_error(pending.reply, nullptr)) {
        pending.reply = Sd().sd_bus_message_unref(pending.reply);
    }
    return pending.reply;
}

} // namespace

DesktopNotificationBus::DesktopNotificationBus(std::chrono::milliseconds timeout) : timeout_(timeout)
{
    sd_bus* bus = nullptr;
    // loaded is tested first because the function pointers may be null without it.
    if (Sd().loaded && Sd().sd_bus_open_user(&bus) >= 0) {
        bus_ = bus;
    }
}

DesktopNotificationBus::~DesktopNotificationBus()
{
    if (bus_ != nullptr) {
        Sd().sd_bus_close_unref(bus_);
    }
}

// Joins the bus id and the unique name, as in "<bus id>/:1.42". Unique names start over on a new
// bus, so the name alone could match a different server after a new login. Callers invoke it once
// a reply has arrived, when the connection is already established.
std::string DesktopNotificationBus::ServerKey(const char* uniqueName)
{
    sd_id128_t busId{};
    if (uniqueName == nullptr || Sd().sd_bus_get_bus_id(bus_, &busId) < 0) {
        return "";
    }
    char busIdText[SD_ID128_STRING_MAX];
    return std::string(Sd().sd_id128_to_string(busId, busIdText)) + "/" + uniqueName;
}

std::string DesktopNotificationBus::CurrentServer()
{
    if (bus_ == nullptr) {
        return "";
    }
    sd_bus_message* call = nullptr;
    if (Sd().sd_bus_message_new_method_call(bus_, &call, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                            "org.freedesktop.DBus", "GetNameOwner") < 0) {
        return "";
    }
    std::string server;
    if (Sd().sd_bus_message_append(call, "s", ServiceName) >= 0) {
        // No owner is an error reply: the server is not running (perhaps only activatable).
        if (sd_bus_message* reply = CallWithin(bus_, call, timeout_)) {
            const char* owner = nullptr;
            if (Sd().sd_bus_message_read(reply, "s", &owner) >= 0) {
                // owner points into the reply, so the key is built before the reply is released.
                server = ServerKey(owner);
            }
            Sd().sd_bus_message_unref(reply);
        }
    }
    Sd().sd_bus_message_unref(call);
    return server;
}

// Sends the notification with no actions (the 0) and two hints (the 2) that carry the same stack
// tag under the names different servers look for. The arguments after the signature must match it
// in type and order, since the compiler cannot check them.
std::optional<DesktopNotificationBus::Shown> DesktopNotificationBus::Notify(const Notification& notification)
{
    if (bus_ == nullptr) {
        return std::nullopt;
    }
    sd_bus_message* call = nullptr;
    if (Sd().sd_bus_message_new_method_call(bus_, &call, ServiceName, ServicePath, ServiceInterface, "Notify") < 0) {
        return std::nullopt;
    }
    std::optional<Shown> shown;
    // Text that is not UTF-8 cannot go on the bus; the append then fails and nothing is shown.
    const int appended = Sd().sd_bus_message_append(
        call, "susssasa{sv}i", notification.AppName.c_str(), notification.ReplacesId, notification.AppIcon.c_str(),
        notification.Summary.c_str(), notification.Body.c_str(), 0, 2, "x-canonical-private-synchronous", "s",
        notification.StackTag.c_str(), "x-dunst-stack-tag", "s", notification.StackTag.c_str(), ServerDefaultExpiry);
    if (appended >= 0) {
        if (sd_bus_message* reply = CallWithin(bus_, call, timeout_)) {
            std::uint32_t id = 0;
            if (Sd().sd_bus_message_read(reply, "u", &id) >= 0) {
                // The key comes from the reply's sender, not from an earlier CurrentServer, so it
                // names the server that really gave the id even if that one started in between.
                shown = Shown{ServerKey(Sd().sd_bus_message_get_sender(reply)), id};
            }
            Sd().sd_bus_message_unref(reply);
        }
    }
    Sd().sd_bus_message_unref(call);
    return shown;
}

} // namespace Platform::Notifications
