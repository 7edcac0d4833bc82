/*
 * Turns a toast into one line of JSON and appends it to the log file. The line is built completely
 * in memory, newline included, because NotificationFiles::Append puts it out with a single write
 * and that keeps entries from different processes apart.
 */
#include "platform/notifications/NotificationLog.h"

#include "platform/foundation/DateTime.h"
#include "platform/foundation/UtcStamp.h"
#include "platform/notifications/NotificationFiles.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace Platform::Notifications {

namespace {

// A JSON string literal; every control character is escaped, so an entry stays on one line.
std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                // The escape takes six characters and a terminator, so it fits.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
                quoted += escaped;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

} // namespace

NotificationLog::NotificationLog(std::filesystem::path file) : file_(std::move(file)) {}

void NotificationLog::Append(const ToastNotification& toast, std::uint32_t notificationId)
{
    const std::string time = UtcStamp::Text(DateTime::UtcNow());
    // The id is written as a bare number; the other values go through JsonString, which also
    // escapes line breaks inside the content XML.
    const std::string entry = "{\"time\":" + JsonString(time) + ",\"tag\":" + JsonString(toast.Tag()) +
                              ",\"group\":" + JsonString(toast.Group()) +
                              ",\"notificationId\":" + std::to_string(notificationId) +
                              ",\"content\":" + JsonString(toast.Content().GetXml()) + "}\n";
    NotificationFiles::Append(file_, entry);
}

} // namespace Platform::Notifications
