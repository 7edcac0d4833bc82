/*
 * Checks the values the main page's view model shows, how they pass through its bindings, and the
 * settings card behind them. The value tests set the power manager, run a cycle with a battery
 * reading and then read the getters; no further waiting is needed, because the scene blocks until
 * the cycle and its jobs end. The card tests share a table of settings and look at the settings
 * service, the raw keys and the notifications. The device family and the locator are process-wide,
 * so a test that changes one relies on it being put back.
 */
#include "app/App.h"
#include "app/models/CurrentDeviceFamily.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/ViewModelLocator.h"
#include "framework/mvvm/PropertyTable.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/power/BatteryStatus.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "tests/app/MainPageScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using AppTests::MainPageScene;
using AppTests::NotificationLog;
using Platform::Object;
using Platform::TimeSpan;
using Shared::ApplicationSettingsHelper;
using Shared::StringsConstant;
using Status = Platform::Power::BatteryStatus;
using Zandrell::Models::CurrentDeviceFamily;
using Zandrell::Services::SettingsServices::SettingsService;
using Zandrell::ViewModels::MainPageViewModel;

// The rows sit on both sides of the limits at 10, 40 and 70. The percentage is the power
// manager's: the report stays at 25000 of 50000 throughout.
TEST(MainPageValuesTest, FaceAndColourFollowThePercentage)
{
    struct Row {
        int percent;
        const char* face;
        const char* brush;
    };
    const Row rows[] = {
        {9, ":(", "BrushBatteryLevel4"},   {10, ":o", "BrushBatteryLevel3"}, {39, ":o", "BrushBatteryLevel3"},
        {40, ":|", "BrushBatteryLevel2"},  {69, ":|", "BrushBatteryLevel2"}, {70, ":)", "BrushBatteryLevel1"},
        {100, ":)", "BrushBatteryLevel1"},
    };
    MainPageScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.percent);
        scene.SetPower(Status::Charging, row.percent);
        scene.RunCycle(MainPageScene::Report(Status::Charging, 1500));
        EXPECT_EQ(scene.vm->BatteryPercent(), row.percent);
        EXPECT_EQ(scene.vm->BatteryIconText(), row.face);
        EXPECT_EQ(scene.vm->BattCurrPerBrush(), row.brush);
    }
}

// Health is full charge over design capacity, so 2999 of 10000 gives 29.99 and just misses the
// band that starts at 30. The top colour needs exactly 100 here. A design capacity of 0 must give
// a health of 0 and not a division by zero.
TEST(MainPageValuesTest, HealthColourFollowsTheBands)
{
    struct Row {
        std::int32_t full;
        std::int32_t design;
        double health;
        const char* brush;
    };
    const Row rows[] = {
        {2999, 10000, 29.99, "BrushBatteryLevel4"}, {3000, 10000, 30, "BrushBatteryLevel3"},
        {6999, 10000, 69.99, "BrushBatteryLevel3"}, {7000, 10000, 70, "BrushBatteryLevel2"},
        {9999, 10000, 99.99, "BrushBatteryLevel2"}, {10000, 10000, 100, "BrushBatteryLevel1"},
        {5000, 0, 0, "BrushBatteryLevel4"},
    };
    MainPageScene scene;
    scene.SetPower(Status::Charging, 50);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.health);
        scene.RunCycle(MainPageScene::Report(Status::Charging, 1500, row.full / 2, row.full, row.design));
        EXPECT_EQ(scene.vm->BatteryPhyPercent(), row.health);
        EXPECT_EQ(scene.vm->BattPhyPerBrush(), row.brush);
    }
}

// A health above 100, here 10450 of 10000, leaves the colour alone. The cycle at 80 in between
// sets a colour, so that keeping it can be told from clearing it.
TEST(MainPageValuesTest, HealthAboveFullKeepsThePreviousColour)
{
    MainPageScene scene;
    scene.SetPower(Status::Charging, 50);
    scene.RunCycle(MainPageScene::Report(Status::Charging, 1500, 5000, 10450, 10000));
    EXPECT_EQ(scene.vm->BatteryPhyPercent(), 104.5);
    EXPECT_EQ(scene.vm->BattPhyPerBrush(), "") << "no colour until a health of 100 or less";

    scene.RunCycle(MainPageScene::Report(Status::Charging, 1500, 4000, 8000, 10000));
    ASSERT_EQ(scene.vm->BattPhyPerBrush(), "BrushBatteryLevel2");
    scene.RunCycle(MainPageScene::Report(Status::Charging, 1500, 5000, 10450, 10000));
    EXPECT_EQ(scene.vm->BatteryPhyPercent(), 104.5);
    EXPECT_EQ(scene.vm->BattPhyPerBrush(), "BrushBatteryLevel2");
}

// The power manager's status picks the source. When it says discharging, its estimate gives the
// rate: 50 per cent in 120 minutes is 25 an hour. Otherwise the reading gives both values: 5000 mW
// of 50000 is 10 per cent an hour, and the 20 per cent missing from 80 takes 120 minutes.
TEST(MainPageValuesTest, RateAndRemainingTimeComeFromThePowerManagerOrTheReading)
{
    struct Row {
        const char* name;
        Status power;
        int percent;
        TimeSpan powerRemaining;
        Status reading;
        std::int32_t rate;
        double expectedRate;
        double expectedRemaining;
    };
    const double infinity = INFINITY;
    // A discharging reading counts down to empty even when the power manager says charging: 80 per
    // cent at 6 an hour is 800 minutes. A charge of 49 mW is 0.098 per cent an hour, which shows
    // as 0 and makes the time infinite, while the idle row and the one with no time left expect 0
    // for both.
    const Row rows[] = {
        {"power manager discharging", Status::Discharging, 50, TimeSpan::FromMinutes(120), Status::Discharging, 1500,
         25, 120},
        {"charging", Status::Charging, 80, TimeSpan::MaxValue(), Status::Charging, 5000, 10, 120},
        // A discharging reading with an estimate of no more than 1000 days is stored; the estimate
        // plays no part unless the power manager itself says discharging.
        {"idle power manager, discharging reading", Status::Idle, 60, TimeSpan::FromMinutes(300), Status::Discharging,
         3000, 6, 600},
        {"charging power manager, discharging reading", Status::Charging, 80, TimeSpan::FromMinutes(300),
         Status::Discharging, 3000, 6, 800},
        {"charging below 50 mW", Status::Charging, 80, TimeSpan::MaxValue(), Status::Charging, 49, 0, infinity},
        {"discharging with no time left", Status::Discharging, 50, TimeSpan::Zero(), Status::Discharging, 1500, 0, 0},
        {"idle", Status::Idle, 100, TimeSpan::MaxValue(), Status::Idle, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One scene for each row, so that a value left by an earlier row cannot hide one the cycle
        // failed to set.
        MainPageScene scene;
        scene.SetPower(row.power, row.percent, row.powerRemaining);
        scene.RunCycle(MainPageScene::Report(row.reading, row.rate));
        EXPECT_EQ(scene.vm->BatteryStatusStr(), Platform::Power::BatteryStatusName(row.power));
        EXPECT_EQ(scene.vm->ChargeRatePercent(), row.expectedRate);
        EXPECT_EQ(scene.vm->RemainingTimeInMinutes(), row.expectedRemaining);
    }
}

TEST(MainPageValuesTest, PublishesOnTheUserInterfaceThread)
{
    MainPageScene scene;
    // Declared after the scene and so destroyed before it, while the view model's event still
    // exists for the handler to be removed from.
    NotificationLog log(scene.vm->PropertyChanged(), scene.ui.ThreadId());
    scene.SetPower(Status::Charging, 50);
    scene.clock->Advance(TimeSpan::FromMinutes(3));
    scene.RunCycle(MainPageScene::Report(Status::Charging, 1500));
    scene.RunCycle(MainPageScene::Report(Status::Charging, 0));

    EXPECT_TRUE(log.AllOnExpectedThread());
    // The status is Charging in both cycles, so a count of 2 means one notification per cycle, not
    // per change. The second reading, with a rate of 0, must not announce today's list again.
    EXPECT_EQ(log.Count("BatteryStatusStr"), 2u);
    EXPECT_EQ(log.Count("TodayBatteryItems"), 1u);
    // The view model was built at 10:00, so 10:03 shows that the time did not stay at that of its
    // creation.
    EXPECT_EQ(scene.vm->CurrentDateTime(), MainPageScene::Morning + TimeSpan::FromMinutes(3));
}

// Both visits use the same view model, so the second must replace 10:00 with 10:05.
TEST(MainPageValuesTest, EachVisitShowsTheTimeOfTheVisit)
{
    MainPageScene scene;
    scene.NavigateTo();
    EXPECT_EQ(scene.vm->CurrentDateTime(), MainPageScene::Morning);
    scene.NavigateAway();
    scene.clock->Advance(TimeSpan::FromMinutes(5));
    scene.NavigateTo();
    EXPECT_EQ(scene.vm->CurrentDateTime(), MainPageScene::Morning + TimeSpan::FromMinutes(5));
}

TEST(MainPageValuesTest, StartsWithTheDeviceFamilysCardAndBanner)
{
    struct Row {
        CurrentDeviceFamily family;
        bool cardOpen;
        bool desktopBanner;
        bool phoneBanner;
    };
    const Row rows[] = {{CurrentDeviceFamily::Desktop, true, true, false},
                        {CurrentDeviceFamily::Mobile, false, false, true}};
    MainPageScene scene;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.family));
        Zandrell::App::CurrDeviceFamily = row.family;
        // The scene's own view model was built as Desktop, so each row builds another once the
        // family is set. No cycle runs on it, so the checks below see starting values.
        const MainPageViewModel vm(*scene.service, scene.battery, scene.power, scene.ui, *scene.pool);
        EXPECT_EQ(vm.IsSettingCardOpen(), row.cardOpen);
        EXPECT_EQ(vm.IsDesktopAdControlVisible(), row.desktopBanner);
        EXPECT_EQ(vm.IsMobileAdControlVisible(), row.phoneBanner);
        EXPECT_FALSE(vm.IsMainPageViewStart());
        EXPECT_EQ(vm.BatteryIconText(), ":)");
        EXPECT_EQ(vm.BatteryStatusStr(), "");
        EXPECT_EQ(vm.BattCurrPerBrush(), "");
        EXPECT_EQ(vm.BattPhyPerBrush(), "");
        EXPECT_EQ(vm.TodayBatteryItems(), nullptr);
        EXPECT_EQ(vm.batteryReportItem(), nullptr);
        EXPECT_EQ(vm.BatteryPercent(), 0);
        EXPECT_EQ(vm.RemainingTimeInMinutes(), 0);
        EXPECT_TRUE(vm.BatteryItemsDescByDate().empty());
    }
}

// ---- The settings card ----

struct CardSetting {
    const char* property;
    std::string_view rawKey;
    std::function<void(SettingsService&)> store;
    // What the raw key and the binding hold after store has run. It differs from absent in each
    // entry, or the test could not tell a stored value from a default.
    Object stored;
    // The default that is shown and copied when nothing has been stored.
    Object absent;
};

// The order matters: a visit is expected to announce the properties in the order of this list.
const std::vector<CardSetting>& CardSettings()
{
    static const std::vector<CardSetting> settings = {
        {"IsBattGrtPerSet", StringsConstant::IsBattGrtPerNotifOn,
         [](SettingsService& s) { s.SetSS_IsBattGrtPerSet(true); }, Object(true), Object(false)},
        {"BattGrtPercent", StringsConstant::BattGrtPercentValue, [](SettingsService& s) { s.SetSS_BattGrtPercent(90); },
         Object(std::int32_t{90}), Object(std::int32_t{98})},
        {"IsBattLessPerSet", StringsConstant::IsBattLessPerNotifOn,
         [](SettingsService& s) { s.SetSS_IsBattLessPerSet(true); }, Object(true), Object(false)},
        {"BattLessPercent", StringsConstant::BattLessPercentValue,
         [](SettingsService& s) { s.SetSS_BattLessPercent(15); }, Object(std::int32_t{15}), Object(std::int32_t{21})},
        {"IsBattGrtDisRateSet", StringsConstant::IsBattGrtDisRateNotifOn,
         [](SettingsService& s) { s.SetSS_IsBattGrtDisRateSet(true); }, Object(true), Object(false)},
        {"BattGrtDisRate", StringsConstant::BattGrtDisRateValue, [](SettingsService& s) { s.SetSS_BattGrtDisRate(55); },
         Object(std::int32_t{55}), Object(std::int32_t{40})},
    };
    return settings;
}

// Picks the card's names out of the log, which may hold other properties too. Order and repeats
// are kept, so a property announced twice fails the comparison with the expected list.
std::vector<std::string> CardNotifications(const NotificationLog& log)
{
    std::vector<std::string> card;
    for (const std::string& name : log.Names()) {
        for (const CardSetting& setting : CardSettings()) {
            if (name == setting.property) {
                card.push_back(name);
            }
        }
    }
    return card;
}

TEST(MainPageValuesTest, EachVisitCopiesTheCardSettingsToTheirRawKeys)
{
    // One pass has all six settings stored, the other none. Each pass has its own scene, and so a
    // fresh package root, which keeps the first pass's values out of the second.
    for (const bool anyStored : {true, false}) {
        SCOPED_TRACE(anyStored);
        MainPageScene scene;
        std::vector<std::string> order;
        for (const CardSetting& setting : CardSettings()) {
            if (anyStored) {
                setting.store(SettingsService::Instance());
            }
            // What an older run, or a background run's reader, may have left there.
            ApplicationSettingsHelper::SaveSettingsValue(setting.rawKey, Object("stale"));
            order.emplace_back(setting.property);
        }
        // Attached after the settings are stored, so that it records what the visit itself
        // announces.
        NotificationLog log(scene.vm->PropertyChanged(), scene.ui.ThreadId());

        scene.NavigateTo();

        for (const CardSetting& setting : CardSettings()) {
            SCOPED_TRACE(setting.property);
            const Object expected = anyStored ? setting.stored : setting.absent;
            EXPECT_EQ(MainPageScene::Raw(setting.rawKey), expected);
            EXPECT_EQ(scene.vm->Bindings().GetValue(*scene.vm, setting.property), expected);
        }
        EXPECT_EQ(CardNotifications(log), order);
    }
}

TEST(MainPageValuesTest, ACardWriteStoresTheSettingAndAlwaysNotifies)
{
    MainPageScene scene;
    NotificationLog log(scene.vm->PropertyChanged(), scene.ui.ThreadId());
    // The same value is written twice, the second time through the bindings as the double 90.0.
    // Both writes must notify, and the raw key must end up with the int32 90.
    scene.OnUi([&] {
        scene.vm->SetBattGrtPercent(90);
        scene.vm->Bindings().SetValue(*scene.vm, "BattGrtPercent", Object(90.0));
        scene.vm->SetIsBattLessPerSet(true);
    });
    EXPECT_EQ(log.Count("BattGrtPercent"), 2u);
    EXPECT_EQ(log.Count("IsBattLessPerSet"), 1u);
    EXPECT_EQ(SettingsService::Instance().SS_BattGrtPercent(), 90);
    EXPECT_EQ(MainPageScene::Raw(StringsConstant::BattGrtPercentValue), Object(std::int32_t{90}));
    EXPECT_EQ(MainPageScene::Raw(StringsConstant::IsBattLessPerNotifOn), Object(true));
    EXPECT_TRUE(scene.vm->IsBattLessPerSet());
}

TEST(MainPageValuesTest, AnUnreadableCardSettingShowsItsDefault)
{
    MainPageScene scene;
    // A typed setting must be a composite entry; a plain value under its name cannot be read.
    ApplicationSettingsHelper::SaveSettingsValue("SS_BattLessPercent", Object("not a composite"));
    // 21 is also the default for a setting that was never stored, so the failed read must not
    // surface as an exception.
    EXPECT_EQ(scene.vm->BattLessPercent(), 21);
}

// The flag has to follow the settings service in both directions: set there, it shows here;
// cleared here, it is cleared there.
TEST(MainPageValuesTest, TheUpdateNotesFlagIsTheStoredVersionChange)
{
    MainPageScene scene;
    SettingsService::Instance().SetIsAppVerChanged(true);
    EXPECT_TRUE(scene.vm->IsAppVerUpdated());
    NotificationLog log(scene.vm->PropertyChanged(), scene.ui.ThreadId());
    scene.OnUi([&] { scene.vm->SetIsAppVerUpdated(false); });
    EXPECT_FALSE(SettingsService::Instance().IsAppVerChanged());
    EXPECT_EQ(log.Names(), std::vector<std::string>{"IsAppVerUpdated"});
}

// The command reaches its view model through App::Locator, so the locator's view model is the one
// watched, not the scene's. The scene still matters: its Desktop family makes the card start open.
TEST(MainPageValuesTest, ToggleSettingsCardCommandTwiceLeavesTheCardAsItWas)
{
    MainPageScene scene;
    Zandrell::ViewModels::ViewModelLocator locator;
    Zandrell::App::Locator = &locator;
    MainPageViewModel& vm = locator.MainPageViewModel();
    ASSERT_TRUE(vm.IsSettingCardOpen());
    NotificationLog log(vm.PropertyChanged(), scene.ui.ThreadId());
    Framework::Commands::ICommand* command = vm.Bindings().GetCommand(vm, "ToggleSettingsCardCommand");
    ASSERT_EQ(command, &vm.ToggleSettingsCardCommand());

    std::vector<bool> seen;
    scene.OnUi([&] {
        EXPECT_TRUE(command->CanExecute(Object()));
        command->Execute(Object());
        seen.push_back(vm.IsSettingCardOpen());
        command->Execute(Object("ignored"));
        seen.push_back(vm.IsSettingCardOpen());
    });
    // The locator is a local object that the global pointer must not outlive, and the next test
    // expects null.
    Zandrell::App::Locator = nullptr;

    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(log.Names(), (std::vector<std::string>{"IsSettingCardOpen", "IsSettingCardOpen"}));
}

// With no locator there is no view model to toggle, so the command must return without throwing.
TEST(MainPageValuesTest, ToggleSettingsCardCommandWithoutALocatorDoesNothing)
{
    Zandrell::Commands::PageViews::MainPage::ToggleSettingsCardCommand command;
    ASSERT_EQ(Zandrell::App::Locator, nullptr);
    EXPECT_NO_THROW(command.Execute(Object()));
}

TEST(MainPageValuesTest, BindingsListEveryShownValueAndCommand)
{
    MainPageScene scene;
    const Framework::Mvvm::PropertyTable& table = scene.vm->Bindings();
    std::vector<std::string> properties;
    for (const auto& property : table.Properties()) {
        properties.push_back(property.name);
    }
    // Compared as a whole, so a property that is added, dropped or moved fails the test; the order
    // runs left to right, row by row. IsMainPageViewStart is not bound and so not listed. For
    // commands only the number is checked.
    const std::vector<std::string> expected = {
        "IsMobileAdControlVisible", "IsDesktopAdControlVisible",
        "CurrentDateTime",          "BatteryStatusStr",
        "BatteryPercent",           "BatteryPhyPercent",
        "ChargeRatePercent",        "AvgDischargeRatePercent",
        "AvgChargeRatePercent",     "RemainingTimeInMinutes",
        "TimeSinceLastCharge",      "BatteryIconText",
        "BattCurrPerBrush",         "BattPhyPerBrush",
        "TodayBatteryItems",        "IsSettingCardOpen",
        "IsBattGrtPerSet",          "BattGrtPercent",
        "IsBattLessPerSet",         "BattLessPercent",
        "IsBattGrtDisRateSet",      "BattGrtDisRate",
        "IsAppVerUpdated",
    };
    EXPECT_EQ(properties, expected);
    EXPECT_EQ(table.Commands().size(), 5u);

    // Nothing shown yet is nothing to the view, not an empty text.
    EXPECT_TRUE(table.GetValue(*scene.vm, "BattCurrPerBrush").IsEmpty());
    EXPECT_TRUE(table.GetValue(*scene.vm, "TodayBatteryItems").IsEmpty());
    scene.SetPower(Status::Charging, 50);
    scene.RunCycle(MainPageScene::Report(Status::Charging, 1500));
    EXPECT_EQ(table.GetValue(*scene.vm, "BattCurrPerBrush"), Object("BrushBatteryLevel2"));
    EXPECT_EQ(table.GetValue(*scene.vm, "BatteryStatusStr"), Object("Charging"));
    const auto today =
        table.GetValue(*scene.vm, "TodayBatteryItems").AsReference<const Zandrell::Models::Battery::BatteryItemList>();
    EXPECT_EQ(today, scene.vm->TodayBatteryItems());
    // Unlike the card settings, which the bindings can write, this property is read-only to the
    // view, and an attempt to set it must throw.
    EXPECT_ANY_THROW(table.SetValue(*scene.vm, "BatteryPercent", Object(3.0))) << "shown values are the cycle's";
}

} // namespace
