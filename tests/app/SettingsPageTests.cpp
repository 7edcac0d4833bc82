/*
 * Checks the settings page's view models and commands with fakes in place of the window, the
 * navigation, the bootstrapper and the clock. A click on a category travels as ItemClickEventArgs
 * boxed in an Object into the command, which asks App::NavService for a page. The busy command
 * runs on the TestDispatcher's thread and waits on ManualTimerService, so its time moves only when
 * a test advances it. App::NavService, the current timer service, the overlay factory and the
 * launcher override are global state, so whoever sets one here restores or clears it before its
 * own objects die.
 */
#include "app/App.h"
#include "app/commands/Settings/OpenLockScreenSettingCommand.h"
#include "app/commands/Settings/SettingsItemClickedCommand.h"
#include "app/overlays/BusyOverlay.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/SettingItem.h"
#include "app/viewmodels/SettingsName.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "app/viewmodels/SettingsPartViewModel.h"
#include "framework/async/ITimerService.h"
#include "framework/controls/ElementTheme.h"
#include "framework/controls/ItemClickEventArgs.h"
#include "framework/mvvm/PropertyTable.h"
#include "framework/navigation/PageType.h"
#include "framework/startup/BackButton.h"
#include "framework/startup/ExistingContent.h"
#include "framework/threading/DispatcherPriority.h"
#include "platform/foundation/Object.h"
#include "platform/storage/ApplicationData.h"
#include "platform/system/Launcher.h"
#include "testing/framework/FakeBootstrapper.h"
#include "testing/framework/FakeModalDialog.h"
#include "testing/framework/FakeNavigationService.h"
#include "testing/framework/FakeWindow.h"
#include "testing/framework/ManualTimerService.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/support/TempHome.h"

#include "tests/app/NotificationRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Framework::DispatcherPriority;
using Framework::Controls::ItemClickEventArgs;
using Framework::Navigation::PageType;
using Platform::Object;
using Zandrell::Commands::Settings::OpenLockScreenSettingCommand;
using Zandrell::Commands::Settings::SettingsItemClickedCommand;
using Zandrell::Services::SettingsServices::SettingsService;
using Zandrell::ViewModels::PageTypes;
using Zandrell::ViewModels::SettingItem;
using Zandrell::ViewModels::SettingItemList;
using Zandrell::ViewModels::SettingsName;
using Zandrell::ViewModels::SettingsPageViewModel;
using Zandrell::ViewModels::SettingsPartViewModel;

using Notifications = AppTests::NotificationRecorder;

// Keeps the order of the table, so a comparison checks the sequence of the bindings as well as
// their names.
std::vector<std::string> PropertyNames(const Framework::Mvvm::PropertyTable& table)
{
    std::vector<std::string> names;
    for (const auto& property : table.Properties()) {
        names.push_back(property.name);
    }
    return names;
}

std::vector<std::string> CommandNames(const Framework::Mvvm::PropertyTable& table)
{
    std::vector<std::string> names;
    for (const auto& command : table.Commands()) {
        names.push_back(command.name);
    }
    return names;
}

// ---- The category list ----

struct ExpectedItem {
    SettingsName name;
    const char* heading;
    const char* content;
    const char* icon; // UTF-8 of the code point
};

TEST(SettingsPartViewModelTest, ListsTheFourCategoriesInOrder)
{
    const SettingsPartViewModel vm;
    const std::vector<ExpectedItem> expected{
        {SettingsName::LookAndFeel, "Look And Feel", "Theme", "\uE25A"},
        {SettingsName::Notification, "Alerts / Notifications", "Notifications", "\uE730"},
        {SettingsName::LiveTiles, "Live Tiles", "Live Tile Management", "\uE8A9"},
        {SettingsName::LockScreen, "Lock Screen", "Lock Screen Management", "\uE8EF"},
    };
    // Fatal checks, because the loop dereferences the list and indexes it up to the expected size.
    ASSERT_NE(vm.SettingItems(), nullptr);
    ASSERT_EQ(vm.SettingItems()->size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        const SettingItem& item = *(*vm.SettingItems())[index];
        SCOPED_TRACE(expected[index].heading);
        EXPECT_EQ(item.SettingsName, expected[index].name);
        // Pins the numbers 0 to 3 as well as the names, since the binding table of SettingItem
        // passes the category as a plain int32.
        EXPECT_EQ(static_cast<std::int32_t>(item.SettingsName), static_cast<std::int32_t>(index));
        EXPECT_EQ(item.HeadingName, expected[index].heading);
        EXPECT_EQ(item.HeadingcContent, expected[index].content);
        EXPECT_EQ(item.IconText, expected[index].icon);
        // Code points from U+0800 to U+FFFF take three bytes in UTF-8: U+E25A becomes EE 89 9A. A
        // size of 3 therefore rules out a second character.
        EXPECT_EQ(item.IconText.size(), 3U) << "one character of the private-use area in UTF-8";
    }
}

TEST(SettingsPartViewModelTest, StartsWithItsWaitingText)
{
    const SettingsPartViewModel vm;
    EXPECT_EQ(vm.BusyText(), "Please wait...");
}

TEST(SettingsPartViewModelTest, SettingItemsNotifiesOnlyForAnotherList)
{
    SettingsPartViewModel vm;
    Notifications raised(vm);
    const std::shared_ptr<SettingItemList> first = vm.SettingItems();

    // The setter compares the list pointers, so handing back the current pointer must stay silent.
    vm.SetSettingItems(first);
    EXPECT_TRUE(raised.Names().empty()) << "the same list object";

    // The copy holds the same item pointers, so a setter that compared contents would see no
    // change and raise nothing.
    auto other = std::make_shared<SettingItemList>(*first);
    vm.SetSettingItems(other);
    EXPECT_EQ(raised.Names(), std::vector<std::string>{"SettingItems"}) << "an equal list, but another object";
    EXPECT_EQ(vm.SettingItems(), other);
}

TEST(SettingsPartViewModelTest, BindsItsPropertiesAndCommandsInOrder)
{
    SettingsPartViewModel vm;
    const Framework::Mvvm::PropertyTable& table = vm.Bindings();
    EXPECT_EQ(PropertyNames(table), (std::vector<std::string>{"SettingItems", "UseShellBackButton", "BusyText"}));
    EXPECT_EQ(CommandNames(table), (std::vector<std::string>{"ShowBusyCommand", "SettingsItemClickedCommand",
                                                             "OpenLockScreenSettingCommand"}));
    // Compares pointers, not contents: the binding has to hand out the view model's own list.
    EXPECT_EQ(table.GetValue(vm, "SettingItems").AsReference<SettingItemList>(), vm.SettingItems());
    EXPECT_EQ(table.GetValue(vm, "BusyText"), Object("Please wait..."));
    table.SetValue(vm, "BusyText", Object("Loading"));
    EXPECT_EQ(vm.BusyText(), "Loading");
    // The addresses must match, so that a control bound by name and code that uses the accessor
    // work with the same command object.
    EXPECT_EQ(table.GetCommand(vm, "SettingsItemClickedCommand"), &vm.SettingsItemClickedCommand());
    EXPECT_EQ(table.GetCommand(vm, "OpenLockScreenSettingCommand"), &vm.OpenLockScreenSettingCommand());
    EXPECT_EQ(table.GetCommand(vm, "ShowBusyCommand"), &vm.ShowBusyCommand());
}

TEST(SettingItemTest, BindsItsFourFields)
{
    auto item = std::make_shared<SettingItem>();
    const Framework::Mvvm::PropertyTable& table = SettingItem::Bindings();
    EXPECT_EQ(PropertyNames(table),
              (std::vector<std::string>{"SettingsName", "HeadingName", "HeadingcContent", "IconText"}));
    // The number is converted to the enum on the way in and back on the way out: 2 becomes
    // LiveTiles, the third category counted from 0.
    table.SetValue(*item, "SettingsName", Object(std::int32_t{2}));
    table.SetValue(*item, "HeadingcContent", Object("Sub"));
    EXPECT_EQ(item->SettingsName, SettingsName::LiveTiles);
    EXPECT_EQ(item->HeadingcContent, "Sub");
    EXPECT_EQ(table.GetValue(*item, "SettingsName"), Object(std::int32_t{2}));
}

// ---- The category command ----

class SettingsItemClickedTest : public ::testing::Test {
protected:
    // The former service is kept for the destructor to restore. Leaving the pointer at navigation_
    // would let it dangle, since that member dies with the fixture.
    SettingsItemClickedTest() : previous_(Zandrell::App::NavService) { Zandrell::App::NavService = &navigation_; }
    ~SettingsItemClickedTest() override { Zandrell::App::NavService = previous_; }

    static Object ClickOn(Object item)
    {
        // Boxes twice, as a list control would: the item sits inside the arguments, and the
        // arguments are the command's parameter.
        return Object::FromReference(std::make_shared<ItemClickEventArgs>(ItemClickEventArgs{std::move(item)}));
    }
    static Object ClickOn(std::shared_ptr<SettingItem> item) { return ClickOn(Object::FromReference(std::move(item))); }
    static std::shared_ptr<SettingItem> ItemOf(SettingsName name)
    {
        auto item = std::make_shared<SettingItem>();
        item->SettingsName = name;
        return item;
    }

    // Declared ahead of navigation_, which is constructed from it.
    Framework::TestDispatcher ui_;
    Framework::Testing::FakeNavigationService navigation_{ui_};
    SettingsItemClickedCommand command_;

private:
    Framework::Navigation::INavigationService* previous_;
};

TEST_F(SettingsItemClickedTest, EachCategoryOpensItsSubPageWithoutParameter)
{
    const SettingsPartViewModel vm;
    const std::vector<PageType> pages{PageTypes::LookAndFeel(), PageTypes::Notifications(), PageTypes::LiveTiles(),
                                      PageTypes::LockScreen()};
    ASSERT_EQ(vm.SettingItems()->size(), pages.size());
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const Object click = ClickOn((*vm.SettingItems())[index]);
        EXPECT_TRUE(command_.CanExecute(click));
        command_.Execute(click);

        // Requests pile up over the loop, so a size of index + 1 proves that the click led to
        // exactly one navigation. It also makes back() valid for the checks that follow.
        ASSERT_EQ(navigation_.Requests().size(), index + 1);
        EXPECT_EQ(navigation_.Requests().back().page, pages[index]) << index;
        EXPECT_TRUE(navigation_.Requests().back().parameter.IsEmpty()) << index;
    }
}

TEST_F(SettingsItemClickedTest, TheSubPagesAreFourDistinctPages)
{
    // The about page and the main page are included so that no category can coincide with them
    // either; six pages give 15 pairs.
    const std::vector<PageType> pages{PageTypes::LookAndFeel(), PageTypes::Notifications(), PageTypes::LiveTiles(),
                                      PageTypes::LockScreen(),  PageTypes::AboutPage(),     PageTypes::MainPage()};
    for (std::size_t a = 0; a < pages.size(); ++a) {
        for (std::size_t b = a + 1; b < pages.size(); ++b) {
            EXPECT_NE(pages[a], pages[b]) << a << " " << b;
        }
    }
    // Two calls for the same page compare equal. Without this, the inequalities above could hold
    // merely because each call made a new identity.
    EXPECT_EQ(PageTypes::LiveTiles(), PageTypes::LiveTiles());
}

TEST_F(SettingsItemClickedTest, ACategoryOutsideTheFourOpensNothing)
{
    // LockScreen is 3, so 4 is the first number past the end; -1 lies below the range and 100 far
    // above it.
    for (const std::int32_t value : {4, -1, 100}) {
        command_.Execute(ClickOn(ItemOf(static_cast<SettingsName>(value))));
    }
    EXPECT_TRUE(navigation_.Requests().empty());
}

TEST_F(SettingsItemClickedTest, AnythingButTheClickOfASettingItemDoesNothing)
{
    const std::shared_ptr<SettingItem> item = ItemOf(SettingsName::LookAndFeel);
    // The first four are not click arguments at all. The last four are, but the item inside is
    // empty, a number, a string, or another click around the real item. The command must unwrap
    // exactly one layer and then find a SettingItem.
    const Object parameters[] = {
        Object(),
        Object(std::int32_t{0}),
        Object("LookAndFeel"),
        Object::FromReference(item), // the item itself, not the click's arguments
        ClickOn(Object()),
        ClickOn(Object(std::int32_t{0})),
        ClickOn(Object::FromReference(std::make_shared<std::string>("Look And Feel"))),
        ClickOn(Object::FromReference(
            std::make_shared<ItemClickEventArgs>(ItemClickEventArgs{Object::FromReference(item)}))),
    };
    for (const Object& parameter : parameters) {
        // CanExecute accepts even these values, so the filtering has to happen inside Execute.
        EXPECT_TRUE(command_.CanExecute(parameter));
        command_.Execute(parameter);
    }
    EXPECT_TRUE(navigation_.Requests().empty());

    command_.Execute(ClickOn(item));
    EXPECT_EQ(navigation_.Requests().size(), 1U) << "the same item does open its page when clicked";
}

TEST_F(SettingsItemClickedTest, WithoutANavigationServiceNothingHappens)
{
    // Cleared after the fixture installed it, so the command has to check the pointer at the time
    // it executes. The destructor still restores the former service.
    Zandrell::App::NavService = nullptr;
    EXPECT_NO_THROW(command_.Execute(ClickOn(ItemOf(SettingsName::LiveTiles))));
    EXPECT_TRUE(navigation_.Requests().empty());
}

// ---- The busy demonstration ----

class FakeBusy final : public Zandrell::Views::BusyOverlay {
public:
    // The theme is only stored and read back; the busy flag and the text that the tests read come
    // from BusyOverlay itself.
    Framework::Controls::ElementTheme RequestedTheme() const override { return theme_; }
    void SetRequestedTheme(Framework::Controls::ElementTheme theme) override { theme_ = theme; }

private:
    Framework::Controls::ElementTheme theme_ = Framework::Controls::ElementTheme::Default;
};

// A copy taken on the dispatcher's thread, so that tests can check it from their own thread. With
// no overlay, made stays false, and busy and text keep these defaults.
struct OverlayState {
    bool made = false;
    bool busy = false;
    bool modal = false;
    std::string text;
};

class ShowBusyCommandDispatcherTest : public ::testing::Test {
protected:
    // The timer service and the overlay factory are installed before the dispatcher starts, so
    // work running there finds them. PostAndWait then holds the constructor until root_ is the
    // window's content, which the busy command needs to show anything.
    ShowBusyCommandDispatcherTest()
    {
        Framework::ITimerService::SetCurrent(&timers_);
        Zandrell::Views::BusyOverlay::SetFactory([] { return std::make_shared<FakeBusy>(); });
        ui_.Start();
        ui_.PostAndWait(DispatcherPriority::Normal, [this] { window_.SetContent(root_); });
    }
    ~ShowBusyCommandDispatcherTest() override
    {
        // A demonstration still waiting ends now, so that nothing is left behind.
        timers_.Advance(SettingsPartViewModel::ShowBusyDuration);
        // An empty item of Low priority waits behind the Normal work, so the hiding set off by the
        // timer has run before the dispatcher stops.
        ui_.PostAndWait(DispatcherPriority::Low, [] {});
        ui_.Stop();
        // Cleared after Stop, when no queued work can ask for an overlay or a timer any more.
        Zandrell::Views::BusyOverlay::SetFactory(nullptr);
        Framework::ITimerService::SetCurrent(nullptr);
    }

    // Read on the user-interface thread, after everything queued there before.
    OverlayState Overlay()
    {
        OverlayState state;
        ui_.PostAndWait(DispatcherPriority::Low, [&] {
            // The cast gives null both when there is no modal content and when the content is of
            // another type, so made is false in either case.
            const auto overlay = std::dynamic_pointer_cast<FakeBusy>(root_->ModalContent());
            state.made = overlay != nullptr;
            state.modal = root_->IsModal();
            if (overlay) {
                state.busy = overlay->IsBusy();
                state.text = overlay->BusyText();
            }
        });
        return state;
    }

    void ExecuteOnUi(SettingsPartViewModel& vm)
    {
        // Returns when Execute returns, not when the demonstration ends; the wait that remains is
        // left in timers_ for the test to advance.
        ui_.PostAndWait(DispatcherPriority::Normal, [&] { vm.ShowBusyCommand().Execute(Object()); });
    }

    // Members are destroyed in reverse order, so the timers outlive the dispatcher and the window.
    // The window in turn is built from ui_ and has to follow it.
    Framework::ManualTimerService timers_;
    Framework::TestDispatcher ui_;
    Framework::Testing::FakeWindow window_{ui_};
    std::shared_ptr<Framework::Testing::FakeModalDialog> root_ =
        std::make_shared<Framework::Testing::FakeModalDialog>();
};

TEST_F(ShowBusyCommandDispatcherTest, IsMadeOnceOnFirstRead)
{
    SettingsPartViewModel vm;
    // Two reads must give one address. Otherwise a listener added to CanExecuteChanged could sit
    // on a different object from the one that is executed.
    EXPECT_EQ(&vm.ShowBusyCommand(), &vm.ShowBusyCommand());
}

TEST_F(ShowBusyCommandDispatcherTest, ShowsTheTextThenHidesWithoutTextAfterFiveSeconds)
{
    SettingsPartViewModel vm;
    ASSERT_TRUE(vm.ShowBusyCommand().CanExecute(Object()));

    ExecuteOnUi(vm);

    OverlayState shown = Overlay();
    EXPECT_TRUE(shown.made);
    EXPECT_TRUE(shown.busy);
    EXPECT_TRUE(shown.modal);
    EXPECT_EQ(shown.text, "Please wait...");
    EXPECT_EQ(timers_.PendingCount(), 1U) << "the command returned while its wait goes on";

    // One millisecond short of the end, followed by the last one: 4999 + 1 = 5000 pins the
    // duration from both sides.
    timers_.Advance(4999ms);
    shown = Overlay();
    EXPECT_TRUE(shown.busy) << "not yet";
    EXPECT_EQ(shown.text, "Please wait...");

    timers_.Advance(1ms);
    const OverlayState hidden = Overlay();
    EXPECT_FALSE(hidden.busy);
    EXPECT_FALSE(hidden.modal);
    EXPECT_EQ(hidden.text, "");
    EXPECT_EQ(timers_.PendingCount(), 0U);
}

TEST_F(ShowBusyCommandDispatcherTest, ShowsTheTextOfTheMomentOfExecution)
{
    SettingsPartViewModel vm;
    // All three calls run in one dispatcher item, so nothing can slip in between them. If the
    // command read the text only later, the overlay would show "Something else".
    ui_.PostAndWait(DispatcherPriority::Normal, [&] {
        vm.SetBusyText("Counting sheep");
        vm.ShowBusyCommand().Execute(Object());
        vm.SetBusyText("Something else");
    });
    EXPECT_EQ(Overlay().text, "Counting sheep");
    timers_.Advance(5000ms);
    EXPECT_FALSE(Overlay().busy);
}

TEST_F(ShowBusyCommandDispatcherTest, CannotExecuteWithAnEmptyText)
{
    SettingsPartViewModel vm;
    ui_.PostAndWait(DispatcherPriority::Normal, [&] { vm.SetBusyText(""); });

    EXPECT_FALSE(vm.ShowBusyCommand().CanExecute(Object()));
    // Executes although CanExecute just said no, which shows that Execute applies the same
    // condition and does not rely on its caller to ask first.
    ExecuteOnUi(vm);

    EXPECT_FALSE(Overlay().made) << "the overlay was never asked for";
    EXPECT_EQ(timers_.PendingCount(), 0U);

    // The condition follows the current text, so a new text enables the same command again.
    ui_.PostAndWait(DispatcherPriority::Normal, [&] { vm.SetBusyText("Again"); });
    EXPECT_TRUE(vm.ShowBusyCommand().CanExecute(Object()));
}

TEST_F(ShowBusyCommandDispatcherTest, WithoutAWindowTheDemonstrationEndsQuietly)
{
    // Takes away the root_ installed by the constructor, leaving the command no modal dialog to
    // put its overlay in.
    ui_.PostAndWait(DispatcherPriority::Normal, [this] { window_.SetContent(nullptr); });
    SettingsPartViewModel vm;
    EXPECT_NO_THROW(ExecuteOnUi(vm));
    EXPECT_EQ(timers_.PendingCount(), 0U) << "the failed show ends it before the wait";
}

TEST(SettingsPartViewModelTest, BusyTextNotifiesOnAChangeButAlwaysRaisesCanExecuteChanged)
{
    SettingsPartViewModel vm;
    Notifications raised(vm);

    // The command is created on its first read, so the setter has to work while there is none yet.
    vm.SetBusyText("Please wait...");
    EXPECT_TRUE(raised.Names().empty()) << "the same text, before the command exists";

    int canExecuteChanged = 0;
    vm.ShowBusyCommand().CanExecuteChanged().Add([&] { ++canExecuteChanged; });

    vm.SetBusyText("Please wait...");
    EXPECT_TRUE(raised.Names().empty()) << "the same text";
    // The two signals are independent: an equal text raises no property notification but still
    // raises CanExecuteChanged, hence 1 here and 2 after the real change.
    EXPECT_EQ(canExecuteChanged, 1);

    vm.SetBusyText("");
    EXPECT_EQ(raised.Names(), std::vector<std::string>{"BusyText"});
    EXPECT_EQ(canExecuteChanged, 2);
    EXPECT_FALSE(vm.ShowBusyCommand().CanExecute(Object()));
}

// ---- The shell back button ----

TEST(SettingsPartViewModelTest, UseShellBackButtonStoresUpdatesAndNotifiesOnEveryAssignment)
{
    TestSupport::TempHome home;
    Framework::TestDispatcher ui;
    ui.Start();
    {
        // The setter goes on to update the back button through the current bootstrapper, so one
        // must exist before the assignment; the next test shows the exception without it.
        Framework::Testing::FakeBootstrapper bootstrapper(ui);
        bootstrapper.NavigationServiceFactory(Framework::Startup::BackButton::Attach,
                                              Framework::Startup::ExistingContent::Include);
        SettingsPartViewModel vm;
        Notifications raised(vm);
        EXPECT_TRUE(vm.UseShellBackButton()) << "the default";

        ui.PostAndWait(DispatcherPriority::Normal, [&] {
            // Assigned twice on purpose: the setter does not compare with the stored value, so the
            // second call notifies and updates the button once more.
            vm.SetUseShellBackButton(false);
            vm.SetUseShellBackButton(false);
        });

        EXPECT_FALSE(vm.UseShellBackButton());
        EXPECT_FALSE(SettingsService::Instance().UseShellBackButton());
        EXPECT_EQ(raised.Names(), (std::vector<std::string>{"UseShellBackButton", "UseShellBackButton"}));
        EXPECT_EQ(bootstrapper.BackButtonUpdates(), (std::vector<bool>{false, false}));

        // Goes through the binding instead of the setter, to show that both take the same path and
        // that the value can return to true.
        ui.PostAndWait(DispatcherPriority::Normal,
                       [&] { vm.Bindings().SetValue(vm, "UseShellBackButton", Object(true)); });
        EXPECT_TRUE(vm.UseShellBackButton());
        EXPECT_EQ(vm.Bindings().GetValue(vm, "UseShellBackButton"), Object(true));
        // Stopped inside the block, while the bootstrapper and the view model are alive, so no
        // dispatched work can reach them after their destruction.
        ui.Stop();
    }
}

TEST(SettingsPartViewModelTest, UseShellBackButtonWhoseUpdateFailsRaisesNothing)
{
    TestSupport::TempHome home;
    SettingsPartViewModel vm;
    Notifications raised(vm);
    // Guards the premise: a bootstrapper left over from another test would let the update succeed,
    // and the exception expected next would not come.
    ASSERT_EQ(Framework::Startup::Bootstrapper::Current(), nullptr);

    // The setter stores, then updates the button, then notifies. The exception comes from the
    // middle step, so the new value stays stored while listeners hear nothing.
    EXPECT_THROW(vm.SetUseShellBackButton(false), std::logic_error);

    EXPECT_FALSE(vm.UseShellBackButton()) << "stored before the update failed";
    EXPECT_TRUE(raised.Names().empty());
}

// ---- The lock-screen command ----

class LockScreenCommandTest : public ::testing::Test {
protected:
    // The overrides in these tests capture this and write to launched_, so they must be removed
    // before the members are destroyed.
    ~LockScreenCommandTest() override { Platform::System::Launcher::Override(nullptr); }

    std::vector<std::string> launched_;
    OpenLockScreenSettingCommand command_;
};

TEST_F(LockScreenCommandTest, LaunchesTheLockScreenSettingsWhateverTheParameter)
{
    Platform::System::Launcher::Override([this](const std::string& uri) {
        launched_.push_back(uri);
        return true;
    });
    for (const Object& parameter : {Object(), Object("x"), Object(std::int32_t{1})}) {
        EXPECT_TRUE(command_.CanExecute(parameter));
        command_.Execute(parameter);
    }
    // The parentheses select the count constructor: three copies of the address, one for each
    // parameter tried.
    EXPECT_EQ(launched_, (std::vector<std::string>(3, "ms-settings:lockscreen")));
}

TEST_F(LockScreenCommandTest, IgnoresADeclinedLaunch)
{
    Platform::System::Launcher::Override([this](const std::string& uri) {
        launched_.push_back(uri);
        // False reports that nothing took the address; the command must neither throw nor try
        // again, so one entry is expected.
        return false;
    });
    EXPECT_NO_THROW(command_.Execute(Object()));
    EXPECT_EQ(launched_, std::vector<std::string>{"ms-settings:lockscreen"});
}

TEST_F(LockScreenCommandTest, IgnoresAFailingLauncher)
{
    // The return type is spelled out because the body has no return statement: it would be deduced
    // as void, which does not fit a callback that returns bool.
    Platform::System::Launcher::Override([this](const std::string& uri) -> bool {
        launched_.push_back(uri);
        throw std::runtime_error("no opener");
    });
    EXPECT_NO_THROW(command_.Execute(Object()));
    // The address is recorded before the throw, so a single entry shows that the launcher was
    // reached and that the command swallowed its exception.
    EXPECT_EQ(launched_, std::vector<std::string>{"ms-settings:lockscreen"});
}

TEST(SettingsPartViewModelTest, ItsLockScreenCommandIsTheLaunchingOne)
{
    SettingsPartViewModel vm;
    std::vector<std::string> launched;
    Platform::System::Launcher::Override([&](const std::string& uri) {
        launched.push_back(uri);
        return true;
    });
    // Fetched by its binding name, so this covers the path from the table to a working command and
    // not just the accessor.
    vm.Bindings().GetCommand(vm, "OpenLockScreenSettingCommand")->Execute(Object());
    // Removed before the local vector goes out of scope, because the lambda holds a reference to
    // it.
    Platform::System::Launcher::Override(nullptr);
    EXPECT_EQ(launched, std::vector<std::string>{"ms-settings:lockscreen"});
}

// ---- The page's view model ----

TEST(SettingsPageViewModelTest, HoldsSixPartsForItsWholeLife)
{
    SettingsPageViewModel vm;
    ASSERT_NE(vm.SettingsPartViewModel(), nullptr);
    ASSERT_NE(vm.LiveTilesPartViewModel(), nullptr);
    ASSERT_NE(vm.LookAndFeelPartViewModel(), nullptr);
    ASSERT_NE(vm.NotificationsPartViewModel(), nullptr);
    ASSERT_NE(vm.LockScreenPartViewModel(), nullptr);
    ASSERT_NE(vm.AboutPartViewModel(), nullptr);
    // Repeated reads must return the same part; a getter that built a new one each time would lose
    // listeners and state.
    EXPECT_EQ(vm.SettingsPartViewModel(), vm.SettingsPartViewModel());
    EXPECT_EQ(vm.SettingsPartViewModel()->SettingItems()->size(), 4U);

    const Framework::Mvvm::PropertyTable& table = vm.Bindings();
    EXPECT_EQ(PropertyNames(table), (std::vector<std::string>{"SettingsPartViewModel", "LiveTilesPartViewModel",
                                                              "LookAndFeelPartViewModel", "NotificationsPartViewModel",
                                                              "LockScreenPartViewModel", "AboutPartViewModel"}));
    // A property without a setter function is read-only, so no binding can swap a part for
    // another.
    for (const auto& property : table.Properties()) {
        EXPECT_FALSE(property.set) << property.name << " is read-only";
    }
    // Pointer equality again: the binding shares the part that the accessor returns and does not
    // make its own.
    EXPECT_EQ(table.GetValue(vm, "SettingsPartViewModel").AsReference<SettingsPartViewModel>(),
              vm.SettingsPartViewModel());
    EXPECT_EQ(table.GetValue(vm, "AboutPartViewModel").AsReference<Zandrell::ViewModels::AboutPartViewModel>(),
              vm.AboutPartViewModel());
}

} // namespace
