#include "platform/background/BackgroundTaskBuilder.h"
#include "platform/background/BackgroundTaskRegistry.h"

#include "tests/support/Process.h"
#include "tests/support/SystemdUnitFile.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Platform::Background::BackgroundTaskBuilder;
using Platform::Background::BackgroundTaskEntry;
using Platform::Background::BackgroundTaskRegistration;
using Platform::Background::BackgroundTaskRegistry;
using Platform::Background::BackgroundTaskStore;
using Platform::Background::ISystemctlRunner;
using Platform::Background::SystemdUserTimers;
using Platform::Background::TimeTrigger;
using TestSupport::ScopedEnvironment;
using TestSupport::TempFolder;
using TestSupport::TempHome;
using TestSupport::SystemdUnitFile::EnvironmentWord;
using TestSupport::SystemdUnitFile::ExecStartWords;
using TestSupport::SystemdUnitFile::ParseUnit;
using TestSupport::SystemdUnitFile::Unit;
using TestSupport::SystemdUnitFile::Values;
using Arguments = std::vector<std::string>;

namespace {

// Answers like a user systemd (or like none) and keeps every argument vector it was given.
class RecordingSystemctl final : public ISystemctlRunner {
public:
    bool answers = true;
    std::string failingVerb; // a call with this argument exits with 1

    std::vector<Arguments> calls;
    std::vector<std::chrono::milliseconds> timeouts;

    // Records the call before deciding the answer, so failing calls are kept too. Only the exact
    // vector {--user, show-environment} asks whether systemd is there, and answers decides it;
    // other calls succeed unless failingVerb is among their arguments. With "enable" set, for
    // example, the reload before it still gives 0.
    std::optional<int> Run(const Arguments& arguments, std::chrono::milliseconds timeout) override
    {
        calls.push_back(arguments);
        timeouts.push_back(timeout);
        if (arguments == Arguments{"--user", "show-environment"}) {
            return answers ? 0 : 1;
        }
        const bool fails =
            !failingVerb.empty() && std::find(arguments.begin(), arguments.end(), failingVerb) != arguments.end();
        return fails ? 1 : 0;
    }
};

const BackgroundTaskEntry In15{"GetBatteryInfo_In15_Task", "BackgroundTask.GetBatteryInfo_In15_Task",
                               TimeTrigger(15, false)};
const BackgroundTaskEntry In20{"GetBatteryInfo_In20_Task", "BackgroundTask.GetBatteryInfo_In20_Task",
                               TimeTrigger(20, false)};

class BackgroundTaskRegistryTest : public ::testing::Test {
protected:
    // Each call uses the same list file, recorder and unit folder, but the registry itself starts
    // fresh. Tests use a second call to see what was really kept on disk, or to have systemd asked
    // again.
    std::unique_ptr<BackgroundTaskRegistry> MakeRegistry(
        const std::filesystem::path& host = "/opt/zandrell/zandrell-bgtask",
        SystemdUserTimers::Environment environment = {})
    {
        return std::make_unique<BackgroundTaskRegistry>(BackgroundTaskStore(BackgroundTaskRegistry::DefaultFile()),
                                                        SystemdUserTimers(systemctl_, unitFolder_, host, environment));
    }

    // A folder that does not exist counts as empty, so tests can ask before a first install. The
    // names are sorted because directory iteration has no fixed order.
    std::vector<std::string> UnitFiles() const
    {
        std::vector<std::string> names;
        if (std::filesystem::exists(unitFolder_)) {
            for (const auto& item : std::filesystem::directory_iterator(unitFolder_)) {
                names.push_back(item.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::vector<BackgroundTaskEntry> Entries(const std::vector<BackgroundTaskRegistration>& registrations)
    {
        std::vector<BackgroundTaskEntry> entries;
        for (const BackgroundTaskRegistration& registration : registrations) {
            entries.push_back(registration.Entry());
        }
        return entries;
    }

    TempHome home_;
    TempFolder scratch_;
    // Two levels that do not exist yet: installing has to create them, and their absence proves
    // that nothing was installed. It is built from scratch_, which therefore has to be declared
    // first.
    std::filesystem::path unitFolder_ = scratch_.Path() / "systemd" / "user";
    std::shared_ptr<RecordingSystemctl> systemctl_ = std::make_shared<RecordingSystemctl>();
};

} // namespace

TEST_F(BackgroundTaskRegistryTest, RegisterWithUserSystemdInstallsATimerAndItsService)
{
    auto registry = MakeRegistry();
    const BackgroundTaskRegistration made = registry->Register(In15);
    EXPECT_EQ(made.Entry(), In15);

    EXPECT_EQ(UnitFiles(), (std::vector<std::string>{"zandrell-GetBatteryInfo_In15_Task.service",
                                                     "zandrell-GetBatteryInfo_In15_Task.timer"}));
    const Unit timer = ParseUnit(unitFolder_ / "zandrell-GetBatteryInfo_In15_Task.timer");
    // OnStartupSec gives the first run 15 minutes after the user's systemd starts, and
    // OnUnitActiveSec repeats it 15 minutes after each activation.
    EXPECT_EQ(Values(timer, "Timer", "OnStartupSec"), Arguments{"15min"});
    EXPECT_EQ(Values(timer, "Timer", "OnUnitActiveSec"), Arguments{"15min"});
    EXPECT_EQ(Values(timer, "Timer", "AccuracySec"), Arguments{"1min"});
    EXPECT_TRUE(Values(timer, "Timer", "OnActiveSec").empty());
    EXPECT_EQ(Values(timer, "Install", "WantedBy"), Arguments{"timers.target"});

    const Unit service = ParseUnit(unitFolder_ / "zandrell-GetBatteryInfo_In15_Task.service");
    EXPECT_EQ(Values(service, "Service", "Type"), Arguments{"oneshot"});
    const Arguments execStart = Values(service, "Service", "ExecStart");
    ASSERT_EQ(execStart.size(), 1u);
    EXPECT_EQ(ExecStartWords(execStart[0]),
              (Arguments{"/opt/zandrell/zandrell-bgtask", "BackgroundTask.GetBatteryInfo_In15_Task"}));
    EXPECT_TRUE(Values(service, "Service", "Environment").empty());

    // The order matters: systemd has to reload before it knows the new files, and enable --now
    // both starts the timer and keeps it for later logins. Only the timer is enabled; it starts
    // the service of the same name when due.
    EXPECT_EQ(systemctl_->calls, (std::vector<Arguments>{
                                     {"--user", "show-environment"},
                                     {"--user", "daemon-reload"},
                                     {"--user", "enable", "--now", "zandrell-GetBatteryInfo_In15_Task.timer"},
                                 }));
    for (const std::chrono::milliseconds timeout : systemctl_->timeouts) {
        EXPECT_GT(timeout.count(), 0);
        EXPECT_LE(timeout, std::chrono::seconds(5)) << "every call is bounded";
    }
    EXPECT_EQ(Entries(registry->AllTasks()), std::vector<BackgroundTaskEntry>{In15});
}

TEST_F(BackgroundTaskRegistryTest, EachTaskGetsItsOwnPeriodAndOneShotRunsOnce)
{
    auto registry = MakeRegistry();
    registry->Register(In20);
    registry->Register({"Once", "Some.Task", TimeTrigger(45, true)});

    const Unit periodic = ParseUnit(unitFolder_ / "zandrell-GetBatteryInfo_In20_Task.timer");
    EXPECT_EQ(Values(periodic, "Timer", "OnStartupSec"), Arguments{"20min"});
    EXPECT_EQ(Values(periodic, "Timer", "OnUnitActiveSec"), Arguments{"20min"});
    const Unit once = ParseUnit(unitFolder_ / "zandrell-Once.timer");
    // OnActiveSec counts from the moment the timer itself is started, and without a repeating
    // setting beside it the timer fires once.
    EXPECT_EQ(Values(once, "Timer", "OnActiveSec"), Arguments{"45min"});
    EXPECT_TRUE(Values(once, "Timer", "OnUnitActiveSec").empty());
    EXPECT_TRUE(Values(once, "Timer", "OnStartupSec").empty());
    EXPECT_EQ(std::count(systemctl_->calls.begin(), systemctl_->calls.end(), Arguments{"--user", "show-environment"}),
              1)
        << "systemd is asked once per registry";
}

TEST_F(BackgroundTaskRegistryTest, ExecStartKeepsTheHostPathAsOneWord)
{
    // Characters with a meaning in ExecStart: a space splits words, % starts a specifier, $ a
    // variable, and a lone ; separates commands. The last path holds UTF-8 bytes, which have to
    // pass through unchanged.
    const std::filesystem::path hosts[] = {
        "/opt/my apps/zandrell-bgtask",
        "/opt/100%/zandrell-bgtask",
        "/opt/$HOME/zandrell-bgtask",
        "/opt/a;b/zandrell bgtask",
        "/opt/\xc3\xa9t\xc3\xa9/zandrell-bgtask",
    };
    for (const std::filesystem::path& host : hosts) {
        auto registry = MakeRegistry(host);
        // The same name in each round replaces the previous unit, so the file read next belongs to
        // this host.
        registry->Register({In15.Name, "Entry.$X 100%", In15.Trigger});
        const Unit service = ParseUnit(unitFolder_ / "zandrell-GetBatteryInfo_In15_Task.service");
        const Arguments execStart = Values(service, "Service", "ExecStart");
        ASSERT_EQ(execStart.size(), 1u) << host;
        EXPECT_EQ(ExecStartWords(execStart[0]), (Arguments{host.string(), "Entry.$X 100%"})) << execStart[0];
    }
}

TEST_F(BackgroundTaskRegistryTest, HostPathThatSystemdCannotRunIsRefused)
{
    // Quotes, backslashes and line breaks are refused instead of escaped, and so are an empty and
    // a relative path.
    for (const char* host :
         {"/opt/say \"hi\"/zandrell-bgtask", "/opt/it's/zandrell-bgtask", "/opt/a\\b/zandrell-bgtask",
          "/opt/line\nbreak/zandrell-bgtask", "", "relative/zandrell-bgtask"}) {
        auto registry = MakeRegistry(host);
        EXPECT_THROW(registry->Register(In15), std::invalid_argument) << host;
        // The refusal must leave both parts unchanged, or the list would name a task that has no
        // units.
        EXPECT_TRUE(registry->AllTasks().empty()) << host;
        EXPECT_TRUE(UnitFiles().empty()) << host;
    }
}

TEST_F(BackgroundTaskRegistryTest, ServicePassesTheGivenEnvironment)
{
    // In Environment a % still starts a specifier while $ is plain text, so the value mixes both
    // with quotes and a space. Decoding the words must give back the original assignments, in the
    // given order.
    auto registry = MakeRegistry("/opt/zandrell/zandrell-bgtask", {{"ZANDRELL_HOME", "/home/u/my \"data\"/100%/$HOME"},
                                                                   {"ZANDRELL_BATTERY", "simulated"}});
    registry->Register(In15);
    const Unit service = ParseUnit(unitFolder_ / "zandrell-GetBatteryInfo_In15_Task.service");
    Arguments assignments;
    for (const std::string& value : Values(service, "Service", "Environment")) {
        assignments.push_back(EnvironmentWord(value));
    }
    EXPECT_EQ(assignments, (Arguments{"ZANDRELL_HOME=/home/u/my \"data\"/100%/$HOME", "ZANDRELL_BATTERY=simulated"}));
}

TEST_F(BackgroundTaskRegistryTest, UnregisterLeavesNothingBehind)
{
    // Cancelling adds one command: the service is stopped as well, after its timer is disabled so
    // that the timer cannot start it again. Without cancelling, a run in progress is left to
    // finish.
    struct CancelCase {
        bool cancelTask;
        std::vector<Arguments> calls;
    };
    const CancelCase cases[] = {
        {true,
         {{"--user", "disable", "--now", "zandrell-GetBatteryInfo_In15_Task.timer"},
          {"--user", "stop", "zandrell-GetBatteryInfo_In15_Task.service"},
          {"--user", "daemon-reload"}}},
        {false,
         {{"--user", "disable", "--now", "zandrell-GetBatteryInfo_In15_Task.timer"}, {"--user", "daemon-reload"}}},
    };
    for (const CancelCase& c : cases) {
        auto registry = MakeRegistry();
        registry->Register(In15);
        registry->Register(In20);
        // Drops the calls made while registering. The comparison below then expects no new
        // show-environment, as this registry already has its answer.
        systemctl_->calls.clear();

        // The list keeps the order of registration, so front() is In15, and the handle it returns
        // can remove its own task from the registry.
        registry->AllTasks().front().Unregister(c.cancelTask);

        EXPECT_EQ(systemctl_->calls, c.calls) << "cancel " << c.cancelTask;
        EXPECT_EQ(Entries(registry->AllTasks()), std::vector<BackgroundTaskEntry>{In20});
        EXPECT_EQ(Entries(MakeRegistry()->AllTasks()), std::vector<BackgroundTaskEntry>{In20}) << "kept on disk";
        EXPECT_EQ(UnitFiles(), (std::vector<std::string>{"zandrell-GetBatteryInfo_In20_Task.service",
                                                         "zandrell-GetBatteryInfo_In20_Task.timer"}));
        registry->Unregister(In20.Name, true);
        EXPECT_TRUE(registry->AllTasks().empty());
        EXPECT_TRUE(UnitFiles().empty());
    }
}

TEST_F(BackgroundTaskRegistryTest, WithoutUserSystemdRegistrationsPersistAndNothingIsInstalled)
{
    systemctl_->answers = false;
    auto registry = MakeRegistry();
    registry->Register(In15);
    registry->Register(In20);
    EXPECT_EQ(Entries(MakeRegistry()->AllTasks()), (std::vector<BackgroundTaskEntry>{In15, In20}));
    EXPECT_FALSE(std::filesystem::exists(unitFolder_));
    // One call in all: the second Register reuses the answer, and the new registry that only lists
    // its tasks asks nothing.
    EXPECT_EQ(systemctl_->calls, (std::vector<Arguments>{{"--user", "show-environment"}}));

    registry->Unregister(In15.Name, true);
    EXPECT_EQ(Entries(registry->AllTasks()), std::vector<BackgroundTaskEntry>{In20});
    EXPECT_EQ(systemctl_->calls.size(), 1u) << "nothing installed, so nothing to ask systemd";
}

TEST_F(BackgroundTaskRegistryTest, WithoutUserSystemdUnregisterStillRemovesOldUnitFiles)
{
    // This registry is gone after the statement, and its successor has to ask again, so changing
    // answers in between looks like systemd having disappeared since the install.
    MakeRegistry()->Register(In15);
    systemctl_->answers = false;
    systemctl_->calls.clear();
    auto registry = MakeRegistry();
    registry->Unregister(In15.Name, true);
    EXPECT_TRUE(UnitFiles().empty());
    EXPECT_TRUE(registry->AllTasks().empty());
    // The files are deleted without disable or reload, since there is no systemd to take the
    // commands.
    EXPECT_EQ(systemctl_->calls, (std::vector<Arguments>{{"--user", "show-environment"}}));
}

TEST_F(BackgroundTaskRegistryTest, FailedSystemctlLeavesNoRegistrationAndNoUnits)
{
    // daemon-reload fails before the timer is enabled and enable fails after the reload, so
    // undoing is checked at both points.
    for (const char* verb : {"daemon-reload", "enable"}) {
        systemctl_->failingVerb = verb;
        auto registry = MakeRegistry();
        try {
            registry->Register(In15);
            ADD_FAILURE() << verb << ": registered although systemctl failed";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(verb), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("exit status 1"), std::string::npos) << error.what();
        }
        EXPECT_TRUE(registry->AllTasks().empty()) << verb;
        EXPECT_TRUE(UnitFiles().empty()) << verb;
    }
}

TEST_F(BackgroundTaskRegistryTest, FailedDisableKeepsTheRegistration)
{
    auto registry = MakeRegistry();
    registry->Register(In15);
    // Set only after registering, so just the removal fails. Keeping the entry and both files
    // means that the list still tells the truth about an installed timer, and removal can be tried
    // again.
    systemctl_->failingVerb = "disable";
    EXPECT_THROW(registry->Unregister(In15.Name, true), std::runtime_error);
    EXPECT_EQ(Entries(registry->AllTasks()), std::vector<BackgroundTaskEntry>{In15});
    EXPECT_EQ(UnitFiles().size(), 2u);
}

TEST_F(BackgroundTaskRegistryTest, RegisteringANameAgainReplacesIt)
{
    auto registry = MakeRegistry();
    registry->Register(In15);
    // Same name with another entry point and period. One entry must remain, and the timer file,
    // which is named after the task, is overwritten: 15min becomes 30min.
    const BackgroundTaskEntry changed{In15.Name, "BackgroundTask.Other", TimeTrigger(30, false)};
    registry->Register(changed);
    EXPECT_EQ(Entries(registry->AllTasks()), std::vector<BackgroundTaskEntry>{changed});
    const Unit timer = ParseUnit(unitFolder_ / "zandrell-GetBatteryInfo_In15_Task.timer");
    EXPECT_EQ(Values(timer, "Timer", "OnUnitActiveSec"), Arguments{"30min"});
}

TEST_F(BackgroundTaskRegistryTest, UnusableNamesAndEntryPointsAreRefusedBeforeAnythingHappens)
{
    // A name becomes part of a file name and a unit name, so path separators, spaces and @, which
    // marks a template instance, are out. A line break in an entry point would begin a new
    // directive. For length, "zandrell-" takes 9 characters and ".service" 8: a name of 239 gives
    // 256, one more than the 255 that fit.
    const BackgroundTaskEntry refused[] = {
        {"", "Entry", TimeTrigger(15, false)},
        {"../../escape", "Entry", TimeTrigger(15, false)},
        {"with space", "Entry", TimeTrigger(15, false)},
        {"template@x", "Entry", TimeTrigger(15, false)},
        {std::string(239, 'a'), "Entry", TimeTrigger(15, false)},
        {"Good", "", TimeTrigger(15, false)},
        {"Good", "Entry\nExecStartPost=/bin/evil", TimeTrigger(15, false)},
    };
    auto registry = MakeRegistry();
    for (const BackgroundTaskEntry& entry : refused) {
        EXPECT_THROW(registry->Register(entry), std::invalid_argument) << entry.Name << " / " << entry.TaskEntryPoint;
    }
    // Removing checks the name too, as it leads to deleting files by that name.
    EXPECT_THROW(registry->Unregister("../../escape", true), std::invalid_argument);
    // Not even show-environment was sent, so the checks come before the first contact with
    // systemd.
    EXPECT_TRUE(systemctl_->calls.empty());
    EXPECT_TRUE(registry->AllTasks().empty());
    EXPECT_FALSE(std::filesystem::exists(unitFolder_));

    registry->Register({std::string(238, 'a'), "Entry", TimeTrigger(15, false)});
    EXPECT_EQ(UnitFiles().size(), 2u) << "the longest name a unit can carry";
}

TEST_F(BackgroundTaskRegistryTest, BuilderRegistersWhatItWasGiven)
{
    auto registry = MakeRegistry();
    BackgroundTaskBuilder builder(*registry);
    builder.SetName(In20.Name);
    builder.SetTaskEntryPoint(In20.TaskEntryPoint);
    // A failed attempt leaves the builder usable: once the trigger is set, the same object
    // registers with the name and entry point given before.
    EXPECT_THROW(builder.Register(), std::logic_error) << "no trigger yet";
    builder.SetTrigger(TimeTrigger(20, false));
    EXPECT_EQ(builder.Register().Entry(), In20);
    EXPECT_EQ(Entries(registry->AllTasks()), std::vector<BackgroundTaskEntry>{In20});
    // A period of zero is refused when the trigger is made, so an entry cannot carry one to the
    // registry.
    EXPECT_THROW(TimeTrigger(0, false), std::invalid_argument);
}

TEST_F(BackgroundTaskRegistryTest, CorruptFileIsSetAsideAndRegistrationsStartAfresh)
{
    const std::filesystem::path file = BackgroundTaskRegistry::DefaultFile();
    std::ofstream(file) << "not a registry\n";
    // The store itself reports damage and leaves the file where it is; the registry below is what
    // turns the error into an empty list.
    EXPECT_THROW(BackgroundTaskStore(file).Load(), BackgroundTaskStore::Corrupt);

    auto registry = MakeRegistry();
    EXPECT_TRUE(registry->AllTasks().empty());
    std::filesystem::path aside = file;
    // += lengthens the file name in place, giving a neighbour of the list file, where /= would
    // have added a folder level.
    aside += ".damaged";
    std::ifstream in(aside);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not a registry\n");

    registry->Register(In15);
    EXPECT_EQ(Entries(registry->AllTasks()), std::vector<BackgroundTaskEntry>{In15});
    EXPECT_EQ(BackgroundTaskStore(file).Load(), std::vector<BackgroundTaskEntry>{In15});
}

TEST_F(BackgroundTaskRegistryTest, RegistrationsPersistAcrossProcesses)
{
    const std::filesystem::path tool = TestSupport::ToolPath("background_registry_tool");
    // /bin/false ends with a nonzero status whatever it is given, so the tool takes it that no
    // user systemd answers and keeps the registrations in the list alone.
    const ScopedEnvironment noSystemd("ZANDRELL_SYSTEMCTL", "/bin/false");
    ASSERT_EQ(TestSupport::RunProcess(tool, {"register", In15.Name, In15.TaskEntryPoint, "15"}).exitCode, 0);
    ASSERT_EQ(TestSupport::RunProcess(tool, {"register", "Once", "Some.Task", "40", "one-shot"}).exitCode, 0);

    const TestSupport::ProcessResult listed = TestSupport::RunProcess(tool, {"list"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.output, "GetBatteryInfo_In15_Task BackgroundTask.GetBatteryInfo_In15_Task 15 periodic\n"
                             "Once Some.Task 40 one-shot\n");
    EXPECT_EQ(Entries(MakeRegistry()->AllTasks()),
              (std::vector<BackgroundTaskEntry>{In15, {"Once", "Some.Task", TimeTrigger(40, true)}}));

    MakeRegistry()->Unregister("Once", true);
    EXPECT_EQ(TestSupport::RunProcess(tool, {"list"}).output,
              "GetBatteryInfo_In15_Task BackgroundTask.GetBatteryInfo_In15_Task 15 periodic\n");

    // Another process finds a damaged list as no registrations, not as an error.
    std::ofstream(BackgroundTaskRegistry::DefaultFile()) << "zandrell background tasks 1\nbroken\n";
    const TestSupport::ProcessResult corrupt = TestSupport::RunProcess(tool, {"list"});
    EXPECT_EQ(corrupt.exitCode, 0);
    EXPECT_TRUE(corrupt.output.empty());
}

TEST(BackgroundTaskRegistryDefaultsTest, UnitFolderComesFromTheFirstUsableVariable)
{
    struct FolderCase {
        const char* name;
        std::optional<std::string> own;
        std::optional<std::string> xdgConfigHome;
        std::optional<std::string> homeVariable;
        std::filesystem::path expected;
    };
    // An empty own variable counts as unset, and a relative XDG path is skipped in favour of HOME.
    // As with the data root, only the sources other than the own variable get a subfolder
    // appended.
    const FolderCase cases[] = {
        {"own variable first", "/tmp/units", "/cfg", "/home/u", "/tmp/units"},
        {"empty own variable", "", "/cfg", "/home/u", "/cfg/systemd/user"},
        {"XDG config home", std::nullopt, "/cfg", "/home/u", "/cfg/systemd/user"},
        {"relative XDG config home", std::nullopt, "cfg", "/home/u", "/home/u/.config/systemd/user"},
        {"home", std::nullopt, std::nullopt, "/home/u", "/home/u/.config/systemd/user"},
    };
    for (const FolderCase& c : cases) {
        const ScopedEnvironment own("ZANDRELL_SYSTEMD_USER_DIR", c.own);
        const ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdgConfigHome);
        const ScopedEnvironment homeVariable("HOME", c.homeVariable);
        EXPECT_EQ(SystemdUserTimers::DefaultUnitFolder(), c.expected) << c.name;
    }
}

TEST_F(BackgroundTaskRegistryTest, WithoutAUnitFolderThereIsNoUserSystemdToAsk)
{
    {
        const ScopedEnvironment own("ZANDRELL_SYSTEMD_USER_DIR", std::nullopt);
        const ScopedEnvironment xdg("XDG_CONFIG_HOME", std::nullopt);
        const ScopedEnvironment homeVariable("HOME", std::nullopt);
        // With HOME unset there is no fallback to the account database here, unlike the data root;
        // the result is an empty path, which stands for having no unit folder.
        EXPECT_EQ(SystemdUserTimers::DefaultUnitFolder(), std::filesystem::path());
    }
    // The empty unit folder settles the question by itself: the task is stored and the recorder
    // sees no call, although it would have answered.
    BackgroundTaskRegistry registry(BackgroundTaskStore(BackgroundTaskRegistry::DefaultFile()),
                                    SystemdUserTimers(systemctl_, {}, "/opt/zandrell/zandrell-bgtask", {}));
    registry.Register(In15);
    // In20 was not registered here, so removing an unknown but valid name has to pass quietly and
    // leave In15 alone.
    registry.Unregister(In20.Name, true);
    EXPECT_EQ(Entries(registry.AllTasks()), std::vector<BackgroundTaskEntry>{In15});
    EXPECT_TRUE(systemctl_->calls.empty());
}

TEST(BackgroundTaskRegistryDefaultsTest, HostIsBesideTheRunningProgramUnlessGiven)
{
    {
        const ScopedEnvironment host("ZANDRELL_BGTASK", std::nullopt);
        const std::filesystem::path path = SystemdUserTimers::DefaultHostPath();
        EXPECT_EQ(path.filename(), "zandrell-bgtask");
        EXPECT_TRUE(path.is_absolute());
        // The test program lies in that folder itself, so finding its name there shows that the
        // path was built from the running program's place.
        EXPECT_TRUE(std::filesystem::exists(path.parent_path() / "platform_tests")) << path;
    }
    {
        const ScopedEnvironment host("ZANDRELL_BGTASK", "/opt/other/zandrell-bgtask");
        EXPECT_EQ(SystemdUserTimers::DefaultHostPath(), "/opt/other/zandrell-bgtask");
    }
    {
        const ScopedEnvironment host("ZANDRELL_BGTASK", "relative/zandrell-bgtask");
        // A relative value is resolved against the current folder, since a host path in a unit has
        // to be absolute.
        EXPECT_EQ(SystemdUserTimers::DefaultHostPath(), std::filesystem::current_path() / "relative/zandrell-bgtask");
    }
}

TEST(BackgroundTaskRegistryDefaultsTest, PassesOnlyTheSetVariablesWithAbsolutePaths)
{
    struct EnvironmentCase {
        const char* name;
        std::optional<std::string> home;
        std::optional<std::string> battery;
        std::optional<std::string> powerSupply;
        SystemdUserTimers::Environment expected;
    };
    // Only the two path variables are resolved: with /w as the current folder, "data" becomes
    // /w/data. ZANDRELL_BATTERY is a plain word and goes through as it is.
    const std::string here = std::filesystem::current_path().string();
    const EnvironmentCase cases[] = {
        {"none set", std::nullopt, std::nullopt, std::nullopt, {}},
        {"empty counts as unset", "", "", "", {}},
        {"all set",
         "/data/z",
         "simulated",
         "/fixtures/ps",
         {{"ZANDRELL_HOME", "/data/z"}, {"ZANDRELL_BATTERY", "simulated"}, {"ZANDRELL_POWER_SUPPLY", "/fixtures/ps"}}},
        {"relative paths made absolute",
         "data",
         std::nullopt,
         "ps",
         {{"ZANDRELL_HOME", here + "/data"}, {"ZANDRELL_POWER_SUPPLY", here + "/ps"}}},
    };
    // PassedEnvironment reports these five as well, so a LANG set on the machine running the tests
    // would otherwise turn up in the results.
    const ScopedEnvironment lang("LANG", std::nullopt);
    const ScopedEnvironment all("LC_ALL", std::nullopt);
    const ScopedEnvironment time("LC_TIME", std::nullopt);
    const ScopedEnvironment numeric("LC_NUMERIC", std::nullopt);
    const ScopedEnvironment zone("TZ", std::nullopt);
    for (const EnvironmentCase& c : cases) {
        const ScopedEnvironment home("ZANDRELL_HOME", c.home);
        const ScopedEnvironment battery("ZANDRELL_BATTERY", c.battery);
        const ScopedEnvironment powerSupply("ZANDRELL_POWER_SUPPLY", c.powerSupply);
        EXPECT_EQ(SystemdUserTimers::PassedEnvironment(), c.expected) << c.name;
    }
}

TEST(BackgroundTaskRegistryDefaultsTest, PassesTheCultureAndZoneAsTheyAreSet)
{
    using Setting = std::pair<const char*, std::optional<std::string>>;
    struct CultureCase {
        const char* name;
        std::vector<Setting> settings; // LANG, LC_ALL, LC_TIME, LC_NUMERIC, TZ
        SystemdUserTimers::Environment expected;
    };
    const CultureCase cases[] = {
        {"none set", {}, {}},
        {"language and zone",
         {{"LANG", "de_DE.UTF-8"}, {"TZ", "Europe/Berlin"}},
         {{"LANG", "de_DE.UTF-8"}, {"TZ", "Europe/Berlin"}}},
        {"every one, in a fixed order",
         {{"TZ", ":America/New_York"},
          {"LC_NUMERIC", "de_DE.UTF-8"},
          {"LC_TIME", "en_US.UTF-8"},
          {"LC_ALL", "C"},
          {"LANG", "en_US.UTF-8"}},
         {{"LANG", "en_US.UTF-8"},
          {"LC_ALL", "C"},
          {"LC_TIME", "en_US.UTF-8"},
          {"LC_NUMERIC", "de_DE.UTF-8"},
          {"TZ", ":America/New_York"}}},
        // An empty TZ is UTC, not the system's zone.
        {"empty zone", {{"TZ", ""}}, {{"TZ", ""}}},
    };
    for (const CultureCase& c : cases) {
        // Starts with all five unset and lays the case's settings over that, so a variable the
        // case does not name cannot slip in from outside. The map sorts LC_NUMERIC before LC_TIME,
        // while the expected result has them the other way round, so the order comes from
        // PassedEnvironment and not from the order of setting.
        std::map<std::string, std::optional<std::string>> wanted{{"LANG", std::nullopt},
                                                                 {"LC_ALL", std::nullopt},
                                                                 {"LC_TIME", std::nullopt},
                                                                 {"LC_NUMERIC", std::nullopt},
                                                                 {"TZ", std::nullopt}};
        for (const auto& [name, value] : c.settings) {
            wanted[name] = value;
        }
        // Holds the settings until the end of this round, past the comparison; scoped objects
        // declared directly in the loop below would be undone after each pass.
        std::vector<std::unique_ptr<ScopedEnvironment>> scoped;
        for (const auto& [name, value] : wanted) {
            scoped.push_back(std::make_unique<ScopedEnvironment>(name, value));
        }
        const ScopedEnvironment home("ZANDRELL_HOME", std::nullopt);
        const ScopedEnvironment battery("ZANDRELL_BATTERY", std::nullopt);
        const ScopedEnvironment powerSupply("ZANDRELL_POWER_SUPPLY", std::nullopt);
        EXPECT_EQ(SystemdUserTimers::PassedEnvironment(), c.expected) << c.name;
    }
}

// A value is one word of the unit, whatever it holds: a line break or a quote in it must not
// become a directive of its own.
TEST_F(BackgroundTaskRegistryTest, CarriedValuesCannotAddDirectives)
{
    // Tries to close the quoted value, add a command before the start and open a section of its
    // own.
    const std::string hostile = "de_DE.UTF-8\"\nExecStartPre=/bin/sh -c \"touch /tmp/owned\"\n[Install]\nWantedBy=x";
    auto registry = MakeRegistry("/opt/zandrell/zandrell-bgtask", {{"LANG", hostile}, {"TZ", "Europe/Berlin"}});
    registry->Register(In15);
    const Unit service = ParseUnit(unitFolder_ / "zandrell-GetBatteryInfo_In15_Task.service");
    // Listing each key with its section exposes a line that broke out of its value: it would
    // appear as Service/ExecStartPre or Install/WantedBy, neither of which is expected. The two
    // Environment entries are LANG and TZ.
    std::vector<std::string> keys;
    for (const auto& [section, entries] : service) {
        for (const auto& [key, value] : entries) {
            keys.push_back(section + "/" + key);
        }
    }
    EXPECT_EQ(keys, (Arguments{"Service/Type", "Service/ExecStart", "Service/Environment", "Service/Environment",
                               "Service/TimeoutStartSec", "Unit/Description"}));
    Arguments assignments;
    for (const std::string& value : Values(service, "Service", "Environment")) {
        assignments.push_back(EnvironmentWord(value));
    }
    // The text is kept whole, not cut or altered: decoding gives back the quotes and line breaks
    // as they were.
    EXPECT_EQ(assignments, (Arguments{"LANG=" + hostile, "TZ=Europe/Berlin"}));
}

TEST_F(BackgroundTaskRegistryTest, AccessRequestRewritesServicesMadeInAnotherEnvironment)
{
    // Shares its name with In15 but differs in entry point and period, so a rewrite that used
    // anything but the stored entry would be noticed.
    const BackgroundTaskEntry older{In15.Name, "BackgroundTask.Older_Task", TimeTrigger(30, false)};
    MakeRegistry("/opt/zandrell/zandrell-bgtask", {{"LANG", "en_US.UTF-8"}})->Register(older);
    MakeRegistry("/opt/zandrell/zandrell-bgtask", {{"LANG", "en_US.UTF-8"}})->Register(In20);
    const std::filesystem::path service = unitFolder_ / "zandrell-GetBatteryInfo_In15_Task.service";
    const std::filesystem::path timer = unitFolder_ / "zandrell-GetBatteryInfo_In15_Task.timer";
    const Unit timerBefore = ParseUnit(timer);
    systemctl_->calls.clear();

    auto registry = MakeRegistry("/opt/zandrell/zandrell-bgtask", {{"LANG", "de_DE.UTF-8"}, {"TZ", "Europe/Berlin"}});
    registry->RequestAccess();

    // Both services were made with another LANG and no TZ, so a changed and an added variable have
    // to arrive in each.
    for (const char* name :
         {"zandrell-GetBatteryInfo_In15_Task.service", "zandrell-GetBatteryInfo_In20_Task.service"}) {
        Arguments assignments;
        for (const std::string& value : Values(ParseUnit(unitFolder_ / name), "Service", "Environment")) {
            assignments.push_back(EnvironmentWord(value));
        }
        EXPECT_EQ(assignments, (Arguments{"LANG=de_DE.UTF-8", "TZ=Europe/Berlin"})) << name;
    }
    // The registration itself is kept as it was: its entry point and its timer.
    const std::vector<std::string> exec = ExecStartWords(Values(ParseUnit(service), "Service", "ExecStart").at(0));
    EXPECT_EQ(exec, (Arguments{"/opt/zandrell/zandrell-bgtask", "BackgroundTask.Older_Task"}));
    EXPECT_EQ(ParseUnit(timer), timerBefore);
    EXPECT_EQ(Entries(registry->AllTasks()), (std::vector<BackgroundTaskEntry>{older, In20}));
    // One reload for both, and nothing enabled, started or stopped.
    EXPECT_EQ(systemctl_->calls, (std::vector<Arguments>{{"--user", "show-environment"}, {"--user", "daemon-reload"}}));
}

TEST_F(BackgroundTaskRegistryTest, AccessRequestLeavesMatchingAndMissingUnitsAlone)
{
    const SystemdUserTimers::Environment environment{{"LANG", "de_DE.UTF-8"}};
    MakeRegistry("/opt/zandrell/zandrell-bgtask", environment)->Register(In15);
    // Registered while no user systemd answered: no units to bring up to date.
    systemctl_->answers = false;
    // A new registry is needed for the new answer to count. In20 ends up in the list without unit
    // files, and the refresh must not create them.
    MakeRegistry("/opt/zandrell/zandrell-bgtask", environment)->Register(In20);
    systemctl_->answers = true;
    const std::filesystem::path service = unitFolder_ / "zandrell-GetBatteryInfo_In15_Task.service";
    struct stat before {};
    // The inode tells a replaced file from an untouched one: a file written beside the old one and
    // renamed over it has a new number, even when the text is the same.
    ASSERT_EQ(::stat(service.c_str(), &before), 0);
    systemctl_->calls.clear();

    MakeRegistry("/opt/zandrell/zandrell-bgtask", environment)->RequestAccess();

    struct stat after {};
    ASSERT_EQ(::stat(service.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "an up-to-date unit is not rewritten";
    EXPECT_EQ(UnitFiles(), (std::vector<std::string>{"zandrell-GetBatteryInfo_In15_Task.service",
                                                     "zandrell-GetBatteryInfo_In15_Task.timer"}));
    // Files are compared before systemd is asked, so with nothing to change there is not even a
    // show-environment.
    EXPECT_TRUE(systemctl_->calls.empty());
}

TEST_F(BackgroundTaskRegistryTest, AccessRequestNeverFails)
{
    MakeRegistry("/opt/zandrell/zandrell-bgtask", {{"LANG", "en_US.UTF-8"}})->Register(In15);
    // The service differs in LANG and needs a rewrite, then the reload fails; the error must stay
    // inside RequestAccess.
    systemctl_->failingVerb = "daemon-reload";
    EXPECT_NO_THROW(MakeRegistry("/opt/zandrell/zandrell-bgtask", {{"LANG", "de_DE.UTF-8"}})->RequestAccess());
    {
        // The block closes the stream, so the damaged text is on disk before the next registry
        // reads the list.
        std::ofstream damaged(BackgroundTaskRegistry::DefaultFile(), std::ios::trunc);
        damaged << "not a registration list\n";
    }
    EXPECT_NO_THROW(MakeRegistry("/opt/zandrell/zandrell-bgtask", {{"TZ", "UTC"}})->RequestAccess());
}
