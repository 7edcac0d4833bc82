#include "platform/foundation/Event.h"

#include <gtest/gtest.h>

#include <atomic>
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
    event.Remove(12345);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AHandlerMayUnsubscribeItselfWhileRaised)
{
    Platform::Event<> event;
    int calls = 0;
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

} // namespace
