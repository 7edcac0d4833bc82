/*
 * Changes files in a temporary power supply tree under a running SysfsBattery and checks that
 * ReportUpdated is raised and the next report carries the new charge.
 */
#include "PowerSupplyTree.h"

#include "platform/power/SysfsBattery.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

using Platform::Power::BatteryStatus;
using Platform::Power::SysfsBattery;

namespace {

TEST(SysfsBatteryThread, RaisesReportUpdatedWhenTheTreeChanges)
{
    PowerSupplyTree tree;
    tree.WriteBattery(
        "BAT0",
        {{"status", "Discharging"}, {"energy_full", "40000000"}, {"energy_now", "20000000"}, {"power_now", "8000000"}});

    // Declared before the battery, so they are destroyed after it and the handler's references
    // stay valid while it exists.
    std::mutex mutex;
    std::condition_variable signal;
    int raised = 0;
    SysfsBattery battery(tree.Path(), std::chrono::milliseconds(1));
    battery.ReportUpdated().Add([&] {
        std::lock_guard lock(mutex);
        ++raised;
        signal.notify_all();
    });

    tree.Write("BAT0", "power_now", "9500000");   // rate noise alone
    tree.Write("BAT0", "energy_now", "19500000"); // 48.75 %
    std::unique_lock lock(mutex);
    // The predicate also covers an event raised before the wait began, whose notification would
    // otherwise be missed.
    ASSERT_TRUE(signal.wait_for(lock, std::chrono::seconds(20), [&] { return raised > 0; }));
    lock.unlock();
    // The tree holds microwatt-hours and the report milliwatt-hours: 19500000 becomes 19500.
    EXPECT_EQ(battery.GetReport().RemainingCapacityInMilliwattHours(), 19500);
    EXPECT_EQ(battery.GetReport().Status(), BatteryStatus::Discharging);
}

} // namespace
