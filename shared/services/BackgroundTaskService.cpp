/*
 * Carries out one background run from a single battery reading: it derives the display data and
 * settings, updates the tile and badge, raises alerts and appends a record to the hand-off file.
 * An unusable reading ends the run before any setting, tile or file is touched. After that point
 * the stages are isolated from each other, so a failure in one does not stop the record from being
 * attempted. Data flows one way, from the reading into the derived records and from those into the
 * tile and the alerts.
 */
#include "shared/services/BackgroundTaskService.h"

#include "platform/foundation/DateTime.h"
#include "platform/foundation/DebugLog.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/Battery.h"
#include "platform/power/BatteryStatus.h"
#include "shared/StringsConstant.h"
#include "shared/handoff/HandoffFile.h"
#include "shared/handoff/HandoffRecordFormat.h"
#include "shared/models/LiveTileInfo.h"
#include "shared/services/LiveTileUpdateService.h"
#include "shared/services/NotificationService.h"

#include <optional>

namespace Shared::Services {

using Models::BatteryReportItem;
using Models::BG_BatteryInfoData;
using Models::BG_BatterySettings;
using Platform::Globalization::CultureInfo;
using Platform::Power::BatteryStatus;

void BackgroundTaskService::InitBackgroundTask(NotificationPriority NotifPriority)
{
    // Optional because the item can only be built from a report, and it has to outlive the try
    // block.
    std::optional<BatteryReportItem> reading;
    try {
        const auto battery = Platform::Power::Battery::AggregateBattery();
        if (!battery) {
            return;
        }
        reading.emplace(battery->GetReport());
    } catch (...) {
        Platform::DebugLog::Swallowed("power");
        return;
    }

    // A zero rate while charging or discharging is no usable reading.
    const BatteryStatus status = reading->Status();
    // ChargeRate is a magnitude, so this single comparison with zero covers both directions. Other
    // statuses may have a zero rate and go on.
    if ((status == BatteryStatus::Charging || status == BatteryStatus::Discharging) && reading->ChargeRate() == 0) {
        return;
    }

    std::optional<BG_BatteryInfoData> batteryInfoData;
    std::optional<BG_BatterySettings> batterySettings;
    try {
        // The reading is copied into the record, which leaves the original intact for
        // SaveBatteryInfo at the end. Constructing the record also updates the stored charge and
        // previous-run settings, so it should happen once per run.
        batteryInfoData.emplace(*reading);
        batterySettings.emplace();
    } catch (...) {
        Platform::DebugLog::Swallowed("settings");
        // If the settings fail after the battery data was built, only one of the two would hold a
        // value; clearing both keeps them present or absent together.
        batteryInfoData.reset();
        batterySettings.reset();
    }

    // The tile and the alerts need both records; the sample goes out without them.
    if (batteryInfoData && batterySettings) {
        try {
            InitLiveTile(*batteryInfoData, *batterySettings);
        } catch (...) {
            Platform::DebugLog::Swallowed("notifications");
        }
        // A separate try block, so alerts are still checked when the tile update throws.
        try {
            NotificationService::InitNotification(*batteryInfoData, NotifPriority, *batterySettings);
        } catch (...) {
            Platform::DebugLog::Swallowed("notifications");
        }
    }

    try {
        SaveBatteryInfo(&*reading);
    } catch (...) {
        Platform::DebugLog::Swallowed("handoff");
    }
}

void BackgroundTaskService::InitLiveTile(const BG_BatteryInfoData& BatteryInfoData,
                                         const BG_BatterySettings& BatterySettings)
{
    // The two times travel as text in the current culture, and CreateLiveTileInfo parses them back
    // with the same culture; changing one side alone would break the durations on the tile.
    const CultureInfo& culture = CultureInfo::CurrentCulture();
    Models::LiveTileInfo liveTileInfo = LiveTileUpdateService::CreateLiveTileInfo(
        BatteryInfoData.BatteryPercent(), Platform::Power::BatteryStatusName(BatteryInfoData.Status()),
        culture.FormatDouble(BatteryInfoData.RemainingTimeInMinutes()),
        culture.FormatDouble(BatteryInfoData.TimeSinceLastChargeInMinutes()), BatterySettings.LiveTilesConfig);
    // CreateLiveTileInfo returns this switch as false, so it has to be set before the update or no
    // badge appears.
    liveTileInfo.IsBadgeNotificationOn = BatterySettings.IsBadgeNotificationOn;
    LiveTileUpdateService::UpdateLiveTile(liveTileInfo);
}

void BackgroundTaskService::SaveBatteryInfo(const BatteryReportItem* batteryReportItem)
{
    if (batteryReportItem == nullptr) {
        return;
    }
    try {
        // Composing the record can throw as well, so it sits inside the try block together with
        // the write.
        SaveBatteryInfoIntoFile(Handoff::HandoffRecordFormat::Compose(*batteryReportItem, Platform::DateTime::Now(),
                                                                      CultureInfo::CurrentCulture()));
    } catch (...) {
        Platform::DebugLog::Swallowed("handoff");
        // The sample of this run is lost; nothing retries.
    }
}

void BackgroundTaskService::SaveBatteryInfoIntoFile(const std::string& strInfo)
{
    try {
        // Adds to the file, so records from earlier runs that are still there are kept.
        Handoff::HandoffFile::Append(StringsConstant::BGFileLocation(), strInfo);
    } catch (...) {
        Platform::DebugLog::Swallowed("handoff");
    }
}

} // namespace Shared::Services
