/*
 * Brings the registry's timer tasks in line with three fixed names, comparing by name alone. The
 * overloads without a parameter make a registry and hand it to the overloads that do the work.
 * Both layers catch everything: the inner one ends its own sequence at the first exception, the
 * outer one covers a failure in making the registry.
 */
#include "app/helpers/BackgroundHelper.h"

#include "platform/background/BackgroundTaskBuilder.h"
#include "platform/background/BackgroundTaskRegistration.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "platform/background/TimeTrigger.h"
#include "platform/foundation/DebugLog.h"
#include "shared/StringsConstant.h"

#include <cstdint>
#include <string>
#include <string_view>

using Platform::Background::BackgroundTaskBuilder;
using Platform::Background::BackgroundTaskRegistration;
using Platform::Background::BackgroundTaskRegistry;
using Platform::Background::IBackgroundTaskRegistry;
using Platform::Background::TimeTrigger;
using Shared::StringsConstant;

namespace Zandrell::Helpers {

namespace {

// Lets exceptions through to the caller's catch, so when the 15-minute registration throws, the
// 20- and 25-minute ones are not tried in that call.
void RegisterTask(IBackgroundTaskRegistry& registry, std::string_view name, std::string_view entryPoint,
                  std::uint32_t minutes)
{
    BackgroundTaskBuilder builder(registry);
    builder.SetName(std::string(name));
    builder.SetTaskEntryPoint(std::string(entryPoint));
    builder.SetTrigger(TimeTrigger(minutes, false));
    builder.Register();
}

} // namespace

void BackgroundHelper::RegisterBackgroundTask()
{
    try {
        BackgroundTaskRegistry registry;
        RegisterBackgroundTask(registry);
    } catch (...) {
        Platform::DebugLog::Swallowed("background");
    }
}

void BackgroundHelper::UnregisterBackgroundTask()
{
    try {
        BackgroundTaskRegistry registry;
        UnregisterBackgroundTask(registry);
    } catch (...) {
        Platform::DebugLog::Swallowed("background");
    }
}

void BackgroundHelper::RegisterBackgroundTask(IBackgroundTaskRegistry& registry)
{
    try {
        // If this throws, control goes straight to the catch and no task is looked up or
        // registered.
        registry.RequestAccess();

        // The whole list is walked before anything is registered, so the loop never runs over a
        // registry that this method is changing. With just the 20-minute name present, has20 alone
        // is set and the 15- and 25-minute tasks are added below; with all three present, a
        // repeated call adds nothing.
        bool has15 = false;
        bool has20 = false;
        bool has25 = false;
        for (const BackgroundTaskRegistration& task : registry.AllTasks()) {
            if (task.Name() == StringsConstant::BGTimerTask_In15_Name) {
                has15 = true;
            } else if (task.Name() == StringsConstant::BGTimerTask_In20_Name) {
                has20 = true;
            } else if (task.Name() == StringsConstant::BGTimerTask_In25_Name) {
                has25 = true;
            }
        }

        if (!has15) {
            RegisterTask(registry, StringsConstant::BGTimerTask_In15_Name, StringsConstant::BGTimerTask_In15_EntryPoint,
                         15);
        }
        if (!has20) {
            RegisterTask(registry, StringsConstant::BGTimerTask_In20_Name, StringsConstant::BGTimerTask_In20_EntryPoint,
                         20);
        }
        if (!has25) {
            RegisterTask(registry, StringsConstant::BGTimerTask_In25_Name, StringsConstant::BGTimerTask_In25_EntryPoint,
                         25);
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("background");
        // Whatever is still missing is registered at the next start.
    }
}

void BackgroundHelper::UnregisterBackgroundTask(IBackgroundTaskRegistry& registry)
{
    // An exception from one Unregister ends the loop, so matching tasks after it keep their
    // registrations until a later call.
    try {
        for (const BackgroundTaskRegistration& task : registry.AllTasks()) {
            if (task.Name() == StringsConstant::BGTimerTask_In15_Name ||
                task.Name() == StringsConstant::BGTimerTask_In20_Name ||
                task.Name() == StringsConstant::BGTimerTask_In25_Name) {
                task.Unregister(true);
            }
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("background");
    }
}

} // namespace Zandrell::Helpers
