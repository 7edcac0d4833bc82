/*
 * Drives the settings page in a running window: a click on a switch hides the window's back
 * button, then a click on a button raises the busy overlay, which has to go after five seconds. A
 * manual timer service replaces the current one once the main page has come in, so the overlay's
 * time passes only when the test advances it. The overlay is read from the window's content, a
 * modal dialog whose modal content is the busy view.
 */
#include "app/App.h"
#include "app/Views/Busy.h"
#include "app/Views/MainPage.h"
#include "app/Views/SettingsPage.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "app/viewmodels/SettingsPartViewModel.h"
#include "framework/async/ITimerService.h"
#include "framework/async/Task.h"
#include "framework/qt/QtModalDialog.h"
#include "framework/qt/QtWindow.h"
#include "platform/foundation/DateTime.h"
#include "testing/framework/ManualTimerService.h"
#include "tests/app_views/AppWindowScene.h"
#include "tests/framework_qt/QtTestSupport.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using AppViewsTests::AppWindowScene;

QQuickItem* Named(const Framework::Qt::QtPage& page, const char* name)
{
    return page.Item().findChild<QQuickItem*>(QString::fromUtf8(name));
}

// The two settings the categories do not hold: the shell's back button and the busy overlay's
// demonstration, which shows a text of one's own for five seconds.
TEST(GeneralSettingsWindowTest, TheBackButtonSwitchAndTheBusyDemonstrationWorkFromThePage)
{
    AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
    Framework::ManualTimerService timers;
    bool ran = scene.Run([&](AppWindowScene& s) {
        // The null check covers the time before the main page is shown; full opacity means that
        // its panel has faded in.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] {
            auto* main = dynamic_cast<Zandrell::Views::MainPage*>(s.ShownPage());
            return main != nullptr && main->NamedElement("CommonSettingGrid")->property("opacity").toDouble() == 1.0;
        }));
        Framework::ITimerService::SetCurrent(&timers);
        // The task is kept but not awaited, since the wait below watches for the page itself.
        [[maybe_unused]] const Framework::Task<bool> opened =
            Zandrell::App::NavService->Navigate(Zandrell::ViewModels::PageTypes::SettingsPage());
        ASSERT_TRUE(
            AppWindowScene::SpinUntil([&] { return dynamic_cast<Zandrell::Views::SettingsPage*>(s.ShownPage()); }));
        auto& page = *s.ShownPage();
        auto& window = s.Host().Window();
        auto& part = *s.Locator().SettingsPageViewModel().SettingsPartViewModel();

        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return window.IsBackButtonVisible(); }))
            << "the settings page can go back to the main page";
        QQuickItem* backSwitch = Named(page, "UseShellBackButtonSwitch");
        ASSERT_NE(backSwitch, nullptr);
        QtTests::Click(window.Window(), *backSwitch);
        EXPECT_FALSE(Zandrell::Services::SettingsServices::SettingsService::Instance().UseShellBackButton());
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return !window.IsBackButtonVisible(); }));

        QQuickItem* showBusy = Named(page, "ShowBusyButton");
        ASSERT_NE(showBusy, nullptr);
        part.SetBusyText("");
        EXPECT_FALSE(showBusy->isEnabled()) << "no overlay without a text";
        part.SetBusyText("Measuring the battery");
        EXPECT_TRUE(showBusy->isEnabled());
        QtTests::Click(window.Window(), *showBusy);

        auto* root = dynamic_cast<Framework::Qt::QtModalDialog*>(window.Content().get());
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->IsModal());
        auto* busy = dynamic_cast<Zandrell::Views::Busy*>(root->ModalContent().get());
        ASSERT_NE(busy, nullptr);
        EXPECT_EQ(busy->BusyText(), "Measuring the battery");
        s.Screenshot("busy-overlay");

        // One millisecond short of 5000 the overlay must still stand. Events are processed first,
        // so that a close already queued would show up here; the last millisecond then completes
        // the five seconds.
        timers.Advance(std::chrono::milliseconds(4999));
        QCoreApplication::processEvents();
        EXPECT_TRUE(root->IsModal()) << "shown for five seconds";
        timers.Advance(std::chrono::milliseconds(1));
        EXPECT_TRUE(AppWindowScene::SpinUntil([&] { return !root->IsModal(); }));
        EXPECT_EQ(busy->BusyText(), "");
        Framework::ITimerService::SetCurrent(nullptr);
    });
    // A failed ASSERT returns from the lambda before its own reset is reached. This second reset
    // makes sure that the service is not left pointing at timers, which is destroyed before the
    // scene because it is declared after it.
    Framework::ITimerService::SetCurrent(nullptr);
    EXPECT_TRUE(ran);
}

} // namespace
