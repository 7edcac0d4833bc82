#pragma once

namespace Framework::Navigation {

// Whether the navigation service keeps a page object after the page has been left, to show
// the same object again on a later visit within the page-cache duration.
enum class NavigationCacheMode {
    Disabled,
    Enabled,
};

} // namespace Framework::Navigation
