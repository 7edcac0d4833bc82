/*
 * Checks how messages reach their recipients: actions are registered under a recipient's address
 * and a message type, Send runs the matching ones, and Unregister takes them away again by
 * address. The single-threaded tests let their actions write into a local that they capture by
 * reference, so what arrived and in which order can be compared afterwards. The thread tests send
 * from a pool thread and from several plain threads at once, and look at where and how often the
 * actions ran.
 */
#include "framework/mvvm/Messenger.h"

#include "framework/async/ThreadPool.h"
#include "tests/framework/AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using AsyncTests::GetWithin;
using Framework::ThreadPool;
using Framework::Mvvm::Messenger;

struct Ping {
    int number = 0;
};
struct Pong {};

TEST(MessengerTest, SendRunsTheActionsOfThatMessageTypeAtOnceInRegistrationOrder)
{
    Messenger messenger;
    // The address is the recipient's identity: both ints hold 0, yet they count as two recipients.
    const int first = 0;
    const int second = 0;
    std::vector<std::string> received;
    messenger.Register<Ping>(&first,
                             [&](const Ping& ping) { received.push_back("first " + std::to_string(ping.number)); });
    // Sits between the two Ping registrations, so the expected list shows both that Send skips it
    // and that the order holds around it.
    messenger.Register<Pong>(&first, [&](const Pong&) { received.push_back("pong"); });
    messenger.Register<Ping>(&second,
                             [&](const Ping& ping) { received.push_back("second " + std::to_string(ping.number)); });

    messenger.Send(Ping{7});

    EXPECT_EQ(received, (std::vector<std::string>{"first 7", "second 7"}));
}

TEST(MessengerTest, UnregisterStopsDeliveryForAllTypesOrForOne)
{
    struct Case {
        const char* name;
        bool oneType;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"all types", false, {"other ping"}},
        {"pings only", true, {"pong", "other ping"}},
    };
    for (const Case& c : cases) {
        Messenger messenger;
        const int recipient = 0;
        const int other = 0;
        std::vector<std::string> received;
        messenger.Register<Ping>(&recipient, [&](const Ping&) { received.push_back("ping"); });
        messenger.Register<Pong>(&recipient, [&](const Pong&) { received.push_back("pong"); });
        messenger.Register<Ping>(&other, [&](const Ping&) { received.push_back("other ping"); });

        // After three registrations, taking away only the Ping one leaves "pong" and "other ping";
        // taking away the recipient as a whole leaves just "other ping".
        if (c.oneType) {
            messenger.Unregister<Ping>(&recipient);
        } else {
            messenger.Unregister(&recipient);
        }
        messenger.Send(Pong{});
        messenger.Send(Ping{});

        EXPECT_EQ(received, c.expected) << c.name;
    }
}

TEST(MessengerTest, ActionThatUnregistersALaterRecipientDuringSendStopsItsDelivery)
{
    Messenger messenger;
    const int first = 0;
    const int second = 0;
    std::vector<std::string> received;
    // The action calls back into the messenger while Send is still running. A plain mutex held
    // over the actions would deadlock here, and a list copied beforehand without a second look
    // would still deliver "second".
    messenger.Register<Ping>(&first, [&](const Ping&) {
        received.push_back("first");
        messenger.Unregister(&second);
    });
    messenger.Register<Ping>(&second, [&](const Ping&) { received.push_back("second"); });

    messenger.Send(Ping{});

    EXPECT_EQ(received, (std::vector<std::string>{"first"}));
}

TEST(MessengerTest, DefaultIsOneMessengerForTheProcess)
{
    EXPECT_EQ(&Messenger::Default(), &Messenger::Default());
    const int recipient = 0;
    int received = 0;
    Messenger::Default().Register<Ping>(&recipient, [&](const Ping& ping) { received = ping.number; });

    Messenger::Default().Send(Ping{3});
    // The default messenger outlives this test while the action refers to its locals, so the
    // action has to be removed before they go out of scope. The 4 sent next must not arrive, which
    // leaves received at 3.
    Messenger::Default().Unregister(&recipient);
    Messenger::Default().Send(Ping{4});

    EXPECT_EQ(received, 3);
}

TEST(MessengerThreadTest, DeliversOnTheSendingPoolThreadBeforeSendReturns)
{
    Messenger messenger;
    ThreadPool pool(2);
    const int recipient = 0;
    std::thread::id deliveredOn;
    messenger.Register<Ping>(&recipient, [&](const Ping&) { deliveredOn = std::this_thread::get_id(); });

    const auto [sentOn, deliveredBeforeReturn] = GetWithin(pool.Run([&] {
        messenger.Send(Ping{});
        // Compared on the pool thread itself, right after Send. A default thread id equals that of
        // no running thread, so this is true only if the action has already run here.
        return std::pair(std::this_thread::get_id(), deliveredOn == std::this_thread::get_id());
    }));

    EXPECT_TRUE(deliveredBeforeReturn);
    EXPECT_EQ(deliveredOn, sentOn);
    EXPECT_NE(sentOn, std::this_thread::get_id());
}

TEST(MessengerThreadTest, RegisterSendAndUnregisterFromManyThreadsAtOnce)
{
    Messenger messenger;
    constexpr int Threads = 4;
    constexpr int Rounds = 200;
    const int steady = 0;
    std::atomic<int> steadyReceived{0};
    messenger.Register<Ping>(&steady, [&](const Ping&) { steadyReceived.fetch_add(1); });

    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            // Lives on the stack of its thread, which gives every thread an address of its own to
            // register and unregister.
            const int transient = 0;
            for (int round = 0; round < Rounds; ++round) {
                // Sends of the other threads may run this action too, so it captures nothing.
                messenger.Register<Ping>(&transient, [](const Ping&) {});
                messenger.Send(Ping{round});
                messenger.Unregister(&transient);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    // The steady recipient is registered throughout, so it must get each of the 4 * 200 = 800
    // messages exactly once, whatever the transient registrations do meanwhile.
    EXPECT_EQ(steadyReceived.load(), Threads * Rounds);
}

} // namespace
