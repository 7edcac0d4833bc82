/*
 * Turns one battery reading into the figures a background run shows: the copied capacities, the
 * remaining time and the minutes since the last charge. Construction does all the work: the
 * remaining time comes first, then two steps that read and rewrite raw settings, and rounding to
 * two decimals comes last. The second settings step may replace the minutes found by the first, so
 * their order matters. Settings written here are the starting point of the next run, which makes
 * the object stateful across runs although its own fields are filled once.
 */
#include "shared/models/BG_BatteryInfoData.h"

#include "platform/foundation/DateTime.h"
#include "platform/foundation/DebugLog.h"
#include "platform/foundation/Object.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/PowerManager.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "shared/helpers/Rounding.h"
#include "shared/services/BatteryReportService.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Shared::Models {

using Platform::DateTime;
using Platform::Object;
using Platform::Globalization::CultureInfo;
using Platform::Power::BatteryStatus;

namespace {

// A stored value of any kind as the text it shows in the current culture.
std::string TextForm(const Object& value)
{
    // Numbers are formatted in the current culture because the callers parse the text back with
    // that same culture.
    const CultureInfo& culture = CultureInfo::CurrentCulture();
    switch (value.GetKind()) {
    case Object::Kind::Boolean:
        return value.As<bool>() ? "True" : "False";
    case Object::Kind::Int32:
        return culture.FormatInteger(value.As<std::int32_t>());
    case Object::Kind::Int64:
        return culture.FormatInteger(value.As<std::int64_t>());
    case Object::Kind::Double:
        return culture.FormatDouble(value.As<double>());
    case Object::Kind::String:
        return value.As<std::string>();
    case Object::Kind::DateTime:
        return value.As<DateTime>().ToString(culture);
    case Object::Kind::TimeSpan:
        return value.As<Platform::TimeSpan>().ToString();
    default:
        return Object::KindName(value.GetKind());
    }
}

// Text that is no date-time stands for the earliest one, so the elapsed time is very long.
DateTime ParseDateTimeOrMin(const std::string& text)
{
    // Has to use the culture that NowText formats with, as it reads back the stamps written by
    // that function.
    return DateTime::Parse(text, CultureInfo::CurrentCulture()).value_or(DateTime::MinValue());
}

double MinutesSince(const DateTime& from)
{
    // Fractional minutes, so 90 seconds count as 1.5; a start later than the current time gives a
    // negative result.
    return (DateTime::Now() - from).TotalMinutes();
}

std::string NowText()
{
    return DateTime::Now().ToString(CultureInfo::CurrentCulture());
}

} // namespace

BG_BatteryInfoData::BG_BatteryInfoData(BatteryReportItem batteryReportItem)
    : batteryReportItem_(std::move(batteryReportItem))
{
    InitBgInfoData();
}

void BG_BatteryInfoData::InitBgInfoData()
{
    designCapacity_ = batteryReportItem_.DesignCapacity();
    fullChargeCapacity_ = batteryReportItem_.FullChargeCapacity();
    remainingCapacity_ = batteryReportItem_.RemainingCapacity();
    chargeRate_ = batteryReportItem_.ChargeRate();
    status_ = batteryReportItem_.Status();
    batteryPercent_ = batteryReportItem_.BatteryPercent();
    remainingTimeInMinutes_ = 0;
    timeSinceLastChargeInMinutes_ = 0;

    const auto powerManager = Platform::Power::PowerManager::Current();
    // The system's own estimate is used only while it reports discharging. Otherwise the time
    // follows from the reading: at 80 %, with a full capacity of 50000 and a charge rate of 10000,
    // the rate is 20 % an hour and (100 - 80) * 60 / 20 gives 60 minutes. A reading that is
    // neither charging nor discharging gives 0.
    if (powerManager->BatteryStatus() == BatteryStatus::Discharging) {
        remainingTimeInMinutes_ = powerManager->RemainingDischargeTime().TotalMinutes();
    } else {
        remainingTimeInMinutes_ = Services::BatteryReportService::GetRemainingTimeInMinutes(
            batteryPercent_, Services::BatteryReportService::GetChargeRateInPercentage(batteryReportItem_),
            batteryReportItem_.Status());
    }

    // Each step ends at its first failure, keeping what it set so far; the next still runs.
    try {
        UpdateTimeSinceLastCharge();
    } catch (...) {
        Platform::DebugLog::Swallowed("background");
    }
    try {
        // Has to follow the step above, since it may overwrite the minutes computed there.
        UpdatePreviousRun();
    } catch (...) {
        Platform::DebugLog::Swallowed("background");
    }

    // Rounded after both steps so that neither adds to an already rounded figure. An infinite
    // estimate, from a rate that counts as zero, passes through unchanged.
    remainingTimeInMinutes_ = Helpers::Rounding::Round(remainingTimeInMinutes_, 2);
    timeSinceLastChargeInMinutes_ = Helpers::Rounding::Round(timeSinceLastChargeInMinutes_, 2);
}

void BG_BatteryInfoData::UpdateTimeSinceLastCharge()
{
    // Without a stored stamp the current time stands in, so the elapsed part added below is
    // practically zero.
    DateTime lastCharge = DateTime::Now();
    const Object stamp =
        ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::TimeSinceLastChargeDateTimeStamp);
    if (!stamp.IsEmpty()) {
        lastCharge = ParseDateTimeOrMin(stamp.As<std::string>());
    }

    timeSinceLastChargeInMinutes_ = 0;
    const Object minutes = ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::TimeSinceLastChargeInMinutes);
    if (!minutes.IsEmpty()) {
        const auto parsed = CultureInfo::CurrentCulture().ParseDouble(TextForm(minutes));
        if (!parsed) {
            // Ends this step in the handler of InitBgInfoData: the minutes stay at the 0 set above
            // and neither setting is written.
            throw std::invalid_argument("the time since the last charge is not a number");
        }
        timeSinceLastChargeInMinutes_ = *parsed;
    }

    // While discharging, the stored minutes are a base to which the time since the stamp is added:
    // a base of 0 and a stamp from 10:00 give 90 at 11:30. Nothing is saved here, so the next run
    // does not count the same minutes twice. Any other status restarts the count by saving 0 and
    // the current time.
    if (batteryReportItem_.Status() == BatteryStatus::Discharging) {
        timeSinceLastChargeInMinutes_ += MinutesSince(lastCharge);
    } else {
        timeSinceLastChargeInMinutes_ = 0;
        ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::TimeSinceLastChargeInMinutes, Object(0.0));
        ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::TimeSinceLastChargeDateTimeStamp,
                                                     Object(NowText()));
    }
}

void BG_BatteryInfoData::UpdatePreviousRun()
{
    DateTime previousTime = DateTime::Now();
    // Both previous values must be read before the saves below replace them with those of this
    // run.
    const Object stamp = ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::BGTask_PrevTaskRunTimeStamp);
    if (!stamp.IsEmpty()) {
        previousTime = ParseDateTimeOrMin(TextForm(stamp));
    }

    double previousPercent = 0;
    const Object percent = ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::BGTask_PrevTaskRunBatPercent);
    if (!percent.IsEmpty()) {
        // An absent or unparsable percentage counts as 0, so any charge above zero then looks like
        // an increase.
        previousPercent = CultureInfo::CurrentCulture().ParseDouble(TextForm(percent)).value_or(0);
    }

    // Saved whatever the status is, so that the next run compares against this one even if the
    // battery is charging now.
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BGTask_PrevTaskRunTimeStamp, Object(NowText()));
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BGTask_PrevTaskRunBatPercent,
                                                 Object(batteryPercent_));

    // A higher percentage than last recorded means the battery was charged in between.
    if (batteryReportItem_.Status() == BatteryStatus::Discharging && previousPercent < batteryPercent_) {
        // The end of the unseen charge is not known, so the previous run's time stands for it: 40
        // % at 09:00 and 55 % while discharging at 09:15 give 15 minutes. This replaces the longer
        // count from UpdateTimeSinceLastCharge.
        timeSinceLastChargeInMinutes_ = MinutesSince(previousTime);
    }
}

} // namespace Shared::Models
