// The theme on the whole window: the bar with the back button above the pages follows the
// theme of the window's root, at start and when it is switched, and its arrow stays readable.
#include "app/App.h"
#include "app/Views/MainPage.h"
#include "app/Views/SettingsPage.h"
#include "app/Views/SettingsPageView/LookAndFeel.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "app/services/SettingsServices/Theme.h"
#include "app/viewmodels/PageTypes.h"
#include "framework/async/Task.h"
#include "framework/navigation/INavigationService.h"
#include "framework/qt/QtWindow.h"
#include "framework/settings/SettingsStore.h"
#include "platform/foundation/DateTime.h"
#include "tests/app_views/AppWindowScene.h"
#include "tests/framework_qt/QtTestSupport.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using AppViewsTests::AppWindowScene;
using Zandrell::Services::SettingsServices::SettingsService;
using Zandrell::Services::SettingsServices::Theme;
using Zandrell::ViewModels::PageTypes;

// Depth-first search that tests the item itself before its children and gives the first match, or
// null. It follows the visual children, which can differ from the QObject children that findChild
// would search.
QQuickItem* FindItem(QQuickItem& root, const QString& name)
{
    if (root.objectName() == name) {
        return &root;
    }
    for (QQuickItem* child : root.childItems()) {
        if (QQuickItem* found = FindItem(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Starts the navigation and keeps the event loop turning until the task is complete and the shown
// page has the wanted type. Both are needed, because a completed task does not say which page is
// on the screen. Gives null if the wait runs out.
template <class Page>
Page* NavigateTo(AppWindowScene& s, Framework::Navigation::PageType type)
{
    const Framework::Task<bool> navigated = Zandrell::App::NavService->Navigate(type);
    if (!AppWindowScene::SpinUntil([&] { return navigated.IsCompleted() && dynamic_cast<Page*>(s.ShownPage()); })) {
        return nullptr;
    }
    return dynamic_cast<Page*>(s.ShownPage());
}

// What the bar shows, read from the window's pixels: the grey level of its background beside
// the button, and how far the brightest or darkest pixel of the button stands from it.
struct BarLook {
    // Grey levels run from 0 to 255, so -1 in either field means that nothing was measured.
    int background = -1;
    int arrowContrast = -1;
};

// Gives the unmeasured look when the bar or button is missing, the bar is hidden or it has no
// height, so that the caller's check fails instead of reading pixels of something else.
BarLook LookOfTheBackBar(AppWindowScene& s, const std::string& screenshot)
{
    QQuickItem& content = *s.Host().Window().Window().contentItem();
    QQuickItem* bar = FindItem(content, QStringLiteral("BackBar"));
    QQuickItem* button = FindItem(content, QStringLiteral("BackButton"));
    if (bar == nullptr || button == nullptr || !bar->isVisible() || bar->height() <= 0) {
        return {};
    }
    const QImage image = s.Screenshot(screenshot);
    // Samples 8 units from the bar's right end at half its height: in a bar of 400 by 48 that is
    // the point (392, 24), then mapped to the scene. Scene coordinates serve directly as pixel
    // positions, which holds when the image has one pixel per unit.
    const QPointF beside = bar->mapToScene(QPointF(bar->width() - 8, bar->height() / 2));
    BarLook look;
    look.background = qGray(image.pixel(beside.toPoint()));
    const QRectF area = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    for (int y = static_cast<int>(area.top()); y < static_cast<int>(area.bottom()); ++y) {
        for (int x = static_cast<int>(area.left()); x < static_cast<int>(area.right()); ++x) {
            // The absolute distance makes this work for light and dark arrows alike: on a
            // background of 30, a pixel of 250 gives 220. Pixels equal to the background give 0.
            look.arrowContrast = std::max(look.arrowContrast, std::abs(qGray(image.pixel(x, y)) - look.background));
        }
    }
    return look;
}

// Any theme but Light is held to the dark limits. Levels from 40 to 215 pass as neither, so a
// half-switched bar fails. The assertion leaves only this function, and the caller goes on.
void ExpectBarIn(const BarLook& look, Theme theme)
{
    ASSERT_GE(look.background, 0) << "the back bar is shown";
    if (theme == Theme::Light) {
        EXPECT_GT(look.background, 215) << "a light bar";
    } else {
        EXPECT_LT(look.background, 40) << "a dark bar";
    }
    // 128 is about half of the grey range, far more than soft edges around a faint arrow would
    // reach.
    EXPECT_GE(look.arrowContrast, 128) << "the arrow stands out from the bar";
}

// Starts with the stored theme, opens the look-and-feel page (the back bar shows, since the
// page can go back) and switches to the other theme with its radio button.
void StartInAndSwitch(Theme stored, const char* name)
{
    AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
    // Must be written before the run, since the settings are read as the application starts.
    Framework::Settings::SettingsStore().Write<std::string>("AppTheme", stored == Theme::Light ? "Light" : "Dark");
    const Theme other = stored == Theme::Light ? Theme::Dark : Theme::Light;
    const bool ran = scene.Run([&](AppWindowScene& s) {
        auto* main = dynamic_cast<Zandrell::Views::MainPage*>(s.ShownPage());
        ASSERT_NE(main, nullptr);
        // Waits until this element is fully opaque, so the navigation does not begin while the
        // main page is still fading in.
        ASSERT_TRUE(AppWindowScene::SpinUntil(
            [&] { return main->NamedElement("CommonSettingGrid")->property("opacity").toDouble() == 1.0; }));
        ASSERT_EQ(SettingsService::Instance().AppTheme(), stored);
        // Going through the settings page first leaves pages to go back to, which the back bar
        // needs.
        ASSERT_NE(NavigateTo<Zandrell::Views::SettingsPage>(s, PageTypes::SettingsPage()), nullptr);
        auto* page = NavigateTo<Zandrell::Views::SettingsPageView::LookAndFeel>(s, PageTypes::LookAndFeel());
        ASSERT_NE(page, nullptr);
        auto& window = s.Host().Window();
        // The navigation can be complete before the window shows its button, so this is waited for
        // separately.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return window.IsBackButtonVisible(); }));
        {
            SCOPED_TRACE("at start");
            ExpectBarIn(LookOfTheBackBar(s, std::string("back-bar-start-") + name), stored);
        }

        QQuickItem* radio =
            FindItem(page->Item(), other == Theme::Light ? QStringLiteral("RadioLight") : QStringLiteral("RadioDark"));
        ASSERT_NE(radio, nullptr);
        window.Window().grabWindow(); // lays out what is shown before the click
        QtTests::Click(window.Window(), *radio);
        // The setting has to change within the click itself, while the page may follow later; the
        // next line waits for that before any pixels are read.
        ASSERT_EQ(SettingsService::Instance().AppTheme(), other);
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return page->Theme().IsDark() == (other == Theme::Dark); }));
        {
            SCOPED_TRACE("after the switch");
            ExpectBarIn(LookOfTheBackBar(s, std::string("back-bar-switched-from-") + name), other);
        }
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

// The name only goes into the screenshots, here back-bar-start-dark and
// back-bar-switched-from-dark, so the two tests do not overwrite each other's images.
TEST(ThemeWindowTest, StartedDarkTheBarIsDarkWithALightArrowAndFollowsASwitchToLight)
{
    StartInAndSwitch(Theme::Dark, "dark");
}

TEST(ThemeWindowTest, StartedLightTheBarIsLightWithADarkArrowAndFollowsASwitchToDark)
{
    StartInAndSwitch(Theme::Light, "light");
}

} // namespace
