#include "app/Views/Shell.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/services/SettingsServices/ShellMenuRegistry.h"
#include "app/services/SettingsServices/Theme.h"
#include "framework/controls/ApplicationTheme.h"
#include "framework/qt/QtHamburgerMenu.h"
#include "platform/appmodel/Package.h"
#include "platform/email/EmailManager.h"
#include "platform/foundation/DateTime.h"
#include "platform/system/ApiInformation.h"
#include "platform/system/Launcher.h"
#include "platform/system/StatusBar.h"
#include "shared/StringsConstant.h"
#include "tests/app_views/AppWindowScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using AppViewsTests::AppWindowScene;
using Platform::ApplicationModel::Package;
using Zandrell::Views::Shell;

struct Composed {
    std::string program;
    std::vector<std::string> arguments;
};

// The shell of the running application, with the launcher and the mail composer recorded.
class ShellWindowTest : public ::testing::Test {
protected:
    // Both recorders capture this and write into the fixture's vectors, so they may stay installed
    // only as long as the fixture lives.
    ShellWindowTest()
    {
        Platform::System::Launcher::Override([this](const std::string& uri) {
            launched_.push_back(uri);
            return launchAnswer_;
        });
        Platform::Email::EmailManager::Override(
            [this](const std::string& program, const std::vector<std::string>& arguments) {
                composed_.push_back({program, arguments});
                return true;
            });
        // Works on a copy of the build's package and changes only the fields set here. The name
        // holds quotes, a semicolon and a variable, which a command shell would interpret, so an
        // unchanged subject shows that none was in between.
        auto package = std::make_shared<Package>(Package::FromBuildConfiguration());
        package->DisplayName = "Zan \"drell\"; rm -rf $HOME";
        package->Id.FamilyName = "Zandrell.Test_family0";
        package->Id.Version = {1, 4, 2, 0};
        package->PaidEditionUri = "https://example.invalid/paid-edition";
        Package::Override(package);
    }

    // The body runs before the members are destroyed, so the overrides are gone before the vectors
    // they write to.
    ~ShellWindowTest() override
    {
        Platform::System::Launcher::Override(nullptr);
        Platform::Email::EmailManager::Override(nullptr);
        Package::Override(nullptr);
    }

    std::vector<std::string> launched_;
    std::vector<Composed> composed_;
    // Read at each launch, so a test that sets it to false declines the launches from then on.
    bool launchAnswer_ = true;
};

TEST_F(ShellWindowTest, TheActionsLaunchTheirAddressesAndComposeTheFeedbackWithoutAShell)
{
    AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
    // Taken before the run, so that calls made during start-up would count as well.
    const int hiddenBefore = Platform::System::StatusBar::GetForCurrentView().HideCount();
    bool ran = scene.Run([&](AppWindowScene&) {
        Shell* shell = Shell::Instance();
        ASSERT_NE(shell, nullptr) << "start-up made the shell";
        EXPECT_EQ(&Shell::HamburgerMenu(), shell->MyHamburgerMenu.get());
        EXPECT_EQ(Zandrell::Services::SettingsServices::ShellMenuRegistry::Current(), shell->MyHamburgerMenu.get())
            << "the theme setter reaches this menu";
        EXPECT_NE(shell->MyHamburgerMenu->NavigationService(), nullptr) << "the menu has the root navigation";

        shell->SendFeedback();
        ASSERT_EQ(composed_.size(), 1u);
        EXPECT_EQ(composed_[0].program, "xdg-email");
        // The version {1, 4, 2, 0} is joined with dots behind the display name, and the whole text
        // stays one argument in spite of its spaces.
        const std::vector<std::string> expected{"--subject", "Zan \"drell\"; rm -rf $HOME : ver 1.4.2.0",
                                                Shared::StringsConstant::FeedbackEmailID()};
        EXPECT_EQ(composed_[0].arguments, expected) << "one subject argument, no body, one recipient";

        shell->Launch_RateAndReview();
        shell->Goto_ProVersion();
        // Stops the callback here if a launch is missing, since the next lines index the vector.
        ASSERT_EQ(launched_.size(), 2u);
        EXPECT_EQ(launched_[0], "ms-windows-store:REVIEW?PFN=Zandrell.Test_family0");
        EXPECT_EQ(launched_[1], "https://example.invalid/paid-edition");

        // A declined launch shows nothing and leaves everything as it was.
        launchAnswer_ = false;
        shell->Goto_ProVersion();
        EXPECT_EQ(launched_.size(), 3u);

        // The theme setter refreshes the shell's menu with the theme it stores.
        auto& settings = Zandrell::Services::SettingsServices::SettingsService::Instance();
        settings.SetAppTheme(Zandrell::Services::SettingsServices::Theme::Light);
        EXPECT_EQ(shell->MyHamburgerMenu->Theme().Actual(), Framework::Controls::ApplicationTheme::Light);
        // Black is a setting of its own, but the menu reports it as Dark.
        settings.SetAppTheme(Zandrell::Services::SettingsServices::Theme::Black);
        EXPECT_EQ(shell->MyHamburgerMenu->Theme().Actual(), Framework::Controls::ApplicationTheme::Dark);
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(Platform::System::StatusBar::GetForCurrentView().HideCount(), hiddenBefore)
        << "no phone contract on the desktop: the status bar is not touched";
}

TEST_F(ShellWindowTest, TheMenuTapsRunTheActions)
{
    AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
    bool ran = scene.Run([&](AppWindowScene&) {
        Shell* shell = Shell::Instance();
        ASSERT_NE(shell, nullptr);
        // The order matters: the launched addresses are compared as a sequence, so the review
        // button has to come before the support button.
        for (const char* name : {"FeedbackButton", "RateAndReviewButton", "SupportUsButton"}) {
            QObject* button = shell->Item().findChild<QObject*>(QString::fromUtf8(name));
            ASSERT_NE(button, nullptr) << name;
            // Raises the tap by its name, so no layout or pointer position is needed; the call
            // gives false if the item has no such signal or method.
            ASSERT_TRUE(QMetaObject::invokeMethod(button, "tapped")) << name;
        }
        // Three taps give one mail and two launches, so feedback went to the composer alone.
        EXPECT_EQ(composed_.size(), 1u);
        EXPECT_EQ(launched_, (std::vector<std::string>{"ms-windows-store:REVIEW?PFN=Zandrell.Test_family0",
                                                       "https://example.invalid/paid-edition"}));
    });
    EXPECT_TRUE(ran);
}

} // namespace
