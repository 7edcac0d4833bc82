/*
 * Checks the process-wide clock and the hand-moved FakeClock that can stand in for it. The
 * override is global state, so the tests that replace it remove it again before they end, and the
 * first test resets it before reading the system time. The last tests cover lifetime and threads:
 * a clock still in use outlives its reset, and readers keep getting sensible times while the clock
 * is swapped.
 */
#include "platform/foundation/Clock.h"
#include "platform/foundation/ScopedClockOverride.h"

#include "support/ScopedEnvironment.h"
#include "testing/platform/FakeClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using Platform::Clock;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::FakeClock;
using Platform::TimeSpan;

namespace {

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0)
{
    return DateTime(year, month, day, hour, minute, 0, 0, DateTimeKind::Utc);
}

TEST(ClockTest, SystemClockIsTheDefaultAndReadsTheSystemTime)
{
    Clock::Reset();
    // The reading must fall between two direct readings of the system clock, so no tolerance is
    // needed.
    const auto before = std::chrono::system_clock::now();
    const DateTime now = Clock::Current().UtcNow();
    const auto after = std::chrono::system_clock::now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now, DateTime::FromSystemTime(before));
    EXPECT_LE(now, DateTime::FromSystemTime(after));
}

TEST(ClockTest, FakeClockStandsStillUntilMoved)
{
    FakeClock clock;
    EXPECT_EQ(clock.UtcNow(), Utc(2027, 1, 1, 12));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    clock.Advance(TimeSpan::FromMinutes(90));
    EXPECT_EQ(clock.UtcNow(), Utc(2027, 1, 1, 13, 30));
    // Setting may also move the clock backwards, here from 2027 to 2026.
    clock.SetUtc(Utc(2026, 12, 19, 8, 15));
    EXPECT_EQ(clock.UtcNow(), Utc(2026, 12, 19, 8, 15));
}

TEST(ClockTest, FakeClockTakesLocalTimeThroughTheZoneRules)
{
    // POSIX zone strings count hours west of Greenwich as positive, so "UTC-2" is two hours ahead
    // of UTC and 08:15 local is 06:15 UTC.
    TestSupport::ScopedEnvironment tz("TZ", "UTC-2");
    FakeClock clock;
    clock.SetLocal(DateTime(2026, 12, 19, 8, 15, 0));
    EXPECT_EQ(clock.UtcNow(), Utc(2026, 12, 19, 6, 15));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    // A local time handed to SetUtc is still converted, not relabelled.
    clock.SetUtc(DateTime(2026, 12, 19, 8, 15, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow(), Utc(2026, 12, 19, 6, 15));
}

TEST(ClockTest, FakeClockAdvancesAtomicallyFromManyThreads)
{
    FakeClock clock(Utc(2026, 1, 1));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&clock] {
            for (int i = 0; i < 10'000; ++i) {
                // Four threads add 10'000 single ticks each. A separate read and write would lose
                // some of the 40'000.
                clock.Advance(TimeSpan(1));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(clock.UtcNow().Ticks() - Utc(2026, 1, 1).Ticks(), 40'000);
}

TEST(ClockTest, OverrideReplacesTheProcessClockUntilReset)
{
    auto fake = std::make_shared<FakeClock>(Utc(2030, 5, 6, 7, 8));
    {
        Platform::ScopedClockOverride scoped(fake);
        EXPECT_EQ(&Clock::Current(), fake.get());
        EXPECT_EQ(DateTime::UtcNow(), Utc(2030, 5, 6, 7, 8));
    }
    EXPECT_NE(&Clock::Current(), fake.get());
    Clock::Override(fake);
    EXPECT_EQ(&Clock::Current(), fake.get());
    // A null clock removes the override, as Reset does.
    Clock::Override(nullptr);
    EXPECT_NE(&Clock::Current(), fake.get());
}

TEST(ClockTest, AClockInUseStaysAliveAfterItIsReset)
{
    auto fake = std::make_shared<FakeClock>(Utc(2030, 5, 6));
    const std::weak_ptr<FakeClock> watch = fake;
    // Moved in, so the test keeps no owning pointer and the weak pointer shows when the last owner
    // lets go.
    Clock::Override(std::move(fake));
    const Platform::IClock& held = Clock::Current();
    Clock::Reset();
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(held.UtcNow(), Utc(2030, 5, 6));
    Clock::Current(); // this thread lets go of it
    EXPECT_TRUE(watch.expired());
}

TEST(ClockTest, ReadersSeeAWholeClockWhileItIsSwapped)
{
    const DateTime first = Utc(2030, 1, 1);
    const DateTime second = Utc(2031, 1, 1);
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const DateTime now = DateTime::UtcNow();
                // Resets let the system time through as well, so a reading is wrong only if it is
                // neither fake time and lies before 2020.
                if (now != first && now != second && now.Year() < 2020) {
                    ++wrong;
                }
            }
        });
    }
    for (int i = 0; i < 2'000; ++i) {
        Clock::Override(std::make_shared<FakeClock>(i % 2 ? first : second));
        if (i % 3 == 0) {
            Clock::Reset();
        }
    }
    stop = true;
    for (auto& reader : readers) {
        reader.join();
    }
    // The last pass, i = 1999, is not a multiple of three and leaves a fake installed.
    Clock::Reset();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
