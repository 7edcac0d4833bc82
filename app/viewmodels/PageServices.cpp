/*
 * Decides for a page's view model whether to use a part it was given or to look one up. The lookup
 * happens anew on each call and its result is not stored, so a view model can be constructed
 * before the locator or a window exists.
 */
#include "app/viewmodels/PageServices.h"

#include "app/AppState.h"
#include "app/viewmodels/ViewModelLocator.h"
#include "framework/async/StartAndForget.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/threading/DispatcherWrapper.h"

#include <stdexcept>

namespace Zandrell::ViewModels {

void PageServices::Use(Services::BatteryService::BatteryService& batteryService,
                       std::shared_ptr<Platform::Power::Battery> battery,
                       std::shared_ptr<Platform::Power::PowerManager> powerManager, Framework::IDispatcher& dispatcher,
                       Framework::ThreadPool& pool)
{
    // The service, dispatcher and pool are kept as bare addresses and must outlive their use here,
    // while the battery and power manager are co-owned. A null battery or power manager counts as
    // not given and is looked up later.
    batteryService_ = &batteryService;
    battery_ = std::move(battery);
    powerManager_ = std::move(powerManager);
    dispatcher_ = &dispatcher;
    pool_ = &pool;
}

void PageServices::Use(Services::BatteryService::BatteryService& batteryService)
{
    batteryService_ = &batteryService;
}

// Blocks the caller until the action has run, so the action may capture locals by reference. A
// caller must not hold a lock that the action, or work queued ahead of it on that thread, also
// needs.
void PageServices::Publish(const std::function<void()>& action) const
{
    if (dispatcher_ != nullptr) {
        Framework::DispatcherWrapper(*dispatcher_).RunAndWait(action);
        return;
    }
    const Framework::Controls::IWindowWrapper* window = Framework::Controls::IWindowWrapper::Current();
    if (window == nullptr) {
        window = Framework::Controls::IWindowWrapper::Default();
    }
    if (window != nullptr) {
        window->Dispatcher().RunAndWait(action);
        return;
    }
    // No window yet: nothing is bound, so there is no thread to publish on.
    action();
}

void PageServices::StartJob(std::function<void()> job) const
{
    // Nobody waits for the job, so whatever it captures has to stay valid until it ends by itself.
    Framework::StartAndForget(pool_ != nullptr ? *pool_ : Framework::ThreadPool::Default(), std::move(job));
}

Services::BatteryService::BatteryService& PageServices::BatteryService() const
{
    if (batteryService_ != nullptr) {
        return *batteryService_;
    }
    // Asked for again on each call, so a locator created after this object is still found.
    ViewModelLocator* locator = AppState::Locator();
    if (locator == nullptr) {
        throw std::logic_error("the page needs the locator's battery service");
    }
    return locator->BatteryService();
}

std::shared_ptr<Platform::Power::Battery> PageServices::AggregateBattery() const
{
    return battery_ ? battery_ : Platform::Power::Battery::AggregateBattery();
}

std::shared_ptr<Platform::Power::PowerManager> PageServices::PowerManager() const
{
    return powerManager_ ? powerManager_ : Platform::Power::PowerManager::Current();
}

} // namespace Zandrell::ViewModels
