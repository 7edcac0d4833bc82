#pragma once

#include "platform/notifications/ToastNotification.h"

#include <cstdint>
#include <filesystem>

namespace Platform::Notifications {

// The record of every toast: one JSON object a line, appended whole, with the UTC time, tag,
// group, the desktop-notification id (0 when no server showed it) and the content document.
class NotificationLog {
public:
    explicit NotificationLog(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    void Append(const ToastNotification& toast, std::uint32_t notificationId);

private:
    std::filesystem::path file_;
};

} // namespace Platform::Notifications
