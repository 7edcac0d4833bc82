// zandrell-bgtask ENTRYPOINT: runs one background task, as a user timer starts it.
#include "background_task/ActivationFactory.h"
#include "background_task/BackgroundTaskHost.h"
#include "platform/storage/DeferredSettingsWrites.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int ExitUsage = 2;
constexpr int ExitTimedOut = 3;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: zandrell-bgtask ENTRYPOINT\n"
                     "  ENTRYPOINT: BackgroundTask.GetBatteryInfo_In15_Task, BackgroundTask.GetBatteryInfo_In20_Task"
                     " or BackgroundTask.GetBatteryInfo_In25_Task\n");
        return ExitUsage;
    }
    std::shared_ptr<Platform::Background::IBackgroundTask> task =
        BackgroundTask::ActivationFactory::ActivateInstance(argv[1]);
    if (!task) {
        std::fprintf(stderr, "zandrell-bgtask: unknown entry point \"%s\"\n", argv[1]);
        return ExitUsage;
    }
    BackgroundTask::BackgroundTaskHost::UseOneBatteryReading();
    {
        // The run's settings reach the disk once, as it ends, not write by write.
        const Platform::Storage::DeferredSettingsWrites deferred;
        if (BackgroundTask::BackgroundTaskHost::RunTask(std::move(task)) ==
            BackgroundTask::BackgroundTaskHost::Outcome::TimedOut) {
            std::fprintf(stderr, "zandrell-bgtask: the task did not finish within %lld seconds\n",
                         static_cast<long long>(BackgroundTask::BackgroundTaskHost::DefaultDeadline.count()));
            // Its thread is still running: leave without destroying what it uses. Its committed
            // settings are in the logs, which the next process to open them reads.
            std::_Exit(ExitTimedOut);
        }
    }
    return EXIT_SUCCESS;
}
