#pragma once

#include "framework/controls/ApplicationTheme.h"
#include "framework/controls/IHamburgerMenu.h"

#include <vector>

namespace Framework::Testing {

// A menu that remembers its navigation service and every style refresh.
class FakeHamburgerMenu final : public Controls::IHamburgerMenu {
public:
    struct StyleRefresh {
        Controls::ApplicationTheme theme;
        bool clearExisting;
    };

    Navigation::INavigationService* NavigationService() const override { return navigationService_; }
    void SetNavigationService(Navigation::INavigationService* navigationService) override
    {
        navigationService_ = navigationService;
    }
    void RefreshStyles(Controls::ApplicationTheme theme, bool clearExisting) override
    {
        refreshes_.push_back({theme, clearExisting});
    }

    const std::vector<StyleRefresh>& StyleRefreshes() const { return refreshes_; }

private:
    Navigation::INavigationService* navigationService_ = nullptr;
    std::vector<StyleRefresh> refreshes_;
};

} // namespace Framework::Testing
