#include "shared/models/BG_BatteryInfoData.h"

#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/helpers/Rounding.h"
#include "support/TempHome.h"
#include "testing/platform/FakeClock.h"
#include "testing/platform/FakePowerManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Platform::DateTime;
using Platform::Object;
using Platform::TimeSpan;
using Platform::Globalization::CultureInfo;
using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Platform::Power::FakePowerManager;
using Platform::Power::PowerManager;
using Shared::ApplicationSettingsHelper;
using Shared::Models::BatteryReportItem;
using Shared::Models::BG_BatteryInfoData;

namespace {

const DateTime LocalNow(2026, 12, 19, 8, 15, 18);

BatteryReportItem Reading(BatteryStatus status, int fullChargeCapacity, int remainingCapacity, int chargeRate)
{
    return BatteryReportItem(BatteryReport(status, {57000, fullChargeCapacity, remainingCapacity, chargeRate}));
}

// A reading at the given percentage of a 10000 mWh battery, with a usable rate.
BatteryReportItem ReadingAt(BatteryStatus status, double percent)
{
    return Reading(status, 10000, static_cast<int>(percent * 100), 2000);
}

class BG_BatteryInfoDataTest : public ::testing::Test {
protected:
    BG_BatteryInfoDataTest()
    {
        clock_->SetLocal(LocalNow);
        PowerManager::OverrideCurrent(powerManager_);
    }
    ~BG_BatteryInfoDataTest() override { PowerManager::OverrideCurrent(nullptr); }

    static std::string Text(const DateTime& local) { return local.ToString(CultureInfo::CurrentCulture()); }
    static Object Stored(const char* key) { return ApplicationSettingsHelper::ReadSettingsValue(key); }
    // Minutes from the given local time to now, as the record rounds them.
    static double MinutesSince(const DateTime& local)
    {
        return Shared::Helpers::Rounding::Round((LocalNow - local).TotalMinutes(), 2);
    }

    TestSupport::ScopedEnvironment zone_{"TZ", "Europe/Berlin"};
    TestSupport::TempHome home_;
    std::shared_ptr<Platform::FakeClock> clock_ = std::make_shared<Platform::FakeClock>();
    Platform::ScopedClockOverride clockOverride_{clock_};
    std::shared_ptr<FakePowerManager> powerManager_ = std::make_shared<FakePowerManager>();
};

TEST_F(BG_BatteryInfoDataTest, CopiesTheReading)
{
    Platform::Globalization::ScopedCultureOverride culture("en-US");
    const BG_BatteryInfoData data(Reading(BatteryStatus::Charging, 40860, 35731, 12500));
    EXPECT_EQ(data.DesignCapacity(), 57000);
    EXPECT_EQ(data.FullChargeCapacity(), 40860);
    EXPECT_EQ(data.RemainingCapacity(), 35731);
    EXPECT_EQ(data.ChargeRate(), 12500);
    EXPECT_EQ(data.Status(), BatteryStatus::Charging);
    EXPECT_EQ(data.BatteryPercent(), 87.45);
    EXPECT_EQ(data._batteryReportItem().RemainingCapacity(), 35731);
}

TEST_F(BG_BatteryInfoDataTest, RemainingTime)
{
    Platform::Globalization::ScopedCultureOverride culture("en-US");
    struct Case {
        const char* name;
        BatteryStatus managerStatus;
        TimeSpan managerRemaining;
        BatteryReportItem reading;
        double expected; // NaN: not a number expected
    };
    const Case cases[] = {
        {"power manager discharging wins over the reading", BatteryStatus::Discharging, TimeSpan::FromMinutes(95.5),
         Reading(BatteryStatus::Charging, 50000, 45000, 1500), 95.5},
        {"power manager time is rounded to 2 decimals", BatteryStatus::Discharging,
         TimeSpan::FromTicks(954567 * TimeSpan::TicksPerMinute / 10000), Reading(BatteryStatus::Idle, 50000, 45000, 0),
         95.46},
        {"charging at 90 percent at 3 percent per hour", BatteryStatus::Charging, TimeSpan::MaxValue(),
         Reading(BatteryStatus::Charging, 50000, 45000, 1500), 200},
        {"charging time is rounded", BatteryStatus::Charging, TimeSpan::MaxValue(),
         Reading(BatteryStatus::Charging, 50000, 40000, 1700), 352.94},
        {"discharging reading while the manager is not", BatteryStatus::Idle, TimeSpan::MaxValue(),
         Reading(BatteryStatus::Discharging, 50000, 30000, 1500), 1200},
        {"rate below the threshold gives no estimate", BatteryStatus::Charging, TimeSpan::MaxValue(),
         Reading(BatteryStatus::Discharging, 50000, 30000, 49), INFINITY},
        {"full and no rate gives not-a-number", BatteryStatus::Charging, TimeSpan::MaxValue(),
         Reading(BatteryStatus::Charging, 50000, 50000, 0), NAN},
        {"idle reading", BatteryStatus::Idle, TimeSpan::MaxValue(), Reading(BatteryStatus::Idle, 50000, 30000, 1500),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        powerManager_->SetBatteryStatus(c.managerStatus);
        powerManager_->SetRemainingDischargeTime(c.managerRemaining);
        const BG_BatteryInfoData data(c.reading);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(data.RemainingTimeInMinutes())) << data.RemainingTimeInMinutes();
        } else {
            EXPECT_EQ(data.RemainingTimeInMinutes(), c.expected);
        }
    }
}

using StoredValues = std::vector<std::pair<const char*, Object>>;

struct TimeSinceCase {
    const char* name;
    const char* culture;
    BatteryStatus status;
    double percent;
    StoredValues stored;
    double expected;
    // The time-since pair after the run; nothing means it must be as stored before.
    bool pairReset;
};

TEST_F(BG_BatteryInfoDataTest, TimeSinceLastChargeAndTheSharedSettings)
{
    const auto ago = [](double minutes) { return LocalNow.AddMinutes(-minutes); };
    const auto en = [](const DateTime& local) { return Object(local.ToString(*CultureInfo::GetCulture("en-US"))); };
    const auto de = [](const DateTime& local) { return Object(local.ToString(*CultureInfo::GetCulture("de-DE"))); };
    const double sinceYearOne = MinutesSince(DateTime::MinValue());
    constexpr const char* Minutes = "TimeSinceLastChargeInMinutes";
    constexpr const char* Stamp = "TimeSinceLastChargeDateTimeStamp";
    constexpr const char* PrevStamp = "BGTask_PrevTaskRunTimeStamp";
    constexpr const char* PrevPercent = "BGTask_PrevTaskRunBatPercent";
    const auto D = BatteryStatus::Discharging;
    const auto C = BatteryStatus::Charging;

    const TimeSinceCase cases[] = {
        {"nothing stored while discharging", "en-US", D, 60, {}, 0, false},
        {"first record of a percentage: the count starts again",
         "en-US",
         D,
         60,
         {{Minutes, 120.0}, {Stamp, en(ago(30))}},
         0,
         false},
        {"discharging adds the minutes since the stamp",
         "en-US",
         D,
         60,
         {{Minutes, 120.0}, {Stamp, en(ago(30.2))}, {PrevPercent, 80.0}, {PrevStamp, en(ago(10))}},
         150.2,
         false},
        {"charged since the last record: minutes since that record",
         "en-US",
         D,
         55,
         {{Minutes, 500.0}, {Stamp, en(ago(120))}, {PrevPercent, 40.0}, {PrevStamp, en(ago(20.5))}},
         20.5,
         false},
        {"same percentage as last recorded keeps the count",
         "en-US",
         D,
         55,
         {{Minutes, 500.0}, {Stamp, en(ago(120))}, {PrevPercent, 55.0}, {PrevStamp, en(ago(20))}},
         620,
         false},
        {"charging resets the pair", "en-US", C, 55, {{Minutes, 500.0}, {Stamp, en(ago(120))}}, 0, true},
        {"idle resets the pair", "en-US", BatteryStatus::Idle, 100, {{Minutes, 500.0}, {Stamp, en(ago(120))}}, 0, true},
        {"no battery resets the pair", "en-US", BatteryStatus::NotPresent, 0, {{Minutes, 500.0}}, 0, true},
        {"minutes stored as text are read in the culture",
         "en-US",
         D,
         60,
         {{Minutes, "120.5"}, {Stamp, en(ago(30))}, {PrevPercent, 99.0}},
         150.5,
         false},
        {"minutes stored as an integer",
         "en-US",
         D,
         60,
         {{Minutes, std::int32_t{120}}, {Stamp, en(ago(30))}, {PrevPercent, 99.0}},
         150,
         false},
        {"stamp and minutes in the German culture",
         "de-DE",
         D,
         60,
         {{Minutes, 120.5}, {Stamp, de(ago(30))}, {PrevPercent, 99.0}},
         150.5,
         false},
        {"stamp text that is no date counts from year one",
         "en-US",
         D,
         60,
         {{Minutes, 0.0}, {Stamp, "yesterday"}, {PrevPercent, 99.0}},
         sinceYearOne,
         false},
        {"stamp of another culture counts from year one",
         "de-DE",
         D,
         60,
         {{Stamp, en(ago(30))}, {PrevPercent, 99.0}},
         sinceYearOne,
         false},
        {"stamp of another kind ends the step", "en-US", D, 60, {{Minutes, 120.0}, {Stamp, std::int32_t{5}}}, 0, false},
        {"stamp of another kind: nothing is reset",
         "en-US",
         C,
         60,
         {{Minutes, 120.0}, {Stamp, std::int32_t{5}}},
         0,
         false},
        {"minutes that are no number: nothing is reset",
         "en-US",
         C,
         60,
         {{Minutes, "abc"}, {Stamp, en(ago(30))}},
         0,
         false},
        {"minutes as a boolean are no number", "en-US", D, 60, {{Minutes, true}, {Stamp, en(ago(30))}}, 0, false},
        {"previous percent that is no number counts as 0",
         "en-US",
         D,
         55,
         {{Minutes, 500.0}, {Stamp, en(ago(120))}, {PrevPercent, "n/a"}, {PrevStamp, en(ago(20))}},
         20,
         false},
        {"previous percent stored as text",
         "en-US",
         D,
         60,
         {{Minutes, 10.0}, {Stamp, en(ago(30))}, {PrevPercent, "80"}, {PrevStamp, en(ago(20))}},
         40,
         false},
        {"previous stamp that is no date counts from year one",
         "en-US",
         D,
         55,
         {{PrevPercent, 40.0}, {PrevStamp, "garbage"}},
         sinceYearOne,
         false},
        {"previous stamp of another kind is read as its text",
         "en-US",
         D,
         55,
         {{PrevPercent, 40.0}, {PrevStamp, std::int32_t{7}}},
         sinceYearOne,
         false},
    };
    for (const TimeSinceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempHome caseHome;
        Platform::Globalization::ScopedCultureOverride culture(c.culture);
        for (const auto& [key, value] : c.stored) {
            ApplicationSettingsHelper::SaveSettingsValue(key, value);
        }
        const auto before = [&](const char* key) {
            for (const auto& [name, value] : c.stored) {
                if (std::string(name) == key) {
                    return value;
                }
            }
            return Object();
        };

        const BG_BatteryInfoData data(ReadingAt(c.status, c.percent));

        EXPECT_EQ(data.TimeSinceLastChargeInMinutes(), c.expected);
        if (c.pairReset) {
            EXPECT_EQ(Stored(Minutes), Object(0.0));
            EXPECT_EQ(Stored(Stamp), Object(Text(LocalNow)));
        } else {
            EXPECT_EQ(Stored(Minutes), before(Minutes));
            EXPECT_EQ(Stored(Stamp), before(Stamp));
        }
        EXPECT_EQ(Stored(PrevStamp), Object(Text(LocalNow)));
        EXPECT_EQ(Stored(PrevPercent), Object(c.percent));
    }
}

TEST_F(BG_BatteryInfoDataTest, NowComesFromTheProcessClock)
{
    Platform::Globalization::ScopedCultureOverride culture("en-US");
    ApplicationSettingsHelper::SaveSettingsValue("TimeSinceLastChargeDateTimeStamp", Text(LocalNow.AddMinutes(-30)));
    ApplicationSettingsHelper::SaveSettingsValue("TimeSinceLastChargeInMinutes", 0.0);
    ApplicationSettingsHelper::SaveSettingsValue("BGTask_PrevTaskRunBatPercent", 99.0);
    clock_->SetLocal(LocalNow.AddSeconds(30));
    const BG_BatteryInfoData data(ReadingAt(BatteryStatus::Discharging, 60));
    EXPECT_EQ(data.TimeSinceLastChargeInMinutes(), 30.5);
    EXPECT_EQ(Stored("BGTask_PrevTaskRunTimeStamp"), Object(Text(LocalNow.AddSeconds(30))));
}

TEST_F(BG_BatteryInfoDataTest, CorruptStoreSkipsBothSettingsStepsButNotTheRest)
{
    Platform::Globalization::ScopedCultureOverride culture("en-US");
    const auto settings = home_.Path() / "Settings";
    std::filesystem::create_directories(settings);
    std::ofstream(settings / "local.sqlite", std::ios::binary) << std::string(4096, '\x5a');
    powerManager_->SetBatteryStatus(BatteryStatus::Discharging);
    powerManager_->SetRemainingDischargeTime(TimeSpan::FromMinutes(42.125));
    const BG_BatteryInfoData data(ReadingAt(BatteryStatus::Discharging, 60));
    EXPECT_EQ(data.TimeSinceLastChargeInMinutes(), 0);
    EXPECT_EQ(data.RemainingTimeInMinutes(), 42.12);
}

} // namespace
