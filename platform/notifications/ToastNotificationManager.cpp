/*
 * Creates a notifier whose log and id file lie directly in the application's Platform folder.
 */
#include "platform/notifications/ToastNotificationManager.h"

#include "platform/storage/ApplicationData.h"

namespace Platform::Notifications {

ToastNotifier ToastNotificationManager::CreateToastNotifier()
{
    return ToastNotifier(Storage::ApplicationData::Current().PlatformFolder());
}

} // namespace Platform::Notifications
