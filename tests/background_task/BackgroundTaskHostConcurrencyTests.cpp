/*
 * Checks when a background run counts as over, first on the bare instance and then through the
 * host that runs a task and waits for it. A run needs both to be over: Run has returned, and each
 * deferral taken is complete. The host tests use small scripted tasks that finish on another
 * thread, end or throw by themselves, or never finish and so meet the time limit.
 */
#include "background_task/BackgroundTaskHost.h"

#include "platform/background/BackgroundTaskInstance.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <stdexcept>
#include <utility>

using BackgroundTask::BackgroundTaskHost;
using Platform::Background::BackgroundTaskDeferral;
using Platform::Background::BackgroundTaskInstance;
using Platform::Background::IBackgroundTask;
using Platform::Background::IBackgroundTaskInstance;

namespace {

// Lets each test give the body of Run as a lambda. Whatever it captures must live as long as the
// thread that runs it.
class ScriptedTask final : public IBackgroundTask {
public:
    explicit ScriptedTask(std::function<void(IBackgroundTaskInstance&)> run) : run_(std::move(run)) {}
    void Run(IBackgroundTaskInstance& taskInstance) override { run_(taskInstance); }

private:
    std::function<void(IBackgroundTaskInstance&)> run_;
};

// An upper limit for runs that should end; a passing test does not wait it out.
constexpr auto Generous = std::chrono::seconds(60);

// The deadline is already reached, so this asks for the present state without waiting.
bool Finished(BackgroundTaskInstance& instance)
{
    return instance.WaitUntilFinished(std::chrono::steady_clock::now());
}

TEST(BackgroundTaskInstanceConcurrencyTest, RunIsOverWhenItReturnedAndEveryDeferralIsComplete)
{
    BackgroundTaskInstance instance;
    const auto first = instance.GetDeferral();
    const auto second = instance.GetDeferral();
    instance.MarkRunReturned();
    EXPECT_FALSE(Finished(instance));
    first->Complete();
    first->Complete(); // counts once
    EXPECT_FALSE(Finished(instance));
    second->Complete();
    EXPECT_TRUE(Finished(instance));
}

TEST(BackgroundTaskInstanceConcurrencyTest, CompletedDeferralsDoNotEndARunThatHasNotReturned)
{
    BackgroundTaskInstance instance;
    // No deferral is open after this, yet the run must stay unfinished until Run has returned.
    instance.GetDeferral()->Complete();
    EXPECT_FALSE(Finished(instance));
    instance.MarkRunReturned();
    EXPECT_TRUE(Finished(instance));
}

TEST(BackgroundTaskHostConcurrencyTest, WaitsForADeferralCompletedOnAnotherThread)
{
    std::promise<std::shared_ptr<BackgroundTaskDeferral>> taken;
    auto task = std::make_shared<ScriptedTask>([&](IBackgroundTaskInstance& instance) {
        // Returns at once, as a task whose work goes on asynchronously does.
        taken.set_value(instance.GetDeferral());
    });
    // Needs a thread of its own, because RunTask blocks until the deferral is complete. A lazily
    // started call would never reach the task, and the next line would wait forever.
    auto hosting = std::async(std::launch::async, [task] { return BackgroundTaskHost::RunTask(task, Generous); });
    const auto deferral = taken.get_future().get();
    // The host cannot be done: the deferral is still open.
    EXPECT_EQ(hosting.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    // Has to come before get, which otherwise waits for a host that is itself waiting.
    deferral->Complete();
    EXPECT_EQ(hosting.get(), BackgroundTaskHost::Outcome::Completed);
}

TEST(BackgroundTaskHostConcurrencyTest, OutcomeOfTasksThatEndOnTheirOwn)
{
    struct Case {
        const char* name;
        std::function<void(IBackgroundTaskInstance&)> run;
    };
    const Case cases[] = {
        {"no deferral taken", [](IBackgroundTaskInstance&) {}},
        {"deferral completed before returning",
         [](IBackgroundTaskInstance& instance) { instance.GetDeferral()->Complete(); }},
        {"throws before taking a deferral", [](IBackgroundTaskInstance&) { throw std::runtime_error("task failed"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A task that throws also gives Completed: the outcome says that the run ended in time,
        // not that it succeeded.
        EXPECT_EQ(BackgroundTaskHost::RunTask(std::make_shared<ScriptedTask>(c.run), Generous),
                  BackgroundTaskHost::Outcome::Completed);
    }
}

TEST(BackgroundTaskHostConcurrencyTest, GivesUpOnADeferralThatIsNeverCompleted)
{
    // The task's thread outlives the wait, so it shares nothing with this scope but the promise.
    auto taken = std::make_shared<std::promise<std::shared_ptr<BackgroundTaskDeferral>>>();
    auto task = std::make_shared<ScriptedTask>(
        [taken](IBackgroundTaskInstance& instance) { taken->set_value(instance.GetDeferral()); });
    EXPECT_EQ(BackgroundTaskHost::RunTask(task, std::chrono::milliseconds(1)), BackgroundTaskHost::Outcome::TimedOut);
    // The task may take its deferral only after the 1 ms has passed, so this waits for it.
    const auto neverCompleted = taken->get_future().get();
    EXPECT_NE(neverCompleted, nullptr);
}

} // namespace
