/*
 * Runs the settings service's setters against a dispatcher with its own user-interface thread and
 * checks where, and in what order, their effects happen. A setter first stores its JSON, then acts
 * through the bootstrapper, the window or the registered menu. The recording bootstrapper and
 * navigation service write their effects to a shared journal together with the thread, and the
 * tests read it once the dispatcher has done its work. The service is one object for all tests, so
 * the fixture gives each test its own home.
 */
#include "app/services/SettingsServices/SettingsService.h"

#include "app/services/SettingsServices/ShellMenuRegistry.h"
#include "framework/async/Task.h"
#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/ElementTheme.h"
#include "framework/navigation/INavigationService.h"
#include "framework/startup/Bootstrapper.h"
#include "framework/threading/DispatcherPriority.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/Object.h"
#include "platform/storage/ApplicationData.h"
#include "testing/framework/FakeHamburgerMenu.h"
#include "testing/framework/FakeModalDialog.h"
#include "testing/framework/FakeWindow.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Framework::DispatcherPriority;
using Framework::Controls::ApplicationTheme;
using Framework::Controls::ElementTheme;
using Framework::Testing::FakeHamburgerMenu;
using Framework::Testing::FakeModalDialog;
using Framework::Testing::FakeWindow;
using Zandrell::Services::SettingsServices::SettingsService;
using Zandrell::Services::SettingsServices::ShellMenuRegistry;
using Zandrell::Services::SettingsServices::Theme;

// What happened where: the back-button updates with the flag each saw, and the page refreshes.
struct Record {
    std::string what;
    std::thread::id thread;
};

// Effects are added on the user-interface thread while the test thread may be reading, so both
// take the mutex. Records returns a copy, which a caller can walk without holding the lock.
class Journal {
public:
    void Add(std::string what)
    {
        std::lock_guard lock(mutex_);
        records_.push_back({std::move(what), std::this_thread::get_id()});
    }
    std::vector<Record> Records() const
    {
        std::lock_guard lock(mutex_);
        return records_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Record> records_;
};

class RecordingNavigationService final : public Framework::Navigation::INavigationService {
public:
    RecordingNavigationService(Framework::IDispatcher& dispatcher, Journal& journal)
        : dispatcher_(dispatcher), journal_(journal)
    {}

    using INavigationService::Navigate;
    Framework::Task<bool> Navigate(Framework::Navigation::PageType /*page*/, Platform::Object /*parameter*/) override
    {
        co_return false;
    }
    bool CanGoBack() const override { return false; }
    Framework::Task<bool> GoBack() override { co_return false; }
    Framework::Task<bool> Refresh() override
    {
        journal_.Add("refresh");
        co_return true;
    }
    Framework::DispatcherWrapper& Dispatcher() override { return dispatcher_; }

private:
    Framework::DispatcherWrapper dispatcher_;
    Journal& journal_;
};

class RecordingBootstrapper final : public Framework::Startup::Bootstrapper {
public:
    RecordingBootstrapper(Framework::IDispatcher& dispatcher, Journal& journal)
        : journal_(journal), navigationService_(dispatcher, journal)
    {
        // Called in the constructor body, when both members exist and virtual calls already reach
        // this class's overrides, so CreateNavigationService can hand out navigationService_.
        NavigationServiceFactory(Framework::Startup::BackButton::Attach, Framework::Startup::ExistingContent::Include);
    }

    // The flag is read at the moment of the update, so "show" in the journal proves that the new
    // value was set before the update ran.
    void UpdateShellBackButton() override { journal_.Add(ShowShellBackButton() ? "show" : "hide"); }
    Framework::Task<void> OnStartAsync(Framework::Startup::StartKind /*startKind*/,
                                       const Framework::Startup::ActivatedEventArgs& /*args*/) override
    {
        co_return;
    }

protected:
    Framework::Navigation::INavigationService& CreateNavigationService(
        Framework::Startup::BackButton /*backButton*/, Framework::Startup::ExistingContent /*existingContent*/) override
    {
        return navigationService_;
    }

private:
    Journal& journal_;
    RecordingNavigationService navigationService_;
};

// Keeps a menu registered for one scope. The registry gives out the menu's own address, so the
// destructor body unregisters it while the member still exists. A copy would hold a menu that was
// never registered.
class ScopedMenu {
public:
    ScopedMenu() { ShellMenuRegistry::Register(menu); }
    ~ScopedMenu() { ShellMenuRegistry::Unregister(menu); }
    ScopedMenu(const ScopedMenu&) = delete;
    ScopedMenu& operator=(const ScopedMenu&) = delete;

    FakeHamburgerMenu menu;
};

std::string StoredJson(const std::string& key)
{
    // A missing entry and one of another kind give the same marker text, which matches no expected
    // JSON, so the comparison fails readably.
    const auto entry = Platform::Storage::ApplicationData::Current().LocalSettings().Lookup(key);
    return entry && entry->Is<Platform::CompositeValue>() ? entry->AsComposite().Lookup("Value").As<std::string>()
                                                          : std::string("(no composite)");
}

// The thread starts once all members are built and is stopped in the destructor body, before the
// journal and the bootstrapper that its actions use are destroyed.
class SettingsServiceDispatcherTest : public ::testing::Test {
protected:
    SettingsServiceDispatcherTest() { ui_.Start(); }
    ~SettingsServiceDispatcherTest() override { ui_.Stop(); }

    std::vector<std::string> WhatHappened() const
    {
        std::vector<std::string> what;
        for (const Record& record : journal_.Records()) {
            what.push_back(record.what);
        }
        return what;
    }
    // Whether the action, run on the user-interface thread, failed there.
    bool FailsOnTheUiThread(const std::function<void()>& action)
    {
        bool failed = false;
        // The exception is caught inside the action because it is thrown on the other thread; only
        // a flag comes back. Waiting for the action keeps the captured locals alive while it runs.
        ui_.PostAndWait(DispatcherPriority::Normal, [&] {
            try {
                action();
            } catch (const std::logic_error&) {
                failed = true;
            }
        });
        return failed;
    }
    void ExpectAllOnTheUiThread() const
    {
        // Passes on an empty journal, so a test must also check that the expected records are
        // there.
        for (const Record& record : journal_.Records()) {
            EXPECT_EQ(record.thread, ui_.ThreadId()) << record.what << " ran on another thread";
        }
    }

    SettingsService& service_ = SettingsService::Instance();
    TestSupport::TempHome home_;
    Journal journal_;
    Framework::TestDispatcher ui_;
    RecordingBootstrapper bootstrapper_{ui_, journal_};
};

TEST_F(SettingsServiceDispatcherTest, BackButtonSetOnTheUiThreadIsUpdatedWhenTheSetterReturns)
{
    for (const bool show : {false, true}) {
        std::vector<std::string> atReturn;
        // The journal grows over both rounds: the first looks at records 0 and 1, the second has
        // before = 2 and looks at 2 and 3.
        const std::size_t before = journal_.Records().size();

        ui_.PostAndWait(DispatcherPriority::Normal, [&] {
            service_.SetUseShellBackButton(show);
            // Taken in the same action, straight after the setter: an update that was only queued
            // would still be missing here.
            atReturn = WhatHappened();
        });

        ASSERT_EQ(atReturn.size(), before + 2) << show;
        EXPECT_EQ(atReturn[before], show ? "show" : "hide");
        EXPECT_EQ(atReturn[before + 1], "refresh");
        EXPECT_EQ(bootstrapper_.ShowShellBackButton(), show);
        EXPECT_EQ(StoredJson("UseShellBackButton"), show ? "true" : "false") << "a JSON boolean, not a string";
    }
    ExpectAllOnTheUiThread();
}

TEST_F(SettingsServiceDispatcherTest, BackButtonSetElsewhereIsQueuedToTheUiThread)
{
    // blocked reports that the user-interface thread has entered the action, release lets it
    // leave. share() makes the move-only future copyable, so the lambda holding it is copyable
    // too.
    std::promise<void> release;
    std::promise<void> blocked;
    ui_.Post(DispatcherPriority::Normal, [&, released = release.get_future().share()] {
        blocked.set_value();
        released.wait();
    });
    blocked.get_future().wait();

    // A setter that waited for its update would hang here, since the thread that has to run it is
    // held.
    service_.SetUseShellBackButton(false);

    EXPECT_TRUE(WhatHappened().empty()) << "the update ran on the setter's thread";
    EXPECT_EQ(StoredJson("UseShellBackButton"), "false") << "stored before the setter returned";
    release.set_value();
    // Waiting for an empty Low action relies on the dispatcher running the queued update before
    // it.
    ui_.PostAndWait(DispatcherPriority::Low, [] {});
    EXPECT_EQ(WhatHappened(), (std::vector<std::string>{"hide", "refresh"}));
    ExpectAllOnTheUiThread();
}

// One theme, its stored JSON text and what the window root and the menu should get. Black and Dark
// differ only in the stored text.
struct ThemeCase {
    Theme theme;
    const char* stored;
    ElementTheme window;
    ApplicationTheme menu;
};

TEST_F(SettingsServiceDispatcherTest, ThemeIsStoredThenAppliedToTheWindowRootAndTheMenu)
{
    FakeWindow window(ui_);
    auto root = std::make_shared<FakeModalDialog>();
    window.SetContent(root);
    ScopedMenu shell;
    const std::vector<ThemeCase> cases{
        {Theme::Black, "\"Black\"", ElementTheme::Dark, ApplicationTheme::Dark},
        {Theme::Light, "\"Light\"", ElementTheme::Light, ApplicationTheme::Light},
        {Theme::Dark, "\"Dark\"", ElementTheme::Dark, ApplicationTheme::Dark},
    };
    // The expected look goes Dark, Light, Dark, so from the second row on a theme left over from
    // the row before fails.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const ThemeCase& c = cases[index];

        ui_.PostAndWait(DispatcherPriority::Normal, [&] { service_.SetAppTheme(c.theme); });

        EXPECT_EQ(StoredJson("AppTheme"), c.stored);
        EXPECT_EQ(service_.AppTheme(), c.theme) << c.stored;
        EXPECT_EQ(root->RequestedTheme(), c.window) << c.stored;
        // One more refresh per row: each setter call refreshes the menu exactly once.
        ASSERT_EQ(shell.menu.StyleRefreshes().size(), index + 1) << c.stored;
        EXPECT_EQ(shell.menu.StyleRefreshes().back().theme, c.menu) << c.stored;
        EXPECT_TRUE(shell.menu.StyleRefreshes().back().clearExisting) << c.stored;
    }
    EXPECT_EQ(Platform::Storage::ApplicationData::Current().LocalSettings().Keys(),
              std::vector<std::string>{"AppTheme"})
        << "the theme has no raw copy";
}

TEST_F(SettingsServiceDispatcherTest, ThemeWithoutWhatItAppliesToFailsAfterStoring)
{
    // With a menu registered, both failures below come from the window side, and the empty refresh
    // list at the end shows that the menu step was not reached.
    ScopedMenu shell;
    EXPECT_THROW(service_.SetAppTheme(Theme::Dark), std::logic_error) << "no window on the calling thread";
    EXPECT_EQ(StoredJson("AppTheme"), "\"Dark\"");

    FakeWindow window(ui_);
    EXPECT_TRUE(FailsOnTheUiThread([&] { service_.SetAppTheme(Theme::Black); })) << "a window without root content";
    EXPECT_EQ(StoredJson("AppTheme"), "\"Black\"");
    EXPECT_TRUE(shell.menu.StyleRefreshes().empty());
}

TEST_F(SettingsServiceDispatcherTest, ThemeWithoutAShellMenuFailsAfterTheWindow)
{
    FakeWindow window(ui_);
    auto root = std::make_shared<FakeModalDialog>();
    window.SetContent(root);

    EXPECT_TRUE(FailsOnTheUiThread([&] { service_.SetAppTheme(Theme::Dark); }));

    // Both effects are in place although the call failed, which fixes the order: store, window,
    // menu.
    EXPECT_EQ(StoredJson("AppTheme"), "\"Dark\"");
    EXPECT_EQ(root->RequestedTheme(), ElementTheme::Dark);
}

TEST(ShellMenuRegistryTest, TheMenuRegisteredLastIsCurrentUntilItGoes)
{
    FakeHamburgerMenu first;
    FakeHamburgerMenu second;
    // The registry is shared by the whole test program, so this relies on earlier tests having
    // unregistered their menus.
    EXPECT_EQ(ShellMenuRegistry::Current(), nullptr);

    ShellMenuRegistry::Register(first);
    ShellMenuRegistry::Register(second);
    EXPECT_EQ(ShellMenuRegistry::Current(), &second);
    ShellMenuRegistry::Unregister(first);
    EXPECT_EQ(ShellMenuRegistry::Current(), &second) << "an older menu took the current one with it";
    ShellMenuRegistry::Unregister(second);
    EXPECT_EQ(ShellMenuRegistry::Current(), nullptr);
}

} // namespace
