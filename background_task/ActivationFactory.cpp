/*
 * Maps an entry point name to a newly created background task through a fixed table of names and
 * creation functions.
 */
#include "background_task/ActivationFactory.h"

#include "background_task/GetBatteryInfo_In15_Task.h"
#include "background_task/GetBatteryInfo_In20_Task.h"
#include "background_task/GetBatteryInfo_In25_Task.h"
#include "shared/StringsConstant.h"

#include <array>
#include <utility>

namespace BackgroundTask {

namespace {

using Platform::Background::IBackgroundTask;
using Factory = std::unique_ptr<IBackgroundTask> (*)();

// Gives each task class a plain function with the same signature, so the table can hold function
// pointers and stay constexpr.
template <class Task>
std::unique_ptr<IBackgroundTask> Create()
{
    return std::make_unique<Task>();
}

constexpr std::array<std::pair<std::string_view, Factory>, 3> Factories{{
    {Shared::StringsConstant::BGTimerTask_In15_EntryPoint, &Create<GetBatteryInfo_In15_Task>},
    {Shared::StringsConstant::BGTimerTask_In20_EntryPoint, &Create<GetBatteryInfo_In20_Task>},
    {Shared::StringsConstant::BGTimerTask_In25_EntryPoint, &Create<GetBatteryInfo_In25_Task>},
}};

} // namespace

// The match is exact and case-sensitive, and each successful call creates a new task owned by the
// caller. The host program treats null as a usage error.
std::unique_ptr<IBackgroundTask> ActivationFactory::ActivateInstance(std::string_view activatableClassId)
{
    for (const auto& [name, factory] : Factories) {
        if (name == activatableClassId) {
            return factory();
        }
    }
    return nullptr;
}

} // namespace BackgroundTask
