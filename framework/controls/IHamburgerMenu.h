#pragma once

#include "framework/controls/ApplicationTheme.h"

namespace Framework::Navigation {
class INavigationService;
}

namespace Framework::Controls {

// The shell's menu, whose page entries navigate through its navigation service.
class IHamburgerMenu {
public:
    virtual ~IHamburgerMenu() = default;

    // Null until set.
    virtual Navigation::INavigationService* NavigationService() const = 0;
    virtual void SetNavigationService(Navigation::INavigationService* navigationService) = 0;

    // Takes the theme for the menu itself and sets its brushes again from its accent colour;
    // clearExisting first removes the brushes it set before.
    virtual void RefreshStyles(ApplicationTheme theme, bool clearExisting) = 0;

protected:
    IHamburgerMenu() = default;
    IHamburgerMenu(const IHamburgerMenu&) = default;
    IHamburgerMenu& operator=(const IHamburgerMenu&) = default;
};

} // namespace Framework::Controls
