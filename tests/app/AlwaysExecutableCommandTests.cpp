/*
 * Checks that the command answers true to CanExecute whatever the parameter and whether or not it
 * is running, and that its CanExecuteChanged event takes handlers but does not call them. A probe
 * subclass supplies the Execute body and records the answer given during the run. The second test
 * adds and removes handlers from several threads at once and counts what is left.
 */
#include "app/utility/AlwaysExecutableCommand.h"

#include "platform/foundation/Object.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::Object;

// Asks its own CanExecute while it runs.
class ProbeCommand final : public Zandrell::Utility::AlwaysExecutableCommand {
public:
    void Execute(const Object& parameter) override
    {
        ++executed;
        answerDuring = CanExecute(parameter);
    }

    int executed = 0;
    bool answerDuring = false;
};

// Has no content; it only supplies a parameter that is a reference to an object.
struct Item {};

TEST(AlwaysExecutableCommandTest, CanExecuteBeforeDuringAndAfterForEveryParameter)
{
    // Covers the empty object, texts, a boolean, numbers and a reference, so that an answer
    // depending on kind or value would show.
    const Object parameters[] = {
        Object(),
        Object(""),
        Object("1"),
        Object(false),
        Object(std::int32_t{-1}),
        Object(2.5),
        Object::FromReference(std::make_shared<Item>()),
    };
    for (const Object& parameter : parameters) {
        // A new command for each parameter, so that the counts of 1 and 0 below belong to this
        // parameter alone.
        ProbeCommand command;
        int changed = 0;
        command.CanExecuteChanged().Add([&] { ++changed; });

        const bool before = command.CanExecute(parameter);
        command.Execute(parameter);
        const bool after = command.CanExecute(parameter);

        EXPECT_TRUE(before) << Object::KindName(parameter.GetKind());
        EXPECT_TRUE(command.answerDuring) << Object::KindName(parameter.GetKind());
        EXPECT_TRUE(after) << Object::KindName(parameter.GetKind());
        EXPECT_EQ(command.executed, 1);
        EXPECT_EQ(changed, 0) << "CanExecuteChanged is never raised";
    }
}

TEST(AlwaysExecutableCommandConcurrencyTest, HandlersAddedAndRemovedFromManyThreadsAreKeptAndNeverCalled)
{
    ProbeCommand command;
    constexpr int Threads = 4;
    constexpr int PerThread = 100;
    std::atomic<int> called{0};

    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < PerThread; ++i) {
                // Each turn leaves one handler and removes another, so adding and removing overlap
                // between the threads.
                const auto kept = command.CanExecuteChanged().Add([&] { called.fetch_add(1); });
                const auto dropped = command.CanExecuteChanged().Add([&] { called.fetch_add(1); });
                command.CanExecuteChanged().Remove(dropped);
                EXPECT_TRUE(command.CanExecute(Object(i)));
                (void)kept;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    // 4 threads with 100 kept handlers each leave 400. A lost addition would give fewer, a lost
    // removal more.
    EXPECT_EQ(command.CanExecuteChanged().Count(), static_cast<std::size_t>(Threads * PerThread));
    EXPECT_EQ(called.load(), 0);
}

} // namespace
