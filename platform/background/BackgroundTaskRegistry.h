#pragma once

#include "platform/background/BackgroundTaskRegistration.h"
#include "platform/background/BackgroundTaskStore.h"
#include "platform/background/IBackgroundTaskRegistry.h"
#include "platform/background/SystemdUserTimers.h"

#include <filesystem>

namespace Platform::Background {

// The application's registrations, kept in a file under the package's Platform folder. Where a
// user systemd answers, each one is also a timer that runs the task host; where none answers
// the registration is kept all the same and nothing is installed.
//
// Cancelling on unregister stops the task's systemd service, which ends a run in progress. A
// run started any other way (by hand, from cron) is not reachable from here and is left alone.
class BackgroundTaskRegistry final : public IBackgroundTaskRegistry {
public:
    // The current user's: the file in the package's Platform folder, the user's systemd through
    // systemctl (SystemctlRunner::DefaultProgram()).
    BackgroundTaskRegistry();
    BackgroundTaskRegistry(BackgroundTaskStore store, SystemdUserTimers timers);
    BackgroundTaskRegistry(const BackgroundTaskRegistry&) = delete;
    BackgroundTaskRegistry& operator=(const BackgroundTaskRegistry&) = delete;

    // Platform/background-tasks.txt under the package root.
    static std::filesystem::path DefaultFile();

    // There is no permission to ask for on a Linux desktop. Brings the service units of the kept
    // registrations in line with this process's environment (SystemdUserTimers::Refresh); never
    // throws.
    void RequestAccess() override;
    // Throws BackgroundTaskStore::Corrupt for a damaged file.
    std::vector<BackgroundTaskRegistration> AllTasks() override;
    // Throws std::invalid_argument for an entry that BackgroundTaskEntry::Fault rejects. The
    // timer is installed before the registration is kept, so a failed install leaves no
    // registration behind and the next start tries again.
    BackgroundTaskRegistration Register(const BackgroundTaskEntry& entry) override;
    void Unregister(const std::string& name, bool cancelTask) override;

private:
    std::vector<BackgroundTaskEntry> LoadOrSetAside();

    BackgroundTaskStore store_;
    SystemdUserTimers timers_;
};

} // namespace Platform::Background
