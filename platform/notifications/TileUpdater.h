#pragma once

#include "platform/notifications/TileNotification.h"

#include <filesystem>
#include <string>

namespace Platform::Notifications {

// The application tile's notifications, kept as one document per tag in a folder
// (Platform/tiles/<tag>.xml), so every process of the package sees the same tile.
class TileUpdater {
public:
    explicit TileUpdater(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }

    // With the queue on, an update keeps the documents of other tags; with it off (the
    // default), the tile shows only the latest update.
    void EnableNotificationQueue(bool enable);
    // Replaces the document of the notification's tag.
    void Update(const TileNotification& notification);
    // Removes every document.
    void Clear();

    // The file that holds the document of a tag.
    std::filesystem::path DocumentFile(const std::string& tag) const;

private:
    std::filesystem::path folder_;
    bool queueEnabled_ = false;
};

} // namespace Platform::Notifications
