// The task host as a user's timer starts it: the real executable, its own process, a package
// root of its own and a battery from a sysfs fixture or the simulated battery.
#include "platform/foundation/Object.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/storage/ApplicationDataContainer.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/handoff/HandoffFile.h"
#include "support/FileBytes.h"
#include "support/SetAsideFiles.h"
#include "support/TempHome.h"

#include "RunEnvironment.h"
#include "RunScene.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

using BackgroundTaskTests::RunScene;
using TestSupport::ScopedEnvironment;

namespace {

const char* const In15 = "BackgroundTask.GetBatteryInfo_In15_Task";
const char* const In20 = "BackgroundTask.GetBatteryInfo_In20_Task";
const char* const In25 = "BackgroundTask.GetBatteryInfo_In25_Task";

// Built beside the test executables.
std::filesystem::path HostPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zandrell-bgtask";
}

std::string Contents(const std::filesystem::path& file)
{
    return BackgroundTaskTests::RunScene::Contents(file).value_or("");
}

struct HostResult {
    int exitCode = -1;
    std::string errors;
};

// Starts a program without a shell, its standard error kept in a file.
HostResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    const TestSupport::TempFolder folder;
    const auto errorFile = folder.Path() / "stderr";
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    HostResult result;
    if (spawned != 0) {
        return result;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.errors = Contents(errorFile);
    return result;
}

HostResult RunHost(const std::vector<std::string>& arguments)
{
    return RunProgram(HostPath(), arguments);
}

std::string Fixture(const std::string& name)
{
    const auto own = TestSupport::SourcePath("background_task/fixtures/power_supply/" + name);
    return (std::filesystem::exists(own) ? own : TestSupport::SourcePath("platform/fixtures/power_supply/" + name))
        .string();
}

bool NothingWritten(const std::filesystem::path& root)
{
    return std::filesystem::is_empty(root);
}

// The record that the run appended, which must be the file's only one and whole.
std::optional<Shared::Handoff::HandoffRecord> OnlyRecord(const RunScene& scene)
{
    const auto file = scene.HandOffFile();
    const auto read =
        Shared::Handoff::HandoffFile::Read(file, *Platform::Globalization::CultureInfo::GetCulture("en-US"));
    if (read.Records.size() != 1 || read.ConsumedBytes != std::filesystem::file_size(file)) {
        return std::nullopt;
    }
    return read.Records.front();
}

bool TilesAndBadge(const RunScene& scene, const std::string& badgeValue)
{
    return scene.Tile("1") && scene.Tile("2") &&
           scene.Badge().value_or("").find("value=\"" + badgeValue + "\"") != std::string::npos;
}

class TaskHostProcessTest : public ::testing::Test {
protected:
    BackgroundTaskTests::RunEnvironment environment_;
    TestSupport::TempHome home_;
    RunScene scene_{home_.Path()};
};

TEST_F(TaskHostProcessTest, RunAppendsOneRecordAndUpdatesTileBadgeAndToasts)
{
    struct Case {
        const char* fixture;
        const char* entryPoint;
        bool alertsOn;
        const char* status;
        int remaining;
        int rate;
        const char* badge;
        std::vector<int> toasts;
    };
    const Case cases[] = {
        {"discharging", In15, false, "Discharging", 30000, 7500, "66", {}},
        {"charging", In20, false, "Charging", 25650, 15000, "50", {}},
        {"charging_full", In15, true, "Charging", 49900, 3000, "99", {1111, 2222, 6666}},
        {"charging_full", In20, true, "Charging", 49900, 3000, "99", {1111, 2222, 6666}},
        {"charging_full", In25, true, "Charging", 49900, 3000, "99", {1111}},
        {"discharging_low", In15, true, "Discharging", 2500, 25000, "5", {3333, 7777, 4444, 5555}},
        {"discharging_low", In25, true, "Discharging", 2500, 25000, "5", {5555}},
        {"full", In15, true, "Idle", 45000, 0, "100", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.entryPoint);
        TestSupport::TempHome caseHome;
        ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture(c.fixture));
        if (c.alertsOn) {
            RunScene::SwitchEveryAlertOn(c.status == std::string("Charging") ? 99.0 : 6.0);
        }
        const HostResult result = RunHost({c.entryPoint});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.errors, "");

        const RunScene caseScene(caseHome.Path());
        const auto record = OnlyRecord(caseScene);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->BatteryStatus, c.status);
        EXPECT_EQ(record->RemainingCapacityInMilliwattHours, c.remaining);
        EXPECT_EQ(record->ChargeRateInMilliwatts, c.rate);
        EXPECT_TRUE(TilesAndBadge(caseScene, c.badge));
        EXPECT_EQ(caseScene.ToastIds(), c.toasts);
    }
}

// 30 mW is below the rate threshold: the power manager has no estimate, so a discharge-time
// alert set as high as the 7992 minutes that 3996 mWh / 30 mW would give still stays silent.
TEST_F(TaskHostProcessTest, ATrickleOfDischargeGivesNoDischargeTimeAlert)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("discharging_trickle"));
    Shared::ApplicationSettingsHelper::SaveSettingsValue("IsBattRemDisTimeNotifOn", Platform::Object(true));
    Shared::ApplicationSettingsHelper::SaveSettingsValue("BattRemDisTimeValue",
                                                         Platform::Object(std::int32_t{100'000}));
    const HostResult result = RunHost({In15});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    const auto record = OnlyRecord(scene_);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ChargeRateInMilliwatts, 30);
    EXPECT_EQ(scene_.ToastIds(), std::vector<int>{});
}

TEST_F(TaskHostProcessTest, RunsOnTheSimulatedBattery)
{
    ScopedEnvironment battery("ZANDRELL_BATTERY", "simulated");
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", "/nonexistent-power-supply");
    const HostResult result = RunHost({In15});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    const auto record = OnlyRecord(scene_);
    ASSERT_TRUE(record);
    EXPECT_GT(record->FullChargeCapacityInMilliwattHours, 0);
    EXPECT_TRUE(scene_.Tile("1"));
    EXPECT_TRUE(scene_.Badge());
}

TEST_F(TaskHostProcessTest, WrongUsageSaysWhyAndWritesNothing)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_full"));
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Case cases[] = {
        {{}, "usage: zandrell-bgtask ENTRYPOINT"},
        {{In15, In20}, "usage: zandrell-bgtask ENTRYPOINT"},
        {{"GetBatteryInfo_In15_Task"}, "unknown entry point \"GetBatteryInfo_In15_Task\""},
        {{"BackgroundTask.GetBatteryInfo_In30_Task"},
         "unknown entry point \"BackgroundTask.GetBatteryInfo_In30_Task\""},
        {{""}, "unknown entry point \"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const HostResult result = RunHost(c.arguments);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.errors.find(c.message), std::string::npos) << result.errors;
        EXPECT_TRUE(NothingWritten(home_.Path()));
    }
}

TEST_F(TaskHostProcessTest, ZeroRateWhileChargingWritesNothingAtAll)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_zero_rate"));
    const HostResult result = RunHost({In15});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(NothingWritten(home_.Path()));
}

TEST_F(TaskHostProcessTest, UnopenableSettingsStoreStillGivesTileAndRecord)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_full"));
    scene_.BlockSettings();
    const HostResult result = RunHost({In15});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(OnlyRecord(scene_));
    EXPECT_TRUE(TilesAndBadge(scene_, "99"));
    // The alert step stops when it cannot store the percentage.
    EXPECT_EQ(scene_.ToastIds(), std::vector<int>{});
    EXPECT_TRUE(TestSupport::SetAsideFiles(home_.Path() / "Settings" / "local.sqlite").empty());
}

// The run that meets a damaged store first sets it aside and works as on a new one.
TEST_F(TaskHostProcessTest, DamagedSettingsStoreIsSetAsideAndTheRunAlertsAsOnANewOne)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_full"));
    scene_.CorruptSettings();
    const auto file = home_.Path() / "Settings" / "local.sqlite";
    const std::string damaged = TestSupport::ReadBytes(file);
    const HostResult result = RunHost({In15});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(OnlyRecord(scene_));
    EXPECT_TRUE(TilesAndBadge(scene_, "99"));
    EXPECT_EQ(scene_.ToastIds(), std::vector<int>{1111});
    const auto setAside = TestSupport::SetAsideFiles(file);
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_TRUE(TestSupport::ReadBytes(setAside.front()) == damaged);
    EXPECT_EQ(RunHost({In15}).exitCode, 0);
    EXPECT_EQ(TestSupport::SetAsideFiles(file).size(), 1u) << "the new store is used";
}

TEST_F(TaskHostProcessTest, MissingBatteryIsARunWithoutMeasurements)
{
    for (const std::string& supply : {Fixture("no_battery"), std::string("/nonexistent-power-supply")}) {
        SCOPED_TRACE(supply);
        TestSupport::TempHome caseHome;
        ScopedEnvironment supplyFolder("ZANDRELL_POWER_SUPPLY", supply);
        const HostResult result = RunHost({In15});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.errors, "");
        const RunScene caseScene(caseHome.Path());
        const auto record = OnlyRecord(caseScene);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->BatteryStatus, "NotPresent");
        EXPECT_EQ(record->Percentage, 0);
        EXPECT_EQ(record->FullChargeCapacityInMilliwattHours, 0);
        EXPECT_TRUE(TilesAndBadge(caseScene, "0"));
    }
}

TEST_F(TaskHostProcessTest, UnwritableLocalFolderLosesOnlyTheRecord)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_full"));
    // Tests run as root, whom permissions do not stop: a file where the folder should be does.
    std::ofstream(home_.Path() / "LocalState") << "not a folder";
    const HostResult result = RunHost({In15});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(std::filesystem::is_regular_file(home_.Path() / "LocalState"));
    EXPECT_EQ(Contents(home_.Path() / "LocalState"), "not a folder");
    EXPECT_TRUE(TilesAndBadge(scene_, "99"));
    EXPECT_EQ(scene_.ToastIds(), std::vector<int>{1111});
}

// The lost record leaves a trace naming where it was dropped, but only when asked for.
TEST_F(TaskHostProcessTest, TheDebugTraceTellsWhyTheRecordWasNotStored)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_full"));
    std::ofstream(home_.Path() / "LocalState") << "not a folder";
    struct Case {
        std::optional<std::string> setting;
        bool traced;
    };
    const Case cases[] = {{std::nullopt, false}, {"", false}, {"power,ui", false}, {"handoff", true}, {"all", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting.value_or("(unset)"));
        ScopedEnvironment debug("ZANDRELL_DEBUG", c.setting);
        const HostResult result = RunHost({In15});
        EXPECT_EQ(result.exitCode, 0);
        if (c.traced) {
            EXPECT_NE(result.errors.find("zandrell.handoff: "), std::string::npos) << result.errors;
            EXPECT_NE(result.errors.find("BackgroundTaskService::SaveBatteryInfoIntoFile"), std::string::npos)
                << result.errors;
        } else {
            EXPECT_EQ(result.errors, "");
        }
    }
}

TEST_F(TaskHostProcessTest, WithoutASessionBusTheToastsAreStillRecorded)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_full"));
    const HostResult result = RunHost({In15});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(OnlyRecord(scene_));
    EXPECT_EQ(scene_.ToastIds(), std::vector<int>{1111});
    EXPECT_NE(Contents(home_.Path() / "Platform" / "notifications.log").find("\"notificationId\":0"),
              std::string::npos);
}

TEST_F(TaskHostProcessTest, WithASessionBusButNoNotificationServer)
{
    const std::filesystem::path session = "/usr/bin/dbus-run-session";
    if (!std::filesystem::exists(session)) {
        GTEST_SKIP() << "dbus-run-session is not installed";
    }
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_full"));
    const HostResult result = RunProgram(session, {"--", HostPath().string(), In15});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(OnlyRecord(scene_));
    EXPECT_EQ(scene_.ToastIds(), std::vector<int>{1111});
}

// A link planted where the hand-off file belongs: the run loses its record rather than write
// to the link's target.
TEST_F(TaskHostProcessTest, ALinkAtTheHandOffFileIsNotFollowed)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_full"));
    const TestSupport::TempFolder elsewhere;
    const auto target = elsewhere.Path() / "target.txt";
    std::ofstream(target) << "not a hand-off file";
    std::filesystem::create_directories(scene_.HandOffFile().parent_path());
    std::filesystem::create_symlink(target, scene_.HandOffFile());

    const HostResult result = RunHost({In15});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(Contents(target), "not a hand-off file");
    EXPECT_TRUE(std::filesystem::is_symlink(scene_.HandOffFile()));
    EXPECT_TRUE(TilesAndBadge(scene_, "99"));
}

// Counts the opens of every file and folder of a power-supply tree, by whatever process, from
// the moment it is made until Opens() is asked: the kernel queues the events as the opens happen.
class OpenCounter {
public:
    explicit OpenCounter(const std::filesystem::path& tree) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        Watch(tree, "");
        for (const auto& entry : std::filesystem::directory_iterator(tree)) {
            if (entry.is_directory()) {
                Watch(entry.path(), entry.path().filename().string() + "/");
            }
        }
    }
    ~OpenCounter() { ::close(fd_); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    bool Watching() const { return fd_ >= 0 && !prefixes_.empty(); }

    // "BAT0/status" -> opens; a folder's own listing counts under "BAT0/".
    std::map<std::string, int> Opens()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t length = ::read(fd_, buffer, sizeof buffer);
            if (length <= 0) {
                break;
            }
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if ((event->mask & IN_OPEN) != 0) {
                    ++opens_[prefixes_[event->wd] + (event->len > 0 ? event->name : "")];
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opens_;
    }

private:
    void Watch(const std::filesystem::path& folder, const std::string& prefix)
    {
        const int wd = ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
        if (wd >= 0) {
            prefixes_[wd] = prefix;
        }
    }

    int fd_;
    std::map<int, std::string> prefixes_;
    std::map<std::string, int> opens_;
};

// The battery and the power manager answer from one reading of the folder, whatever the run
// asks of them: while discharging it asks for the report, the status and the remaining time.
TEST_F(TaskHostProcessTest, ARunReadsThePowerSupplyFolderOnce)
{
    for (const char* fixture : {"discharging", "charging_full"}) {
        SCOPED_TRACE(fixture);
        TestSupport::TempHome caseHome;
        const TestSupport::TempFolder tree;
        std::filesystem::copy(Fixture(fixture), tree.Path(), std::filesystem::copy_options::recursive);
        ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", tree.Path().string());
        RunScene::SwitchEveryAlertOn(50.0);
        OpenCounter counter(tree.Path());
        ASSERT_TRUE(counter.Watching());

        const HostResult result = RunHost({In15});

        EXPECT_EQ(result.exitCode, 0);
        EXPECT_TRUE(OnlyRecord(RunScene(caseHome.Path())));
        const auto opens = counter.Opens();
        EXPECT_GT(opens.count("BAT0/status"), 0U);
        for (const auto& [name, count] : opens) {
            EXPECT_EQ(count, 1) << name;
        }
    }
}

// The syncs of one run of the host, preloaded with the counter: the synced files' paths.
std::vector<std::string> SyncsOfARun(const char* entryPoint)
{
    const TestSupport::TempFolder folder;
    const auto log = folder.Path() / "syncs";
    ScopedEnvironment preload("LD_PRELOAD", TestSupport::ToolPath("sync_counter.so").string());
    ScopedEnvironment syncLog("ZANDRELL_SYNC_LOG", log.string());
    // The sanitizers' runtime wants to come first; the counter only forwards.
    ScopedEnvironment asan("ASAN_OPTIONS", std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                                               ":verify_asan_link_order=0");
    const HostResult result = RunHost({entryPoint});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::vector<std::string> syncs;
    std::istringstream lines(Contents(log));
    for (std::string line; std::getline(lines, line);) {
        syncs.push_back(line);
    }
    return syncs;
}

std::string Text(const Platform::Object& value)
{
    return value.As<std::string>();
}

// A run stores its settings as it goes, but they reach the disk once, as it ends: a run that
// changes many settings syncs no more than one that changes one. Its record is synced too. Between the runs the stored
// values are made stale, so each run has to write (a run in the same second as the last one
// would otherwise find its stamp already there).
TEST_F(TaskHostProcessTest, ARunSyncsItsSettingsOnceWhateverItChanges)
{
    const TestSupport::TempFolder tree;
    std::filesystem::copy(Fixture("charging_full"), tree.Path(), std::filesystem::copy_options::recursive);
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", tree.Path().string());
    ASSERT_EQ(RunHost({In15}).exitCode, 0);

    using Shared::ApplicationSettingsHelper;
    const auto stale = Platform::Object(std::string("1/1/2001 1:00:00 AM"));
    // Many: the run's stamps, its percentage and the time since the last charge, and every alert.
    RunScene::SwitchEveryAlertOn(50.0);
    ApplicationSettingsHelper::SaveSettingsValue("BGTask_PrevTaskRunTimeStamp", stale);
    ApplicationSettingsHelper::SaveSettingsValue("TimeSinceLastChargeDateTimeStamp", stale);
    ApplicationSettingsHelper::SaveSettingsValue("TimeSinceLastChargeInMinutes", Platform::Object(12.5));
    const std::vector<std::string> many = SyncsOfARun(In15);
    // One: the run's stamp alone is stale.
    ApplicationSettingsHelper::SaveSettingsValue("BGTask_PrevTaskRunTimeStamp", stale);
    const std::vector<std::string> one = SyncsOfARun(In25);

    EXPECT_NE(Text(ApplicationSettingsHelper::ReadSettingsValue("BGTask_PrevTaskRunTimeStamp")), Text(stale));
    const auto count = [](const std::vector<std::string>& syncs, const char* part) {
        return std::count_if(syncs.begin(), syncs.end(),
                             [part](const std::string& file) { return file.find(part) != std::string::npos; });
    };
    for (const auto* syncs : {&many, &one}) {
        // The record is synced once; nothing but the record and the settings is synced.
        EXPECT_EQ(count(*syncs, "/LocalState/bgbatteryfile.txt"), 1);
        EXPECT_EQ(count(*syncs, "/Settings"), static_cast<std::ptrdiff_t>(syncs->size()) - 1);
    }
    EXPECT_GE(count(many, "/Settings/local.sqlite"), 1); // the settings do reach the disk
    EXPECT_LE(count(many, "/Settings"), 4);
    EXPECT_EQ(count(many, "/Settings"), count(one, "/Settings"));
}

// The settings that a run wrote are in the container's file itself when the run has exited,
// not only in its log: a copy of the file alone holds them.
// A run leaves its settings in the file and its log (the log synced before the exit): a copy of
// the two as they lie holds them.
TEST_F(TaskHostProcessTest, AfterARunTheSettingsFileAndItsLogHoldItsSettings)
{
    ScopedEnvironment supply("ZANDRELL_POWER_SUPPLY", Fixture("charging_full"));
    RunScene::SwitchEveryAlertOn(50.0);
    ASSERT_EQ(RunHost({In15}).exitCode, 0);

    const auto file = home_.Path() / "Settings" / "local.sqlite";
    const TestSupport::TempFolder elsewhere;
    std::filesystem::copy_file(file, elsewhere.Path() / "copy.sqlite");
    if (std::filesystem::exists(file.string() + "-wal")) {
        std::filesystem::copy_file(file.string() + "-wal", elsewhere.Path() / "copy.sqlite-wal");
    }
    const Platform::Storage::ApplicationDataContainer copy(elsewhere.Path() / "copy.sqlite");
    const auto percent = copy.Lookup("BGTask_PrevTaskRunBatPercent");
    ASSERT_TRUE(percent);
    EXPECT_EQ(percent->As<double>(), 99.8);
    EXPECT_TRUE(copy.Lookup("BGTask_PrevTaskRunTimeStamp"));
    EXPECT_TRUE(copy.Lookup("TimeSinceLastChargeDateTimeStamp"));
}

} // namespace
