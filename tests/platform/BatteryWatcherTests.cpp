/*
 * Checks which differences between two battery readings count as noticeable, and that the watcher
 * raises its handler for them. A table compares one base reading with variants through the static
 * comparison, the poll tests call Poll by hand, and the thread tests start the watcher's own
 * thread and wait on a Signal. Readings come from a ScriptedSource that the test rewrites while
 * the watcher's callback copies from it under a lock.
 */
#include "platform/power/BatteryWatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

using Platform::Power::BatteryReport;
using Platform::Power::BatterySnapshot;
using Platform::Power::BatteryStatus;
using Platform::Power::BatteryWatcher;

namespace {

BatterySnapshot Reading(BatteryStatus status, std::int32_t remaining, std::int32_t rate, std::int32_t full = 45000,
                        std::int32_t design = 50000)
{
    return BatterySnapshot(BatteryReport(status, {design, full, remaining, rate}), remaining * 100.0 / full);
}

// Rounds to 67 %, which decides the cases below: 66.89 also rounds to 67 and goes unnoticed, while
// 66.44 rounds to 66 and is noticed. Cutting off the fraction would make all three 66.
const BatterySnapshot Base = Reading(BatteryStatus::Discharging, 30000, -7500); // 66.67 %

// The name becomes the end of the test's name, so GoogleTest needs it unique and made of letters
// and digits.
struct ChangeCase {
    const char* name;
    BatterySnapshot after;
    bool noticed;
};

class BatteryWatcherChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(BatteryWatcherChange, NoticesWhatAUserSees)
{
    EXPECT_EQ(BatteryWatcher::IsNoticeableChange(Base, GetParam().after), GetParam().noticed);
}

// FullCharge lowers the remaining charge along with the capacity: 29997 of 44995 is still 66.67 %,
// so the percent cannot be what gets noticed. Status also changes the rate, but RateOnly shows
// that a rate alone does not count.
INSTANTIATE_TEST_SUITE_P(
    Readings, BatteryWatcherChange,
    ::testing::Values(
        ChangeCase{"Same", Reading(BatteryStatus::Discharging, 30000, -7500), false},
        ChangeCase{"RateOnly", Reading(BatteryStatus::Discharging, 30000, -9100), false},
        ChangeCase{"RateGone",
                   BatterySnapshot(BatteryReport(BatteryStatus::Discharging, {50000, 45000, 30000, {}}),
                                   30000 * 100.0 / 45000),
                   false},
        // 66.89 %: the same whole percent.
        ChangeCase{"RemainingWithinThePercent", Reading(BatteryStatus::Discharging, 30100, -7500), false},
        // 66.44 %.
        ChangeCase{"WholePercent", Reading(BatteryStatus::Discharging, 29900, -7500), true},
        ChangeCase{"Status", Reading(BatteryStatus::Charging, 30000, 7500), true},
        ChangeCase{"FullCharge", Reading(BatteryStatus::Discharging, 29997, -7500, 44995), true},
        ChangeCase{"Design", Reading(BatteryStatus::Discharging, 30000, -7500, 45000, 49000), true},
        ChangeCase{"LevelGone",
                   BatterySnapshot(BatteryReport(BatteryStatus::Discharging, {50000, 45000, {}, -7500}), {}), true},
        ChangeCase{"BatteryGone", BatterySnapshot(), true},
        ChangeCase{"Unreadable", BatterySnapshot(BatteryReport::Unreadable(BatteryStatus::Discharging), {}), true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A battery that stays unreadable must not raise the handler again at each poll.
TEST(BatteryWatcherChange, UnreadableTwiceIsNoChange)
{
    const BatterySnapshot unreadable(BatteryReport::Unreadable(BatteryStatus::Idle), {});
    EXPECT_FALSE(BatteryWatcher::IsNoticeableChange(unreadable, unreadable));
}

// A reading that a test moves; safe to read from the watcher's thread.
class ScriptedSource {
public:
    void Set(BatterySnapshot snapshot)
    {
        std::lock_guard lock(mutex_);
        snapshot_ = std::move(snapshot);
    }
    BatterySnapshot Get()
    {
        std::lock_guard lock(mutex_);
        // The copy is made before the lock is released, so a Set on another thread cannot tear it.
        return snapshot_;
    }

private:
    std::mutex mutex_;
    BatterySnapshot snapshot_ = Base;
};

// The first poll has nothing to compare with and returns false. After that the new rate is
// ignored, the drop to 66.44 % and the switch to charging each raise once, and repeating a reading
// raises nothing.
TEST(BatteryWatcherPoll, FirstPollTakesTheReadingThenChangesAreRaisedOnce)
{
    ScriptedSource source;
    int raised = 0;
    BatteryWatcher watcher([&] { return source.Get(); }, [&] { ++raised; });

    EXPECT_FALSE(watcher.Poll());
    source.Set(Reading(BatteryStatus::Discharging, 30000, -8800));
    EXPECT_FALSE(watcher.Poll());
    source.Set(Reading(BatteryStatus::Discharging, 29900, -8800));
    EXPECT_TRUE(watcher.Poll());
    EXPECT_FALSE(watcher.Poll());
    source.Set(Reading(BatteryStatus::Charging, 29900, 20000));
    EXPECT_TRUE(watcher.Poll());
    EXPECT_EQ(raised, 2);
}

TEST(BatteryWatcherPoll, RaisesOncePerWholePercentOnASlowDrain)
{
    ScriptedSource source;
    int raised = 0;
    BatteryWatcher watcher([&] { return source.Get(); }, [&] { ++raised; });
    watcher.Poll();
    // The steps run from 66.67 % down to 64.67 %. The rounded percent changes at 29900 (66.44, so
    // 66) and at 29400 (65.33, so 65); the other steps must stay silent.
    for (std::int32_t remaining = 30000; remaining >= 29100; remaining -= 100) {
        source.Set(Reading(BatteryStatus::Discharging, remaining, -7500));
        watcher.Poll();
    }
    EXPECT_EQ(raised, 2); // 67 -> 66 -> 65
}

// Signals from the watcher's thread to the test's.
class Signal {
public:
    // Notifies under the lock: the waiter may destroy the signal as soon as it sees the count.
    void Notify()
    {
        std::lock_guard lock(mutex_);
        ++count_;
        thread_ = std::this_thread::get_id();
        changed_.notify_all();
    }
    bool WaitFor(int count)
    {
        std::unique_lock lock(mutex_);
        // The predicate covers a Notify that came before the wait, and spurious wake-ups. The
        // count is never reset, so WaitFor(2) means two notifications since construction.
        return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return count_ >= count; });
    }
    std::thread::id Thread()
    {
        std::lock_guard lock(mutex_);
        return thread_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
    std::thread::id thread_;
};

// Destroys the watcher on another thread and waits a bounded time for that to finish.
bool DestroysInTime(std::unique_ptr<BatteryWatcher> watcher)
{
    // Shared, because a detached destroyer may still call Notify after this function has returned.
    auto done = std::make_shared<Signal>();
    std::thread destroyer([done, doomed = std::move(watcher)]() mutable {
        doomed.reset();
        done->Notify();
    });
    const bool finished = done->WaitFor(1);
    if (finished) {
        destroyer.join();
    } else {
        // Joining a stuck thread would hang the test run, and destroying a joinable std::thread
        // would terminate the process.
        destroyer.detach();
    }
    return finished;
}

TEST(BatteryWatcherThread, RaisesFromItsOwnThreadAndStops)
{
    ScriptedSource source;
    Signal raised;
    auto watcher = std::make_unique<BatteryWatcher>([&] { return source.Get(); }, [&] { raised.Notify(); });
    watcher->Start(std::chrono::milliseconds(1));
    source.Set(Reading(BatteryStatus::Charging, 30000, 15000));

    ASSERT_TRUE(raised.WaitFor(1));
    EXPECT_NE(raised.Thread(), std::this_thread::get_id());
    EXPECT_TRUE(DestroysInTime(std::move(watcher)));
}

TEST(BatteryWatcherThread, StopsWithoutWaitingOutTheInterval)
{
    ScriptedSource source;
    auto watcher = std::make_unique<BatteryWatcher>([&] { return source.Get(); }, [] {});
    watcher->Start(); // 30 s, longer than the bounded wait
    EXPECT_TRUE(DestroysInTime(std::move(watcher)));
}

TEST(BatteryWatcherThread, AHandlerMayDestroyTheWatcher)
{
    ScriptedSource source;
    Signal destroyed;
    std::mutex ownerMutex;
    std::unique_ptr<BatteryWatcher> owner;
    {
        // Held until Start returns, so a handler that runs at once waits here until owner is
        // filled.
        std::lock_guard lock(ownerMutex);
        owner = std::make_unique<BatteryWatcher>([&] { return source.Get(); },
                                                 [&] {
                                                     std::unique_ptr<BatteryWatcher> last;
                                                     {
                                                         std::lock_guard inner(ownerMutex);
                                                         // Moves the watcher out under the lock but destroys
                                                         // it after the lock is released. The destructor then
                                                         // runs on the watcher's own thread, which cannot
                                                         // join itself.
                                                         last = std::move(owner);
                                                     }
                                                     last.reset();
                                                     destroyed.Notify();
                                                 });
        owner->Start(std::chrono::milliseconds(1));
    }
    source.Set(Reading(BatteryStatus::Idle, 45000, 0));
    EXPECT_TRUE(destroyed.WaitFor(1));
}

TEST(BatteryWatcherThread, AFailingHandlerDoesNotEndPolling)
{
    ScriptedSource source;
    Signal raised;
    BatteryWatcher watcher([&] { return source.Get(); },
                           [&] {
                               // Counts the call before throwing. An exception that left the
                               // thread's function would terminate the process, so a second count
                               // shows that polling went on.
                               raised.Notify();
                               throw std::runtime_error("handler failed");
                           });
    watcher.Start(std::chrono::milliseconds(1));
    source.Set(Reading(BatteryStatus::Charging, 30000, 15000));
    ASSERT_TRUE(raised.WaitFor(1));
    source.Set(Reading(BatteryStatus::Idle, 45000, 0));
    EXPECT_TRUE(raised.WaitFor(2));
}

} // namespace
