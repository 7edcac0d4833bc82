#include "PowerSupplyTree.h"

#include "platform/power/SimulatedBattery.h"
#include "platform/power/SimulatedPowerManager.h"
#include "platform/power/SysfsBattery.h"
#include "platform/power/SysfsPowerManager.h"
#include "testing/platform/FakeBattery.h"
#include "testing/platform/FakePowerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using Platform::Power::Battery;
using Platform::Power::BatteryStatus;
using Platform::Power::FakeBattery;
using Platform::Power::FakePowerManager;
using Platform::Power::PowerManager;
using Platform::Power::SimulatedBattery;
using Platform::Power::SimulatedPowerManager;
using Platform::Power::SysfsBattery;
using Platform::Power::SysfsPowerManager;

namespace {

// Every test starts and ends with the process defaults unmade.
class PowerDefaults : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Battery::OverrideAggregateBattery(nullptr);
        PowerManager::OverrideCurrent(nullptr);
    }
};

TEST_F(PowerDefaults, MadeOnceFromSysfs)
{
    TestSupport::ScopedEnvironment mode("ZANDRELL_BATTERY", std::nullopt);
    TestSupport::ScopedEnvironment folder("ZANDRELL_POWER_SUPPLY", PowerSupplyTree::Fixture("discharging").string());
    const auto battery = Battery::AggregateBattery();
    const auto manager = PowerManager::Current();

    EXPECT_EQ(Battery::AggregateBattery(), battery);
    EXPECT_EQ(PowerManager::Current(), manager);
    EXPECT_NE(dynamic_cast<SysfsBattery*>(battery.get()), nullptr);
    EXPECT_NE(dynamic_cast<SysfsPowerManager*>(manager.get()), nullptr);
    EXPECT_EQ(battery->GetReport().RemainingCapacityInMilliwattHours(), 30000);
    EXPECT_EQ(manager->RemainingChargePercent(), 67);
}

TEST_F(PowerDefaults, SimulatedWhenAsked)
{
    TestSupport::ScopedEnvironment mode("ZANDRELL_BATTERY", "simulated");
    EXPECT_NE(dynamic_cast<SimulatedBattery*>(Battery::AggregateBattery().get()), nullptr);
    EXPECT_NE(dynamic_cast<SimulatedPowerManager*>(PowerManager::Current().get()), nullptr);
}

TEST_F(PowerDefaults, OverrideReplacesAndNullResets)
{
    const auto fakeBattery = std::make_shared<FakeBattery>();
    const auto fakeManager = std::make_shared<FakePowerManager>();
    Battery::OverrideAggregateBattery(fakeBattery);
    PowerManager::OverrideCurrent(fakeManager);
    EXPECT_EQ(Battery::AggregateBattery(), fakeBattery);
    EXPECT_EQ(PowerManager::Current(), fakeManager);

    Battery::OverrideAggregateBattery(nullptr);
    PowerManager::OverrideCurrent(nullptr);
    EXPECT_NE(Battery::AggregateBattery(), fakeBattery);
    EXPECT_NE(PowerManager::Current(), fakeManager);
    EXPECT_NE(Battery::AggregateBattery(), nullptr);
}

TEST_F(PowerDefaults, ResetReadsTheEnvironmentAgain)
{
    TestSupport::ScopedEnvironment mode("ZANDRELL_BATTERY", std::nullopt);
    {
        TestSupport::ScopedEnvironment folder("ZANDRELL_POWER_SUPPLY", PowerSupplyTree::Fixture("charging").string());
        EXPECT_EQ(Battery::AggregateBattery()->GetReport().Status(), BatteryStatus::Charging);
    }
    Reset();
    TestSupport::ScopedEnvironment folder("ZANDRELL_POWER_SUPPLY", PowerSupplyTree::Fixture("full").string());
    EXPECT_EQ(Battery::AggregateBattery()->GetReport().Status(), BatteryStatus::Idle);
}

TEST_F(PowerDefaults, ConcurrencyFirstUseMakesOne)
{
    constexpr int Threads = 8;
    std::vector<std::shared_ptr<Battery>> batteries(Threads);
    std::vector<std::shared_ptr<PowerManager>> managers(Threads);
    std::vector<std::thread> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&, i] {
            batteries[i] = Battery::AggregateBattery();
            managers[i] = PowerManager::Current();
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    for (int i = 1; i < Threads; ++i) {
        EXPECT_EQ(batteries[i], batteries[0]);
        EXPECT_EQ(managers[i], managers[0]);
    }
}

} // namespace
