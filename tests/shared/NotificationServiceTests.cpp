/*
 * Feeds battery readings to NotificationService::InitNotification and reads back the toasts it
 * shows. Evaluation prepares a temporary home, a fake power manager, the settings and the
 * previously stored percentage, runs the service once and parses the toast log into Shown values.
 * A large table covers the seven rules with their thresholds, priorities and cultures. The
 * remaining tests cover the toast document, the launch ids and two failures. The service stores
 * the new percentage before it checks the rules, so the previous value has to be saved before the
 * call.
 */
#include "shared/services/NotificationService.h"

#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/PowerManager.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "shared/models/BatteryReportItem.h"
#include "support/TempHome.h"
#include "testing/platform/FakePowerManager.h"
#include "tests/platform/NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using NotificationTestSupport::ReadToastLog;
using NotificationTestSupport::Xml;
using Platform::Object;
using Platform::Globalization::ScopedCultureOverride;
using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Platform::Power::FakePowerManager;
using Platform::Power::PowerManager;
using Shared::ApplicationSettingsHelper;
using Shared::StringsConstant;
using Shared::Models::BatteryReportItem;
using Shared::Models::BG_BatteryInfoData;
using Shared::Models::BG_BatterySettings;
using Shared::Services::NotificationPriority;
using Shared::Services::NotificationService;

namespace {

// Rates use the same scale: 4800 mW drawn from or added to this capacity is 48 % per hour.
constexpr int FullCapacity = 10'000; // mWh, so remaining / 100 is the percentage

// One toast reduced to what the tests compare. The defaulted equality lets whole vectors be
// compared, so a missing, extra or reordered toast fails the test.
struct Shown {
    int id;
    std::string title;
    std::string text;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// Without it a failed comparison would print raw bytes or nothing readable.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.id << " \"" << shown.title << "\" \"" << shown.text << "\"";
}

// One evaluation in a fresh package: the reading, the power manager, the settings and the
// stored previous percentage as given.
class Evaluation {
public:
    struct Reading {
        BatteryStatus status;
        int remaining;                                       // mWh of FullCapacity
        int rate;                                            // mW, magnitude
        // When given, this wins over the time that follows from the reading: 5000 mWh at 1000 mW
        // would last 300 minutes, yet a value of 30 here makes the toast say 30.
        std::optional<double> managerMinutes = std::nullopt; // power manager discharging with this time left
    };

    // The override is process-wide state, so two Evaluation objects should not be alive at once.
    // The destructor passes null so that a later test does not keep this fake.
    Evaluation() { PowerManager::OverrideCurrent(powerManager_); }
    ~Evaluation() { PowerManager::OverrideCurrent(nullptr); }

    // Runs the service once and returns the toasts in the order they were logged. The log is read
    // whole, so a second Run on the same object would return the toasts of both runs. Exceptions
    // from the service pass through to the test.
    std::vector<Shown> Run(const Reading& reading, NotificationPriority priority,
                           const std::function<void(BG_BatterySettings&)>& configure, const Object& previous)
    {
        // An empty Object leaves the setting absent, which the rules treat differently from some
        // stored values. The save must come before InitNotification, which replaces the stored
        // percentage.
        if (!previous.IsEmpty()) {
            ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::BatteryCurrentPercentage, previous);
        }
        if (reading.managerMinutes) {
            powerManager_->SetBatteryStatus(BatteryStatus::Discharging);
            powerManager_->SetRemainingDischargeTime(Platform::TimeSpan::FromMinutes(*reading.managerMinutes));
        }
        // A report carries discharge as a negative rate, so 5000 becomes -5000 for a discharging
        // battery and stays positive for the others.
        const int signedRate = reading.status == BatteryStatus::Discharging ? -reading.rate : reading.rate;
        // The first two numbers are both FullCapacity, so the percentage is the same whichever of
        // them it is measured against.
        const BG_BatteryInfoData data(BatteryReportItem(
            BatteryReport(reading.status, {FullCapacity, FullCapacity, reading.remaining, signedRate})));
        BG_BatterySettings settings;
        // An empty std::function would throw when called. Skipping it keeps the settings as
        // loaded, with the full charge and low battery rules on.
        if (configure) {
            configure(settings);
        }
        NotificationService::InitNotification(data, priority, settings);
        return ShownToasts();
    }

    std::vector<Shown> ShownToasts() const
    {
        std::vector<Shown> shown;
        const auto log = home_.Path() / "Platform" / "notifications.log";
        // No log means that no toast was shown, which is the expected outcome of many cases, so it
        // gives an empty list and not an error.
        if (!std::filesystem::exists(log)) {
            return shown;
        }
        for (const auto& entry : ReadToastLog(log)) {
            const auto texts = entry.content.GetElementsByTagName("text");
            const std::string launch = entry.content.DocumentElement()->GetAttribute("launch");
            // The id is the number after the equals sign: "conversationId=1111" gives 1111. The
            // first text element is the title and the second the message; at() throws if a toast
            // has fewer than two.
            shown.push_back(
                {std::stoi(launch.substr(launch.find('=') + 1)), texts.at(0).InnerText(), texts.at(1).InnerText()});
        }
        return shown;
    }

    Object StoredPercentage() const
    {
        return ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::BatteryCurrentPercentage);
    }

    const std::filesystem::path& Home() const { return home_.Path(); }

private:
    // Has to stay above noBus_, which is given this home's path when it is built.
    TestSupport::TempHome home_;
    NotificationTestSupport::NoSessionBus noBus_{home_.Path()};
    std::shared_ptr<FakePowerManager> powerManager_ = std::make_shared<FakePowerManager>();
};

// Turns on the seven switches and leaves the thresholds at their loaded values, which is why the
// fixed texts below can name 98, 21 and 40.
void AllOn(BG_BatterySettings& settings)
{
    settings.IsBattFullyChargeSet = true;
    settings.IsBattLowSet = true;
    settings.IsBattGrtPerSet = true;
    settings.IsBattLessPerSet = true;
    settings.IsBattGrtDisRateSet = true;
    settings.IsBattRemDischarTimeSet = true;
    settings.IsBattRemCharTimeSet = true;
}

const Shown FullCharge{1111, "Battery Fully Charged", "You can unplug charger now!"};
// The text names the threshold and not the reading: at 100 % the message still says 98.
const Shown Above98{2222, "Zandrell Alert", "Battery Reached above 98%"};
// Also the threshold: the same text is expected at 21, 20 and 5 %.
const Shown Below21{3333, "Zandrell Alert", "Battery Reached below 21%"};
// 40 is the threshold in percent per hour. A drain of 5000 mW, which is 50 % per hour, still gives
// this text.
const Shown FastDrain40{4444, "Zandrell Alert", "Battery discharge quickly at 40%"};

// The minutes come in as text because the decimal sign follows the culture: "12.5" in en-US and
// "12,5" in de-DE.
Shown ChargeTime(const std::string& minutes)
{
    return {6666, "Zandrell Alert", "Time left for complete charge " + minutes + " minutes"};
}

Shown DischargeTime(const std::string& minutes)
{
    return {7777, "Zandrell Alert", "Time left for complete discharge " + minutes + " minutes"};
}

// Unlike the two percentage alerts, this message shows the reading itself, such as 9.99, and not
// the limit of 10.
Shown Low(const std::string& percent)
{
    return {5555, "Battery Low", "Battery Reached below " + percent + "%"};
}

TEST(NotificationServiceTest, TheSevenRulesFireOnTheirStatusPrioritySwitchAndThreshold)
{
    using Reading = Evaluation::Reading;
    const auto High = NotificationPriority::High;
    const auto Medium = NotificationPriority::Medium;
    const auto LowPriority = NotificationPriority::Low;
    const auto Charging = BatteryStatus::Charging;
    const auto Discharging = BatteryStatus::Discharging;
    const Object absent;
    struct Case {
        const char* name;
        Reading reading;
        NotificationPriority priority;
        std::function<void(BG_BatterySettings&)> settings; // empty: as loaded from a fresh package
        Object previous;
        const char* culture;
        // Toasts in the order the rules run: full charge, above, charge time when charging; below,
        // discharge time, fast drain, low battery when discharging.
        std::vector<Shown> expected;
    };
    // Isolates one rule by switching off the two that are on by default and then applying the
    // change. The inner lambda holds its own copy of the change, so it stays valid after this call
    // returns.
    const auto only = [](std::function<void(BG_BatterySettings&)> change) {
        return [change](BG_BatterySettings& settings) {
            settings.IsBattFullyChargeSet = false;
            settings.IsBattLowSet = false;
            change(settings);
        };
    };
    // Minutes are the missing percentage divided by the hourly rate, times 60: 10 / 48 * 60 =
    // 12.5. The rule fires up to and including 15, so a negative time above 100 % fires too. A
    // rate of 49 mW counts as zero: at 90 % the time is infinite, at 105 % it is minus infinity
    // and at 100 % it is 0 / 0, which fires nothing.
    const auto remCharge = only([](BG_BatterySettings& s) { s.IsBattRemCharTimeSet = true; });
    // Fires up to and including 30 minutes; 30.01 is too long. With a rate that counts as zero the
    // time is infinite, or undefined at 0 %, and neither fires.
    const auto remDischarge = only([](BG_BatterySettings& s) { s.IsBattRemDischarTimeSet = true; });
    // Needs a charging battery at or above the threshold that has not fallen since the last run:
    // 98 fires after 98 but not after 98.5. With no previous value it fires.
    const auto above = only([](BG_BatterySettings& s) { s.IsBattGrtPerSet = true; });
    // Needs 21 % or less and no rise since the last run: 20 fires after 20 but not after 19. An
    // absent previous value blocks it here, unlike in the rule above. Stored whole numbers are
    // compared by value, while a stored text or boolean does not block the toast, even the text
    // "10" at 20 %.
    const auto below = only([](BG_BatterySettings& s) { s.IsBattLessPerSet = true; });
    // Needs at least 40 % per hour, so 3999 mW is just short, and no rise in percentage: 50 fires
    // after 60 but not after 40.
    const auto drain = only([](BG_BatterySettings& s) { s.IsBattGrtDisRateSet = true; });
    // Full charge starts at 99.6 %, and low battery fires strictly below 10 %. Low also needs a
    // percentage no higher than the previous one; with none stored, 5 % stays silent but 0 %
    // fires. Medium priority behaves like High, while Low priority leaves just these two rules
    // active.
    const Case cases[] = {
        // Full charge.
        {"full at 99.6", {Charging, 9960, 1000}, High, {}, absent, "en-US", {FullCharge}},
        {"full at 99.59", {Charging, 9959, 1000}, High, {}, absent, "en-US", {}},
        {"full switched off",
         {Charging, 10000, 1000},
         High,
         [](BG_BatterySettings& s) { s.IsBattFullyChargeSet = false; },
         absent,
         "en-US",
         {}},
        {"full again and again", {Charging, 10000, 1000}, LowPriority, {}, Object(100.0), "en-US", {FullCharge}},
        {"every charging rule at 100",
         {Charging, 10000, 1000},
         High,
         AllOn,
         absent,
         "en-US",
         {FullCharge, Above98, ChargeTime("0")}},
        {"medium as high",
         {Charging, 10000, 1000},
         Medium,
         AllOn,
         absent,
         "en-US",
         {FullCharge, Above98, ChargeTime("0")}},
        {"low priority charging", {Charging, 10000, 1000}, LowPriority, AllOn, absent, "en-US", {FullCharge}},
        // Above a percentage.
        {"above, equal to prev", {Charging, 9800, 1000}, High, above, Object(98.0), "en-US", {Above98}},
        {"above, prev absent", {Charging, 9800, 1000}, High, above, absent, "en-US", {Above98}},
        {"above, fell since prev", {Charging, 9800, 1000}, High, above, Object(98.5), "en-US", {}},
        {"above, under threshold", {Charging, 9799, 1000}, High, above, absent, "en-US", {}},
        {"above, own threshold",
         {Charging, 9900, 1000},
         High,
         [](BG_BatterySettings& s) {
             s.IsBattGrtPerSet = true;
             // Moves the limit from 98 to 99, and the expected message follows it.
             s.BattGrtPercent = 99;
             s.IsBattFullyChargeSet = false;
         },
         absent,
         "en-US",
         {{2222, "Zandrell Alert", "Battery Reached above 99%"}}},
        {"above, wrong status", {Discharging, 9900, 1000}, High, above, absent, "en-US", {}},
        // Time to full: 90 % at 48 %/h is 12.5 minutes, at 40 %/h 15.
        {"charge time 12.5", {Charging, 9000, 4800}, High, remCharge, absent, "en-US", {ChargeTime("12.5")}},
        {"charge time 12,5", {Charging, 9000, 4800}, High, remCharge, absent, "de-DE", {ChargeTime("12,5")}},
        {"charge time at threshold", {Charging, 9000, 4000}, High, remCharge, absent, "en-US", {ChargeTime("15")}},
        {"charge time over threshold", {Charging, 9000, 3900}, High, remCharge, absent, "en-US", {}},
        {"charge time low priority", {Charging, 9000, 4800}, LowPriority, remCharge, absent, "en-US", {}},
        {"charge time above 100", {Charging, 10500, 6000}, High, remCharge, absent, "en-US", {ChargeTime("-5")}},
        {"charge time above 100, no rate",
         {Charging, 10500, 49},
         High,
         remCharge,
         absent,
         "en-US",
         {ChargeTime("-Infinity")}},
        {"charge time infinite", {Charging, 9000, 49}, High, remCharge, absent, "en-US", {}},
        {"charge time undefined", {Charging, 10000, 49}, High, AllOn, absent, "en-US", {FullCharge, Above98}},
        // Below a percentage.
        {"below, equal to prev", {Discharging, 2000, 1000, 300}, High, below, Object(20.0), "en-US", {Below21}},
        {"below, at threshold", {Discharging, 2100, 1000, 300}, High, below, Object(30.0), "en-US", {Below21}},
        {"below, over threshold", {Discharging, 2200, 1000, 300}, High, below, Object(30.0), "en-US", {}},
        {"below, rose since prev", {Discharging, 2000, 1000, 300}, High, below, Object(19.0), "en-US", {}},
        {"below, prev absent", {Discharging, 2000, 1000, 300}, High, below, absent, "en-US", {}},
        {"below, prev a whole number above",
         {Discharging, 2000, 1000, 300},
         High,
         below,
         Object(std::int32_t{25}),
         "en-US",
         {Below21}},
        {"below, prev a whole number under",
         {Discharging, 2000, 1000, 300},
         High,
         below,
         Object(std::int32_t{19}),
         "en-US",
         {}},
        {"below, prev a long whole number",
         {Discharging, 2000, 1000, 300},
         High,
         below,
         Object(std::int64_t{19}),
         "en-US",
         {}},
        {"below, prev text", {Discharging, 2000, 1000, 300}, High, below, Object("10"), "en-US", {Below21}},
        {"below, prev boolean", {Discharging, 2000, 1000, 300}, High, below, Object(false), "en-US", {Below21}},
        // Time to empty.
        {"discharge time at threshold",
         {Discharging, 5000, 1000, 30},
         High,
         remDischarge,
         absent,
         "en-US",
         {DischargeTime("30")}},
        {"discharge time fraction",
         {Discharging, 5000, 1000, 12.25},
         High,
         remDischarge,
         absent,
         "de-DE",
         {DischargeTime("12,25")}},
        {"discharge time over threshold", {Discharging, 5000, 1000, 30.01}, High, remDischarge, absent, "en-US", {}},
        {"discharge time infinite", {Discharging, 5000, 49}, High, remDischarge, absent, "en-US", {}},
        {"discharge time undefined", {Discharging, 0, 49}, High, remDischarge, absent, "en-US", {}},
        {"discharge time low priority", {Discharging, 5000, 1000, 10}, LowPriority, remDischarge, absent, "en-US", {}},
        // Fast drain: 4000 mW of 10000 mWh is 40 %/h.
        {"drain at threshold", {Discharging, 5000, 4000, 300}, High, drain, Object(60.0), "en-US", {FastDrain40}},
        {"drain under threshold", {Discharging, 5000, 3999, 300}, High, drain, Object(60.0), "en-US", {}},
        {"drain, rose since prev", {Discharging, 5000, 4000, 300}, High, drain, Object(40.0), "en-US", {}},
        {"drain, no rate", {Discharging, 5000, 49, 300}, High, drain, Object(60.0), "en-US", {}},
        // Low battery.
        {"low at 9.99", {Discharging, 999, 1000, 60}, High, {}, Object(10.0), "en-US", {Low("9.99")}},
        {"low at 9,99", {Discharging, 999, 1000, 60}, High, {}, Object(10.0), "de-DE", {Low("9,99")}},
        {"low at 10", {Discharging, 1000, 1000, 60}, High, {}, Object(10.0), "en-US", {}},
        {"low, prev absent", {Discharging, 500, 1000, 60}, High, {}, absent, "en-US", {}},
        {"low at 0, prev absent", {Discharging, 0, 1000, 60}, High, {}, absent, "en-US", {Low("0")}},
        {"low switched off",
         {Discharging, 500, 1000, 60},
         High,
         [](BG_BatterySettings& s) { s.IsBattLowSet = false; },
         Object(6.0),
         "en-US",
         {}},
        {"every discharging rule",
         {Discharging, 500, 5000, 10},
         High,
         AllOn,
         Object(6.0),
         "en-US",
         {Below21, DischargeTime("10"), FastDrain40, Low("5")}},
        {"low priority discharging",
         {Discharging, 500, 5000, 10},
         LowPriority,
         AllOn,
         Object(6.0),
         "en-US",
         {Low("5")}},
        // Other statuses check nothing.
        {"idle at 100", {BatteryStatus::Idle, 10000, 0}, High, AllOn, Object(5.0), "en-US", {}},
        {"no battery", {BatteryStatus::NotPresent, 0, 0}, High, AllOn, Object(5.0), "en-US", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedCultureOverride culture(c.culture);
        // Built anew for each case, so neither logged toasts nor a stored percentage carry over.
        Evaluation evaluation;
        EXPECT_EQ(evaluation.Run(c.reading, c.priority, c.settings, c.previous), c.expected);
        // The reading is stored for the next run whatever fired.
        EXPECT_EQ(evaluation.StoredPercentage(), Object(c.reading.remaining / 100.0));
    }
}

TEST(NotificationServiceTest, TheToastIsExactlyThisDocumentWithTagAndGroup)
{
    ScopedCultureOverride culture("en-US");
    Evaluation evaluation;
    // With the loaded settings a full battery fires the full charge rule alone, hence exactly one
    // log entry.
    evaluation.Run({BatteryStatus::Charging, 10000, 1000}, NotificationPriority::High, {}, Object());
    const auto entries = ReadToastLog(evaluation.Home() / "Platform" / "notifications.log");
    // ASSERT ends the test here on a wrong count, before entries[0] could index an empty vector.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].tag, "1");
    EXPECT_EQ(entries[0].group, "wallPosts");
    EXPECT_EQ(entries[0].content, Xml(R"(
        <toast launch="conversationId=1111">
          <visual>
            <binding template="ToastGeneric">
              <text>Battery Fully Charged</text>
              <text>You can unplug charger now!</text>
              <image placement="appLogoOverride" src="ms-appx:///Assets/StoreLogo.png"/>
            </binding>
          </visual>
        </toast>)"));
}

TEST(NotificationServiceTest, EveryRuleLaunchesWithItsOwnConversationId)
{
    ScopedCultureOverride culture("en-US");
    std::vector<std::string> launches;
    // Two runs are needed because no single status reaches all seven rules. Each has its own home,
    // so the launches of the first are not read again in the second.
    for (const BatteryStatus status : {BatteryStatus::Charging, BatteryStatus::Discharging}) {
        Evaluation evaluation;
        const int remaining = status == BatteryStatus::Charging ? 10000 : 500;
        // The previous value of 50 suits both directions: 100 % has not fallen below it and 5 %
        // has not risen above it. No manager time is given, but 500 mWh at 5000 mW lasts 6
        // minutes, inside the limit of 30, so the discharge time rule fires as well.
        evaluation.Run({status, remaining, 5000, std::nullopt}, NotificationPriority::High, AllOn, Object(50.0));
        for (const auto& entry : ReadToastLog(evaluation.Home() / "Platform" / "notifications.log")) {
            launches.push_back(entry.content.DocumentElement()->GetAttribute("launch"));
        }
    }
    // The order is part of the check: three ids from the charging run, then four from the
    // discharging run, in the sequence in which the rules fire.
    EXPECT_EQ(launches, (std::vector<std::string>{"conversationId=1111", "conversationId=2222", "conversationId=6666",
                                                  "conversationId=3333", "conversationId=7777", "conversationId=4444",
                                                  "conversationId=5555"}));
}

TEST(NotificationServiceTest, AFailingToastEndsTheEvaluationAndReachesTheCaller)
{
    ScopedCultureOverride culture("en-US");
    Evaluation evaluation;
    // A directory with the log's name makes writing the log fail. The reading below would fire
    // four rules, so the very first toast runs into the error.
    std::filesystem::create_directories(evaluation.Home() / "Platform" / "notifications.log");
    EXPECT_THROW(
        evaluation.Run({BatteryStatus::Discharging, 500, 5000, 10}, NotificationPriority::High, AllOn, Object(6.0)),
        std::filesystem::filesystem_error);
    // 500 mWh is 5 %, and it has replaced the 6 saved by Run although the toast failed. Storing
    // therefore comes before the rules, and a failed toast does not undo it.
    EXPECT_EQ(evaluation.StoredPercentage(), Object(5.0));
}

TEST(NotificationServiceTest, APercentageThatCannotBeStoredChecksNoRule)
{
    ScopedCultureOverride culture("en-US");
    Evaluation evaluation;
    // A directory in place of the settings database makes the store unusable. The previous value
    // passed to Run is empty, so Run skips its own save and the exception does not come from that
    // step.
    std::filesystem::create_directories(evaluation.Home() / "Settings" / "local.sqlite");
    EXPECT_ANY_THROW(evaluation.Run({BatteryStatus::Charging, 10000, 1000}, NotificationPriority::High, {}, Object()));
    // A full charging battery would normally write a toast, so the absent log shows that the
    // failure came before any rule could fire.
    EXPECT_FALSE(std::filesystem::exists(evaluation.Home() / "Platform" / "notifications.log"));
}

} // namespace
