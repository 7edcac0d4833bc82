// A desktop notification server of the tests' own, on the session bus it is started in:
//   notification_server MODE RECORD_FILE FIRST_ID
//   MODE answer: owns org.freedesktop.Notifications and answers Notify with FIRST_ID, FIRST_ID+1, ...
//   MODE silent: owns the name and never answers
//   MODE absent: does not own the name
// Each Notify call is appended to RECORD_FILE as one JSON line (app_name, replaces_id, app_icon,
// summary, body, actions, hints, expire_timeout). In every mode it owns
// org.zandrell.TestNotificationServer, last, and exits when its Stop method is called, when the
// bus goes away, or after a minute at most.

#include <systemd/sd-bus.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr const char* ControlName = "org.zandrell.TestNotificationServer";
constexpr const char* ControlPath = "/org/zandrell/TestNotificationServer";
constexpr auto Lifetime = std::chrono::minutes(1);

struct Server {
    std::string mode;
    std::string recordFile;
    std::uint32_t nextId = 1;
    bool stop = false;
};

int ReadStrings(sd_bus_message* message, nlohmann::json& strings)
{
    int r = sd_bus_message_enter_container(message, 'a', "s");
    const char* text = nullptr;
    while (r >= 0 && (r = sd_bus_message_read(message, "s", &text)) > 0) {
        strings.push_back(text);
    }
    return r < 0 ? r : sd_bus_message_exit_container(message);
}

// String hints by name; hints of other types are recorded by their type alone.
int ReadHints(sd_bus_message* message, nlohmann::json& hints)
{
    int r = sd_bus_message_enter_container(message, 'a', "{sv}");
    while (r >= 0 && (r = sd_bus_message_enter_container(message, 'e', "sv")) > 0) {
        const char* key = nullptr;
        char type = 0;
        const char* contents = nullptr;
        if ((r = sd_bus_message_read(message, "s", &key)) < 0 ||
            (r = sd_bus_message_peek_type(message, &type, &contents)) < 0) {
            return r;
        }
        if (contents != nullptr && std::string(contents) == "s") {
            const char* value = nullptr;
            r = sd_bus_message_read(message, "v", "s", &value);
            hints[key] = value != nullptr ? value : "";
        } else {
            hints[key] = std::string("type ") + (contents != nullptr ? contents : "?");
            r = sd_bus_message_skip(message, "v");
        }
        if (r < 0 || (r = sd_bus_message_exit_container(message)) < 0) {
            return r;
        }
    }
    return r < 0 ? r : sd_bus_message_exit_container(message);
}

int OnNotify(sd_bus_message* message, void* userdata, sd_bus_error*)
{
    Server& server = *static_cast<Server*>(userdata);
    const char* appName = nullptr;
    std::uint32_t replacesId = 0;
    const char* appIcon = nullptr;
    const char* summary = nullptr;
    const char* body = nullptr;
    std::int32_t expireTimeout = 0;
    nlohmann::json actions = nlohmann::json::array();
    nlohmann::json hints = nlohmann::json::object();
    int r = sd_bus_message_read(message, "susss", &appName, &replacesId, &appIcon, &summary, &body);
    if (r >= 0) {
        r = ReadStrings(message, actions);
    }
    if (r >= 0) {
        r = ReadHints(message, hints);
    }
    if (r >= 0) {
        r = sd_bus_message_read(message, "i", &expireTimeout);
    }
    if (r < 0) {
        return r;
    }
    const nlohmann::json record = {
        {"app_name", appName}, {"replaces_id", replacesId}, {"app_icon", appIcon}, {"summary", summary},
        {"body", body},        {"actions", actions},        {"hints", hints},      {"expire_timeout", expireTimeout}};
    std::ofstream(server.recordFile, std::ios::app) << record.dump() << '\n';
    if (server.mode == "silent") {
        return 1; // the caller waits in vain
    }
    return sd_bus_reply_method_return(message, "u", server.nextId++);
}

int OnStop(sd_bus_message* message, void* userdata, sd_bus_error*)
{
    static_cast<Server*>(userdata)->stop = true;
    return sd_bus_reply_method_return(message, "");
}

const sd_bus_vtable NotificationsVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", OnNotify, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

const sd_bus_vtable ControlVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD("Stop", "", "", OnStop, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END,
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: notification_server answer|silent|absent RECORD_FILE FIRST_ID\n");
        return 2;
    }
    Server server{argv[1], argv[2], static_cast<std::uint32_t>(std::stoul(argv[3]))};
    sd_bus* bus = nullptr;
    if (sd_bus_open_user(&bus) < 0 ||
        sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                                 NotificationsVtable, &server) < 0 ||
        sd_bus_add_object_vtable(bus, nullptr, ControlPath, ControlName, ControlVtable, &server) < 0) {
        std::fprintf(stderr, "notification_server: no session bus\n");
        return 1;
    }
    if ((server.mode != "absent" && sd_bus_request_name(bus, "org.freedesktop.Notifications", 0) < 0) ||
        sd_bus_request_name(bus, ControlName, 0) < 0) {
        std::fprintf(stderr, "notification_server: cannot own the names\n");
        return 1;
    }
    const auto end = std::chrono::steady_clock::now() + Lifetime;
    while (!server.stop) {
        const int r = sd_bus_process(bus, nullptr);
        if (r < 0) {
            break;
        }
        if (r > 0) {
            continue;
        }
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0 || sd_bus_wait(bus, static_cast<std::uint64_t>(left.count())) < 0) {
            break;
        }
    }
    sd_bus_flush(bus);
    sd_bus_close_unref(bus);
    return 0;
}
