// The settings area and the about page in the application's window, offscreen, and what they
// store as the background runs see it.
#include "app/App.h"
#include "app/Views/AppPageView/AboutPage.h"
#include "app/Views/MainPage.h"
#include "app/Views/SettingsPage.h"
#include "app/Views/SettingsPageView/LiveTiles.h"
#include "app/Views/SettingsPageView/LockScreen.h"
#include "app/Views/SettingsPageView/LookAndFeel.h"
#include "app/Views/SettingsPageView/Notifications.h"
#include "app/Views/Shell.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/services/SettingsServices/Theme.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "framework/async/Task.h"
#include "framework/navigation/INavigationService.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/qt/QtWindow.h"
#include "platform/appmodel/Package.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/system/Launcher.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "shared/models/LiveTileConfig.h"
#include "tests/app_views/AppWindowScene.h"
#include "tests/support/Process.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using AppViewsTests::AppWindowScene;
using Framework::Qt::QtPage;
using Platform::Object;
using Zandrell::Services::SettingsServices::SettingsService;
using Zandrell::Services::SettingsServices::Theme;
using Zandrell::ViewModels::PageTypes;

// Every scene in these tests is built with this one fixed local time, so nothing in a test passes
// a time of its own.
Platform::DateTime Morning()
{
    return Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local);
}

// The window belongs to the scene's host, so the reference must not be kept beyond the scene.
QQuickWindow& WindowOf(AppWindowScene& s)
{
    return s.Host().Window().Window();
}

// A press and a release at the item's centre, as a mouse click reaches the window.
void Click(AppWindowScene& s, const QQuickItem& item)
{
    // Both events go through sendEvent, which delivers before it returns, so a caller can check a
    // control's state on the very next line. What the click sets going asynchronously, such as a
    // navigation, still has to be waited for. The window picks the receiver by position, so the
    // item must be laid out, visible and not covered at its centre.
    QQuickWindow& window = WindowOf(s);
    window.grabWindow(); // lays out and polishes what is shown
    // The centre is mapped from the item's own coordinates to the scene's: an unscaled item of 100
    // by 40 whose corner lies at (20, 10) is clicked at (70, 30). An item mapped before the layout
    // above would give a stale point.
    const QPointF point = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    const QPointF global = window.mapToGlobal(point);
    // The fifth argument is the button that changed and the sixth the buttons held after the
    // change. So the press names the left button twice, while the release below names it once and
    // then no button.
    QMouseEvent press(QEvent::MouseButtonPress, point, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

// Gives null both when no shell exists and when it has no such button, so callers assert on the
// result before they click.
QQuickItem* MenuButton(const char* name)
{
    auto* shell = Zandrell::Views::Shell::Instance();
    return shell == nullptr ? nullptr : shell->Item().findChild<QQuickItem*>(QString::fromUtf8(name));
}

// Through the visual tree too: a list's delegates have no QObject parent.
QQuickItem* FindItem(QQuickItem& root, const QString& name)
{
    // The order is the item itself, then its QObject descendants, then its visual children, each
    // searched in the same way. If a name occurs more than once, the first hit of that order wins,
    // so names looked up from a page should be unique on it, and the parts of a list's card are
    // looked up from the card.
    if (root.objectName() == name) {
        return &root;
    }
    if (auto* child = root.findChild<QQuickItem*>(name)) {
        return child;
    }
    // A delegate reached here may itself own QObject children, which is why the recursion starts
    // again with both ways of searching instead of walking visual children alone.
    for (QQuickItem* child : root.childItems()) {
        if (QQuickItem* found = FindItem(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Null means that nothing on the page has the name at this moment. For list entries that may
// change as the list creates its delegates, so some callers poll this until it gives an item.
QQuickItem* Named(const QtPage& page, const std::string& name)
{
    return FindItem(page.Item(), QString::fromStdString(name));
}

// Serves both as the question whether a page of this type is shown and as typed access to it. The
// cast gives null for another type of page and for no page at all, so it can be polled during a
// navigation.
template <class Page>
Page* Shown(AppWindowScene& s)
{
    return dynamic_cast<Page*>(s.ShownPage());
}

// The main page's entry animation waits a moment before it starts; a run that ended within
// that wait would leave it to resume on the dispatcher of a window that is gone.
bool StartSettled(AppWindowScene& s)
{
    // The application has to have started on the main page. Any other start gives false at once,
    // without waiting, and the caller's assertion ends the test body there.
    auto* main = Shown<Zandrell::Views::MainPage>(s);
    if (main == nullptr) {
        return false;
    }
    // This element's opacity reaching exactly 1 is taken as the end of the entry animation. If it
    // does not get there, the wait fails and so does this function.
    QObject* lastPanel = main->NamedElement("CommonSettingGrid");
    return AppWindowScene::SpinUntil([&] { return lastPanel->property("opacity").toDouble() == 1.0; });
}

// Waits for the whole navigation, the view model's arrival included: a run that ends in the
// middle of one would leave its continuation to a dispatcher that is gone.
template <class Page>
Page* NavigateTo(AppWindowScene& s, Framework::Navigation::PageType type)
{
    // The task is kept in a local so that its completion can be polled below.
    const Framework::Task<bool> navigated = Zandrell::App::NavService->Navigate(type);
    // Both conditions are needed. A page can be shown while its navigation is still under way, and
    // a navigation can complete with another page shown. The task's own result is not looked at:
    // the page that is shown decides.
    if (!AppWindowScene::SpinUntil([&] { return navigated.IsCompleted() && Shown<Page>(s) != nullptr; })) {
        return nullptr;
    }
    return Shown<Page>(s);
}

void ExpectConnectedInOrder(const std::vector<QObject*>& elements, const std::vector<std::string>& names)
{
    // The sizes are compared first because the loop indexes the names by the position in the
    // elements. A failed ASSERT leaves this helper but not the calling test, which goes on to its
    // next step.
    ASSERT_EQ(elements.size(), names.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        ASSERT_NE(elements[i], nullptr) << names[i];
        EXPECT_EQ(elements[i]->objectName().toStdString(), names[i]) << "connection " << i + 1;
    }
}

// A missing control counts as unchecked, so null can be passed straight from a lookup. An
// expectation of false therefore does not prove that the control exists.
bool Checked(const QQuickItem* radio)
{
    return radio != nullptr && radio->property("checked").toBool();
}

// A file that cannot be opened gives an empty text, not an error. The notification log can thus be
// read before anything has been written to it.
std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every launch of the test is recorded instead of reaching the desktop.
class RecordedLaunches {
public:
    // The callback holds a pointer to this object, so the object must stay where it is while the
    // override is installed; that is why copying is deleted. Answering true tells the caller that
    // the launch succeeded.
    RecordedLaunches()
    {
        Platform::System::Launcher::Override([this](const std::string& uri) {
            uris.push_back(uri);
            return true;
        });
    }
    // An empty function takes the place of the callback before the list it writes to is destroyed.
    ~RecordedLaunches() { Platform::System::Launcher::Override({}); }
    RecordedLaunches(const RecordedLaunches&) = delete;
    RecordedLaunches& operator=(const RecordedLaunches&) = delete;

    // In launch order, duplicates included. Comparing the whole list therefore also shows that
    // nothing was launched twice.
    std::vector<std::string> uris;
};

TEST(SettingsWindowTest, TheMenuOpensTheCategoriesAndEachCategoryItsPage)
{
    AppWindowScene scene(Morning());
    // A failed ASSERT inside the lambda returns from the lambda alone. The failure is recorded by
    // the framework, and the test still reaches the check of the run's own result at its end.
    bool ran = scene.Run([](AppWindowScene& s) {
        ASSERT_TRUE(StartSettled(s));
        auto* menuButton = MenuButton("SettingsButton");
        ASSERT_NE(menuButton, nullptr);
        Click(s, *menuButton);
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return Shown<Zandrell::Views::SettingsPage>(s) != nullptr; }))
            << "the menu's settings entry opens the settings page";
        auto* settings = Shown<Zandrell::Views::SettingsPage>(s);
        // The elements are compared by position, so connecting the same ones in another order
        // fails here too.
        ExpectConnectedInOrder(settings->ConnectedElements(), {"AdaptiveVisualStateGroup", "VisualStateNarrow",
                                                               "VisualStateNormal", "VisualStateWide"});

        QQuickItem* list = Named(*settings, "SettingItemsList");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->property("count").toInt(), 4);
        const std::vector<std::string> headings{"Look And Feel", "Alerts / Notifications", "Live Tiles", "Lock Screen"};
        const std::vector<std::string> contents{"Theme", "Notifications", "Live Tile Management",
                                                "Lock Screen Management"};
        // The list's count comes from its model, but the cards are created as the list is laid
        // out. Waiting for the last one, index 3, comes before the loop that asserts on all four.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return Named(*settings, "SettingItem3") != nullptr; }));
        for (int i = 0; i < 4; ++i) {
            QQuickItem* card = Named(*settings, "SettingItem" + std::to_string(i));
            ASSERT_NE(card, nullptr) << i;
            const QQuickItem* heading = FindItem(*card, QStringLiteral("SettingItemHeading"));
            const QQuickItem* content = FindItem(*card, QStringLiteral("SettingItemContent"));
            ASSERT_NE(heading, nullptr);
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(heading->property("text").toString().toStdString(), headings[i]);
            EXPECT_EQ(content->property("text").toString().toStdString(), contents[i]);
        }
        s.Screenshot("settings-page");

        // The category pages share only the QtPage base here, so each case brings its own
        // functions: one gives the shown page if it is of the right type, the other casts it back
        // to reach its connected elements.
        struct Case {
            int index;
            std::function<QtPage*(AppWindowScene&)> shown;
            std::function<std::vector<QObject*>(QtPage&)> elements;
            std::vector<std::string> names;
            const char* screenshot;
        };
        using namespace Zandrell::Views::SettingsPageView;
        // The index is the card's position in the list and so follows the order of the headings
        // above. The screenshot name also labels the case in failure messages.
        const std::vector<Case> cases{
            {0,
             [](AppWindowScene& s2) -> QtPage* { return Shown<LookAndFeel>(s2); },
             [](QtPage& p) { return dynamic_cast<LookAndFeel&>(p).ConnectedElements(); },
             {"AdaptiveVisualStateGroup", "VisualStateNarrow", "VisualStateNormal", "VisualStateWide", "RadioDark",
              "RadioLight"},
             "look-and-feel"},
            {1,
             [](AppWindowScene& s2) -> QtPage* { return Shown<Notifications>(s2); },
             [](QtPage& p) { return dynamic_cast<Notifications&>(p).ConnectedElements(); },
             {"AdaptiveVisualStateGroup", "VisualStateNarrow", "VisualStateNormal", "VisualStateNormalWide",
              "VisualStateWide"},
             "notifications"},
            {2,
             [](AppWindowScene& s2) -> QtPage* { return Shown<LiveTiles>(s2); },
             [](QtPage& p) { return dynamic_cast<LiveTiles&>(p).ConnectedElements(); },
             {"AdaptiveVisualStateGroup", "VisualStateNarrow", "VisualStateNormal", "VisualStateNormalWide",
              "VisualStateWide", "basicGrid", "smilyGrid", "RadioSmilyColor", "RadioSmily", "RadioBasicColor",
              "RadioBasic"},
             "live-tiles"},
            {3,
             [](AppWindowScene& s2) -> QtPage* { return Shown<LockScreen>(s2); },
             [](QtPage& p) { return dynamic_cast<LockScreen&>(p).ConnectedElements(); },
             {"AdaptiveVisualStateGroup", "VisualStateNarrow", "VisualStateNormal", "VisualStateNormalWide",
              "VisualStateWide"},
             "lock-screen"},
        };
        // Each round returns to the settings page first, because the cards exist there and the
        // previous round left a category page shown. Cards are looked up again in each round, as
        // the page may be a new one.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.screenshot);
            auto* page = NavigateTo<Zandrell::Views::SettingsPage>(s, PageTypes::SettingsPage());
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(AppWindowScene::SpinUntil(
                [&] { return Named(*page, "SettingItem" + std::to_string(c.index)) != nullptr; }));
            Click(s, *Named(*page, "SettingItem" + std::to_string(c.index)));
            // The click gives no task to wait on, so the page's appearance is the signal. The
            // elements are read after it, since the cast to the page's type throws for any other
            // page.
            ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return c.shown(s) != nullptr; }))
                << "category " << c.index << " opens its page";
            ExpectConnectedInOrder(c.elements(*c.shown(s)), c.names);
            s.Screenshot(c.screenshot);
        }
        // Behind the click's navigation, which no one awaits.
        EXPECT_NE(NavigateTo<Zandrell::Views::SettingsPage>(s, PageTypes::SettingsPage()), nullptr);
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

TEST(SettingsWindowTest, ThemeArrivalChecksTheStoredThemeAndOnlyAClickChangesIt)
{
    using Zandrell::Views::SettingsPageView::LookAndFeel;
    struct Case {
        Theme stored;
        bool darkChecked;
        bool lightChecked;
    };
    // Black has no radio button of its own, so neither is checked. The two flags also give the
    // expected state of the event guard below: Dark gives true or false, which is true, and Black
    // gives false or false, which is false.
    const Case cases[] = {{Theme::Dark, true, false}, {Theme::Light, false, true}, {Theme::Black, false, false}};
    AppWindowScene scene(Morning());
    bool ran = scene.Run([&](AppWindowScene& s) {
        ASSERT_TRUE(StartSettled(s));
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.stored));
            // Stored before the navigation, because the page takes its checks from the setting on
            // arrival.
            SettingsService::Instance().SetAppTheme(c.stored);
            // From the second round on, the theme page is still shown at this point. Leaving it
            // first makes the next navigation a real arrival that has to read the new setting.
            ASSERT_NE(NavigateTo<Zandrell::Views::SettingsPage>(s, PageTypes::SettingsPage()), nullptr);
            auto* page = NavigateTo<LookAndFeel>(s, PageTypes::LookAndFeel());
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(Checked(Named(*page, "RadioDark")), c.darkChecked);
            EXPECT_EQ(Checked(Named(*page, "RadioLight")), c.lightChecked);
            EXPECT_EQ(SettingsService::Instance().AppTheme(), c.stored) << "arriving changes nothing";
            // The arrival's own check was taken in; with no check (Black) nothing has been yet.
            EXPECT_EQ(page->CanThemeRadioEventFire(), c.darkChecked || c.lightChecked);
        }

        // From Dark, a click on Light stores Light and the window follows.
        SettingsService::Instance().SetAppTheme(Theme::Dark);
        ASSERT_NE(NavigateTo<Zandrell::Views::SettingsPage>(s, PageTypes::SettingsPage()), nullptr);
        auto* page = NavigateTo<LookAndFeel>(s, PageTypes::LookAndFeel());
        ASSERT_NE(page, nullptr);
        // These two assertions fix the starting point. Without them a page that was already light
        // would pass the checks after the click.
        ASSERT_TRUE(Checked(Named(*page, "RadioDark")));
        ASSERT_TRUE(page->Theme().IsDark());
        Click(s, *Named(*page, "RadioLight"));
        EXPECT_TRUE(Checked(Named(*page, "RadioLight")));
        EXPECT_FALSE(Checked(Named(*page, "RadioDark")));
        EXPECT_EQ(SettingsService::Instance().AppTheme(), Theme::Light);
        // The stored value is checked at once after the click, whereas the page's theme may follow
        // later and is waited for.
        EXPECT_TRUE(AppWindowScene::SpinUntil([&] { return !page->Theme().IsDark(); }));

        // And back, which the dark screenshot shows.
        Click(s, *Named(*page, "RadioDark"));
        EXPECT_EQ(SettingsService::Instance().AppTheme(), Theme::Dark);
        EXPECT_TRUE(AppWindowScene::SpinUntil([&] { return page->Theme().IsDark(); }));
        s.Screenshot("look-and-feel-dark");
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

TEST(SettingsWindowTest, LiveTileArrivalChecksTheStoredStyleAndAClickStoresAnotherAndRefreshesTheTile)
{
    using Shared::Models::LiveTileConfig;
    using Zandrell::Views::SettingsPageView::LiveTiles;
    AppWindowScene scene(Morning());
    bool ran = scene.Run([](AppWindowScene& s) {
        ASSERT_TRUE(StartSettled(s));
        // The stored style must be in place before the page arrives, and it differs from the one
        // clicked later, so that the click is a real change.
        SettingsService::Instance().SetAppLiveTile(LiveTileConfig::smily);
        auto* page = NavigateTo<LiveTiles>(s, PageTypes::LiveTiles());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Checked(Named(*page, "RadioSmily")));
        for (const char* other : {"RadioBasic", "RadioBasicColor", "RadioSmilyColor"}) {
            EXPECT_FALSE(Checked(Named(*page, other))) << other;
        }
        EXPECT_TRUE(page->CanRadioEventFire()) << "the arrival's check was taken in";
        EXPECT_EQ(SettingsService::Instance().AppLiveTile(), LiveTileConfig::smily);

        // The tile job stores the style's name for the background runs.
        Click(s, *Named(*page, "RadioBasicColor"));
        EXPECT_TRUE(Checked(Named(*page, "RadioBasicColor")));
        EXPECT_FALSE(Checked(Named(*page, "RadioSmily"))) << "one style across both groups";
        EXPECT_EQ(SettingsService::Instance().AppLiveTile(), LiveTileConfig::basicWithColor);
        // The setting above is stored within the click, but this key is written by a job that ends
        // at some later time, hence the wait.
        EXPECT_TRUE(AppWindowScene::SpinUntil([] {
            const Object raw =
                Shared::ApplicationSettingsHelper::ReadSettingsValue(Shared::StringsConstant::CurrentLiveTile);
            // The kind is tested before the value is taken, so a key that is absent or holds
            // something else just means another turn of the wait.
            return raw.GetKind() == Object::Kind::String && raw.As<std::string>() == "basicWithColor";
        })) << "the click starts the tile job";
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

// A view model other than the locator's: a page that reached past the one it was handed would
// leave this one silent.
TEST(SettingsWindowTest, TheThemeAndTileStylePagesWorkOnTheViewModelTheyAreHanded)
{
    using Shared::Models::LiveTileConfig;
    using Zandrell::Views::SettingsPageView::LiveTiles;
    using Zandrell::Views::SettingsPageView::LookAndFeel;
    AppWindowScene scene(Morning());
    bool ran = scene.Run([](AppWindowScene& s) {
        ASSERT_TRUE(StartSettled(s));
        // Declared outside the inner blocks so that it outlives both pages that are built on it.
        Zandrell::ViewModels::SettingsPageViewModel handed;
        ASSERT_NE(&handed, &s.Locator().SettingsPageViewModel());
        std::vector<std::string> raised;
        // Both parts report into the same list, so a notification from the part that should stay
        // silent would also break the exact comparisons below.
        const auto record = [&raised](const std::string& name) { raised.push_back(name); };
        handed.LookAndFeelPartViewModel()->PropertyChanged().Add(record);
        handed.LiveTilesPartViewModel()->PropertyChanged().Add(record);

        SettingsService::Instance().SetAppTheme(Theme::Dark);
        {
            // The page is constructed directly and not through the navigation service, which would
            // bring in the locator's view model. Its arrival therefore has to be called by hand,
            // with an empty parameter.
            LookAndFeel page(handed);
            page.OnNavigatedTo(Object(), Framework::Navigation::NavigationMode::New);
            ASSERT_TRUE(Checked(Named(page, "RadioDark")));
            // The test does not show this page in the window, so the radio button is checked
            // through its property instead of by a click.
            Named(page, "RadioLight")->setProperty("checked", true);
        }
        EXPECT_EQ(SettingsService::Instance().AppTheme(), Theme::Light);
        // Recording began before the arrival. Exactly one entry thus shows two things: arriving
        // raised nothing, and the change raised its notification once.
        EXPECT_EQ(raised, std::vector<std::string>{"CurrentTheme"});

        // Without this the theme's entry would still be in the list when the tile style's is
        // compared.
        raised.clear();
        SettingsService::Instance().SetAppLiveTile(LiveTileConfig::smily);
        {
            LiveTiles page(handed);
            page.OnNavigatedTo(Object(), Framework::Navigation::NavigationMode::New);
            ASSERT_TRUE(Checked(Named(page, "RadioSmily")));
            Named(page, "RadioBasicColor")->setProperty("checked", true);
        }
        EXPECT_EQ(SettingsService::Instance().AppLiveTile(), LiveTileConfig::basicWithColor);
        EXPECT_EQ(raised, std::vector<std::string>{"CurrentLiveTile"});
        // The style's tile job runs on the pool; let it end before the window goes.
        EXPECT_TRUE(AppWindowScene::SpinUntil([] {
            const Object raw =
                Shared::ApplicationSettingsHelper::ReadSettingsValue(Shared::StringsConstant::CurrentLiveTile);
            return raw.GetKind() == Object::Kind::String && raw.As<std::string>() == "basicWithColor";
        }));
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

TEST(SettingsWindowTest, EachAlertSwitchWritesItsRawKeyForTheBackgroundRuns)
{
    using Zandrell::Views::SettingsPageView::Notifications;
    // The before value is the setting's default, as nothing in this test stores one before the
    // page is opened.
    struct Case {
        const char* control;
        std::string_view rawKey;
        bool before;
    };
    const Case cases[] = {
        {"IsBattFullSetSwitch", Shared::StringsConstant::IsBattFullNotifOn, true},
        {"IsBattLowSetSwitch", Shared::StringsConstant::IsBattLowNotifOn, true},
        {"IsBattGrtPerSetSwitch", Shared::StringsConstant::IsBattGrtPerNotifOn, false},
        {"IsBattLessPerSetSwitch", Shared::StringsConstant::IsBattLessPerNotifOn, false},
        {"IsBattGrtDisRateSetSwitch", Shared::StringsConstant::IsBattGrtDisRateNotifOn, false},
        {"IsBattRemDisTimeSetSwitch", Shared::StringsConstant::IsBattRemDisTimeNotifOn, false},
        {"IsBattRemCharTimeSetSwitch", Shared::StringsConstant::IsBattRemCharTimeSetNotifOn, false},
    };
    AppWindowScene scene(Morning());
    bool ran = scene.Run([&](AppWindowScene& s) {
        ASSERT_TRUE(StartSettled(s));
        auto* page = NavigateTo<Notifications>(s, PageTypes::Notifications());
        ASSERT_NE(page, nullptr);
        s.Screenshot("notifications-defaults");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.control);
            QQuickItem* control = Named(*page, c.control);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->property("checked").toBool(), c.before) << "shows the stored setting";
            // Each switch is clicked once and must end up inverted. For IsBattFullSetSwitch that
            // is true before, then false both on the control and under the raw key.
            Click(s, *control);
            EXPECT_EQ(control->property("checked").toBool(), !c.before);
            // Read through the helper and not through the settings service, since this is the
            // stored form that the background runs see. The kind is asserted first because the
            // value is then taken as a bool.
            const Object raw = Shared::ApplicationSettingsHelper::ReadSettingsValue(c.rawKey);
            ASSERT_EQ(raw.GetKind(), Object::Kind::Boolean);
            EXPECT_EQ(raw.As<bool>(), !c.before);
        }
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

TEST(SettingsWindowTest, BadgeSwitchWritesItsRawKeyAndTheButtonOpensTheLockScreenSettings)
{
    using Zandrell::Views::SettingsPageView::LockScreen;
    AppWindowScene scene(Morning());
    // Declared after the scene and so destroyed before it; it covers the whole run, including the
    // click on the button that launches.
    RecordedLaunches launches;
    bool ran = scene.Run([&](AppWindowScene& s) {
        ASSERT_TRUE(StartSettled(s));
        auto* page = NavigateTo<LockScreen>(s, PageTypes::LockScreen());
        ASSERT_NE(page, nullptr);
        QQuickItem* badge = Named(*page, "IsBadgeNotificationOnSwitch");
        ASSERT_NE(badge, nullptr);
        EXPECT_TRUE(badge->property("checked").toBool()) << "on by default";
        Click(s, *badge);
        const Object raw =
            Shared::ApplicationSettingsHelper::ReadSettingsValue(Shared::StringsConstant::IsBadgeNotificationOn);
        ASSERT_EQ(raw.GetKind(), Object::Kind::Boolean);
        EXPECT_FALSE(raw.As<bool>());
        // The same setting read through the service has to agree with the raw key, so the two ways
        // of reading cannot drift apart unnoticed.
        EXPECT_FALSE(SettingsService::Instance().SS_IsBadgeNotificationOn());

        Click(s, *Named(*page, "OpenLockScreenSettingButton"));
        EXPECT_EQ(launches.uris, std::vector<std::string>{"ms-settings:lockscreen"});
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

TEST(SettingsWindowTest, AboutShowsThePackageAndItsLinkOpensTheWebLink)
{
    using Zandrell::Views::AppPageView::AboutPage;
    AppWindowScene scene(Morning());
    RecordedLaunches launches;
    bool ran = scene.Run([&](AppWindowScene& s) {
        ASSERT_TRUE(StartSettled(s));
        auto* menuButton = MenuButton("AboutPageButton");
        ASSERT_NE(menuButton, nullptr);
        Click(s, *menuButton);
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return Shown<AboutPage>(s) != nullptr; }));
        auto* page = Shown<AboutPage>(s);
        ExpectConnectedInOrder(page->ConnectedElements(),
                               {"AdaptiveVisualStateGroup", "VisualStateNarrow", "VisualStateNormal",
                                "VisualStateNormalWide", "VisualStateWide"});

        const auto& package = Platform::ApplicationModel::Package::Current();
        // Reads the text of a named element, which has to exist on the page.
        const auto text = [&](const char* name) {
            return Named(*page, name)->property("text").toString().toStdString();
        };
        // The version is searched for within the text, so the page may put other words around it.
        // The two names below have to match in full.
        EXPECT_NE(text("VersionText").find(Shared::StringsConstant::GetAppVersion()), std::string::npos)
            << text("VersionText");
        EXPECT_EQ(text("DisplayNameText"), package.DisplayName);
        EXPECT_EQ(text("PublisherText"), package.PublisherDisplayName);
        QQuickItem* logo = Named(*page, "LogoImage");
        ASSERT_NE(logo, nullptr);
        // Status 1 is Image.Ready in Qt Quick. An image may still be loading when the page
        // appears, so the test waits for it; a source that fails to load does not reach this
        // value.
        EXPECT_TRUE(AppWindowScene::SpinUntil([&] { return logo->property("status").toInt() == 1; }))
            << "the logo loads from the package: " << logo->property("source").toString().toStdString();
        s.Screenshot("about-page");

        // The expected address comes from the view model, so the test checks that the link
        // launches exactly that one and does not fix its text here.
        Click(s, *Named(*page, "RateMeLink"));
        EXPECT_EQ(launches.uris,
                  std::vector<std::string>{
                      s.Locator().SettingsPageViewModel().AboutPartViewModel()->RateMe()->AbsoluteUri()});
        // Behind the menu's navigation, which no one awaits.
        EXPECT_NE(NavigateTo<AboutPage>(s, PageTypes::AboutPage()), nullptr);
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

// What the window stores is what the next background run acts on: the task host, as the timer
// starts it, raises the "charged to" alert at the threshold set on the page.
TEST(SettingsWindowTest, AThresholdSetOnThePageReachesTheNextBackgroundRun)
{
    using Zandrell::Views::SettingsPageView::Notifications;
    // The run reads a battery that charges at half capacity (a sysfs fixture: the simulated
    // battery follows the wall clock, so whether it charges would depend on the hour); the
    // window keeps its own simulated battery. Set before any thread of the application starts.
    TestSupport::ScopedEnvironment battery("ZANDRELL_BATTERY", "");
    // Both variables are declared before the scene and so stay in force until after it has been
    // destroyed.
    TestSupport::ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY",
                                          TestSupport::SourcePath("platform/fixtures/power_supply/charging").string());
    AppWindowScene scene(Morning());
    // Read after the scene has been built. The variable has to be set by then, because a path
    // cannot be made from a null pointer.
    const std::filesystem::path home = std::getenv("ZANDRELL_HOME");
    const std::filesystem::path log = home / "Platform" / "notifications.log";
    bool ran = scene.Run([&](AppWindowScene& s) {
        ASSERT_TRUE(StartSettled(s));
        auto* page = NavigateTo<Notifications>(s, PageTypes::Notifications());
        ASSERT_NE(page, nullptr);
        QQuickItem* toggle = Named(*page, "IsBattGrtPerSetSwitch");
        QQuickItem* percent = Named(*page, "BattGrtPercentValue");
        ASSERT_NE(toggle, nullptr);
        ASSERT_NE(percent, nullptr);
        // The alert has to start switched off and at 98, so that the threshold of 40 found later
        // can come only from the changes made here.
        ASSERT_FALSE(toggle->property("checked").toBool());
        ASSERT_EQ(percent->property("value").toInt(), 98);
        Click(s, *toggle);
        ASSERT_TRUE(toggle->property("checked").toBool());

        // One step down from 41 by the spin box's own button: the user's change, as 40.
        percent->setProperty("value", 41);
        // The spin box keeps its down button as a grouped object whose indicator is the visible
        // item. Clicking that item steps the value as a user would, from 41 to 40, whereas
        // assigning 40 would be a change made by code.
        auto* down = percent->property("down").value<QObject*>();
        ASSERT_NE(down, nullptr);
        auto* downIndicator = down->property("indicator").value<QQuickItem*>();
        ASSERT_NE(downIndicator, nullptr);
        Click(s, *downIndicator);
        ASSERT_EQ(percent->property("value").toInt(), 40);
        EXPECT_EQ(SettingsService::Instance().SS_BattGrtPercent(), 40);

        // The window's own cycles record the percentage the high-charge alert compares with; a run that
        // follows an empty record compares with 0, as after the first start.
        ASSERT_TRUE(AppWindowScene::SpinUntil([] { return AppWindowScene::StoredRows() >= 1; }));
        // The order matters: a cycle of the window that came after this would overwrite the zero,
        // so a stored row is waited for first. The run then sees the charge go from 0 to half of
        // the capacity, which passes the threshold of 40.
        Shared::ApplicationSettingsHelper::SaveSettingsValue(Shared::StringsConstant::BatteryCurrentPercentage,
                                                             Object(0.0));
        // Makes sure that the alert is not in the log yet, so that finding it afterwards proves
        // that the run raised it.
        ASSERT_EQ(FileText(log).find("conversationId=2222"), std::string::npos);

        // The link names the running test's own binary on Linux, and the task host is expected in
        // the same directory. The path thus does not depend on the working directory.
        const auto host = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zandrell-bgtask";
        // Runs as a separate process while the window is still open, so the threshold can reach it
        // only through what the window has stored.
        const TestSupport::ProcessResult run =
            TestSupport::RunProcess(host, {"BackgroundTask.GetBatteryInfo_In15_Task"});
        EXPECT_EQ(run.exitCode, 0);
        const std::string toasts = FileText(log);
        EXPECT_NE(toasts.find("conversationId=2222"), std::string::npos) << toasts;
        EXPECT_NE(toasts.find("Battery Reached above 40%"), std::string::npos) << toasts;
        EXPECT_EQ(toasts.find("conversationId=1111"), std::string::npos) << "half charged is not full: " << toasts;

        // A new visit shows what is stored.
        ASSERT_NE(NavigateTo<Zandrell::Views::SettingsPage>(s, PageTypes::SettingsPage()), nullptr);
        // The pointers taken from the first visit are not used again after leaving the page. The
        // page is fetched anew and its controls are looked up on it.
        page = NavigateTo<Notifications>(s, PageTypes::Notifications());
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Named(*page, "IsBattGrtPerSetSwitch")->property("checked").toBool());
        EXPECT_EQ(Named(*page, "BattGrtPercentValue")->property("value").toInt(), 40);
        s.Screenshot("notifications");
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

} // namespace
