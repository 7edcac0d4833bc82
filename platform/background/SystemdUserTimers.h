#pragma once

#include "platform/background/BackgroundTaskEntry.h"
#include "platform/background/ISystemctlRunner.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Background {

// Each registration as a pair of systemd user units: zandrell-NAME.timer, which starts
// zandrell-NAME.service, a oneshot service running the task host with the entry point.
class SystemdUserTimers {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    SystemdUserTimers(std::shared_ptr<ISystemctlRunner> runner, std::filesystem::path unitFolder,
                      std::filesystem::path hostPath, Environment environment);

    // The current user's: DefaultUnitFolder(), DefaultHostPath(), PassedEnvironment().
    static SystemdUserTimers ForCurrentUser(std::shared_ptr<ISystemctlRunner> runner);
    // $ZANDRELL_SYSTEMD_USER_DIR, else $XDG_CONFIG_HOME/systemd/user, else ~/.config/systemd/user;
    // empty without HOME: a process without a home is not in a user's session.
    static std::filesystem::path DefaultUnitFolder();
    // $ZANDRELL_BGTASK, else zandrell-bgtask beside the running executable; empty when the
    // running executable cannot be found.
    static std::filesystem::path DefaultHostPath();
    // ZANDRELL_HOME, ZANDRELL_BATTERY, ZANDRELL_POWER_SUPPLY as far as they are set, the paths
    // made absolute: the service does not start in this process's working folder. Then LANG,
    // LC_ALL, LC_TIME, LC_NUMERIC and TZ as far as they are set, unchanged: a run must write its
    // records in the culture and zone that the application reads them in.
    static Environment PassedEnvironment();

    const std::filesystem::path& UnitFolder() const { return unitFolder_; }

    // Whether a user systemd answers; asked once, at the first call. Never with no unit folder.
    bool Available();

    // Writes both units, reloads, enables and starts the timer. On failure removes the units
    // again and throws std::runtime_error (systemctl), std::filesystem::filesystem_error, or
    // std::invalid_argument for a host path that systemd cannot run (or none).
    void Install(const BackgroundTaskEntry& entry);
    // Rewrites the service unit of an installed task when it differs from what Install would
    // write now (another environment, another host); true when it did. A missing unit stays
    // missing. Throws like Install; the caller reloads.
    bool Refresh(const BackgroundTaskEntry& entry);
    // daemon-reload where a user systemd answers; throws std::runtime_error.
    void ReloadIfAvailable();
    // Disables and stops the timer, with cancelTask also stops the service (a run in progress is
    // killed), removes both units and reloads. Without a user systemd it only removes unit files
    // left from earlier. Throws like Install.
    void Remove(const std::string& taskName, bool cancelTask);

    std::string TimerUnit(const BackgroundTaskEntry& entry) const;
    std::string ServiceUnit(const BackgroundTaskEntry& entry) const;

    // Bounds for one systemctl call.
    static constexpr std::chrono::milliseconds ProbeTimeout{2000};
    static constexpr std::chrono::milliseconds CommandTimeout{5000};

private:
    void Systemctl(std::vector<std::string> arguments);

    std::shared_ptr<ISystemctlRunner> runner_;
    std::filesystem::path unitFolder_;
    std::filesystem::path hostPath_;
    Environment environment_;
    std::optional<bool> available_;
};

} // namespace Platform::Background
