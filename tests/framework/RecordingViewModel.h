/*
 * Supplies the view model that the navigation tests use in place of a real one: it turns the
 * callbacks of a navigation into lines of a log and keeps the parameters it was given. Several of
 * them can share one log, which makes the order of calls across pages visible. Tests steer it
 * through its public members, set before a navigation starts, and read back what the service
 * stored in it.
 */
#pragma once

#include "framework/async/Task.h"
#include "framework/navigation/INavigable.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/StateDictionary.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/Object.h"
#include "tests/framework/TestFailure.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NavigationTests {

inline const char* ModeName(Framework::Navigation::NavigationMode mode)
{
    switch (mode) {
    case Framework::Navigation::NavigationMode::New:
        return "New";
    case Framework::Navigation::NavigationMode::Back:
        return "Back";
    case Framework::Navigation::NavigationMode::Refresh:
        return "Refresh";
    }
    // Reached only by a value outside the enumeration's three. The switch has no default label, so
    // a compiler can warn when an enumerator is added.
    return "?";
}

// A view model that writes each callback into a log shared with others, as "<name> to <mode>",
// "<name> leaving" and "<name> from", and can cancel or fail its leaving.
class RecordingViewModel final : public Framework::Navigation::INavigable {
public:
    RecordingViewModel(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    // Runs inside OnNavigatedToAsync, after the entry is logged.
    std::function<Framework::Task<void>(Framework::Navigation::StateDictionary&)> onNavigatedTo;
    // Both flags take effect at the next leaving and stay set until the test changes them.
    bool cancelLeaving = false;
    bool failLeaving = false;
    // One entry for each arrival, the latest at the back.
    std::vector<Platform::Object> parameters;

    Framework::Task<void> OnNavigatedToAsync(Platform::Object parameter, Framework::Navigation::NavigationMode mode,
                                             Framework::Navigation::StateDictionary& state) override
    {
        log_.push_back(name_ + " to " + ModeName(mode));
        parameters.push_back(std::move(parameter));
        // An empty std::function throws when called, so the hook is awaited only if a test has set
        // one.
        if (onNavigatedTo) {
            co_await onNavigatedTo(state);
        }
    }
    Framework::Task<void> OnNavigatedFromAsync(Framework::Navigation::StateDictionary& /*state*/,
                                               bool /*suspending*/) override
    {
        log_.push_back(name_ + " from");
        co_return;
    }
    Framework::Task<void> OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args) override
    {
        // Logged before the failure or the cancelling, so an attempt to leave shows in the log
        // however it ends.
        log_.push_back(name_ + " leaving");
        if (failLeaving) {
            // This body is a coroutine, so the exception reaches whoever awaits the task.
            throw AsyncTests::TestFailure("leaving failed");
        }
        args.SetCancel(cancelLeaving);
        co_return;
    }

    Framework::Navigation::INavigationService* NavigationService() const override { return navigationService_; }
    void SetNavigationService(Framework::Navigation::INavigationService* value) override { navigationService_ = value; }
    Framework::DispatcherWrapper* Dispatcher() const override { return dispatcher_; }
    void SetDispatcher(Framework::DispatcherWrapper* value) override { dispatcher_ = value; }
    std::shared_ptr<Framework::Navigation::StateDictionary> SessionState() const override { return sessionState_; }
    void SetSessionState(std::shared_ptr<Framework::Navigation::StateDictionary> value) override
    {
        sessionState_ = std::move(value);
    }

private:
    std::string name_;
    // Borrowed, so the log must outlive the view model.
    std::vector<std::string>& log_;
    // This pointer and the dispatcher's are not owned and are null until the setters are called;
    // the session state is shared with whoever set it.
    Framework::Navigation::INavigationService* navigationService_ = nullptr;
    Framework::DispatcherWrapper* dispatcher_ = nullptr;
    std::shared_ptr<Framework::Navigation::StateDictionary> sessionState_;
};

} // namespace NavigationTests
