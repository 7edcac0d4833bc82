/*
 * Checks the order in which Event calls its handlers and what removal promises while other threads
 * raise it. A handler joins through Add, whose token goes to Remove, or through Subscribe, whose
 * EventSubscription ends it on End, on reassignment or on destruction. Remove may return while a
 * raise is under way, whereas ending a subscription waits for its running call unless it is ended
 * from inside that call. The threaded tests fix the order with two latches: reached reports that a
 * handler is running, release lets it go on.
 */
#include "platform/foundation/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <optional>
#include <thread>
#include <vector>

namespace {

TEST(Event, HandlersRunInSubscriptionOrderUntilRemoved)
{
    Platform::Event<int> event;
    std::vector<int> calls;
    const auto first = event.Add([&](int value) { calls.push_back(value); });
    event.Add([&](int value) { calls.push_back(value * 10); });
    event.Invoke(1);
    event.Remove(first);
    event.Remove(first); // a second removal is harmless
    // A token that was not handed out is ignored, and the remaining handler stays: the second
    // raise still adds 2 * 10.
    event.Remove(12345);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AHandlerMayUnsubscribeItselfWhileRaised)
{
    Platform::Event<> event;
    int calls = 0;
    // Declared ahead of Add because the handler captures it by reference and reads it during the
    // raise, by which time the assignment is done.
    Platform::EventToken token = 0;
    token = event.Add([&] {
        ++calls;
        event.Remove(token);
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventConcurrency, SubscribingAndRaisingFromManyThreads)
{
    Platform::Event<> event;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // A raise on another thread may still call this handler after its removal, so it
                // captures just the counter, which outlives the threads. Relaxed order is enough
                // because the joins come before the final load.
                const auto token = event.Add([&] { calls.fetch_add(1, std::memory_order_relaxed); });
                event.Invoke();
                event.Remove(token);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(event.Count(), 0u);
    // Each raise sees at least its own handler.
    EXPECT_GE(calls.load(), 8 * 200);
}

// A raise on another thread is held inside an earlier handler while the later one is removed.
TEST(EventConcurrency, AHandlerRemovedWhileARaiseIsUnderWayIsNotCalledAfterwards)
{
    Platform::Event<> event;
    std::latch reached(1);
    std::latch release(1);
    std::atomic<int> lateCalls{0};
    event.Add([&] {
        reached.count_down();
        release.wait();
    });
    const auto later = event.Add([&] { lateCalls.fetch_add(1); });
    std::thread raising([&] { event.Invoke(); });
    reached.wait();
    // The raise is still held in the first handler here. If Remove waited for it, release would
    // not be counted down and the test would hang.
    event.Remove(later);
    release.count_down();
    raising.join();
    EXPECT_EQ(lateCalls.load(), 0);
}

TEST(EventConcurrency, EndingASubscriptionWaitsForItsRunningCall)
{
    Platform::Event<> event;
    std::latch reached(1);
    std::latch release(1);
    std::atomic<bool> ended{false};
    std::atomic<bool> endedWhileRunning{false};
    std::optional<Platform::EventSubscription> subscription = event.Subscribe([&] {
        reached.count_down();
        release.wait();
        // Read at the very end of the call: if reset could return before the handler does, ended
        // might already be true.
        endedWhileRunning = ended.load();
    });
    std::thread raising([&] { event.Invoke(); });
    reached.wait();
    // Ending needs its own thread, since reset blocks until the handler returns and the handler
    // waits for this thread to release it.
    std::thread ending([&] {
        subscription.reset();
        ended = true;
    });
    // The subscription is off the list once the end has begun; it must not return yet.
    while (event.Count() != 0) {
        std::this_thread::yield();
    }
    release.count_down();
    raising.join();
    ending.join();
    EXPECT_TRUE(ended.load());
    EXPECT_FALSE(endedWhileRunning.load());
}

TEST(EventConcurrency, ASubscriptionEndedFromItsOwnHandlerOnAPoolThreadDoesNotWaitForItself)
{
    Platform::Event<> event;
    int calls = 0;
    Platform::EventSubscription subscription;
    subscription = event.Subscribe([&] {
        ++calls;
        // Waiting for the running call here would mean waiting for itself. The second raise then
        // finds no handler, so calls stays at 1.
        subscription.End();
    });
    std::thread raising([&] {
        event.Invoke();
        event.Invoke();
    });
    raising.join();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(subscription.IsActive());
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventSubscription, EndsWhenItGoesAndMovesWithItsOwner)
{
    Platform::Event<int> event;
    std::vector<int> calls;
    {
        Platform::EventSubscription first = event.Subscribe([&](int value) { calls.push_back(value); });
        event.Invoke(1);
        Platform::EventSubscription moved = std::move(first);
        EXPECT_FALSE(first.IsActive()); // NOLINT(bugprone-use-after-move): moved-from is empty
        EXPECT_TRUE(moved.IsActive());
        event.Invoke(2);
        // Assigning over a subscription ends the one it held.
        moved = event.Subscribe([&](int value) { calls.push_back(value * 10); });
        event.Invoke(3);
    }
    // The block has destroyed the subscription, so 4 is not recorded. Before that, 1 came through
    // first, 2 through moved, and 3 through the new handler as 30.
    event.Invoke(4);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 30}));
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventSubscription, OutlivingItsEventIsHarmless)
{
    Platform::EventSubscription subscription;
    {
        Platform::Event<> event;
        subscription = event.Subscribe([] {});
        EXPECT_EQ(event.Count(), 1u);
    }
    // The event is already destroyed, so End must not reach into it, and a second End has nothing
    // left to do.
    subscription.End();
    subscription.End();
    EXPECT_FALSE(subscription.IsActive());
}

} // namespace
