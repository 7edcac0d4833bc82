/*
 * Presses a simulated hardware back button and checks when the battery service answers with a
 * dialog asking for a review. The fixture replaces the package, the launcher, the dialog
 * presenter, the navigation service and the list of present types, then builds the service, which
 * subscribes to the button. Press raises the event on the user-interface thread, and NextRun sets
 * the stored run count and clears App::CanAppExit as a new process would. The tests read the
 * outcome from the handled flag, the dialogs shown, the launched addresses and the settings.
 */
#include "app/App.h"
#include "app/services/BatteryService/BatteryService.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "framework/controls/MessageDialog.h"
#include "platform/appmodel/Package.h"
#include "platform/system/ApiInformation.h"
#include "platform/system/HardwareButtons.h"
#include "platform/system/Launcher.h"
#include "testing/framework/FakeMessageDialogPresenter.h"
#include "testing/framework/FakeNavigationService.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Framework::DispatcherPriority;
using Platform::System::ApiInformation;
using Platform::System::HardwareButtons;
using Platform::System::Launcher;
using Zandrell::App;
using Zandrell::Services::BatteryService::BatteryService;
using Zandrell::Services::SettingsServices::SettingsService;

// Appears again at the end of the store address that the launcher is expected to receive.
constexpr const char* FamilyName = "Zandrell.BatteryMonitor_test0family";
// Positions in the dialog's command list, used to script which button the fake presenter chooses.
constexpr std::size_t RateUs = 0;
constexpr std::size_t NoThanks = 1;

// A phone: the hardware buttons exist, the dialog answers as scripted, launches are recorded.
class ReviewPromptTest : public ::testing::Test {
protected:
    // The service is built last because it decides in its constructor whether to subscribe, and
    // the hardware button type must be present by then.
    ReviewPromptTest()
    {
        ApiInformation::OverridePresentTypes({std::string(ApiInformation::HardwareButtonsType)});
        Launcher::Override([this](const std::string& uri) {
            // Recorded before the throw, so a failing launch still counts as attempted.
            launched_.push_back(uri);
            if (launcherThrows_) {
                throw std::runtime_error("no launcher");
            }
            return launchAnswer_;
        });
        auto package = std::make_shared<Platform::ApplicationModel::Package>(
            Platform::ApplicationModel::Package::FromBuildConfiguration());
        package->Id.FamilyName = FamilyName;
        Platform::ApplicationModel::Package::Override(package);
        ui_.Start();
        App::NavService = &navigation_;
        App::CanAppExit = false;
        service_ = std::make_unique<BatteryService>();
    }

    ~ReviewPromptTest() override
    {
        // The service goes first, so its subscription is gone before the dispatcher stops and the
        // objects it works with are taken away.
        service_.reset();
        ui_.Stop();
        App::NavService = nullptr;
        App::CanAppExit = false;
        Platform::ApplicationModel::Package::Override(nullptr);
        Launcher::Override({});
        ApiInformation::Reset();
    }

    // One press as the phone delivers it, on the user-interface thread; whether it was handled.
    // The second wait lets anything the press queued there run first.
    bool Press()
    {
        bool handled = false;
        // Capturing a local by reference works because the call waits until the posted function
        // has run.
        ui_.PostAndWait(DispatcherPriority::Normal, [&handled] { handled = HardwareButtons::RaiseBackPressed(); });
        ui_.PostAndWait(DispatcherPriority::Low, [] {});
        return handled;
    }

    // A new run of the process, as far as the prompt can tell.
    static void NextRun(std::int32_t count)
    {
        // The flag lives in memory and would otherwise carry over from the run before, while the
        // count is kept in the settings.
        App::CanAppExit = false;
        Settings().SetAppRunCount(count);
    }

    static SettingsService& Settings() { return SettingsService::Instance(); }
    std::size_t Shown() const { return dialogs_.ShownDialogs().size(); }

    // Declared first and so destroyed last: the other members live and die while the temporary
    // home still exists.
    TestSupport::TempHome home_;
    Framework::Testing::FakeMessageDialogPresenter dialogs_;
    // Must come before navigation_, which is built from it.
    Framework::TestDispatcher ui_;
    Framework::Testing::FakeNavigationService navigation_{ui_};
    std::vector<std::string> launched_;
    bool launchAnswer_ = true;
    bool launcherThrows_ = false;
    std::unique_ptr<BatteryService> service_;
};

TEST_F(ReviewPromptTest, APressWhereTheNavigationCanGoBackIsLeftToIt)
{
    // A count of 5 would bring up the dialog, so only the possible way back can explain its
    // absence.
    NextRun(5);
    navigation_.SetCanGoBack(true);
    EXPECT_FALSE(Press());
    EXPECT_EQ(Shown(), 0u);
    EXPECT_FALSE(App::CanAppExit);
}

TEST_F(ReviewPromptTest, AsksOnlyWhenTheRunCountIsAMultipleOfFive)
{
    struct CountCase {
        std::int32_t count;
        bool asks;
    };
    // The remainder decides: 0, 5, 10 and -5 leave none when divided by 5 and ask, while -1 leaves
    // -1 and does not.
    const CountCase cases[] = {{-1, false}, {0, true},  {1, false}, {3, false}, {4, false},
                               {5, true},   {6, false}, {10, true}, {-5, true}};
    for (const CountCase& c : cases) {
        NextRun(c.count);
        // The presenter keeps its dialogs across the cases, so each case counts only what its own
        // press added.
        const std::size_t before = Shown();
        EXPECT_EQ(Press(), c.asks) << c.count;
        EXPECT_EQ(Shown() - before, c.asks ? 1u : 0u) << c.count;
        EXPECT_EQ(App::CanAppExit, c.asks) << c.count;
    }
    // The presenter's unscripted answer opens nothing, so the review stays undone and later cases
    // can ask again.
    EXPECT_TRUE(launched_.empty());
}

TEST_F(ReviewPromptTest, TheDialogAsksOnceAndTheNextPressOfTheRunLeaves)
{
    NextRun(5);
    EXPECT_TRUE(Press());
    ASSERT_EQ(Shown(), 1u);
    const Framework::Controls::MessageDialog& dialog = dialogs_.ShownDialogs().front();
    EXPECT_EQ(dialog.Title(), "Do you like our App?");
    EXPECT_EQ(dialog.Content(),
              "Showing us some love on the store help us to continue to work on the app and make things even better!");
    ASSERT_EQ(dialog.Commands().size(), 2u);
    EXPECT_EQ(dialog.Commands()[0].Label(), "Rate Us!");
    EXPECT_EQ(dialog.Commands()[0].Id().As<std::int32_t>(), 0);
    EXPECT_EQ(dialog.Commands()[1].Label(), "No Thanks!");
    EXPECT_EQ(dialog.Commands()[1].Id().As<std::int32_t>(), 1);
    // Index 0 is the rating button and index 1 the refusal, so cancelling stands for the refusal.
    EXPECT_EQ(dialog.DefaultCommandIndex(), 0u);
    EXPECT_EQ(dialog.CancelCommandIndex(), std::optional<std::size_t>(1));
    EXPECT_TRUE(App::CanAppExit);

    // The first press set App::CanAppExit, so this one is left unhandled and brings up no second
    // dialog.
    EXPECT_FALSE(Press());
    EXPECT_EQ(Shown(), 1u);
}

TEST_F(ReviewPromptTest, TheAnswerDecidesWhetherTheStoreOpensAndWhetherLaterRunsAskAgain)
{
    struct AnswerCase {
        const char* name;
        std::optional<std::size_t> answer;
        bool launchAnswer;
        bool launcherThrows;
        // Whether the review counts as done after the press; it also decides if an address was
        // launched and if the run with count 10 stays silent.
        bool complete;
    };
    // Choosing to rate completes the review even when the launch is declined or throws. A refusal
    // and a dismissal both leave it open.
    const AnswerCase cases[] = {
        {"Rate Us!", RateUs, true, false, true},
        {"No Thanks!", NoThanks, true, false, false},
        {"dismissed", std::nullopt, true, false, false},
        {"Rate Us!, launch declined", RateUs, false, false, true},
        {"Rate Us!, launcher failing", RateUs, true, true, true},
    };
    for (const AnswerCase& c : cases) {
        // All cases share one home, so the flag set by an earlier case would keep the dialog from
        // showing.
        Settings().SetIsRateAndReviewComplete(false);
        launched_.clear();
        dialogs_.SetAnswer(c.answer);
        launchAnswer_ = c.launchAnswer;
        launcherThrows_ = c.launcherThrows;

        NextRun(5);
        EXPECT_TRUE(Press()) << c.name;
        EXPECT_EQ(Settings().IsRateAndReviewComplete(), c.complete) << c.name;
        EXPECT_EQ(launched_, c.complete
                                 ? std::vector<std::string>{std::string("ms-windows-store:REVIEW?PFN=") + FamilyName}
                                 : std::vector<std::string>{})
            << c.name;

        // A later run at a multiple of five asks again unless the review was done.
        NextRun(10);
        const std::size_t before = Shown();
        EXPECT_EQ(Press(), !c.complete) << c.name;
        EXPECT_EQ(Shown() - before, c.complete ? 0u : 1u) << c.name;
    }
}

TEST_F(ReviewPromptTest, NoNavigationServiceOrUnreadableSettingsLeaveThePressAlone)
{
    NextRun(5);
    App::NavService = nullptr;
    EXPECT_FALSE(Press());
    // Put back so that the next press gets past the navigation check and fails on the settings
    // instead.
    App::NavService = &navigation_;

    // A plain file takes the place of the settings folder, so the run count of 5 stored above can
    // no longer be read. The press must then go unhandled, without a dialog and without permission
    // to leave.
    std::filesystem::remove_all(home_.Path() / "Settings");
    std::ofstream(home_.Path() / "Settings") << "in the way";
    EXPECT_FALSE(Press());
    EXPECT_EQ(Shown(), 0u);
    EXPECT_FALSE(App::CanAppExit);
}

TEST_F(ReviewPromptTest, TheSubscriptionGoesWithTheService)
{
    EXPECT_EQ(HardwareButtons::BackPressed().Count(), 1u);
    // Destroying the service is what ends the subscription; a press afterwards finds no handler,
    // even at a count that would ask.
    service_.reset();
    EXPECT_EQ(HardwareButtons::BackPressed().Count(), 0u);
    NextRun(5);
    EXPECT_FALSE(Press());
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(ReviewPromptTest, OnTheLinuxDesktopTheHandlerIsNeverSubscribed)
{
    // The fixture built its service as on a phone, so that one is removed and a new one is created
    // after the type list is reset.
    service_.reset();
    ApiInformation::Reset();
    EXPECT_FALSE(ApiInformation::IsTypePresent(ApiInformation::HardwareButtonsType));
    service_ = std::make_unique<BatteryService>();

    EXPECT_EQ(HardwareButtons::BackPressed().Count(), 0u);
    NextRun(5);
    EXPECT_FALSE(Press());
    EXPECT_EQ(Shown(), 0u);
    EXPECT_FALSE(App::CanAppExit);
}

} // namespace
