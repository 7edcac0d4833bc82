#pragma once

#include "platform/notifications/BadgeNotification.h"

#include <filesystem>

namespace Platform::Notifications {

// The application's badge, kept as one document (Platform/badge.xml) that every process of
// the package sees.
class BadgeUpdater {
public:
    explicit BadgeUpdater(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    void Update(const BadgeNotification& notification);
    // Removes the badge.
    void Clear();

private:
    std::filesystem::path file_;
};

} // namespace Platform::Notifications
