#pragma once

#include "platform/notifications/ToastNotification.h"

#include <chrono>
#include <filesystem>

namespace Platform::Notifications {

// Shows the application's toasts. Each one is recorded in Platform/notifications.log, and,
// where a notification server answers on the session bus, shown on the desktop; a later toast
// with the same tag and group replaces the earlier one there. Without a bus or a server the
// toast is only recorded. Failing to write the record throws.
class ToastNotifier {
public:
    static constexpr std::chrono::milliseconds DefaultBusTimeout{2000};

    // `folder` holds the log and the ids of shown toasts; each bus call waits at most
    // `busTimeout`.
    explicit ToastNotifier(std::filesystem::path folder, std::chrono::milliseconds busTimeout = DefaultBusTimeout);

    void Show(const ToastNotification& toast);

    std::filesystem::path LogFile() const;
    std::filesystem::path IdFile() const;

private:
    std::filesystem::path folder_;
    std::chrono::milliseconds busTimeout_;
};

} // namespace Platform::Notifications
