#pragma once

#include "framework/mvvm/BindableViewModel.h"
#include "framework/navigation/INavigable.h"
#include "framework/navigation/IPage.h"
#include "framework/navigation/NavigationCacheMode.h"
#include "framework/qt/QtElement.h"

#include <string_view>

namespace Framework::Qt {

// The base of the application's page classes: a view that a QtFrame shows, whose bound view
// model is the one the navigation service calls back, when it has the callbacks.
class QtPage : public QtElement, public Navigation::IPage {
public:
    explicit QtPage(std::string_view markup, Mvvm::BindableViewModel* dataContext = nullptr)
        : QtElement(markup, dataContext)
    {}

    Navigation::INavigable* DataContext() const override
    {
        return dynamic_cast<Navigation::INavigable*>(BoundViewModel());
    }

    // Disabled unless set.
    Navigation::NavigationCacheMode CacheMode() const override { return cacheMode_; }
    void SetNavigationCacheMode(Navigation::NavigationCacheMode mode) { cacheMode_ = mode; }

private:
    Navigation::NavigationCacheMode cacheMode_ = Navigation::NavigationCacheMode::Disabled;
};

} // namespace Framework::Qt
