/*
 * Opens the app's pages one after another through the buttons of the shell's menu. A table pairs
 * each button with a test for the page type it has to show, and one loop emits the tap, waits for
 * that page and takes a screenshot.
 */
#include "app/Views/AppPageView/AboutPage.h"
#include "app/Views/AppPageView/GraphPage.h"
#include "app/Views/AppPageView/StatisticsPage.h"
#include "app/Views/AppPageView/StatusPage.h"
#include "app/Views/MainPage.h"
#include "app/Views/SettingsPage.h"
#include "app/Views/Shell.h"
#include "platform/foundation/DateTime.h"
#include "tests/app_views/AppWindowScene.h"

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using AppViewsTests::AppWindowScene;

// One instance for each page type fits the std::function in MenuEntry, so the loop can check for
// different types. With no page shown the cast gives null and the answer is false.
template <class TPage>
bool Shows(const AppWindowScene& scene)
{
    return dynamic_cast<TPage*>(scene.ShownPage()) != nullptr;
}

struct MenuEntry {
    const char* button;
    std::function<bool(const AppWindowScene&)> shown;
    const char* screenshot;
};

// Every page of the menu, tapped as the user would, in an order that leaves each page for another.
TEST(MenuWindowTest, EveryMenuEntryOpensItsPage)
{
    AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
    // The main page comes last because the run starts on it: tapped first, its check would hold
    // even if the tap did nothing.
    const std::vector<MenuEntry> entries{
        {"StatusPageButton", Shows<Zandrell::Views::AppPageView::StatusPage>, "menu-status"},
        {"GraphPageButton", Shows<Zandrell::Views::AppPageView::GraphPage>, "menu-graph"},
        {"StatisticsPageButton", Shows<Zandrell::Views::AppPageView::StatisticsPage>, "menu-statistics"},
        {"SettingsButton", Shows<Zandrell::Views::SettingsPage>, "menu-settings"},
        {"AboutPageButton", Shows<Zandrell::Views::AppPageView::AboutPage>, "menu-about"},
        {"MainPageButton", Shows<Zandrell::Views::MainPage>, "menu-main"},
    };
    bool ran = scene.Run([&](AppWindowScene& s) {
        // The main page's entry animation has run before anything else is opened.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] {
            auto* main = dynamic_cast<Zandrell::Views::MainPage*>(s.ShownPage());
            return main != nullptr && main->NamedElement("CommonSettingGrid")->property("opacity").toDouble() == 1.0;
        }));
        auto* shell = Zandrell::Views::Shell::Instance();
        ASSERT_NE(shell, nullptr);
        for (const MenuEntry& entry : entries) {
            QObject* button = shell->Item().findChild<QObject*>(QString::fromUtf8(entry.button));
            ASSERT_NE(button, nullptr) << entry.button;
            // Emits the signal by name; invokeMethod returns false when the button has no tapped
            // signal, which fails the test at that entry.
            ASSERT_TRUE(QMetaObject::invokeMethod(button, "tapped")) << entry.button;
            ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return entry.shown(s); })) << entry.button;
            s.Screenshot(entry.screenshot);
        }
    });
    EXPECT_TRUE(ran);
}

} // namespace
