#include "PowerSupplyTree.h"

#include "platform/power/PowerSupplyReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Platform::Power::PowerSupplyReader;

namespace {

using Measure = std::optional<std::int32_t>;

struct Expected {
    BatteryStatus status;
    Measure design, full, remaining, rate;
    std::optional<double> percent;
};

void ExpectReading(const std::filesystem::path& folder, const Expected& expected)
{
    const auto snapshot = PowerSupplyReader(folder).Read();
    const BatteryReport& report = snapshot.Report();
    EXPECT_EQ(report.Status(), expected.status);
    EXPECT_EQ(report.DesignCapacityInMilliwattHours(), expected.design);
    EXPECT_EQ(report.FullChargeCapacityInMilliwattHours(), expected.full);
    EXPECT_EQ(report.RemainingCapacityInMilliwattHours(), expected.remaining);
    EXPECT_EQ(report.ChargeRateInMilliwatts(), expected.rate);
    ASSERT_EQ(snapshot.Percent().has_value(), expected.percent.has_value());
    if (expected.percent) {
        EXPECT_NEAR(*snapshot.Percent(), *expected.percent, 0.005);
    }
}

constexpr auto None = std::nullopt;

struct FixtureCase {
    const char* name;
    Expected expected;
};

class PowerSupplyReaderFixtures : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(PowerSupplyReaderFixtures, ReadsTheAggregate)
{
    ExpectReading(PowerSupplyTree::Fixture(GetParam().name), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, PowerSupplyReaderFixtures,
    ::testing::Values(
        FixtureCase{"charging", {BatteryStatus::Charging, 57000, 51300, 25650, 15000, 50.0}},
        // power_now is positive in sysfs; the report gives it negative while discharging.
        FixtureCase{"discharging", {BatteryStatus::Discharging, 50000, 45000, 30000, -7500, 66.67}},
        // µAh at voltage_min_design (no voltage_max_design); the rate from current_now x voltage_now;
        // energy_now beside the charge attributes is not mixed in.
        FixtureCase{"charge_mode", {BatteryStatus::Discharging, 29600, 28120, 14060, -7410, 50.0}},
        // An energy_full below 10 mWh is not trusted: charge mode, at voltage_max_design.
        FixtureCase{"tiny_energy_full", {BatteryStatus::Discharging, 57000, 51300, 25650, -5500, 50.0}},
        // One battery in energy mode charging, one in charge mode discharging: summed, Charging.
        FixtureCase{"two_batteries", {BatteryStatus::Charging, 72000, 68600, 34300, 12750, 50.0}},
        FixtureCase{"no_battery", {BatteryStatus::NotPresent, None, None, None, None, None}},
        // Mains and USB are not batteries, the mouse is a device battery, the empty bay is not present.
        FixtureCase{"skipped_supplies", {BatteryStatus::Idle, 50000, 48000, 48000, 0, 100.0}},
        FixtureCase{"unknown_high", {BatteryStatus::Idle, 42000, 40000, 38000, 0, 95.0}},
        FixtureCase{"unknown_half_mains_online", {BatteryStatus::Charging, 42000, 40000, 20000, 5000, 50.0}},
        FixtureCase{"unknown_half_mains_offline", {BatteryStatus::Discharging, 42000, 40000, 20000, -5000, 50.0}},
        FixtureCase{"not_charging", {BatteryStatus::Idle, 50000, 45000, 36000, 0, 80.0}},
        FixtureCase{"full", {BatteryStatus::Idle, 50000, 45000, 45000, 0, 100.0}},
        FixtureCase{"malformed_energy_now", {BatteryStatus::Discharging, 50000, 45000, None, -7500, None}},
        FixtureCase{"capacity_fallback", {BatteryStatus::Discharging, 50000, 45000, 18000, -9000, 40.0}},
        FixtureCase{"capacity_only", {BatteryStatus::Discharging, None, None, None, None, 73.0}},
        FixtureCase{"no_such_folder", {BatteryStatus::NotPresent, None, None, None, None, None}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A battery in charge mode whose charge_full is 1 Ah, so the full charge in mWh is the chosen
// voltage in mV.
struct VoltageCase {
    const char* name;
    PowerSupplyTree::Attributes voltages;
    std::int32_t full;
};

class PowerSupplyReaderVoltage : public ::testing::TestWithParam<VoltageCase> {};

TEST_P(PowerSupplyReaderVoltage, ConvertsChargeWithTheDesignVoltage)
{
    PowerSupplyTree tree;
    PowerSupplyTree::Attributes attributes{{"status", "Discharging"}, {"charge_full", "1000000"}};
    attributes.insert(attributes.end(), GetParam().voltages.begin(), GetParam().voltages.end());
    tree.WriteBattery("BAT0", attributes);
    EXPECT_EQ(PowerSupplyReader(tree.Path()).Read().Report().FullChargeCapacityInMilliwattHours(), GetParam().full);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PowerSupplyReaderVoltage,
    ::testing::Values(
        VoltageCase{
            "MaxDesignFirst",
            {{"voltage_max_design", "12600000"}, {"voltage_min_design", "11100000"}, {"voltage_now", "12000000"}},
            12600},
        VoltageCase{"MinDesignWithoutMax", {{"voltage_min_design", "11100000"}, {"voltage_now", "12000000"}}, 11100},
        VoltageCase{"NowWhenDesignAtOrBelowOneVolt",
                    {{"voltage_max_design", "0"}, {"voltage_min_design", "1000000"}, {"voltage_now", "7600000"}},
                    7600},
        VoltageCase{"SkipsMalformed", {{"voltage_max_design", "n/a"}, {"voltage_min_design", "7200000"}}, 7200},
        VoltageCase{"TenVoltsWhenNoneAboveOneVolt", {{"voltage_now", "900000"}}, 10000},
        VoltageCase{"TenVoltsWithoutAny", {}, 10000}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// One battery at a charge level set through capacity alone, with or without a mains supply.
struct StatusCase {
    const char* name;
    const char* status; // nullptr: no status attribute
    const char* capacity;
    const char* mainsOnline; // nullptr: no mains supply
    BatteryStatus expected;
};

class PowerSupplyReaderStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(PowerSupplyReaderStatus, MapsTheStatus)
{
    const StatusCase& c = GetParam();
    PowerSupplyTree tree;
    tree.WriteBattery("BAT0", {{"capacity", c.capacity}});
    if (c.status != nullptr) {
        tree.Write("BAT0", "status", c.status);
    }
    if (c.mainsOnline != nullptr) {
        tree.Write("AC", "type", "Mains");
        tree.Write("AC", "online", c.mainsOnline);
    }
    EXPECT_EQ(PowerSupplyReader(tree.Path()).Read().Report().Status(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PowerSupplyReaderStatus,
    ::testing::Values(StatusCase{"Charging", "Charging", "50", "1", BatteryStatus::Charging},
                      StatusCase{"ChargingOnBattery", "Charging", "50", "0", BatteryStatus::Charging},
                      StatusCase{"Discharging", "Discharging", "50", "1", BatteryStatus::Discharging},
                      StatusCase{"AnyCase", "DISCHARGING", "50", nullptr, BatteryStatus::Discharging},
                      StatusCase{"Full", "Full", "100", "1", BatteryStatus::Idle},
                      StatusCase{"NotCharging", "Not charging", "60", "1", BatteryStatus::Idle},
                      StatusCase{"UnknownAtNinety", "Unknown", "90", nullptr, BatteryStatus::Idle},
                      StatusCase{"UnknownBelowNinetyOnMains", "Unknown", "89", "1", BatteryStatus::Charging},
                      StatusCase{"UnknownBelowNinetyOffMains", "Unknown", "89", "0", BatteryStatus::Discharging},
                      StatusCase{"UnknownWithoutMains", "Unknown", "50", nullptr, BatteryStatus::Discharging},
                      StatusCase{"UnrecognisedAsUnknown", "Balancing", "50", "1", BatteryStatus::Charging},
                      StatusCase{"MissingAsUnknown", nullptr, "95", nullptr, BatteryStatus::Idle}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Values a driver can give that do not fit the report: absent, not wrapped.
struct RangeCase {
    const char* name;
    PowerSupplyTree::Attributes bat0;
    PowerSupplyTree::Attributes bat1; // empty: one battery
    Expected expected;
};

class PowerSupplyReaderRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PowerSupplyReaderRange, KeepsMeasurementsInRange)
{
    const RangeCase& c = GetParam();
    PowerSupplyTree tree;
    tree.WriteBattery("BAT0", c.bat0);
    if (!c.bat1.empty()) {
        tree.WriteBattery("BAT1", c.bat1);
    }
    ExpectReading(tree.Path(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, PowerSupplyReaderRange,
    ::testing::Values(
        RangeCase{"DesignBeyondInt32",
                  {{"status", "Discharging"},
                   {"energy_full_design", "3000000000000000"},
                   {"energy_full", "45000000"},
                   {"energy_now", "9000000"},
                   {"power_now", "-4500000"}},
                  {},
                  {BatteryStatus::Discharging, None, 45000, 9000, -4500, 20.0}},
        RangeCase{"ChargeProductOverflows",
                  {{"status", "Charging"},
                   {"charge_full_design", "9000000000000000000"},
                   {"charge_full", "5000000"},
                   {"charge_now", "2500000"},
                   {"voltage_max_design", "12000000"}},
                  {},
                  {BatteryStatus::Charging, None, 60000, 30000, None, 50.0}},
        RangeCase{"MostNegativeRate",
                  {{"status", "Discharging"},
                   {"energy_full", "45000000"},
                   {"energy_now", "9000000"},
                   {"power_now", "-9223372036854775808"}},
                  {},
                  {BatteryStatus::Discharging, None, 45000, 9000, None, 20.0}},
        RangeCase{"NumberTooLongForInt64",
                  {{"status", "Discharging"},
                   {"energy_full", "45000000"},
                   {"energy_now", "99999999999999999999"},
                   {"power_now", "4500000"}},
                  {},
                  {BatteryStatus::Discharging, None, 45000, None, -4500, None}},
        RangeCase{"SumBeyondInt32",
                  {{"status", "Discharging"}, {"energy_full", "1500000000000"}, {"energy_now", "1200000000000"}},
                  {{"status", "Discharging"}, {"energy_full", "1500000000000"}, {"energy_now", "1200000000000"}},
                  {BatteryStatus::Discharging, None, None, None, None, 80.0}},
        // A battery can hold more than its last full charge; the level is not clamped.
        RangeCase{"AboveFull",
                  {{"status", "Full"}, {"energy_full", "45000000"}, {"energy_now", "46800000"}, {"power_now", "0"}},
                  {},
                  {BatteryStatus::Idle, None, 45000, 46800, 0, 104.0}},
        // A measurement one battery lacks is not known for the whole.
        RangeCase{"OneBatteryWithoutRate",
                  {{"status", "Discharging"},
                   {"energy_full", "40000000"},
                   {"energy_now", "10000000"},
                   {"power_now", "5000000"}},
                  {{"status", "Unknown"}, {"energy_full", "20000000"}, {"energy_now", "20000000"}},
                  {BatteryStatus::Discharging, None, 60000, 30000, None, 50.0}},
        // Two batteries whose level is known only from capacity: the mean.
        RangeCase{"CapacityOnlyPair",
                  {{"status", "Discharging"}, {"capacity", "30"}},
                  {{"status", "Full"}, {"capacity", "90"}},
                  {BatteryStatus::Discharging, None, None, None, None, 60.0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(PowerSupplyReader, AnUnreadableAttributeIsAbsent)
{
    PowerSupplyTree tree;
    tree.WriteBattery("BAT0", {{"status", "Discharging"}, {"energy_full", "45000000"}, {"power_now", "4500000"}});
    // Reading a folder fails with an I/O error, as a vanished device's attribute does.
    std::filesystem::create_directories(tree.Path() / "BAT0" / "energy_now");
    ExpectReading(tree.Path(), {BatteryStatus::Discharging, None, 45000, None, -4500, None});
}

TEST(PowerSupplyReader, IgnoresEntriesThatAreNotSupplies)
{
    PowerSupplyTree tree;
    tree.WriteBattery(
        "BAT0",
        {{"status", "Charging"}, {"energy_full", "40000000"}, {"energy_now", "10000000"}, {"power_now", "20000000"}});
    std::ofstream(tree.Path() / "uevent") << "not a supply\n";
    ExpectReading(tree.Path(), {BatteryStatus::Charging, None, 40000, 10000, 20000, 25.0});
}

TEST(PowerSupplyReader, FolderComesFromTheEnvironment)
{
    {
        TestSupport::ScopedEnvironment folder("ZANDRELL_POWER_SUPPLY", "/tmp/some-power-supply");
        EXPECT_EQ(PowerSupplyReader::DefaultFolder(), "/tmp/some-power-supply");
    }
    {
        TestSupport::ScopedEnvironment folder("ZANDRELL_POWER_SUPPLY", "");
        EXPECT_EQ(PowerSupplyReader::DefaultFolder(), "/sys/class/power_supply");
    }
    TestSupport::ScopedEnvironment folder("ZANDRELL_POWER_SUPPLY", std::nullopt);
    EXPECT_EQ(PowerSupplyReader::DefaultFolder(), "/sys/class/power_supply");
}

} // namespace
