/*
 * Computes a battery reading from a UTC instant alone, with no stored state, so equal instants
 * give equal readings. The tick count modulo the cycle length picks discharge, charge or rest, and
 * closed-form integrals of the power give the remaining energy. Read feeds the current clock time
 * into At.
 */
#include "platform/power/SimulatedBatteryModel.h"

#include "platform/foundation/Clock.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string_view>

namespace Platform::Power {

namespace {

// The cycle runs between these levels, in mWh.
constexpr double Empty = 0.1 * SimulatedBatteryModel::FullChargeCapacity;
constexpr double Full = SimulatedBatteryModel::FullChargeCapacity;

// Discharge: a mean load that empties the battery in DischargeDuration, with a ripple whose
// period divides that duration, so the cycle ends exactly at Empty.
constexpr double DischargeHours =
    static_cast<double>(SimulatedBatteryModel::DischargeDuration.Ticks()) / TimeSpan::TicksPerHour;
// 40,500 mWh over 5 hours gives 8,100 mW, so the load swings between 7,500 and 8,700 mW.
constexpr double MeanLoad = (Full - Empty) / DischargeHours; // mW
constexpr double Ripple = 600.0;                             // mW
constexpr double RippleHours = 1.0 / 3.0;

// Charge: constant current tapering off toward full; the mean fills the battery in ChargeDuration.
constexpr double ChargeHours =
    static_cast<double>(SimulatedBatteryModel::ChargeDuration.Ticks()) / TimeSpan::TicksPerHour;
constexpr double ChargeEndRate = 14'000.0; // mW
// A linear taper averages its two end rates: 2 * 40,500 / 1.5 - 14,000 = 40,000 mW at the start.
constexpr double ChargeStartRate = 2.0 * (Full - Empty) / ChargeHours - ChargeEndRate;

BatterySnapshot Snapshot(BatteryStatus status, double remaining, double rate)
{
    // The percentage is taken from the rounded energy, so it agrees with the reported mWh.
    const auto remainingMilliwattHours = static_cast<std::int32_t>(std::lround(remaining));
    return BatterySnapshot(
        BatteryReport(status, {SimulatedBatteryModel::DesignCapacity, SimulatedBatteryModel::FullChargeCapacity,
                               remainingMilliwattHours, static_cast<std::int32_t>(std::lround(rate))}),
        remainingMilliwattHours * 100.0 / SimulatedBatteryModel::FullChargeCapacity);
}

} // namespace

bool SimulatedBatteryModel::IsSelected()
{
    // The null check comes first, as a string_view must not be built from a null pointer.
    const char* mode = std::getenv("ZANDRELL_BATTERY");
    return mode != nullptr && std::string_view(mode) == "simulated";
}

BatterySnapshot SimulatedBatteryModel::At(const DateTime& utc)
{
    std::int64_t phase = utc.Ticks() % CycleDuration.Ticks();
    if (phase < DischargeDuration.Ticks()) {
        const double hours = static_cast<double>(phase) / TimeSpan::TicksPerHour;
        const double angle = 2.0 * std::numbers::pi * hours / RippleHours;
        const double load = MeanLoad + Ripple * std::sin(angle);
        // The integral of the load from the phase start; the ripple adds at most about 64 mWh and
        // nothing after each full period.
        const double used =
            MeanLoad * hours + Ripple * RippleHours / (2.0 * std::numbers::pi) * (1.0 - std::cos(angle));
        // The rate is negative while discharging and positive while charging.
        return Snapshot(BatteryStatus::Discharging, Full - used, -load);
    }
    phase -= DischargeDuration.Ticks();
    if (phase < ChargeDuration.Ticks()) {
        const double hours = static_cast<double>(phase) / TimeSpan::TicksPerHour;
        const double slope = (ChargeStartRate - ChargeEndRate) / ChargeHours;
        const double rate = ChargeStartRate - slope * hours;
        // The integral of the falling rate: after 1.5 hours, 60,000 - 19,500 = 40,500 mWh, which
        // joins the rest at Full without a jump.
        const double stored = ChargeStartRate * hours - slope * hours * hours / 2.0;
        return Snapshot(BatteryStatus::Charging, Empty + stored, rate);
    }
    return Snapshot(BatteryStatus::Idle, Full, 0.0);
}

BatterySnapshot SimulatedBatteryModel::Read() const
{
    return At(Clock::Current().UtcNow());
}

} // namespace Platform::Power
