#include "platform/background/SystemdUserTimers.h"

#include "platform/background/AtomicFile.h"
#include "platform/background/SystemdUnitEscaping.h"
#include "platform/foundation/FileText.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace Platform::Background {

namespace {

constexpr mode_t UnitFileMode = 0644;

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

std::string Minutes(std::uint32_t minutes)
{
    return std::to_string(minutes) + "min";
}

std::string UnitHeader(const BackgroundTaskEntry& entry)
{
    return "# Made by Zandrell for its background task " + entry.Name +
           "; removed when the task is unregistered.\n"
           "[Unit]\n"
           "Description=Zandrell background task " +
           entry.Name + "\n\n";
}

std::string CommandLine(const std::vector<std::string>& arguments)
{
    std::string line = "systemctl";
    for (const std::string& argument : arguments) {
        line += ' ' + argument;
    }
    return line;
}

} // namespace

SystemdUserTimers::SystemdUserTimers(std::shared_ptr<ISystemctlRunner> runner, std::filesystem::path unitFolder,
                                     std::filesystem::path hostPath, Environment environment)
    : runner_(std::move(runner)), unitFolder_(std::move(unitFolder)), hostPath_(std::move(hostPath)),
      environment_(std::move(environment))
{}

SystemdUserTimers SystemdUserTimers::ForCurrentUser(std::shared_ptr<ISystemctlRunner> runner)
{
    return SystemdUserTimers(std::move(runner), DefaultUnitFolder(), DefaultHostPath(), PassedEnvironment());
}

std::filesystem::path SystemdUserTimers::DefaultUnitFolder()
{
    if (const std::string folder = Variable("ZANDRELL_SYSTEMD_USER_DIR"); !folder.empty()) {
        return std::filesystem::absolute(folder);
    }
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules, and systemd ignores it too.
    if (const std::filesystem::path config = Variable("XDG_CONFIG_HOME"); config.is_absolute()) {
        return config / "systemd" / "user";
    }
    if (const std::filesystem::path home = Variable("HOME"); home.is_absolute()) {
        return home / ".config" / "systemd" / "user";
    }
    return {};
}

std::filesystem::path SystemdUserTimers::DefaultHostPath()
{
    if (const std::string host = Variable("ZANDRELL_BGTASK"); !host.empty()) {
        return std::filesystem::absolute(host);
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path() / "zandrell-bgtask";
}

SystemdUserTimers::Environment SystemdUserTimers::PassedEnvironment()
{
    Environment passed;
    for (const char* name : {"ZANDRELL_HOME", "ZANDRELL_BATTERY", "ZANDRELL_POWER_SUPPLY"}) {
        std::string value = Variable(name);
        if (value.empty()) {
            continue;
        }
        if (std::string_view(name) != "ZANDRELL_BATTERY") {
            value = std::filesystem::absolute(value).string();
        }
        passed.emplace_back(name, std::move(value));
    }
    // A run writes its hand-off records in its own culture and local time, and the application
    // reads them in its own; the user manager's may differ. Set but empty counts (TZ= is UTC).
    for (const char* name : {"LANG", "LC_ALL", "LC_TIME", "LC_NUMERIC", "TZ"}) {
        if (const char* value = std::getenv(name); value != nullptr) {
            passed.emplace_back(name, value);
        }
    }
    return passed;
}

bool SystemdUserTimers::Available()
{
    if (unitFolder_.empty()) {
        return false;
    }
    // show-environment is answered by the manager itself, so it succeeds exactly when one is
    // reachable; is-system-running fails on a merely "degraded" session, which is common.
    if (!available_) {
        available_ = runner_->Run({"--user", "show-environment"}, ProbeTimeout) == 0;
    }
    return *available_;
}

std::string SystemdUserTimers::TimerUnit(const BackgroundTaskEntry& entry) const
{
    const std::string period = Minutes(entry.Trigger.FreshnessTime());
    std::string text = UnitHeader(entry) + "[Timer]\n";
    if (entry.Trigger.OneShot()) {
        // Counts from the timer's start, so the task runs once in each session.
        text += "OnActiveSec=" + period + "\n";
    } else {
        // The first run comes one period after login (at once when the timer is enabled later
        // than that); each next one a period after the last run started.
        text += "OnStartupSec=" + period + "\nOnUnitActiveSec=" + period + "\n";
    }
    // A sample a minute late costs nothing, and the slack lets systemd bundle wake-ups.
    text += "AccuracySec=1min\n\n"
            "[Install]\n"
            "WantedBy=timers.target\n";
    return text;
}

std::string SystemdUserTimers::ServiceUnit(const BackgroundTaskEntry& entry) const
{
    if (!hostPath_.is_absolute()) {
        throw std::invalid_argument("cannot find the task host zandrell-bgtask: set ZANDRELL_BGTASK to its path");
    }
    std::string text = UnitHeader(entry) +
                       "[Service]\n"
                       "Type=oneshot\n"
                       "ExecStart=" +
                       SystemdUnitEscaping::QuoteExecutable(hostPath_.string()) + ' ' +
                       SystemdUnitEscaping::QuoteCommandArgument(entry.TaskEntryPoint) + '\n';
    for (const auto& [name, value] : environment_) {
        text += "Environment=" + SystemdUnitEscaping::QuoteEnvironmentAssignment(name, value) + '\n';
    }
    // A oneshot service has no start timeout by default; a hung run would block its timer forever.
    text += "TimeoutStartSec=5min\n";
    return text;
}

void SystemdUserTimers::Install(const BackgroundTaskEntry& entry)
{
    const std::filesystem::path timer = unitFolder_ / BackgroundTaskEntry::TimerUnitName(entry.Name);
    const std::filesystem::path service = unitFolder_ / BackgroundTaskEntry::ServiceUnitName(entry.Name);
    std::filesystem::create_directories(unitFolder_);
    try {
        AtomicFile::Write(service, ServiceUnit(entry), UnitFileMode);
        AtomicFile::Write(timer, TimerUnit(entry), UnitFileMode);
        Systemctl({"daemon-reload"});
        Systemctl({"enable", "--now", timer.filename().string()});
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(timer, ignored);
        std::filesystem::remove(service, ignored);
        throw;
    }
}

bool SystemdUserTimers::Refresh(const BackgroundTaskEntry& entry)
{
    if (unitFolder_.empty()) {
        return false;
    }
    const std::filesystem::path service = unitFolder_ / BackgroundTaskEntry::ServiceUnitName(entry.Name);
    // A symlink in the unit's place is the user's own, not one to rewrite.
    const std::optional<std::string> written =
        FileText::Read(service, "cannot read the unit", FileText::Symlink::Absent);
    if (!written) {
        return false;
    }
    const std::string wanted = ServiceUnit(entry);
    if (*written == wanted) {
        return false;
    }
    AtomicFile::Write(service, wanted, UnitFileMode);
    return true;
}

void SystemdUserTimers::ReloadIfAvailable()
{
    if (Available()) {
        Systemctl({"daemon-reload"});
    }
}

void SystemdUserTimers::Remove(const std::string& taskName, bool cancelTask)
{
    if (unitFolder_.empty()) {
        return;
    }
    const std::filesystem::path timer = unitFolder_ / BackgroundTaskEntry::TimerUnitName(taskName);
    const std::filesystem::path service = unitFolder_ / BackgroundTaskEntry::ServiceUnitName(taskName);
    const bool hasTimer = std::filesystem::exists(timer);
    const bool hasService = std::filesystem::exists(service);
    if (!hasTimer && !hasService) {
        return;
    }
    const bool available = Available();
    if (available && hasTimer) {
        Systemctl({"disable", "--now", timer.filename().string()});
    }
    if (available && hasService && cancelTask) {
        Systemctl({"stop", service.filename().string()});
    }
    std::filesystem::remove(timer);
    std::filesystem::remove(service);
    if (available) {
        Systemctl({"daemon-reload"});
    }
}

void SystemdUserTimers::Systemctl(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "--user");
    const std::optional<int> status = runner_->Run(arguments, CommandTimeout);
    if (!status) {
        throw std::runtime_error(CommandLine(arguments) + " could not be started or did not end within " +
                                 std::to_string(CommandTimeout.count() / 1000) + " s");
    }
    if (*status != 0) {
        throw std::runtime_error(CommandLine(arguments) + " failed with exit status " + std::to_string(*status));
    }
}

} // namespace Platform::Background
