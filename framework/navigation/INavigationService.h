#pragma once

#include "framework/async/Task.h"
#include "framework/navigation/PageType.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/Object.h"

#include <utility>

namespace Framework::Navigation {

// Opens pages in a frame and keeps its history. Every member is for the user-interface thread.
// The tasks complete once the navigation, the entered page's OnNavigatedToAsync included, is
// over; they answer whether a page was entered.
class INavigationService {
public:
    virtual ~INavigationService() = default;

    virtual Task<bool> Navigate(PageType page, Platform::Object parameter) = 0;
    Task<bool> Navigate(PageType page) { return Navigate(page, Platform::Object()); }
    template <class TPage>
    Task<bool> Navigate(Platform::Object parameter = {})
    {
        return Navigate(PageType::Of<TPage>(), std::move(parameter));
    }

    virtual bool CanGoBack() const = 0;
    virtual Task<bool> GoBack() = 0;
    // Leaves and enters the current page again, the same page object.
    virtual Task<bool> Refresh() = 0;

    virtual DispatcherWrapper& Dispatcher() = 0;

protected:
    INavigationService() = default;
    INavigationService(const INavigationService&) = default;
    INavigationService& operator=(const INavigationService&) = default;
};

} // namespace Framework::Navigation
