/*
 * Checks that the settings view models write their values through to the local settings, and that
 * the radio-button states turn clicks into stored choices. Setters keep a typed entry that
 * SettingsService reads back; the alerts and the badge switch write a plain raw key as well.
 * LookAndFeelRadioState and LiveTilesRadioState sit above the view models: OnNavigatedTo names the
 * button to check, and OnChecked swallows one event before it begins to assign. They differ in
 * what arms that swallowing again: each arrival for the theme, only construction for the live
 * tile. Each fixture owns a TempHome, so its tests start with nothing stored.
 */
#include "app/App.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/services/SettingsServices/ShellMenuRegistry.h"
#include "app/services/SettingsServices/Theme.h"
#include "app/viewmodels/LiveTilesPartViewModel.h"
#include "app/viewmodels/LiveTilesRadioState.h"
#include "app/viewmodels/LockScreenPartViewModel.h"
#include "app/viewmodels/LookAndFeelPartViewModel.h"
#include "app/viewmodels/LookAndFeelRadioState.h"
#include "app/viewmodels/NotificationsPartViewModel.h"
#include "app/viewmodels/RadioTag.h"
#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/ElementTheme.h"
#include "framework/mvvm/PropertyTable.h"
#include "framework/threading/DispatcherPriority.h"
#include "platform/foundation/Object.h"
#include "platform/storage/ApplicationData.h"
#include "platform/storage/ApplicationDataContainer.h"
#include "shared/models/LiveTileConfig.h"
#include "testing/framework/FakeHamburgerMenu.h"
#include "testing/framework/FakeModalDialog.h"
#include "testing/framework/FakeWindow.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/support/TempHome.h"

#include "tests/app/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Framework::DispatcherPriority;
using Framework::Controls::ApplicationTheme;
using Framework::Controls::ElementTheme;
using Platform::CompositeValue;
using Platform::Object;
using Shared::Models::LiveTileConfig;
using Zandrell::Services::SettingsServices::SettingsService;
using Zandrell::Services::SettingsServices::ShellMenuRegistry;
using Zandrell::Services::SettingsServices::Theme;
using Zandrell::ViewModels::LiveTileRadio;
using Zandrell::ViewModels::LiveTilesPartViewModel;
using Zandrell::ViewModels::LiveTilesRadioState;
using Zandrell::ViewModels::LockScreenPartViewModel;
using Zandrell::ViewModels::LookAndFeelPartViewModel;
using Zandrell::ViewModels::LookAndFeelRadioState;
using Zandrell::ViewModels::NotificationsPartViewModel;
using Zandrell::ViewModels::RadioTagNumber;
using Zandrell::ViewModels::ThemeRadio;

// Fetched on each call instead of being kept, since every fixture here brings its own TempHome.
Platform::Storage::ApplicationDataContainer Local()
{
    return Platform::Storage::ApplicationData::Current().LocalSettings();
}

// The JSON text of a typed entry, or a marker when there is none.
std::string StoredJson(const std::string& key)
{
    const std::optional<Object> entry = Local().Lookup(key);
    // A raw key holds a plain value and not a CompositeValue, so asking for one gives the marker
    // too. Returning text instead of throwing lets the comparison fail with a readable message.
    if (!entry || !entry->Is<CompositeValue>()) {
        return "(no typed entry)";
    }
    // The text is JSON, so a string keeps its quotes: a stored false reads as "False" with the
    // quotes included.
    return entry->AsComposite().Lookup("Value").As<std::string>();
}

using Notifications = AppTests::NotificationRecorder;

std::vector<std::string> PropertyNames(const Framework::Mvvm::PropertyTable& table)
{
    std::vector<std::string> names;
    for (const auto& property : table.Properties()) {
        names.push_back(property.name);
        // Checked in passing for each property listed, so every test that compares names also
        // proves that the bindings can be written.
        EXPECT_TRUE(property.set) << property.name << " is read-write";
    }
    return names;
}

// ---- The alert settings ----

template <class T>
struct AlertProperty {
    const char* name; // the view model's property and notification
    // Key of the composite entry, the one StoredJson reads.
    const char* typedKey;
    // Key of the plain value. Its spelling follows no single pattern, so it is listed in full:
    // IsBattLowSet goes to IsBattLowNotifOn, but IsBattRemCharTimeSet goes to
    // IsBattRemCharTimeSetNotifOn.
    const char* rawKey;
    // The value the getter gives while nothing is stored.
    T otherwise;
    // Member pointers let one test body run over all the properties of a type; a new alert needs
    // only a new row in the tables below.
    T (NotificationsPartViewModel::*get)() const;
    void (NotificationsPartViewModel::*set)(T);
    // Reads the same setting through the service, to show that the value did not stay inside the
    // view model.
    T (SettingsService::*typed)() const;
};

using VM = NotificationsPartViewModel;
using S = SettingsService;

// The full and low alerts are on by default, the other five are off.
const std::vector<AlertProperty<bool>> BoolAlerts{
    {"IsBattFullSet", "SS_IsBattFullSet", "IsBattFullNotifOn", true, &VM::IsBattFullSet, &VM::SetIsBattFullSet,
     &S::SS_IsBattFullSet},
    {"IsBattLowSet", "SS_IsBattLowSet", "IsBattLowNotifOn", true, &VM::IsBattLowSet, &VM::SetIsBattLowSet,
     &S::SS_IsBattLowSet},
    {"IsBattGrtPerSet", "SS_IsBattGrtPerSet", "IsBattGrtPerNotifOn", false, &VM::IsBattGrtPerSet,
     &VM::SetIsBattGrtPerSet, &S::SS_IsBattGrtPerSet},
    {"IsBattLessPerSet", "SS_IsBattLessPerSet", "IsBattLessPerNotifOn", false, &VM::IsBattLessPerSet,
     &VM::SetIsBattLessPerSet, &S::SS_IsBattLessPerSet},
    {"IsBattGrtDisRateSet", "SS_IsBattGrtDisRateSet", "IsBattGrtDisRateNotifOn", false, &VM::IsBattGrtDisRateSet,
     &VM::SetIsBattGrtDisRateSet, &S::SS_IsBattGrtDisRateSet},
    {"IsBattRemDisTimeSet", "SS_IsBattRemDisTimeSet", "IsBattRemDisTimeNotifOn", false, &VM::IsBattRemDisTimeSet,
     &VM::SetIsBattRemDisTimeSet, &S::SS_IsBattRemDisTimeSet},
    {"IsBattRemCharTimeSet", "SS_IsBattRemCharTimeSet", "IsBattRemCharTimeSetNotifOn", false, &VM::IsBattRemCharTimeSet,
     &VM::SetIsBattRemCharTimeSet, &S::SS_IsBattRemCharTimeSet},
};

// In the last two rows the property and the raw key share one name, and only the SS_ prefix tells
// the typed entry from the raw one.
const std::vector<AlertProperty<std::int32_t>> IntAlerts{
    {"BattGrtPercent", "SS_BattGrtPercent", "BattGrtPercentValue", 98, &VM::BattGrtPercent, &VM::SetBattGrtPercent,
     &S::SS_BattGrtPercent},
    {"BattLessPercent", "SS_BattLessPercent", "BattLessPercentValue", 21, &VM::BattLessPercent, &VM::SetBattLessPercent,
     &S::SS_BattLessPercent},
    {"BattGrtDisRate", "SS_BattGrtDisRate", "BattGrtDisRateValue", 40, &VM::BattGrtDisRate, &VM::SetBattGrtDisRate,
     &S::SS_BattGrtDisRate},
    {"BattRemDisTimeValue", "SS_BattRemDisTimeValue", "BattRemDisTimeValue", 30, &VM::BattRemDisTimeValue,
     &VM::SetBattRemDisTimeValue, &S::SS_BattRemDisTimeValue},
    {"BattRemCharTimeValue", "SS_BattRemCharTimeValue", "BattRemCharTimeValue", 15, &VM::BattRemCharTimeValue,
     &VM::SetBattRemCharTimeValue, &S::SS_BattRemCharTimeValue},
};

class SettingsPartsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees the settings of another.
    TestSupport::TempHome home_;
};

template <class T>
void ExpectWrittenOnEveryAssignment(const AlertProperty<T>& p, T value, const std::string& json)
{
    // A new view model and recorder for each call: settings persist from the call before, but the
    // list of notifications starts empty.
    NotificationsPartViewModel vm;
    Notifications raised(vm);
    SCOPED_TRACE(p.name);

    (vm.*p.set)(value);
    EXPECT_EQ((vm.*p.get)(), value);
    EXPECT_EQ((SettingsService::Instance().*p.typed)(), value);
    EXPECT_EQ(StoredJson(p.typedKey), json);
    EXPECT_EQ(Local().Lookup(p.rawKey), std::optional<Object>(Object(value))) << "kind and value of the raw key";
    EXPECT_EQ(raised.Names(), std::vector<std::string>{p.name});

    // The same value again: written again and notified again.
    Local().Remove(p.typedKey);
    // With both entries gone, the lookups below can succeed only if the second assignment writes
    // them again.
    Local().Remove(p.rawKey);
    (vm.*p.set)(value);
    EXPECT_EQ(StoredJson(p.typedKey), json);
    EXPECT_EQ(Local().Lookup(p.rawKey), std::optional<Object>(Object(value)));
    EXPECT_EQ(raised.Names(), (std::vector<std::string>{p.name, p.name}));
}

TEST_F(SettingsPartsTest, AlertPropertiesReadTheirDefaultsFromAnEmptyContainer)
{
    const NotificationsPartViewModel vm;
    for (const auto& p : BoolAlerts) {
        EXPECT_EQ((vm.*p.get)(), p.otherwise) << p.name;
    }
    for (const auto& p : IntAlerts) {
        EXPECT_EQ((vm.*p.get)(), p.otherwise) << p.name;
    }
    // Defaults come from the code and are not stored on first read, so an empty container has to
    // stay empty.
    EXPECT_TRUE(Local().Keys().empty()) << "a getter wrote";
}

TEST_F(SettingsPartsTest, EveryAlertPropertyWritesTypedSettingAndRawKeyOnEveryAssignment)
{
    for (const auto& p : BoolAlerts) {
        // The opposite of the default comes first, then the default. IsBattFullSet defaults to
        // true, so it is written as "False" and then as "True".
        ExpectWrittenOnEveryAssignment(p, !p.otherwise, p.otherwise ? "\"False\"" : "\"True\"");
        ExpectWrittenOnEveryAssignment(p, p.otherwise, p.otherwise ? "\"True\"" : "\"False\"");
    }
    for (const auto& p : IntAlerts) {
        // 57 differs from all five defaults (98, 21, 40, 30 and 15), so the first assignment is a
        // real change in each row.
        ExpectWrittenOnEveryAssignment(p, std::int32_t{57}, "\"57\"");
        ExpectWrittenOnEveryAssignment(p, p.otherwise, "\"" + std::to_string(p.otherwise) + "\"");
    }
}

TEST_F(SettingsPartsTest, BattGrtPercentSetToItsCurrentValueStillWritesAndNotifies)
{
    NotificationsPartViewModel vm;
    // Stored before the recorder is attached, so that this write does not show up among the
    // notifications.
    vm.SetBattGrtPercent(98);
    Notifications raised(vm);
    // Only the raw key goes; the typed entry still says 98. The setter thus receives its current
    // value, and a return of the raw key proves that it wrote regardless.
    Local().Remove("BattGrtPercentValue");

    vm.SetBattGrtPercent(vm.BattGrtPercent());

    EXPECT_EQ(raised.Names(), std::vector<std::string>{"BattGrtPercent"});
    EXPECT_EQ(Local().Lookup("BattGrtPercentValue"), std::optional<Object>(Object(std::int32_t{98})));
}

TEST_F(SettingsPartsTest, AlertPropertiesAreBoundInTheirOrder)
{
    NotificationsPartViewModel vm;
    const Framework::Mvvm::PropertyTable& table = vm.Bindings();
    // Each threshold follows its switch in this order, except for the first two alerts, which have
    // no threshold.
    EXPECT_EQ(PropertyNames(table),
              (std::vector<std::string>{"IsBattFullSet", "IsBattLowSet", "IsBattGrtPerSet", "BattGrtPercent",
                                        "IsBattLessPerSet", "BattLessPercent", "IsBattGrtDisRateSet", "BattGrtDisRate",
                                        "IsBattRemDisTimeSet", "BattRemDisTimeValue", "IsBattRemCharTimeSet",
                                        "BattRemCharTimeValue"}));
    // A slider gives a double.
    table.SetValue(vm, "BattLessPercent", Object(25.0));
    // The double 25.0 is converted before it reaches the setter, so the raw key keeps its int32
    // kind and a reader of that kind still finds it.
    EXPECT_EQ(vm.BattLessPercent(), 25);
    EXPECT_EQ(Local().Lookup("BattLessPercentValue"), std::optional<Object>(Object(std::int32_t{25})));
    EXPECT_EQ(table.GetValue(vm, "BattLessPercent"), Object(std::int32_t{25}));
    table.SetValue(vm, "IsBattLowSet", Object(false));
    EXPECT_EQ(Local().Lookup("IsBattLowNotifOn"), std::optional<Object>(Object(false)));
}

// ---- The badge switch ----

TEST_F(SettingsPartsTest, BadgeSwitchWritesTypedSettingAndRawKeyOnEveryAssignment)
{
    LockScreenPartViewModel vm;
    Notifications raised(vm);
    EXPECT_TRUE(vm.IsBadgeNotificationOn()) << "the default";

    vm.SetIsBadgeNotificationOn(false);
    EXPECT_FALSE(vm.IsBadgeNotificationOn());
    EXPECT_FALSE(SettingsService::Instance().SS_IsBadgeNotificationOn());
    EXPECT_EQ(StoredJson("SS_IsBadgeNotificationOn"), "\"False\"");
    // The raw key carries the property's own name and holds a bool, while the typed entry beside
    // it has the SS_ prefix and holds text.
    EXPECT_EQ(Local().Lookup("IsBadgeNotificationOn"), std::optional<Object>(Object(false)));

    // The typed entry stays at False, so the next call assigns an equal value and still has to
    // bring the raw key back.
    Local().Remove("IsBadgeNotificationOn");
    vm.SetIsBadgeNotificationOn(false);
    EXPECT_EQ(Local().Lookup("IsBadgeNotificationOn"), std::optional<Object>(Object(false)));
    EXPECT_EQ(raised.Names(), (std::vector<std::string>{"IsBadgeNotificationOn", "IsBadgeNotificationOn"}));
    EXPECT_EQ(PropertyNames(vm.Bindings()), std::vector<std::string>{"IsBadgeNotificationOn"});
}

// ---- The live-tile style ----

TEST_F(SettingsPartsTest, LiveTileStyleIsStoredByNameAndNotifiedOnEveryAssignment)
{
    LiveTilesPartViewModel vm;
    Notifications raised(vm);
    EXPECT_EQ(vm.CurrentLiveTile(), LiveTileConfig::basic);

    // The same style twice, to show that the setter notifies without comparing.
    vm.SetCurrentLiveTile(LiveTileConfig::smilyWithColor);
    vm.SetCurrentLiveTile(LiveTileConfig::smilyWithColor);

    EXPECT_EQ(vm.CurrentLiveTile(), LiveTileConfig::smilyWithColor);
    // Stored as the enumerator's name, so the entry does not depend on the enum's numbering.
    EXPECT_EQ(StoredJson("AppLiveTile"), "\"smilyWithColor\"");
    EXPECT_EQ(raised.Names(), (std::vector<std::string>{"CurrentLiveTile", "CurrentLiveTile"}));
    EXPECT_EQ(Local().Keys(), std::vector<std::string>{"AppLiveTile"}) << "no raw key: the tile job writes it";
    EXPECT_EQ(PropertyNames(vm.Bindings()), std::vector<std::string>{"CurrentLiveTile"});
    // The binding gives the enum's number, 3 for this style, while the radio button of the same
    // style has tag 4. The two numberings must not be mixed.
    EXPECT_EQ(vm.Bindings().GetValue(vm, "CurrentLiveTile"), Object(std::int32_t{3}));
}

// ---- Radio tags ----

TEST(RadioTagTest, ReadsWholeNumbersAndTheirText)
{
    EXPECT_EQ(RadioTagNumber(Object(std::int32_t{2})), 2);
    EXPECT_EQ(RadioTagNumber(Object(std::int64_t{4})), 4);
    EXPECT_EQ(RadioTagNumber(Object(3.0)), 3);
    // Text is accepted with spaces around it and with one leading sign; the lines below cover
    // both.
    EXPECT_EQ(RadioTagNumber(Object("1")), 1);
    EXPECT_EQ(RadioTagNumber(Object(" 4 ")), 4);
    EXPECT_EQ(RadioTagNumber(Object("+2")), 2);
    EXPECT_EQ(RadioTagNumber(Object("-7")), -7);
}

TEST(RadioTagTest, AnythingElseIsNoNumber)
{
    // Near misses: "1x" has text after the digit, "+-1" has two signs, 2.5 and "1.5" have a
    // fraction, and 99999999999 is past the int32 limit of 2147483647. A bool is refused too, not
    // read as 1.
    for (const Object& tag : {Object(), Object(""), Object("  "), Object("abc"), Object("1x"), Object("1.5"),
                              Object("+-1"), Object("99999999999"), Object(2.5), Object(true),
                              Object(std::int64_t{std::numeric_limits<std::int64_t>::max()})}) {
        EXPECT_EQ(RadioTagNumber(tag), std::nullopt);
    }
}

// ---- The look-and-feel page's radio buttons ----

class LookAndFeelRadioTest : public ::testing::Test {
protected:
    LookAndFeelRadioTest()
    {
        // Registered before any theme is stored, so that menu_ records each style refresh that an
        // assignment causes.
        ShellMenuRegistry::Register(menu_);
        ui_.Start();
        OnUi([this] { window_.SetContent(root_); });
    }
    ~LookAndFeelRadioTest() override
    {
        // The dispatcher stops first, so no queued work can refresh the menu while it is being
        // withdrawn. Unregistering keeps the registry from holding on to a member about to be
        // destroyed.
        ui_.Stop();
        ShellMenuRegistry::Unregister(menu_);
    }

    void OnUi(const std::function<void()>& action) { ui_.PostAndWait(DispatcherPriority::Normal, action); }
    void StoreTheme(Theme theme)
    {
        // Runs on the dispatcher's thread because the setter does more than store: it also
        // restyles root_ and menu_.
        OnUi([&] { vm_.SetCurrentTheme(theme); });
    }

    TestSupport::TempHome home_;
    Framework::Testing::FakeHamburgerMenu menu_;
    Framework::TestDispatcher ui_;
    Framework::Testing::FakeWindow window_{ui_};
    std::shared_ptr<Framework::Testing::FakeModalDialog> root_ =
        std::make_shared<Framework::Testing::FakeModalDialog>();
    LookAndFeelPartViewModel vm_;
    // The lambda returns vm_ by reference, so the tests see what the radio state assigned on the
    // same object.
    LookAndFeelRadioState radios_{[this]() -> LookAndFeelPartViewModel& { return vm_; }};
};

TEST_F(LookAndFeelRadioTest, CurrentThemeIsStoredAppliedAndNotifiedOnEveryAssignment)
{
    Notifications raised(vm_);
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Light) << "the default";
    StoreTheme(Theme::Black);
    StoreTheme(Theme::Black);
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Black);
    EXPECT_EQ(StoredJson("AppTheme"), "\"Black\"");
    // Black has no element theme of its own and is shown as Dark; the stored name is what keeps
    // the two apart.
    EXPECT_EQ(root_->RequestedTheme(), ElementTheme::Dark);
    // One refresh for each assignment, although the second one changed nothing.
    EXPECT_EQ(menu_.StyleRefreshes().size(), 2U);
    EXPECT_EQ(raised.Names(), (std::vector<std::string>{"CurrentTheme", "CurrentTheme"}));
    EXPECT_EQ(PropertyNames(vm_.Bindings()), std::vector<std::string>{"CurrentTheme"});
}

TEST_F(LookAndFeelRadioTest, ArrivalWithDarkChecksDarkAbsorbsItsCheckThenAClickOnLightStoresLight)
{
    StoreTheme(Theme::Dark);
    // StoreTheme has already refreshed the menu, so later checks count from here and not from
    // zero.
    const std::size_t refreshes = menu_.StyleRefreshes().size();

    OnUi([&] {
        // Checks are blocked even before the first arrival, so an early event cannot overwrite the
        // stored theme.
        EXPECT_FALSE(radios_.CanThemeRadioEventFire());
        EXPECT_EQ(radios_.OnNavigatedTo(), ThemeRadio::RadioDark);
        radios_.OnChecked(Object(LookAndFeelRadioState::RadioDarkTag)); // raised by the page's own check
    });
    EXPECT_TRUE(radios_.CanThemeRadioEventFire());
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Dark);
    EXPECT_EQ(menu_.StyleRefreshes().size(), refreshes) << "the absorbed check changed nothing";

    // The tag may be text, as here, or a number, as in the click further down; 2 stands for Light
    // and 1 for Dark.
    OnUi([&] { radios_.OnChecked(Object("2")); }); // the user clicks RadioLight
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Light);
    EXPECT_EQ(StoredJson("AppTheme"), "\"Light\"");
    EXPECT_EQ(root_->RequestedTheme(), ElementTheme::Light);
    ASSERT_EQ(menu_.StyleRefreshes().size(), refreshes + 1);
    EXPECT_EQ(menu_.StyleRefreshes().back().theme, ApplicationTheme::Light);

    OnUi([&] { radios_.OnChecked(Object(std::int32_t{1})); }); // and back to RadioDark
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Dark);
}

TEST_F(LookAndFeelRadioTest, ArrivalWithLightChecksLight)
{
    StoreTheme(Theme::Light);
    OnUi([&] { EXPECT_EQ(radios_.OnNavigatedTo(), ThemeRadio::RadioLight); });
}

TEST_F(LookAndFeelRadioTest, ArrivalWithBlackChecksNeitherAndTheFirstClickIsAbsorbed)
{
    StoreTheme(Theme::Black);
    OnUi([&] {
        // Black has no button, so the page checks none and no event of its own uses up the
        // absorption. It falls on the user's first click instead.
        EXPECT_EQ(radios_.OnNavigatedTo(), ThemeRadio::None);
        radios_.OnChecked(Object(std::int32_t{1}));
    });
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Black) << "the first Checked after an arrival is absorbed";
    OnUi([&] { radios_.OnChecked(Object(std::int32_t{1})); });
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Dark);
}

TEST_F(LookAndFeelRadioTest, EveryArrivalRearmsTheAbsorption)
{
    OnUi([&] {
        // Nothing is stored yet, so this arrival is with the default, Light. Of the two checks
        // that follow, tag 2 is swallowed and tag 1 stores Dark.
        static_cast<void>(radios_.OnNavigatedTo());
        radios_.OnChecked(Object(std::int32_t{2}));
        radios_.OnChecked(Object(std::int32_t{1}));
    });
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Dark);

    OnUi([&] {
        EXPECT_EQ(radios_.OnNavigatedTo(), ThemeRadio::RadioDark);
        // The arrival closed the gate again, although it had been opened by the earlier check.
        EXPECT_FALSE(radios_.CanThemeRadioEventFire());
        radios_.OnChecked(Object(std::int32_t{2}));
    });
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Dark) << "absorbed again after the new arrival";
}

TEST_F(LookAndFeelRadioTest, OtherTagsChangeNothing)
{
    StoreTheme(Theme::Black);
    const std::size_t refreshes = menu_.StyleRefreshes().size();
    OnUi([&] {
        static_cast<void>(radios_.OnNavigatedTo());
        radios_.OnChecked(Object()); // absorbed
        // The gate is open by now, so these tags are judged on their own: 3 and 0 match neither
        // button, "Dark" is text but no number, and the last one is empty.
        for (const Object& tag : {Object(std::int32_t{3}), Object(std::int32_t{0}), Object("Dark"), Object()}) {
            radios_.OnChecked(tag);
        }
    });
    EXPECT_EQ(vm_.CurrentTheme(), Theme::Black);
    // Every assignment refreshes the menu, even one of the same theme, so an unchanged count
    // proves that the setter was not called.
    EXPECT_EQ(menu_.StyleRefreshes().size(), refreshes);
}

// ---- The live-tile page's radio buttons ----

class LiveTilesRadioTest : public ::testing::Test {
protected:
    LiveTilesRadioState MakeRadios()
    {
        // A factory instead of a member, because construction arms the absorption and the tests
        // choose when that happens. The second function counts tile jobs in place of running one.
        return LiveTilesRadioState([this]() -> LiveTilesPartViewModel& { return vm_; }, [this] { ++tileJobs_; });
    }

    TestSupport::TempHome home_;
    LiveTilesPartViewModel vm_;
    int tileJobs_ = 0;
};

TEST_F(LiveTilesRadioTest, ArrivalNamesTheStoredStylesButton)
{
    LiveTilesRadioState radios = MakeRadios();
    const std::vector<std::pair<LiveTileConfig, LiveTileRadio>> cases{
        {LiveTileConfig::basic, LiveTileRadio::RadioBasic},
        {LiveTileConfig::basicWithColor, LiveTileRadio::RadioBasicColor},
        {LiveTileConfig::smily, LiveTileRadio::RadioSmily},
        {LiveTileConfig::smilyWithColor, LiveTileRadio::RadioSmilyColor},
    };
    EXPECT_EQ(radios.OnNavigatedTo(), LiveTileRadio::RadioBasic) << "nothing stored";
    for (const auto& [style, radio] : cases) {
        // The same radio state is asked again for each style, so it has to read the view model
        // afresh on each arrival.
        vm_.SetCurrentLiveTile(style);
        EXPECT_EQ(radios.OnNavigatedTo(), radio);
    }
    // Neither storing a style directly nor arriving starts a job; only a checked button does.
    EXPECT_EQ(tileJobs_, 0);
}

TEST_F(LiveTilesRadioTest, TheFirstCheckIsAbsorbedThenAClickStoresTheStyleAndStartsOneTileJob)
{
    vm_.SetCurrentLiveTile(LiveTileConfig::smily);
    LiveTilesRadioState radios = MakeRadios();
    // Closed by construction alone, before any arrival.
    EXPECT_FALSE(radios.CanRadioEventFire());

    EXPECT_EQ(radios.OnNavigatedTo(), LiveTileRadio::RadioSmily);
    radios.OnChecked(Object(LiveTilesRadioState::RadioSmilyTag));
    EXPECT_TRUE(radios.CanRadioEventFire());
    EXPECT_EQ(tileJobs_, 0) << "absorbed";
    EXPECT_EQ(vm_.CurrentLiveTile(), LiveTileConfig::smily);

    // Tags count from 1, so 2 is the second style, basicWithColor.
    radios.OnChecked(Object("2"));
    EXPECT_EQ(vm_.CurrentLiveTile(), LiveTileConfig::basicWithColor);
    EXPECT_EQ(StoredJson("AppLiveTile"), "\"basicWithColor\"");
    EXPECT_EQ(tileJobs_, 1);
}

TEST_F(LiveTilesRadioTest, OnlyConstructionArmsTheAbsorption)
{
    LiveTilesRadioState radios = MakeRadios();
    static_cast<void>(radios.OnNavigatedTo());
    radios.OnChecked(Object(std::int32_t{1})); // absorbed

    // Unlike the theme buttons, this arrival leaves the gate open, so the very next check, tag 4,
    // is stored and starts a job.
    static_cast<void>(radios.OnNavigatedTo()); // a later arrival on the same page
    EXPECT_TRUE(radios.CanRadioEventFire());
    radios.OnChecked(Object(std::int32_t{4}));
    EXPECT_EQ(vm_.CurrentLiveTile(), LiveTileConfig::smilyWithColor);
    EXPECT_EQ(tileJobs_, 1);

    LiveTilesRadioState another = MakeRadios(); // a new page instance
    static_cast<void>(another.OnNavigatedTo());
    another.OnChecked(Object(std::int32_t{4}));
    EXPECT_EQ(tileJobs_, 1) << "the new page absorbs its first check";
}

TEST_F(LiveTilesRadioTest, EachTagStoresItsStyle)
{
    LiveTilesRadioState radios = MakeRadios();
    // Works without OnNavigatedTo, since construction did the arming; the tag of the swallowed
    // event does not matter, even when it is empty.
    radios.OnChecked(Object()); // absorbed
    const std::vector<std::pair<std::int32_t, LiveTileConfig>> cases{
        {1, LiveTileConfig::basic},          {2, LiveTileConfig::basicWithColor}, {3, LiveTileConfig::smily},
        {4, LiveTileConfig::smilyWithColor}, {1, LiveTileConfig::basic},
    };
    // The fifth case goes back to basic. The first could pass without a write, as basic is also
    // the default, but the last has to replace smilyWithColor.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        radios.OnChecked(Object(cases[index].first));
        EXPECT_EQ(vm_.CurrentLiveTile(), cases[index].second) << cases[index].first;
        // Exactly one job for each check: after the fifth the count is 5.
        EXPECT_EQ(tileJobs_, static_cast<int>(index + 1));
    }
}

TEST_F(LiveTilesRadioTest, AnotherNumberKeepsTheStyleButStillStartsTheTileJob)
{
    vm_.SetCurrentLiveTile(LiveTileConfig::smily);
    LiveTilesRadioState radios = MakeRadios();
    radios.OnChecked(Object()); // absorbed
    // Attached after the style was stored, so an empty list means that the checks below assigned
    // nothing.
    Notifications raised(vm_);

    // 7 and "0" are both readable as numbers but lie outside the tags 1 to 4. They pass the number
    // test, skip the assignment and still reach the job, which gives a count of 2.
    radios.OnChecked(Object(std::int32_t{7}));
    radios.OnChecked(Object("0"));

    EXPECT_EQ(vm_.CurrentLiveTile(), LiveTileConfig::smily);
    EXPECT_TRUE(raised.Names().empty()) << "the style was not assigned";
    EXPECT_EQ(tileJobs_, 2);
}

TEST_F(LiveTilesRadioTest, ATagThatIsNoNumberDoesNothing)
{
    LiveTilesRadioState radios = MakeRadios();
    radios.OnChecked(Object()); // absorbed
    // A tag that yields no number ends the handler before both steps, the assignment and the job,
    // so neither a key nor a count appears.
    radios.OnChecked(Object("smily"));
    radios.OnChecked(Object());
    EXPECT_EQ(tileJobs_, 0);
    EXPECT_TRUE(Local().Keys().empty());
}

TEST_F(LiveTilesRadioTest, AFailingTileJobIsDroppedAfterTheStyleIsStored)
{
    int attempts = 0;
    LiveTilesRadioState radios([this]() -> LiveTilesPartViewModel& { return vm_; },
                               [&] {
                                   ++attempts;
                                   // Stands for a job that cannot start. The style is stored
                                   // before the job is called, so the choice survives the
                                   // exception, and attempts shows that there is no retry.
                                   throw std::runtime_error("no pool");
                               });
    radios.OnChecked(Object()); // absorbed
    EXPECT_NO_THROW(radios.OnChecked(Object(std::int32_t{3})));
    EXPECT_EQ(vm_.CurrentLiveTile(), LiveTileConfig::smily);
    EXPECT_EQ(attempts, 1);
}

TEST_F(LiveTilesRadioTest, AFailingViewModelIsDropped)
{
    // The function throws only when it is called, so construction succeeds and the exception comes
    // up inside OnChecked. Its return type is written out because a body that only throws would be
    // deduced as void.
    LiveTilesRadioState radios([]() -> LiveTilesPartViewModel& { throw std::runtime_error("no locator"); },
                               [this] { ++tileJobs_; });
    radios.OnChecked(Object()); // absorbed
    EXPECT_NO_THROW(radios.OnChecked(Object(std::int32_t{3})));
    EXPECT_EQ(tileJobs_, 0) << "the failure ends the handler before the job";
}

TEST_F(LiveTilesRadioTest, TheLocatorsTileJobWithoutALocatorIsDropped)
{
    // Guards the premise: a locator left by another test would give the default job something to
    // work with.
    ASSERT_EQ(Zandrell::App::Locator, nullptr);
    // Without a second function the state falls back to the job reached through App::Locator. Its
    // failure is swallowed, and the style assigned before it remains.
    LiveTilesRadioState radios([this]() -> LiveTilesPartViewModel& { return vm_; });
    radios.OnChecked(Object()); // absorbed
    EXPECT_NO_THROW(radios.OnChecked(Object(std::int32_t{2})));
    EXPECT_EQ(vm_.CurrentLiveTile(), LiveTileConfig::basicWithColor);
}

} // namespace
