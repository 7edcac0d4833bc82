#pragma once

#include "shared/models/BG_BatteryInfoData.h"
#include "shared/models/BG_BatterySettings.h"
#include "shared/models/BatteryReportItem.h"
#include "shared/models/NotificationPriority.h"

#include <string>

namespace Shared::Services {

// One background run: battery report, live tile and badge, alerts, hand-off record. Each step
// swallows its own failures so the later ones still run. The run is synchronous: its only wait,
// the append, is one write call, and the host keeps the deferral open until it returns.
class BackgroundTaskService {
public:
    BackgroundTaskService() = delete;

    // Never throws.
    static void InitBackgroundTask(NotificationPriority NotifPriority);
    static void InitLiveTile(const Models::BG_BatteryInfoData& BatteryInfoData,
                             const Models::BG_BatterySettings& BatterySettings);

private:
    // Nothing happens without a reading.
    static void SaveBatteryInfo(const Models::BatteryReportItem* batteryReportItem);
    static void SaveBatteryInfoIntoFile(const std::string& strInfo);
};

} // namespace Shared::Services
