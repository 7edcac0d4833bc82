#pragma once

#include "framework/navigation/PageType.h"

namespace Zandrell::ViewModels {

// The keys by which the Qt-free code opens pages. The page classes are Qt classes that this
// layer cannot name (a page type needs its complete class), so each key is a private tag type
// instead, and the Qt page host registers each page's factory under the key of that page:
//   registry.Register(PageTypes::StatusPage(), "StatusPage", [] { return std::make_shared<StatusPage>(); });
class PageTypes {
public:
    PageTypes() = delete;

    static Framework::Navigation::PageType MainPage();
    static Framework::Navigation::PageType StatusPage();
    static Framework::Navigation::PageType StatisticsPage();
    static Framework::Navigation::PageType GraphPage();
    // The settings categories.
    static Framework::Navigation::PageType SettingsPage();
    // The alert settings page.
    static Framework::Navigation::PageType Notifications();
    static Framework::Navigation::PageType AboutPage();
    // The other settings sub-pages: theme, live-tile style, badge and lock screen.
    static Framework::Navigation::PageType LookAndFeel();
    static Framework::Navigation::PageType LiveTiles();
    static Framework::Navigation::PageType LockScreen();
};

} // namespace Zandrell::ViewModels
