/*
 * Derives display figures from a list of battery samples that is expected newest first: minutes
 * per status, plug-in count, charge and discharge speed, time since the last charge. The public
 * getters run their calculation inside ZeroOnFailure, so a caller sees 0 both for too few samples
 * and for a failure. The calculations keep no state between calls and walk the list anew each
 * time. Sample order matters, because time differences are taken as newer minus older.
 */
#include "app/services/GlobalService.h"

#include "platform/foundation/DebugLog.h"
#include "platform/power/BatteryStatus.h"
#include "shared/services/BatteryReportService.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <ranges>
#include <stdexcept>

namespace Zandrell::Services {

namespace {

using Models::Battery::BatteryItem;
using Models::Battery::BatteryItemList;
using Models::Battery::BatteryItemPtr;
using Platform::DateTime;
using Platform::Power::BatteryStatus;

constexpr std::size_t MinSamplesForTotals = 2;
constexpr std::size_t MinSamplesForChargeMean = 6;
constexpr std::size_t MinSamplesForDischargeIntervals = 4;
constexpr std::int32_t ChargeRateFloorInMilliwatts = 50;
constexpr std::int32_t DischargeRateFloorInMilliwatts = 10;
// Both interval limits are exclusive: a gap of exactly 4 or exactly 20 minutes is not counted.
constexpr double ShortestIntervalInMinutes = 4;
constexpr double LongestIntervalInMinutes = 20;
constexpr int MinCountedIntervals = 2;
constexpr double MinutesPerHour = 60;
constexpr double FullCircleInDegrees = 360;
constexpr double LargestAngleInDegrees = 359.999;

// The enumerator's numeric value is the index, so the array order must match the enumeration; at()
// throws for a value outside the four. The names are built once, and the returned reference stays
// valid for later calls.
const std::string& StatusName(BatteryStatus status)
{
    static const std::array<std::string, 4> names{
        Platform::Power::BatteryStatusName(BatteryStatus::NotPresent),
        Platform::Power::BatteryStatusName(BatteryStatus::Discharging),
        Platform::Power::BatteryStatusName(BatteryStatus::Idle),
        Platform::Power::BatteryStatusName(BatteryStatus::Charging),
    };
    return names.at(static_cast<std::size_t>(status));
}

// A null sample is a failure of the whole figure, not a sample to skip.
const BatteryItem& SampleOf(const BatteryItemPtr& item)
{
    if (!item) {
        throw std::invalid_argument("null battery sample");
    }
    return *item;
}

// Turns any exception from the calculation into a log entry and a value-initialized result, which
// is 0 for the numeric types used here. A null sample anywhere in the part of the list that is
// walked therefore zeroes the whole figure.
template <typename Compute>
auto ZeroOnFailure(Compute compute) -> decltype(compute())
{
    try {
        return compute();
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        return decltype(compute()){};
    }
}

// Averages the rates of samples that have the given status and lie strictly above the floor. With
// charging rates 50, 1000 and 2000 and a floor of 50, the first is left out and the mean is 1500.
// The 64-bit sum keeps many 32-bit rates from overflowing, and no match gives 0 instead of a
// division by zero.
double MeanRateAbove(const BatteryItemList& items, BatteryStatus status, std::int32_t floorInMilliwatts)
{
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (const BatteryItemPtr& item : items) {
        const BatteryItem& sample = SampleOf(item);
        if (sample.BatteryStatus() == StatusName(status) && sample.ChargeRateInMilliwatts() > floorInMilliwatts) {
            sum += sample.ChargeRateInMilliwatts();
            ++count;
        }
    }
    return count == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(count);
}

} // namespace

double GlobalService::GetTotalTimeOnCharger(const BatteryItemList& DescDateItems)
{
    return ZeroOnFailure([&] { return CalculateTotalTime(DescDateItems, StatusName(BatteryStatus::Charging)); });
}

double GlobalService::GetTotalTimeOnDischarging(const BatteryItemList& DescDateItems)
{
    return ZeroOnFailure([&] { return CalculateTotalTime(DescDateItems, StatusName(BatteryStatus::Discharging)); });
}

double GlobalService::GetTotalTimeOnIdle(const BatteryItemList& DescDateItems)
{
    return ZeroOnFailure([&] { return CalculateTotalTime(DescDateItems, StatusName(BatteryStatus::Idle)); });
}

// Counts the changes from discharging to charging, ignoring idle samples between them. Oldest to
// newest, Discharging, Idle, Charging, Charging, Discharging, Charging gives 2.
std::int32_t GlobalService::GetPluggedInCount(const BatteryItemList& DescDateItems)
{
    return ZeroOnFailure([&] {
        std::int32_t count = 0;
        if (DescDateItems.size() < MinSamplesForTotals) {
            return count;
        }
        const std::string& charging = StatusName(BatteryStatus::Charging);
        std::string previousStatus;
        // Walked backwards, oldest first, so that previousStatus is the status that came before in
        // time.
        for (const BatteryItemPtr& item : DescDateItems | std::views::reverse) {
            const std::string& status = SampleOf(item).BatteryStatus();
            if (status == StatusName(BatteryStatus::Idle)) {
                continue;
            }
            // The oldest non-idle sample has no predecessor, so a list that begins with charging
            // does not count that as plugging in.
            if (!previousStatus.empty() && status == charging &&
                previousStatus == StatusName(BatteryStatus::Discharging)) {
                ++count;
            }
            previousStatus = status;
        }
        return count;
    });
}

double GlobalService::GetAverageChargeSpeedPer(const BatteryItemList& DescDateItems,
                                               const Shared::Models::BatteryReportItem* batteryReportItem)
{
    return ZeroOnFailure([&] {
        // Computed before the report is checked, so a null sample is logged even when there is no
        // report to relate the mean to.
        const double meanInMilliwatts = CalculateAverageChargeSpeed(DescDateItems);
        if (batteryReportItem == nullptr) {
            return 0.0;
        }
        return Shared::Services::BatteryReportService::GetRatePercentage(meanInMilliwatts,
                                                                         batteryReportItem->FullChargeCapacity());
    });
}

// The figure comes from percentage drops over time and needs no capacity, so the report is ignored
// and may be null.
double GlobalService::GetAverageDischargeSpeedPer(const BatteryItemList& DescDateItems,
                                                  const Shared::Models::BatteryReportItem* /*batteryReportItem*/)
{
    return ZeroOnFailure([&] { return CalculateAvgDiscSpeedUsingTime(DescDateItems); });
}

// Gives the minutes from now back to the first charging or idle sample met, which in a
// newest-first list is the latest one. If neither status occurs, it goes back to the earliest
// stamp instead. At 12:00, with discharging samples at 11:50 and 11:40 and a charging one at
// 11:30, the result is 30; without the charging one it is 20.
double GlobalService::Calculate_TimeSinceLastCharge(const BatteryItemList& _batItemsDescByDate)
{
    return ZeroOnFailure([&] {
        if (_batItemsDescByDate.size() < MinSamplesForTotals) {
            return 0.0;
        }
        // Starting from the present means that samples stamped later than now cannot become the
        // earliest.
        DateTime earliest = DateTime::Now();
        for (const BatteryItemPtr& item : _batItemsDescByDate) {
            const BatteryItem& sample = SampleOf(item);
            const std::string& status = sample.BatteryStatus();
            if (status == StatusName(BatteryStatus::Charging) || status == StatusName(BatteryStatus::Idle)) {
                return GetTimeDiffInMin(DateTime::Now(), sample.DateTimeStamp());
            }
            if (sample.DateTimeStamp() < earliest) {
                earliest = sample.DateTimeStamp();
            }
        }
        return GetTimeDiffInMin(DateTime::Now(), earliest);
    });
}

double GlobalService::GetAngle(double PercentValue)
{
    const double angle = PercentValue / 100 * FullCircleInDegrees;
    // Keeps the angle below a full turn: 25 percent gives 90 degrees, while 100 percent or more
    // gives 359.999. Negative values pass through unchanged.
    return angle >= FullCircleInDegrees ? LargestAngleInDegrees : angle;
}

// Adds up the gaps between neighbouring samples that both have the wanted status. For Charging at
// 10:30 and 10:20, Discharging at 10:10 and Charging at 10:00, the charging total is 10 minutes: a
// lone sample adds nothing, and time next to a status change belongs to no total.
double GlobalService::CalculateTotalTime(const BatteryItemList& DescDateItems, const std::string& ForStatus)
{
    if (DescDateItems.size() < MinSamplesForTotals) {
        return 0;
    }
    double total = 0;
    const BatteryItem* runNewest = nullptr;
    for (const BatteryItemPtr& item : DescDateItems) {
        const BatteryItem& sample = SampleOf(item);
        if (sample.BatteryStatus() != ForStatus) {
            // Ends the run, so that the next matching sample starts a new one instead of bridging
            // the gap.
            runNewest = nullptr;
            continue;
        }
        if (runNewest != nullptr) {
            total += GetTimeDiffInMin(runNewest->DateTimeStamp(), sample.DateTimeStamp());
        }
        runNewest = &sample;
    }
    return total;
}

double GlobalService::GetTimeDiffInMin(const DateTime& date1, const DateTime& date2)
{
    // Tick differences of representable date-times always fit, so this cannot fail.
    return (date1 - date2).TotalMinutes();
}

double GlobalService::CalculateAverageChargeSpeed(const BatteryItemList& DescDateItems)
{
    if (DescDateItems.size() < MinSamplesForChargeMean) {
        return 0;
    }
    return MeanRateAbove(DescDateItems, BatteryStatus::Charging, ChargeRateFloorInMilliwatts);
}

double GlobalService::CalculateAverageDischargeSpeed(const BatteryItemList& DescDateItems)
{
    if (DescDateItems.size() < MinSamplesForChargeMean) {
        return 0;
    }
    return MeanRateAbove(DescDateItems, BatteryStatus::Discharging, DischargeRateFloorInMilliwatts);
}

// Averages the percent-per-hour change between successive discharging samples of one calendar day.
// From 81 percent at 10:00 to 80 percent at 10:10 the step is (80 - 81) / 10 * 60 = -6; a second
// such step makes the result 6. Fewer than two counted steps give 0.
double GlobalService::CalculateAvgDiscSpeedUsingTime(const BatteryItemList& DescDateItems)
{
    if (DescDateItems.size() < MinSamplesForDischargeIntervals) {
        return 0;
    }
    const std::string& discharging = StatusName(BatteryStatus::Discharging);
    const BatteryItem* previous = nullptr;
    double sum = 0;
    int counted = 0;
    for (const BatteryItemPtr& item : DescDateItems) {
        const BatteryItem& sample = SampleOf(item);
        if (sample.BatteryStatus() != discharging) {
            // Leaves previous as it was, so a pair may have samples of other statuses between its
            // two members.
            continue;
        }
        if (previous != nullptr && previous->DateTimeStamp().Date() == sample.DateTimeStamp().Date()) {
            const double minutes = GetTimeDiffInMin(previous->DateTimeStamp(), sample.DateTimeStamp());
            if (minutes > ShortestIntervalInMinutes && minutes < LongestIntervalInMinutes) {
                sum += (previous->Percentage() - sample.Percentage()) / minutes * MinutesPerHour;
                ++counted;
            }
        }
        // Moves on even when the interval was rejected, so each discharging sample is compared
        // with the nearest newer one and not with an earlier match.
        previous = &sample;
    }
    // The sign is dropped after summing, so a rise in percentage offsets falls instead of adding
    // to them.
    return counted >= MinCountedIntervals ? std::abs(sum) / counted : 0.0;
}

} // namespace Zandrell::Services
