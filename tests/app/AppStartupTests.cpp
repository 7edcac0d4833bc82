/*
 * Drives the application's start-up from stored settings to the opened main page, with fakes for
 * the window, the navigation, the timer and the menu. Each test prepares the settings, constructs
 * the App on the UI thread, gives it a host, and then runs OnInitializeAsync and, where the main
 * page matters, OnStartAsync. The test thread waits for work on the UI thread through OnUi and the
 * AsyncTests helpers, and moves time by hand. The current timer service, the registered menu and
 * App's static pointers outlive a test, so the fixture resets them.
 */
#include "app/App.h"

#include "app/AppViews.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/services/SettingsServices/ShellMenuRegistry.h"
#include "app/services/SettingsServices/Theme.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/ViewModelLocator.h"
#include "framework/async/ITimerService.h"
#include "framework/async/Task.h"
#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/ElementTheme.h"
#include "framework/controls/IFrameworkElement.h"
#include "framework/startup/IBootstrapperHost.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/storage/ApplicationData.h"
#include "testing/framework/FakeHamburgerMenu.h"
#include "testing/framework/FakeModalDialog.h"
#include "testing/framework/FakeNavigationService.h"
#include "testing/framework/FakeWindow.h"
#include "testing/framework/ManualTimerService.h"
#include "tests/app/BatteryServiceScene.h"
#include "tests/framework/AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Framework::ManualTimerService;
using Framework::Controls::ApplicationTheme;
using Framework::Controls::ElementTheme;
using Framework::Controls::IFrameworkElement;
using Framework::Testing::FakeHamburgerMenu;
using Framework::Testing::FakeModalDialog;
using Framework::Testing::FakeNavigationService;
using Framework::Testing::FakeWindow;
using Zandrell::App;
using Zandrell::AppViews;
using Zandrell::Services::SettingsServices::SettingsService;
using Zandrell::Services::SettingsServices::ShellMenuRegistry;
using Zandrell::Services::SettingsServices::Theme;
using Zandrell::ViewModels::PageTypes;
using Zandrell::ViewModels::ViewModelLocator;

class FakeElement final : public IFrameworkElement {
public:
    ElementTheme RequestedTheme() const override { return theme_; }
    void SetRequestedTheme(ElementTheme theme) override { theme_ = theme; }

    // Set only by the Shell factory; null for the splash and the busy view. The element does not
    // own the service.
    Framework::Navigation::INavigationService* navigation = nullptr;

private:
    ElementTheme theme_ = ElementTheme::Default;
};

// Frames without pixels: each navigation service is a fake one on the test's UI thread.
class FakeHost final : public Framework::Startup::IBootstrapperHost {
public:
    explicit FakeHost(Framework::IDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    // Makes a new service at each call and records its cache duration at the same index, so the
    // sizes of the two vectors tell how often it was called. The returned reference stays valid
    // when the vector grows, since the elements are pointers.
    Framework::Navigation::INavigationService& CreateNavigationService(Framework::Startup::BackButton /*backButton*/,
                                                                       Framework::Startup::ExistingContent /*existing*/,
                                                                       Platform::TimeSpan cacheMaxDuration) override
    {
        cacheDurations.push_back(cacheMaxDuration);
        return *services.emplace_back(std::make_unique<FakeNavigationService>(dispatcher_));
    }
    void UpdateShellBackButton(bool /*show*/) override {}

    std::vector<std::unique_ptr<FakeNavigationService>> services;
    std::vector<Platform::TimeSpan> cacheDurations;

private:
    Framework::IDispatcher& dispatcher_;
};

// The start-up among fakes: a package root, a UI thread with a window, a manual timer, the
// shell's menu registered, and the views the program would make.
class AppStartupTest : public ::testing::Test {
protected:
    // The timer service, the menu and the view factories are in place before a test constructs its
    // App, which takes views_ in its constructor.
    AppStartupTest() : window_(scene_.ui)
    {
        Framework::ITimerService::SetCurrent(&timers_);
        ShellMenuRegistry::Register(menu_);
        views_.Splash = [] { return std::make_shared<FakeElement>(); };
        views_.ModalDialog = [this] {
            // Counts the roots made, so that a test can tell a reused root from one built again.
            ++dialogsMade_;
            return std::make_shared<FakeModalDialog>();
        };
        views_.Shell = [](Framework::Navigation::INavigationService& navigation) {
            auto shell = std::make_shared<FakeElement>();
            shell->navigation = &navigation;
            return shell;
        };
        views_.Busy = [] { return std::make_shared<FakeElement>(); };
    }

    ~AppStartupTest() override
    {
        // The UI thread ends first, because an action still queued there may use the timers, the
        // menu or the static pointers cleared below.
        scene_.ui.Stop();
        ShellMenuRegistry::Unregister(menu_);
        Framework::ITimerService::SetCurrent(nullptr);
        // NavService and Locator point at the host's service and at the locator, both locals of
        // the test body that are gone by now.
        App::NavService = nullptr;
        App::Locator = nullptr;
    }

    // Runs the action on the UI thread and blocks until it has ended, so the action may capture
    // the caller's locals by reference. It must not throw, since set_value would be skipped and
    // the wait would not end. It must not be called on the UI thread either, which would then wait
    // for itself.
    void OnUi(const std::function<void()>& action)
    {
        std::promise<void> done;
        scene_.ui.Post(Framework::DispatcherPriority::Normal, [&] {
            action();
            done.set_value();
        });
        done.get_future().get();
    }

    // A stored theme as the settings page would leave it, written through a window root.
    void StoreTheme(Theme theme)
    {
        // Stands in for menu_ while the theme is set, so that style refreshes caused here are not
        // recorded there; the first test expects menu_ to have exactly one, from the start-up
        // itself.
        FakeHamburgerMenu earlierMenu;
        ShellMenuRegistry::Register(earlierMenu);
        OnUi([&] {
            window_.SetContent(std::make_shared<FakeModalDialog>());
            SettingsService::Instance().SetAppTheme(theme);
            // Leaves the window without a root again, so that the App has to build its own.
            window_.SetContent(nullptr);
        });
        // Replaces earlierMenu in the registry before that local goes out of scope.
        ShellMenuRegistry::Register(menu_);
    }

    // Declared before window_, whose constructor takes the scene's UI dispatcher.
    AppTests::BatteryServiceScene scene_;
    FakeWindow window_;
    ManualTimerService timers_;
    FakeHamburgerMenu menu_;
    AppViews views_;
    int dialogsMade_ = 0;
};

TEST_F(AppStartupTest, BlackStartsDarkStaysStoredAndTheMainPageOpensOnlyAfterTheServiceAnd100Ms)
{
    StoreTheme(Theme::Black);
    ViewModelLocator locator;
    FakeHost host(scene_.ui);
    std::unique_ptr<App> app;
    OnUi([&] { app = std::make_unique<App>(views_, locator); });
    app->SetHost(&host);
    // Black is a stored theme of its own, but the application knows only light and dark, so it has
    // to start as Dark.
    EXPECT_EQ(app->RequestedTheme(), ApplicationTheme::Dark);
    EXPECT_EQ(app->CacheMaxDuration(), Platform::TimeSpan::FromDays(2));
    EXPECT_TRUE(app->ShowShellBackButton());
    EXPECT_NE(app->GetSplashFactory()(Framework::Startup::SplashScreen{}), nullptr);

    AsyncTests::GetWithin(AsyncTests::StartOn(scene_.ui, [&] { return app->OnInitializeAsync({}); }));
    // Kept and not waited for: the task cannot finish until the manual timer is advanced below.
    Framework::Task<void> start = AsyncTests::StartOn(scene_.ui, [&] { return app->OnStartAsync({}, {}); });

    // The delay is scheduled only once the battery service has finished initializing.
    ASSERT_TRUE(timers_.WaitUntilPending(1, std::chrono::seconds(30)));
    EXPECT_TRUE(locator.BatteryService().IsAppInitDataLoded());
    ASSERT_EQ(host.services.size(), 1u);
    FakeNavigationService& navigation = *host.services.front();
    EXPECT_EQ(App::NavService, &navigation);
    EXPECT_EQ(App::Locator, &locator);
    EXPECT_EQ(host.cacheDurations.front(), Platform::TimeSpan::FromDays(2));

    // 99 ms must not be enough; the further 1 ms makes exactly 100.
    timers_.Advance(std::chrono::milliseconds(99));
    // Gives a continuation that the advance may have posted to the UI thread time to run, so that
    // a navigation that came too early is seen by the next check.
    OnUi([] {});
    EXPECT_TRUE(navigation.Requests().empty()) << "the main page waits 100 ms after the service";
    timers_.Advance(std::chrono::milliseconds(1));
    AsyncTests::GetWithin(start);
    ASSERT_EQ(navigation.Requests().size(), 1u);
    EXPECT_EQ(navigation.Requests().front().page, PageTypes::MainPage());

    OnUi([&] {
        EXPECT_EQ(SettingsService::Instance().AppTheme(), Theme::Black) << "Black stays stored";
        EXPECT_EQ(window_.Content()->RequestedTheme(), ElementTheme::Dark);
    });
    ASSERT_EQ(menu_.StyleRefreshes().size(), 1u);
    EXPECT_EQ(menu_.StyleRefreshes().front().theme, ApplicationTheme::Dark);
    EXPECT_TRUE(menu_.StyleRefreshes().front().clearExisting);
}

TEST_F(AppStartupTest, TheRootIsBuiltOnceWithTheShellOnTheRootNavigationAndTheBusyOverlay)
{
    StoreTheme(Theme::Light);
    ViewModelLocator locator;
    FakeHost host(scene_.ui);
    std::unique_ptr<App> app;
    OnUi([&] { app = std::make_unique<App>(views_, locator); });
    app->SetHost(&host);
    EXPECT_EQ(app->RequestedTheme(), ApplicationTheme::Light);

    AsyncTests::GetWithin(AsyncTests::StartOn(scene_.ui, [&] { return app->OnInitializeAsync({}); }));
    std::shared_ptr<IFrameworkElement> root;
    OnUi([&] { root = window_.Content(); });
    auto dialog = std::dynamic_pointer_cast<FakeModalDialog>(root);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->DisableBackButtonWhenModal());
    EXPECT_FALSE(dialog->IsModal());
    auto shell = std::dynamic_pointer_cast<FakeElement>(dialog->Content());
    ASSERT_NE(shell, nullptr);
    ASSERT_EQ(host.services.size(), 1u);
    // The same object, not just an equal one: the shell must navigate through the service the host
    // made for the root.
    EXPECT_EQ(shell->navigation, host.services.front().get());
    EXPECT_NE(dialog->ModalContent(), nullptr);
    const auto busy = dialog->ModalContent();

    // A second initialization finds the root in the window and must keep it, together with its
    // shell and its overlay.
    AsyncTests::GetWithin(AsyncTests::StartOn(scene_.ui, [&] { return app->OnInitializeAsync({}); }));
    OnUi([&] { EXPECT_EQ(window_.Content(), root); });
    EXPECT_EQ(dialogsMade_, 1);
    EXPECT_EQ(host.services.size(), 1u) << "no second navigation service";
    EXPECT_EQ(dialog->Content(), shell);
    EXPECT_EQ(dialog->ModalContent(), busy);
}

// Stored values that no getter can read, as an older build, another program or a damaged disk
// may leave them; each case is one entry, the last all of them at once.
struct UnreadableEntry {
    const char* key;
    Platform::Object stored;
};

// Wraps the text in a composite value under "Value". The text is stored as it is and need not be
// valid JSON.
Platform::Object JsonEntry(std::string text)
{
    Platform::CompositeValue entry;
    entry.Insert("Value", Platform::Object(std::move(text)));
    return Platform::Object(std::move(entry));
}

std::vector<UnreadableEntry> UnreadableEntries()
{
    // The entries are wrong in different ways: a bare value where the others use a composite, JSON
    // of the wrong type, text that is no JSON, and an array nested 200,000 deep, which could
    // exhaust the stack of a parser that recurses once per level. The test below picks entries by
    // index, so their order matters.
    return {
        {"AppTheme", Platform::Object(std::int32_t{1})},
        {"AppTheme", JsonEntry("[\"Dark\"]")},
        {"CacheMaxDuration", JsonEntry("\"soon\"")},
        {"CacheMaxDuration", JsonEntry(std::string(200'000, '[') + std::string(200'000, ']'))},
        {"UseShellBackButton", JsonEntry("\"maybe\"")},
        {"UseShellBackButton", Platform::Object("true")},
        {"AppRunCount", JsonEntry("\"abc\"")},
        {"AppRunCount", JsonEntry("not json")},
    };
}

class AppStartupUnreadableTest : public AppStartupTest, public ::testing::WithParamInterface<int> {};

TEST_P(AppStartupUnreadableTest, StartsWithTheDefaultsAndOpensTheMainPage)
{
    const auto entries = UnreadableEntries();
    auto container = Platform::Storage::ApplicationData::Current().LocalSettings();
    // Parameters 0 to 7 store one entry each. Parameter 8 stores entries 1, 3, 4 and 6 together,
    // which is one unreadable value for each of the four keys.
    if (GetParam() < static_cast<int>(entries.size())) {
        container.Insert(entries[GetParam()].key, entries[GetParam()].stored);
    } else {
        for (const auto& [key, stored] : {entries[1], entries[3], entries[4], entries[6]}) {
            container.Insert(key, stored);
        }
    }
    ViewModelLocator locator;
    FakeHost host(scene_.ui);
    std::unique_ptr<App> app;
    OnUi([&] {
        // An exception leaving this action would keep OnUi waiting, so it is reported here; app
        // then stays null and the assertion below ends the test.
        try {
            app = std::make_unique<App>(views_, locator);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the constructor failed: " << error.what();
        }
    });
    ASSERT_NE(app, nullptr);
    app->SetHost(&host);
    // Light, two days and a visible back button are the defaults, expected whichever entry was
    // damaged.
    EXPECT_EQ(app->RequestedTheme(), ApplicationTheme::Light);
    EXPECT_EQ(app->CacheMaxDuration(), Platform::TimeSpan::FromDays(2));
    EXPECT_TRUE(app->ShowShellBackButton());

    AsyncTests::GetWithin(AsyncTests::StartOn(scene_.ui, [&] { return app->OnInitializeAsync({}); }));
    Framework::Task<void> start = AsyncTests::StartOn(scene_.ui, [&] { return app->OnStartAsync({}, {}); });
    ASSERT_TRUE(timers_.WaitUntilPending(1, std::chrono::seconds(30)));
    timers_.Advance(std::chrono::milliseconds(App::MainPageDelayMilliseconds));
    AsyncTests::GetWithin(start);

    ASSERT_EQ(host.services.size(), 1u);
    ASSERT_EQ(host.services.front()->Requests().size(), 1u);
    EXPECT_EQ(host.services.front()->Requests().front().page, PageTypes::MainPage());
    EXPECT_TRUE(locator.BatteryService().IsAppInitDataLoded()) << "the battery service's start went on";
    OnUi([&] {
        // Caught for the same reason as at the construction: a getter that still throws must fail
        // the test, not block it.
        try {
            EXPECT_EQ(SettingsService::Instance().AppTheme(), Theme::Light) << "stored again in its own form";
            EXPECT_EQ(SettingsService::Instance().AppRunCount(), -1) << "counted from the default, then reset";
        } catch (const std::exception& error) {
            ADD_FAILURE() << "a setting is still unreadable: " << error.what();
        }
    });
}

// Range excludes its end, so this gives 0 to 8: the eight entries and the combined case. A further
// entry needs a higher end, or the combined case is no longer reached.
INSTANTIATE_TEST_SUITE_P(Entries, AppStartupUnreadableTest, ::testing::Range(0, 9));

} // namespace
