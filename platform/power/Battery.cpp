#include "platform/power/Battery.h"

#include "platform/foundation/Clock.h"
#include "platform/power/ProcessDefault.h"
#include "platform/power/SimulatedBattery.h"
#include "platform/power/SimulatedBatteryModel.h"
#include "platform/power/SysfsBattery.h"

#include <utility>

namespace Platform::Power {

namespace {

ProcessDefault<Battery>& Default()
{
    // The simulated battery's thread reads the process clock. Statics die in reverse order of
    // their making, so making the clock's first keeps it alive until the battery has stopped.
    static const bool clockMadeFirst = (Clock::Current(), true);
    (void)clockMadeFirst;
    static ProcessDefault<Battery> instance([]() -> std::shared_ptr<Battery> {
        if (SimulatedBatteryModel::IsSelected()) {
            return std::make_shared<SimulatedBattery>();
        }
        return std::make_shared<SysfsBattery>();
    });
    return instance;
}

} // namespace

std::shared_ptr<Battery> Battery::AggregateBattery()
{
    return Default().Get();
}

void Battery::OverrideAggregateBattery(std::shared_ptr<Battery> battery)
{
    Default().Override(std::move(battery));
}

} // namespace Platform::Power
