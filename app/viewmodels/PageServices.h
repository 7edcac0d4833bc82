#pragma once

#include "framework/async/ThreadPool.h"
#include "framework/threading/IDispatcher.h"
#include "platform/power/Battery.h"
#include "platform/power/PowerManager.h"

#include <functional>
#include <memory>

namespace Zandrell::Services::BatteryService {
class BatteryService;
}

namespace Zandrell::ViewModels {

// What a page's view model reaches beyond itself: the battery service, the battery and power
// manager, the user-interface thread it publishes on and the pool its jobs run on. Given ones
// win (tests); otherwise each is looked up when used, from the locator and the process.
class PageServices {
public:
    PageServices() = default;
    void Use(Services::BatteryService::BatteryService& batteryService,
             std::shared_ptr<Platform::Power::Battery> battery,
             std::shared_ptr<Platform::Power::PowerManager> powerManager, Framework::IDispatcher& dispatcher,
             Framework::ThreadPool& pool);
    // Only the battery service; the rest is looked up as when nothing is given.
    void Use(Services::BatteryService::BatteryService& batteryService);

    // Runs the action on the user-interface thread and returns when it has run (at once when
    // already there, or when no window exists yet: then nothing is bound to it).
    void Publish(const std::function<void()>& action) const;
    // A job nobody awaits.
    void StartJob(std::function<void()> job) const;

    // Throws std::logic_error before the locator exists.
    Services::BatteryService::BatteryService& BatteryService() const;
    std::shared_ptr<Platform::Power::Battery> AggregateBattery() const;
    std::shared_ptr<Platform::Power::PowerManager> PowerManager() const;

private:
    Services::BatteryService::BatteryService* batteryService_ = nullptr;
    std::shared_ptr<Platform::Power::Battery> battery_;
    std::shared_ptr<Platform::Power::PowerManager> powerManager_;
    Framework::IDispatcher* dispatcher_ = nullptr;
    Framework::ThreadPool* pool_ = nullptr;
};

} // namespace Zandrell::ViewModels
