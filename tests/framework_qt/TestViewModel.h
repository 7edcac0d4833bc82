/*
 * Drives the framework's binding and navigation from a test through the same interfaces a real
 * page model offers. The property table pairs each name with member functions, and the setters
 * report a change under that same name, so the two spellings must stay in step. The navigation
 * callbacks append to a log held by reference, which lets several models record the order of their
 * calls in one list. Dispatcher, navigation service and session state are only stored and handed
 * back.
 */
#pragma once

#include "framework/async/Task.h"
#include "framework/mvvm/BindableViewModel.h"
#include "framework/mvvm/PropertyTable.h"
#include "framework/mvvm/PropertyTableBuilder.h"
#include "framework/navigation/INavigable.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/StateDictionary.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "tests/framework_qt/RecordingCommand.h"
#include "tests/framework_qt/TestItem.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace QtTests {

// A page's view model: a few bindable members of each kind, and navigation callbacks that
// write "<name> to <mode>", "<name> leaving" and "<name> from" into a log shared with others.
class TestViewModel final : public Framework::Mvvm::BindableViewModel, public Framework::Navigation::INavigable {
public:
    // The log must outlive the model, and nothing here locks it, so models that share one must not
    // run their callbacks at the same time.
    TestViewModel(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    const Framework::Mvvm::PropertyTable& Bindings() const override
    {
        // Built on the first call and then shared by every instance, which works because the table
        // holds member pointers and no object. Ratio and Items are registered without a setter, so
        // only code calling SetRatio or SetItems can change them.
        static const Framework::Mvvm::PropertyTable table =
            Framework::Mvvm::PropertyTableBuilder<TestViewModel>()
                .Property("Title", &TestViewModel::Title, &TestViewModel::SetTitle)
                .Property("Count", &TestViewModel::Count, &TestViewModel::SetCount)
                .Property("Ratio", &TestViewModel::Ratio)
                .Property("Items", &TestViewModel::Items)
                .Command("GoCommand", &TestViewModel::GoCommand)
                .Build();
        return table;
    }

    // Guarded, since a test sets it on another thread than the one reading it.
    std::string Title() const
    {
        // Noted before the lock is taken, so the reading thread is known even while it still waits
        // for a writer.
        titleReadOn_.store(std::this_thread::get_id());
        std::lock_guard lock(titleMutex_);
        return title_;
    }
    void SetTitle(const std::string& value)
    {
        {
            // The inner block ends the lock before the change is raised. A handler that reads
            // Title on this thread would otherwise lock a mutex the thread already holds. Setting
            // an equal text returns early and raises nothing.
            std::lock_guard lock(titleMutex_);
            if (title_ == value) {
                return;
            }
            title_ = value;
        }
        RaisePropertyChanged("Title");
    }
    std::int32_t Count() const { return count_; }
    // Keeps counts from 0 to 100.
    void SetCount(std::int32_t value) { Set(count_, std::clamp(value, 0, 100), "Count"); }
    double Ratio() const { return ratio_; }
    void SetRatio(double value) { Set(ratio_, value, "Ratio"); }
    std::shared_ptr<TestItemList> Items() const { return items_; }
    void SetItems(std::shared_ptr<TestItemList> items) { Set(items_, std::move(items), "Items"); }
    RecordingCommand& GoCommand() { return goCommand_; }

    // The thread of the latest call to Title, or the default id, which stands for no thread,
    // before the first one.
    std::thread::id TitleReadOn() const { return titleReadOn_.load(); }

    Framework::Task<void> OnNavigatedToAsync(Platform::Object /*parameter*/, Framework::Navigation::NavigationMode mode,
                                             Framework::Navigation::StateDictionary& /*state*/) override
    {
        // Every mode other than Back is logged as New: a model named "A" writes "A to Back" for
        // Back and "A to New" otherwise.
        log_.push_back(name_ + (mode == Framework::Navigation::NavigationMode::Back ? " to Back" : " to New"));
        co_return;
    }
    Framework::Task<void> OnNavigatedFromAsync(Framework::Navigation::StateDictionary& /*state*/,
                                               bool /*suspending*/) override
    {
        log_.push_back(name_ + " from");
        co_return;
    }
    Framework::Task<void> OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& /*args*/) override
    {
        log_.push_back(name_ + " leaving");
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
    std::vector<std::string>& log_;
    mutable std::mutex titleMutex_;
    std::string title_;
    std::int32_t count_ = 0;
    double ratio_ = 0.5;
    // Null until SetItems is called, so Items can return a null pointer.
    std::shared_ptr<TestItemList> items_;
    RecordingCommand goCommand_;
    // Mutable because the const getter Title writes it, and atomic because that write happens
    // outside titleMutex_.
    mutable std::atomic<std::thread::id> titleReadOn_;
    Framework::Navigation::INavigationService* navigationService_ = nullptr;
    Framework::DispatcherWrapper* dispatcher_ = nullptr;
    std::shared_ptr<Framework::Navigation::StateDictionary> sessionState_;
};

} // namespace QtTests
