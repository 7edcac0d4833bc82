/*
 * Checks the lookup from an entry point name to a background task: each of the three full names,
 * written out or taken from the shared constants, gives an object of its own class, and near
 * misses give null.
 */
#include "background_task/ActivationFactory.h"

#include "background_task/GetBatteryInfo_In15_Task.h"
#include "background_task/GetBatteryInfo_In20_Task.h"
#include "background_task/GetBatteryInfo_In25_Task.h"
#include "shared/StringsConstant.h"

#include <gtest/gtest.h>

#include <string>

using BackgroundTask::ActivationFactory;
using Shared::StringsConstant;

namespace {

// The cast gives null both for an unknown name and for an object of another class, so either case
// counts as false.
template <class Task>
bool Activates(std::string_view name)
{
    const auto task = ActivationFactory::ActivateInstance(name);
    return dynamic_cast<Task*>(task.get()) != nullptr;
}

TEST(ActivationFactoryTest, EachEntryPointActivatesItsClass)
{
    EXPECT_TRUE(Activates<BackgroundTask::GetBatteryInfo_In15_Task>("BackgroundTask.GetBatteryInfo_In15_Task"));
    EXPECT_TRUE(Activates<BackgroundTask::GetBatteryInfo_In20_Task>("BackgroundTask.GetBatteryInfo_In20_Task"));
    EXPECT_TRUE(Activates<BackgroundTask::GetBatteryInfo_In25_Task>("BackgroundTask.GetBatteryInfo_In25_Task"));
    // The registrations use the constants; they must name the same classes.
    EXPECT_TRUE(Activates<BackgroundTask::GetBatteryInfo_In15_Task>(StringsConstant::BGTimerTask_In15_EntryPoint));
    EXPECT_TRUE(Activates<BackgroundTask::GetBatteryInfo_In20_Task>(StringsConstant::BGTimerTask_In20_EntryPoint));
    EXPECT_TRUE(Activates<BackgroundTask::GetBatteryInfo_In25_Task>(StringsConstant::BGTimerTask_In25_EntryPoint));
}

TEST(ActivationFactoryTest, AnyOtherNameActivatesNothing)
{
    // Empty, without the namespace, in lower case, with a trailing space, with an unknown number
    // and with an extra letter: together they show that the whole name is compared exactly, not by
    // prefix or ignoring case.
    for (const char* name : {"", "GetBatteryInfo_In15_Task", "backgroundtask.getbatteryinfo_in15_task",
                             "BackgroundTask.GetBatteryInfo_In15_Task ", "BackgroundTask.GetBatteryInfo_In30_Task",
                             "BackgroundTask.GetBatteryInfo_In15_TaskX"}) {
        EXPECT_EQ(ActivationFactory::ActivateInstance(name), nullptr) << '"' << name << '"';
    }
}

} // namespace
