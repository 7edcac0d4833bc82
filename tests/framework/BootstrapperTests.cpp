/*
 * Checks the base behaviour of a bootstrapper through a fake one: it registers itself as the
 * current instance, remembers the first navigation service made, and keeps its settings. Each test
 * builds its own, and the inner scope of the first test shows that destruction clears the
 * registration.
 */
#include "framework/startup/Bootstrapper.h"

#include "framework/navigation/INavigationService.h"
#include "framework/startup/ActivatedEventArgs.h"
#include "framework/startup/BackButton.h"
#include "framework/startup/ExistingContent.h"
#include "testing/framework/FakeBootstrapper.h"
#include "testing/framework/TestDispatcher.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Framework::TestDispatcher;
using Framework::Navigation::INavigationService;
using Framework::Startup::ActivatedEventArgs;
using Framework::Startup::BackButton;
using Framework::Startup::Bootstrapper;
using Framework::Startup::ExistingContent;
using Framework::Testing::FakeBootstrapper;

TEST(BootstrapperTest, IsCurrentWhileItLives)
{
    TestDispatcher ui;
    {
        FakeBootstrapper bootstrapper(ui);
        EXPECT_EQ(Bootstrapper::Current(), &bootstrapper);
    }
    EXPECT_EQ(Bootstrapper::Current(), nullptr);
}

TEST(BootstrapperTest, ItsNavigationServiceIsTheFirstTheFactoryMade)
{
    TestDispatcher ui;
    FakeBootstrapper bootstrapper(ui);
    // There is no service until the factory has been called once.
    EXPECT_EQ(bootstrapper.NavigationService(), nullptr);

    INavigationService& first = bootstrapper.NavigationServiceFactory(BackButton::Attach, ExistingContent::Include);
    // The second call uses other options and yields a separate service, yet must not replace the
    // remembered one.
    INavigationService& second = bootstrapper.NavigationServiceFactory(BackButton::Ignore, ExistingContent::Exclude);

    EXPECT_NE(&first, &second);
    EXPECT_EQ(bootstrapper.NavigationService(), &first);
}

TEST(BootstrapperTest, KeepsItsSettingsAndInitializesAtOnce)
{
    TestDispatcher ui;
    FakeBootstrapper bootstrapper(ui);

    bootstrapper.SetCacheMaxDuration(Platform::TimeSpan::FromDays(2));
    bootstrapper.SetShowShellBackButton(false);
    // The setter and this call together must leave exactly one recorded update, carrying the false
    // set just before.
    bootstrapper.UpdateShellBackButton();
    // The factory may return null because the test only asks whether one is stored and does not
    // call it.
    bootstrapper.SetSplashFactory([](const Framework::Startup::SplashScreen&) { return nullptr; });

    EXPECT_EQ(bootstrapper.CacheMaxDuration(), Platform::TimeSpan::FromDays(2));
    EXPECT_EQ(bootstrapper.BackButtonUpdates(), (std::vector<bool>{false}));
    EXPECT_TRUE(static_cast<bool>(bootstrapper.GetSplashFactory()));
    // The task must be complete on return, so the test asks for IsCompleted without waiting first.
    EXPECT_TRUE(bootstrapper.OnInitializeAsync(ActivatedEventArgs{}).IsCompleted());
}

} // namespace
