/*
 * Derives a whole percentage and a remaining discharge time from one stored battery reading. Both
 * are computed on request and never go back to the device. A percentage that cannot be known comes
 * back as nothing, an unknown time as TimeSpan::MaxValue().
 */
#include "platform/power/BatterySnapshot.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace Platform::Power {

namespace {

constexpr std::int64_t RateThresholdMilliwatts = 50;

} // namespace

BatterySnapshot::BatterySnapshot(BatteryReport report, std::optional<double> percent)
    : report_(std::move(report)), percent_(percent)
{}

std::optional<int> BatterySnapshot::WholePercent() const
{
    // NaN and infinity are refused first, since neither has an int value.
    if (!percent_ || !std::isfinite(*percent_)) {
        return std::nullopt;
    }
    // A firmware can report absurd levels; keep the conversion defined.
    const double rounded = std::round(*percent_);
    if (rounded >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (rounded <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    // std::round takes halves away from zero, so 79.5 becomes 80.
    return static_cast<int>(rounded);
}

TimeSpan BatterySnapshot::RemainingDischargeTime() const
{
    // Readability is tested first because the measurements of an unreadable report throw.
    if (!report_.IsReadable() || report_.Status() != BatteryStatus::Discharging) {
        return TimeSpan::MaxValue();
    }
    const auto remaining = report_.RemainingCapacityInMilliwattHours();
    // Negative while discharging; it is widened to 64 bits before abs because the lowest 32-bit
    // value has no positive counterpart.
    const auto rate = report_.ChargeRateInMilliwatts();
    // Below the system's rate threshold a reading is noise, not a rate to divide by.
    if (!remaining || !rate || std::abs(static_cast<std::int64_t>(*rate)) < RateThresholdMilliwatts) {
        return TimeSpan::MaxValue();
    }
    if (*remaining <= 0) {
        return TimeSpan::Zero();
    }
    // With 30,000 mWh left at -15,000 mW this is 2 hours' worth of ticks.
    const double ticks = static_cast<double>(*remaining) / std::abs(static_cast<double>(*rate)) *
                         static_cast<double>(TimeSpan::TicksPerHour);
    if (ticks >= static_cast<double>(INT64_MAX)) {
        return TimeSpan::MaxValue();
    }
    return TimeSpan(static_cast<std::int64_t>(std::llround(ticks)));
}

} // namespace Platform::Power
