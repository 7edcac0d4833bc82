#pragma once

#include "platform/notifications/ToastNotifier.h"

namespace Platform::Notifications {

class ToastNotificationManager {
public:
    // The application's notifier, keeping its record under the package's Platform folder.
    static ToastNotifier CreateToastNotifier();
};

} // namespace Platform::Notifications
