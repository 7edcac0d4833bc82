/*
 * Holds the power manager shared by the process: Current and OverrideCurrent both go through one
 * ProcessDefault, whose factory picks the simulated or the sysfs implementation.
 */
#include "platform/power/PowerManager.h"

#include "platform/power/ProcessDefault.h"
#include "platform/power/SimulatedBatteryModel.h"
#include "platform/power/SimulatedPowerManager.h"
#include "platform/power/SysfsPowerManager.h"

#include <utility>

namespace Platform::Power {

namespace {

ProcessDefault<PowerManager>& Default()
{
    // A function-local static is made once, at first use, even when several threads arrive
    // together, so it does not depend on the initialisation order of other files' statics.
    static ProcessDefault<PowerManager> instance([]() -> std::shared_ptr<PowerManager> {
        if (SimulatedBatteryModel::IsSelected()) {
            return std::make_shared<SimulatedPowerManager>();
        }
        return std::make_shared<SysfsPowerManager>();
    });
    return instance;
}

} // namespace

std::shared_ptr<PowerManager> PowerManager::Current()
{
    return Default().Get();
}

void PowerManager::OverrideCurrent(std::shared_ptr<PowerManager> powerManager)
{
    Default().Override(std::move(powerManager));
}

} // namespace Platform::Power
