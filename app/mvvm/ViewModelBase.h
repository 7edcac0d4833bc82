#pragma once

#include "framework/async/Task.h"
#include "framework/mvvm/BindableViewModel.h"
#include "framework/navigation/INavigable.h"
#include "framework/navigation/INavigationService.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/StateDictionary.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/Object.h"

#include <memory>
#include <utility>

namespace Zandrell::Mvvm {

// The base of every view model: change notification, and the navigation callbacks through
// which the navigation service tells a page's view model that its page is entered or left.
// The callbacks here do nothing and complete at once.
class ViewModelBase : public Framework::Mvvm::BindableViewModel, public Framework::Navigation::INavigable {
public:
    Framework::Task<void> OnNavigatedToAsync(Platform::Object parameter, Framework::Navigation::NavigationMode mode,
                                             Framework::Navigation::StateDictionary& state) override;
    Framework::Task<void> OnNavigatedFromAsync(Framework::Navigation::StateDictionary& state, bool suspending) override;
    Framework::Task<void> OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args) override;

    // Filled by the navigation service when it hands a page to this view model.
    Framework::Navigation::INavigationService* NavigationService() const override { return navigationService_; }
    void SetNavigationService(Framework::Navigation::INavigationService* value) override { navigationService_ = value; }
    Framework::DispatcherWrapper* Dispatcher() const override { return dispatcher_; }
    void SetDispatcher(Framework::DispatcherWrapper* value) override { dispatcher_ = value; }
    std::shared_ptr<Framework::Navigation::StateDictionary> SessionState() const override { return sessionState_; }
    void SetSessionState(std::shared_ptr<Framework::Navigation::StateDictionary> value) override
    {
        sessionState_ = std::move(value);
    }

protected:
    ViewModelBase() = default;

private:
    Framework::Navigation::INavigationService* navigationService_ = nullptr;
    Framework::DispatcherWrapper* dispatcher_ = nullptr;
    std::shared_ptr<Framework::Navigation::StateDictionary> sessionState_;
};

} // namespace Zandrell::Mvvm
