/*
 * Runs the whole app in a window scene and looks at its main page from the outside: named
 * elements, their properties and texts, the stored rows and the modal overlay. Each test builds a
 * scene at a fixed local time and does its work in the function it passes to Run, where SpinUntil
 * waits for results that arrive later. The tests cover a first start, a start after an update, a
 * revisit through navigation and a window that goes away in the middle of the entry animation.
 */
#include "app/App.h"
#include "app/Views/AppPageView/StatusPage.h"
#include "app/Views/Busy.h"
#include "app/Views/MainPage.h"
#include "app/controls/qt/AreaGraphItem.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/PageTypes.h"
#include "framework/async/Task.h"
#include "framework/navigation/INavigationService.h"
#include "framework/qt/QtModalDialog.h"
#include "framework/qt/QtWindow.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "tests/app_views/AppWindowScene.h"
#include "tests/app_views/DrawnGraph.h"

#include <QImage>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AppViewsTests::AppWindowScene;

// The main page's named elements by connection number, 1 to 23.
const std::vector<std::string> kMainPageElements{"SB_StartingAnime",
                                                 "SB_ChargDisAmine",
                                                 "AdaptiveVisualStateGroup",
                                                 "VisualStateNarrow",
                                                 "VisualStateNormal",
                                                 "VisualStateNormalWide",
                                                 "VisualStateWide",
                                                 "DesktopAdControl",
                                                 "PhoneAdControl",
                                                 "RadialBatteryGrid",
                                                 "CurrentStatusGrid",
                                                 "StatisticsGrid",
                                                 "GraphGrid",
                                                 "CommonSettingGrid",
                                                 "CommonSettingGridTranslateY",
                                                 "ToggleSettingCardContentGrid",
                                                 "ToggleSettingCardBtn",
                                                 "GraphGridTranslateY",
                                                 "AreaGraphRootGrid",
                                                 "AreaGraphControl",
                                                 "StatisticsGridTranslateY",
                                                 "CurrentStatusGridTranslateY",
                                                 "RadialBatteryGridTranslateY"};

// Finds the object by its objectName at any depth below the page's item. A name that is not found
// gives a marker text instead of a null access, so a failed comparison shows what went wrong.
QString TextOf(const Zandrell::Views::MainPage& page, const char* name)
{
    const QObject* found = page.Item().findChild<QObject*>(QString::fromUtf8(name));
    return found == nullptr ? QStringLiteral("<missing>") : found->property("text").toString();
}

TEST(MainPageWindowTest, OpensWithItsPanelsFilledStoresEachReportAndDrawsToday)
{
    // Mid-morning, a few hours into the simulated battery's discharge.
    AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
    // A failed ASSERT leaves only this function, not the test, so Run still gets to finish and its
    // result is checked afterwards.
    bool ran = scene.Run([](AppWindowScene& s) {
        auto* page = dynamic_cast<Zandrell::Views::MainPage*>(s.ShownPage());
        ASSERT_NE(page, nullptr) << "start-up opens the main page";

        const std::vector<QObject*> elements = page->ConnectedElements();
        // The sizes are compared first because the loop uses one index for both lists. Connection
        // numbers start at 1, so elements[0] has to be SB_StartingAnime, connection 1.
        ASSERT_EQ(elements.size(), kMainPageElements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            ASSERT_NE(elements[i], nullptr) << kMainPageElements[i];
            EXPECT_EQ(elements[i]->objectName().toStdString(), kMainPageElements[i]) << "connection " << i + 1;
        }

        // The first visit runs one cycle at once; the panels come in and the overlay goes.
        auto& viewModel = s.Locator().MainPageViewModel();
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return AppWindowScene::StoredRows() >= 1; }));
        // Two panels are watched, and both must have reached full opacity in the same pass, before
        // the overlay's state is read below.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] {
            return page->NamedElement("RadialBatteryGrid")->property("opacity").toDouble() == 1.0 &&
                   page->NamedElement("CommonSettingGrid")->property("opacity").toDouble() == 1.0;
        })) << "the entry animation brings every panel in";
        auto* root = dynamic_cast<Framework::Qt::QtModalDialog*>(s.Host().Window().Content().get());
        ASSERT_NE(root, nullptr);
        EXPECT_FALSE(root->IsModal()) << "no update notes on a first install; the overlay is lowered";
        EXPECT_EQ(viewModel.BatteryStatusStr(), "Discharging");
        EXPECT_TRUE(TextOf(*page, "BatteryPercentText").endsWith('%'))
            << TextOf(*page, "BatteryPercentText").toStdString();
        EXPECT_NE(TextOf(*page, "BatteryHealthText"), QStringLiteral("..."));
        // 45000 / 50000 = 0.9, which the page shows as 90%.
        EXPECT_EQ(TextOf(*page, "BatteryHealthText"), QStringLiteral("90%")) << "45000 of 50000 mWh";

        // Each report event of the battery is one more sample.
        const auto before = AppWindowScene::StoredRows();
        // Waiting for the row before the next advance ties each row to its event. With one row
        // stored before the loop, the first event must bring the count to at least 2 and the
        // second to at least 3.
        for (int event = 1; event <= 2; ++event) {
            s.AdvanceSimulatedBattery(Platform::TimeSpan::FromMinutes(10));
            ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return AppWindowScene::StoredRows() >= before + event; }))
                << "report event " << event;
        }
        // The list for today can lag behind the stored rows, so null and empty both count as not
        // there yet.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] {
            const auto today = viewModel.TodayBatteryItems();
            return today != nullptr && !today->empty();
        }));
        s.Screenshot("main-page");
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

} // namespace

namespace {

TEST(MainPageWindowTest, AfterAnUpdateTheNotesShowOnceAfterTheEntryAnimationAndTheirButtonClosesThem)
{
    AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
    // A start of an earlier version left its markers.
    Shared::ApplicationSettingsHelper::SaveSettingsValue(Shared::StringsConstant::DatabaseVersion,
                                                         Platform::Object(std::int32_t{7}));
    Shared::ApplicationSettingsHelper::SaveSettingsValue(Shared::StringsConstant::PreviousVersion,
                                                         Platform::Object(std::string("0.9.0.0")));
    // The markers have to be saved before Run, because it is this start that must find them and
    // take itself for an update.
    bool ran = scene.Run([](AppWindowScene& s) {
        auto* root = dynamic_cast<Framework::Qt::QtModalDialog*>(s.Host().Window().Content().get());
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return root->IsModal(); })) << "the notes open after the animation";
        // The same view serves as overlay for the notes and for a busy text. An empty BusyText
        // together with a visible UpdateNotes object tells that the notes are shown.
        auto* busy = dynamic_cast<Zandrell::Views::Busy*>(root->ModalContent().get());
        ASSERT_NE(busy, nullptr);
        EXPECT_EQ(busy->BusyText(), "") << "the notes, not a busy text";
        EXPECT_FALSE(s.Locator().MainPageViewModel().IsAppVerUpdated()) << "cleared before the notes open";
        QObject* notes = busy->Item().findChild<QObject*>(QStringLiteral("UpdateNotes"));
        ASSERT_NE(notes, nullptr);
        EXPECT_TRUE(notes->property("visible").toBool());
        s.Screenshot("update-notes");

        QObject* close = busy->Item().findChild<QObject*>(QStringLiteral("CloseNotesButton"));
        ASSERT_NE(close, nullptr);
        // Emits the button's clicked signal by name, so the result does not depend on a pointer
        // position. Called on the object's own thread, the emission is direct, and this is why the
        // next line can check the overlay without waiting.
        ASSERT_TRUE(QMetaObject::invokeMethod(close, "clicked"));
        EXPECT_FALSE(root->IsModal()) << "the close button lowers the overlay at once, on the UI thread";
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

} // namespace

namespace {

// Gives null while another page, or none, is shown, so it serves both to fetch the page and as a
// condition to wait on.
Zandrell::Views::MainPage* ShownMainPage(AppWindowScene& s)
{
    return dynamic_cast<Zandrell::Views::MainPage*>(s.ShownPage());
}

// Today's graph keeps the size of the grid that holds it and draws the day's samples at that
// size; a revisit finds the same page object, graph and drawing included.
TEST(MainPageWindowTest, TodaysGraphFillsItsGridAndARevisitShowsTheSamePage)
{
    AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
    bool ran = scene.Run([](AppWindowScene& s) {
        auto* page = ShownMainPage(s);
        ASSERT_NE(page, nullptr);
        QObject* lastPanel = page->NamedElement("CommonSettingGrid");
        // The graph is looked at only after this panel has faded in, so that the entry animation
        // is not still at work during the checks.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return lastPanel->property("opacity").toDouble() == 1.0; }));
        auto* root = qobject_cast<QQuickItem*>(page->NamedElement("AreaGraphRootGrid"));
        auto* graph = qobject_cast<Zandrell::Controls::Quick::AreaGraphItem*>(page->NamedElement("AreaGraphControl"));
        QObject* entry = page->NamedElement("SB_StartingAnime");
        ASSERT_TRUE(root && graph);
        // The first visit stores a sample and lists it for today; the graph draws it.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] {
            // The view model having the list is not enough: it must also have reached the graph,
            // which is what draws. Both are checked for null before they are asked whether they
            // are empty.
            const auto today = s.Locator().MainPageViewModel().TodayBatteryItems();
            return today != nullptr && !today->empty() && graph->DataSourceList() != nullptr &&
                   !graph->DataSourceList()->empty();
        }));
        s.Screenshot("main-page-graph");
        EXPECT_GT(root->width(), 0);
        // Compared without a tolerance, since the graph has to take over the grid's width
        // unchanged.
        EXPECT_EQ(graph->AreaWidth(), root->width());
        ASSERT_FALSE(graph->Graph().Children().empty()) << "today's samples are drawn";
        AppViewsTests::ExpectDrawnToItsBox(*graph, *root);

        // Marks this page's item. A newly made page would lack the mark even if it happened to get
        // the same address, which comparing pointers alone could not tell.
        page->Item().setProperty("visitedBefore", true);
        Framework::Task<bool> away = Zandrell::App::NavService->Navigate(Zandrell::ViewModels::PageTypes::StatusPage());
        // Both conditions are needed: the page may be shown before the navigation task has
        // completed, and going back should start only when the first navigation is over.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] {
            return away.IsCompleted() && dynamic_cast<Zandrell::Views::AppPageView::StatusPage*>(s.ShownPage());
        }));
        Framework::Task<bool> back = Zandrell::App::NavService->Navigate(Zandrell::ViewModels::PageTypes::MainPage());
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return back.IsCompleted() && ShownMainPage(s) != nullptr; }));
        auto* again = ShownMainPage(s);
        // On an item without the mark the property reads as an invalid value, which converts to
        // false.
        ASSERT_TRUE(again->Item().property("visitedBefore").toBool()) << "the same page object, not a new one";
        EXPECT_EQ(again, page);
        // The revisit plays the entry animation again; it must not outlive the scene.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return entry->property("running").toBool(); }));
        // The start is awaited before the end, because waiting only for the animation not to run
        // could succeed before it has begun.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return !entry->property("running").toBool(); }));
        // The pointers taken on the first visit are used again, which is possible because the page
        // object has just been shown to be the same one.
        AppViewsTests::ExpectDrawnToItsBox(*graph, *root);
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

// A window taken down while the panels come in: the storyboard, stopped with its markup, says it
// has finished after the page object is gone; nothing may act on that page then (AddressSanitizer
// sees it when something does).
TEST(MainPageWindowTest, AWindowTakenDownDuringTheEntryAnimationLeavesThePageAlone)
{
    // Lives outside the inner block, so the result can be checked after the scene is gone.
    bool running = false;
    {
        // The block sets the moment of the teardown: the scene is destroyed at its closing brace,
        // while the test itself is still running and can notice the effects.
        AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
        const bool ran = scene.Run([&](AppWindowScene& s) {
            auto* page = ShownMainPage(s);
            ASSERT_NE(page, nullptr);
            QObject* entry = page->NamedElement("SB_StartingAnime");
            // This is the last step in the function on purpose. It returns as soon as the
            // animation is seen running, so the scene ends with the animation still under way;
            // anything that waited here could let it finish first.
            running = AppWindowScene::SpinUntil([&] { return entry->property("running").toBool(); });
        });
        ASSERT_TRUE(ran);
    }
    EXPECT_TRUE(running) << "the scene ended while the entry animation ran";
}

} // namespace
