#pragma once

#include "shared/models/BG_BatteryInfoData.h"
#include "shared/models/BG_BatterySettings.h"
#include "shared/models/NotificationPriority.h"
#include "shared/services/Toast.h"

namespace Shared::Services {

// The alert rules of a background run: a toast for every rule that fires, in rule order.
// There is no memory of earlier alerts beyond the previous percentage in
// "BatteryCurrentPercentage".
class NotificationService {
public:
    // Failures (storing the percentage, showing a toast) end the evaluation and reach the caller.
    static void InitNotification(const Models::BG_BatteryInfoData& BatteryInfoData, NotificationPriority NotifPriority,
                                 const Models::BG_BatterySettings& BatterySettings);

private:
    static void SendNotification(const Toast& toastMsg, int conversationId);
};

} // namespace Shared::Services
