/*
 * Supplies page keys that depend only on the type given to PageType::Of, so code can refer to a
 * page without its class.
 */
#include "app/viewmodels/PageTypes.h"

namespace Zandrell::ViewModels {

namespace {

using Framework::Navigation::PageType;

// Empty on purpose: only the identity of each type matters. The unnamed namespace keeps them local
// to this source, so other code gets a key only through the functions below. A new page needs a
// tag of its own, since reusing one would give two pages the same key.
struct MainPageKey {};
struct StatusPageKey {};
struct StatisticsPageKey {};
struct GraphPageKey {};
struct SettingsPageKey {};
struct NotificationsKey {};
struct AboutPageKey {};
struct LookAndFeelKey {};
struct LiveTilesKey {};
struct LockScreenKey {};

} // namespace

PageType PageTypes::MainPage()
{
    return PageType::Of<MainPageKey>();
}

PageType PageTypes::StatusPage()
{
    return PageType::Of<StatusPageKey>();
}

PageType PageTypes::StatisticsPage()
{
    return PageType::Of<StatisticsPageKey>();
}

PageType PageTypes::GraphPage()
{
    return PageType::Of<GraphPageKey>();
}

PageType PageTypes::SettingsPage()
{
    return PageType::Of<SettingsPageKey>();
}

PageType PageTypes::Notifications()
{
    return PageType::Of<NotificationsKey>();
}

PageType PageTypes::AboutPage()
{
    return PageType::Of<AboutPageKey>();
}

PageType PageTypes::LookAndFeel()
{
    return PageType::Of<LookAndFeelKey>();
}

PageType PageTypes::LiveTiles()
{
    return PageType::Of<LiveTilesKey>();
}

PageType PageTypes::LockScreen()
{
    return PageType::Of<LockScreenKey>();
}

} // namespace Zandrell::ViewModels
