#pragma once

namespace Framework::Navigation {

// Why a page is entered or left.
enum class NavigationMode {
    New,
    Back,
    Refresh,
};

} // namespace Framework::Navigation
