/*
 * Keeps the badge as a single file: an update replaces the whole document and a clear deletes it.
 */
#include "platform/notifications/BadgeUpdater.h"

#include "platform/notifications/NotificationFiles.h"
#include "platform/storage/ApplicationData.h"

#include <utility>

namespace Platform::Notifications {

BadgeUpdater::BadgeUpdater(std::filesystem::path file) : file_(std::move(file)) {}

void BadgeUpdater::Update(const BadgeNotification& notification)
{
    // The atomic write creates its temporary file in this folder, so the folder has to exist
    // first.
    Storage::ApplicationData::EnsureFolder(file_.parent_path());
    NotificationFiles::WriteAtomically(file_, notification.Content().GetXml());
}

void BadgeUpdater::Clear()
{
    NotificationFiles::Remove(file_);
}

} // namespace Platform::Notifications
