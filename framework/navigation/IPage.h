#pragma once

#include "framework/navigation/NavigationCacheMode.h"
#include "framework/navigation/NavigationMode.h"
#include "platform/foundation/Object.h"

namespace Framework::Navigation {

class INavigable;

// A page object that a page host made.
class IPage {
public:
    virtual ~IPage() = default;

    // The page's view model, whose callbacks the navigation service calls; null for none.
    virtual INavigable* DataContext() const = 0;
    // Read when the page is left.
    virtual NavigationCacheMode CacheMode() const = 0;
    // The page's own arrival hook, called after the page is shown and before its view
    // model's OnNavigatedToAsync.
    virtual void OnNavigatedTo(const Platform::Object& /*parameter*/, NavigationMode /*mode*/) {}

protected:
    IPage() = default;
    IPage(const IPage&) = default;
    IPage& operator=(const IPage&) = default;
};

} // namespace Framework::Navigation
