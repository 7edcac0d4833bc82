#pragma once

// What the notification tests of several layers share: documents from text, the toast record
// read back, and a session bus that cannot be reached.

#include "platform/notifications/XmlDocument.h"
#include "support/ScopedEnvironment.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace NotificationTestSupport {

inline Platform::Notifications::XmlDocument Xml(std::string_view text)
{
    Platform::Notifications::XmlDocument document;
    document.LoadXml(text);
    return document;
}

struct ToastLogEntry {
    std::string time;
    std::string tag;
    std::string group;
    std::uint32_t notificationId = 0;
    Platform::Notifications::XmlDocument content;
};

// Every entry of the toast record; a line that is not a whole entry fails the parse (throws).
inline std::vector<ToastLogEntry> ReadToastLog(const std::filesystem::path& file)
{
    std::vector<ToastLogEntry> entries;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        entries.push_back({entry.at("time").get<std::string>(), entry.at("tag").get<std::string>(),
                           entry.at("group").get<std::string>(), entry.at("notificationId").get<std::uint32_t>(),
                           Xml(entry.at("content").get<std::string>())});
    }
    return entries;
}

// Points the session bus at a socket that does not exist, so no test reaches a real desktop.
class NoSessionBus {
public:
    explicit NoSessionBus(const std::filesystem::path& folder)
        : address_("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder / "no-bus-here").string())
    {}

private:
    TestSupport::ScopedEnvironment address_;
};

} // namespace NotificationTestSupport
