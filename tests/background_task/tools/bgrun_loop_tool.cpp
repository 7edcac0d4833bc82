// Runs COUNT whole background runs in this process, each on a battery reading of its own:
// bgrun_loop_tool WRITER COUNT. The design capacity carries the writer, the remaining
// capacity 500000 + the run's index, so every record can be told apart.
#include "platform/power/Battery.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/PowerManager.h"
#include "shared/services/BackgroundTaskService.h"
#include "testing/platform/FakeBattery.h"
#include "testing/platform/FakePowerManager.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bgrun_loop_tool WRITER COUNT\n");
        return 2;
    }
    try {
        const int writer = std::stoi(argv[1]);
        const int count = std::stoi(argv[2]);
        auto battery = std::make_shared<Platform::Power::FakeBattery>();
        Platform::Power::Battery::OverrideAggregateBattery(battery);
        Platform::Power::PowerManager::OverrideCurrent(std::make_shared<Platform::Power::FakePowerManager>());
        for (int index = 0; index < count; ++index) {
            battery->SetReport(Platform::Power::BatteryReport(Platform::Power::BatteryStatus::Discharging,
                                                              {writer, 1'000'000, 500'000 + index, -(1000 + index)}));
            Shared::Services::BackgroundTaskService::InitBackgroundTask(Shared::Services::NotificationPriority::High);
        }
        Platform::Power::Battery::OverrideAggregateBattery(nullptr);
        Platform::Power::PowerManager::OverrideCurrent(nullptr);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bgrun_loop_tool: %s\n", error.what());
        return 1;
    }
}
