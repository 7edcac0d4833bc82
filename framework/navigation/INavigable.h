#pragma once

#include "framework/async/Task.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/StateDictionary.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/Object.h"

#include <memory>

namespace Framework::Navigation {

class INavigationService;

// A page's view model as the navigation service sees it: the service fills the three
// properties, then calls the callbacks on the user-interface thread and awaits them.
class INavigable {
public:
    virtual ~INavigable() = default;

    // After the page has been entered.
    virtual Task<void> OnNavigatedToAsync(Platform::Object parameter, NavigationMode mode, StateDictionary& state) = 0;
    // After the page has been left.
    virtual Task<void> OnNavigatedFromAsync(StateDictionary& state, bool suspending) = 0;
    // While the page is being left; may cancel.
    virtual Task<void> OnNavigatingFromAsync(NavigatingEventArgs& args) = 0;

    virtual INavigationService* NavigationService() const = 0;
    virtual void SetNavigationService(INavigationService* navigationService) = 0;
    virtual DispatcherWrapper* Dispatcher() const = 0;
    virtual void SetDispatcher(DispatcherWrapper* dispatcher) = 0;
    virtual std::shared_ptr<StateDictionary> SessionState() const = 0;
    virtual void SetSessionState(std::shared_ptr<StateDictionary> sessionState) = 0;

protected:
    INavigable() = default;
    INavigable(const INavigable&) = default;
    INavigable& operator=(const INavigable&) = default;
};

} // namespace Framework::Navigation
