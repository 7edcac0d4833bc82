#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "platform/storage/ApplicationData.h"
#include "platform/storage/ApplicationDataContainer.h"
#include "shared/handoff/HandoffFile.h"
#include "shared/handoff/HandoffRecordFormat.h"
#include "shared/models/BatteryReportItem.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Process.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SetAsideFiles.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

std::filesystem::path Program()
{
    // Every executable of the build lies in one folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zandrell";
}

std::int64_t StoredRows(const std::filesystem::path& home)
{
    try {
        SQLite::Database database((home / "LocalState" / "zandrell.sqlite").string(), SQLite::OPEN_READONLY);
        database.setBusyTimeout(5000);
        return database.execAndGet("SELECT COUNT(*) FROM BatteryItem").getInt64();
    } catch (const std::exception&) {
        return -1;
    }
}

std::int64_t Count(const std::filesystem::path& home, const std::string& where)
{
    try {
        SQLite::Database database((home / "LocalState" / "zandrell.sqlite").string(), SQLite::OPEN_READONLY);
        database.setBusyTimeout(5000);
        return database.execAndGet("SELECT COUNT(*) FROM BatteryItem WHERE " + where).getInt64();
    } catch (const std::exception&) {
        return -1;
    }
}

std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits, within a guard against a hang, until `done` holds.
template <typename Condition>
bool Eventually(Condition done)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The program's surroundings for one test: its own package root, the simulated battery,
// headless, and no real timers.
struct ProgramScene {
    TestSupport::TempHome home;
    TestSupport::TempFolder units;
    TestSupport::ScopedEnvironment battery{"ZANDRELL_BATTERY", "simulated"};
    TestSupport::ScopedEnvironment platform{"QT_QPA_PLATFORM", "offscreen"};
    TestSupport::ScopedEnvironment systemctl{"ZANDRELL_SYSTEMCTL", "/bin/false"};
    TestSupport::ScopedEnvironment unitFolder{"ZANDRELL_SYSTEMD_USER_DIR", units.Path().string()};
};

// A record written now in the program's culture, its design capacity 11111 to tell it from
// the program's own samples, with date, minute and slot replaced where given.
std::string Record(const char* date = nullptr, const char* minute = nullptr, const char* slot = nullptr)
{
    const Shared::Models::BatteryReportItem reading(
        Platform::Power::BatteryReport(Platform::Power::BatteryStatus::Discharging, {11111, 10000, 5000, 900}));
    const std::string text = Shared::Handoff::HandoffRecordFormat::Compose(
        reading, Platform::DateTime::Now(), Platform::Globalization::CultureInfo::CurrentCulture());
    std::vector<std::string> fields;
    std::stringstream split(text);
    for (std::string field; std::getline(split, field, '*');) {
        fields.push_back(field);
    }
    const char* replaced[] = {date, minute, slot};
    for (std::size_t i = 0; i < 3; ++i) {
        if (replaced[i] != nullptr) {
            fields.at(i + 1) = replaced[i];
        }
    }
    std::string record;
    for (const std::string& field : fields) {
        record += (record.empty() ? "" : "*") + field;
    }
    return record;
}

// Records whose date, minute or slot no writer produces, among good ones: only the good ones
// are stored, and the program that draws today's samples goes on.
TEST(ProgramProcessTest, HandOffRecordsWithADateMinuteOrSlotNoClockGivesAreNotImported)
{
    ProgramScene scene;
    const auto file = scene.home.Path() / "LocalState" / "bgbatteryfile.txt";
    std::filesystem::create_directories(file.parent_path());
    // The two good records differ (minute 0 in slot 1 is no clock reading, yet a valid record):
    // the same record twice is one sample, stored once.
    std::ofstream(file, std::ios::binary) << Record(nullptr, "0", "1") << Record(nullptr, nullptr, "2000000000")
                                          << Record(nullptr, "5000") << Record("20261340") << Record();

    TestSupport::ChildProcess program(Program(), {});
    // The import empties the file once it has stored what it took.
    const bool imported = Eventually([&] { return Contents(file).empty() && StoredRows(scene.home.Path()) >= 3; });
    const std::int64_t handedOff = Count(scene.home.Path(), "DesignCapacityInMilliwattHours = 11111");
    const std::int64_t wild = Count(scene.home.Path(), "TimeRangeGroup > 143 OR Time > 1439 OR Date = 20261340");
    program.Terminate();
    program.Wait();
    EXPECT_TRUE(imported);
    EXPECT_EQ(handedOff, 2);
    EXPECT_EQ(wild, 0);
}

// A stored row of today with a slot far beyond the day, the oldest of the day so that the
// graph starts at it. The tile is written after the cycle has handed today's samples to the
// window and the window has drawn them, so a window stuck drawing leaves it unwritten.
TEST(ProgramProcessTest, AStoredRowWithAWildSlotIsDrawnAndTheProgramGoesOn)
{
    ProgramScene scene;
    const auto tiles = scene.home.Path() / "Platform" / "tiles";
    {
        TestSupport::ChildProcess program(Program(), {});
        ASSERT_TRUE(Eventually([&] { return StoredRows(scene.home.Path()) >= 1 && std::filesystem::exists(tiles); }));
        program.Terminate();
        ASSERT_EQ(program.WaitForSignal(), SIGTERM);
    }
    std::filesystem::remove_all(tiles);
    {
        SQLite::Database database((scene.home.Path() / "LocalState" / "zandrell.sqlite").string(),
                                  SQLite::OPEN_READWRITE);
        database.setBusyTimeout(5000);
        database.exec("INSERT INTO BatteryItem (DateTimeStamp, Date, Time, TimeRangeGroup, BatteryStatus, "
                      "DesignCapacityInMilliwattHours, FullChargeCapacityInMilliwattHours, "
                      "RemainingCapacityInMilliwattHours, ChargeRateInMilliwatts, Percentage) "
                      "SELECT substr(DateTimeStamp, 1, 11) || '00:00:00.0000000Z', Date, 0, 2000000000, BatteryStatus, "
                      "DesignCapacityInMilliwattHours, FullChargeCapacityInMilliwattHours, "
                      "RemainingCapacityInMilliwattHours, ChargeRateInMilliwatts, Percentage FROM BatteryItem LIMIT 1");
    }
    ASSERT_EQ(StoredRows(scene.home.Path()), 2);

    TestSupport::ChildProcess program(Program(), {});
    const bool drawn = Eventually([&] { return StoredRows(scene.home.Path()) >= 3 && std::filesystem::exists(tiles); });
    program.Terminate();
    EXPECT_EQ(program.WaitForSignal(), SIGTERM) << "still running when asked to end";
    EXPECT_TRUE(drawn);
}

// The installed program itself, headless, on the simulated battery: it starts, opens the main
// page and stores the first cycle's sample, then ends when asked.
TEST(ProgramProcessTest, TheProgramStartsOnTheSimulatedBatteryAndStoresASample)
{
    TestSupport::TempHome home;
    TestSupport::TempFolder units;
    TestSupport::ScopedEnvironment battery("ZANDRELL_BATTERY", "simulated");
    TestSupport::ScopedEnvironment platform("QT_QPA_PLATFORM", "offscreen");
    TestSupport::ScopedEnvironment systemctl("ZANDRELL_SYSTEMCTL", "/bin/false");
    TestSupport::ScopedEnvironment unitFolder("ZANDRELL_SYSTEMD_USER_DIR", units.Path().string());
    ASSERT_TRUE(std::filesystem::exists(Program())) << Program();

    // The usual umask lets others read new files; the samples file is the user's alone.
    const ::mode_t umask = ::umask(022);
    TestSupport::ChildProcess program(Program(), {});
    ::umask(umask);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (StoredRows(home.Path()) < 1 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::int64_t rows = StoredRows(home.Path());
    program.Terminate();
    program.Wait();
    EXPECT_EQ(rows, 1) << "the first visit of the main page stores one sample";
    struct ::stat status {};
    ASSERT_EQ(::stat((home.Path() / "LocalState" / "zandrell.sqlite").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "Platform" / "background-tasks.txt"))
        << "the start registers the background tasks";
}

// A record as a background run writes it, in the culture the tests give the program; `id` is
// its design capacity.
std::string HandedOff(std::int32_t id)
{
    const Shared::Models::BatteryReportItem reading(
        Platform::Power::BatteryReport(Platform::Power::BatteryStatus::Charging, {id, 40'000, 30'000, 2'500}));
    const Platform::DateTime at =
        Platform::DateTime(2026, 12, 19, 8, 0, 0, 0, Platform::DateTimeKind::Local).AddMinutes(id);
    return Shared::Handoff::HandoffRecordFormat::Compose(reading, at,
                                                         *Platform::Globalization::CultureInfo::GetCulture("en-US"));
}

// How often each design capacity is stored; nothing when the table cannot be read.
std::map<std::int32_t, int> StoredCounts(const std::filesystem::path& home)
{
    std::map<std::int32_t, int> counts;
    try {
        SQLite::Database database((home / "LocalState" / "zandrell.sqlite").string(), SQLite::OPEN_READONLY, 5'000);
        SQLite::Statement query(database, "SELECT DesignCapacityInMilliwattHours, count(*) FROM BatteryItem"
                                          " GROUP BY DesignCapacityInMilliwattHours");
        while (query.executeStep()) {
            counts[query.getColumn(0).getInt()] = query.getColumn(1).getInt();
        }
    } catch (const std::exception&) {
        counts.clear();
    }
    return counts;
}

// Runs the program until `done` holds (or the guard is over), then asks it to end.
void RunUntil(const std::function<bool()>& done)
{
    TestSupport::ChildProcess program(Program(), {});
    static_cast<void>(Eventually(done));
    program.Terminate();
    program.Wait();
}

// Into a folder that may not be there yet.
void Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    TestSupport::WriteBytes(file, bytes);
}

std::string RandomBytes(std::size_t size)
{
    std::mt19937 random(3);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

// A samples file of ours holding many rows, cut off in the middle.
std::string TruncatedFile(const std::filesystem::path& file)
{
    {
        SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("CREATE TABLE BatteryItem (_id integer primary key autoincrement not null, DateTimeStamp bigint,"
                      " Date integer, Time integer, TimeRangeGroup integer, BatteryStatus varchar,"
                      " DesignCapacityInMilliwattHours integer, FullChargeCapacityInMilliwattHours integer,"
                      " RemainingCapacityInMilliwattHours integer, ChargeRateInMilliwatts integer, Percentage float)");
        database.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                      " INSERT INTO BatteryItem (DateTimeStamp, Date, DesignCapacityInMilliwattHours)"
                      " SELECT '2026-12-19T08:00:00.0000000Z', 20261219, i FROM n");
    }
    const std::string whole = Contents(file);
    return whole.substr(0, whole.size() / 2);
}

struct DamagedFileCase {
    const char* name;
    std::function<std::string(const std::filesystem::path&)> bytes;
};

// The real program on a home whose samples file is damaged: it starts, registers its tasks,
// imports the hand-off file into a new file and stores its first sample there; the damaged file
// is kept byte for byte.
TEST(ProgramProcessTest, TheProgramStartsAfreshBesideADamagedSamplesFile)
{
    const DamagedFileCase cases[] = {
        {"random bytes", [](const std::filesystem::path&) { return RandomBytes(8'192); }},
        {"truncated", TruncatedFile},
        {"another layout",
         [](const std::filesystem::path& file) {
             {
                 SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                 database.exec("CREATE TABLE BatteryItem (_id text primary key, Reading blob not null)");
                 database.exec("INSERT INTO BatteryItem VALUES ('a', x'00')");
             }
             return Contents(file);
         }},
    };
    ASSERT_TRUE(std::filesystem::exists(Program())) << Program();
    for (const DamagedFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramScene scene;
        const TestSupport::ScopedEnvironment culture("LC_ALL", "en_US.UTF-8");
        const std::filesystem::path local = scene.home.Path() / "LocalState";
        std::filesystem::create_directories(local);
        const std::string damaged = c.bytes(local / "zandrell.sqlite");
        Write(local / "zandrell.sqlite", damaged);
        Write(local / "bgbatteryfile.txt", HandedOff(1) + HandedOff(2));

        RunUntil([&] { return StoredRows(scene.home.Path()) >= 3 && Contents(local / "bgbatteryfile.txt").empty(); });

        const std::map<std::int32_t, int> counts = StoredCounts(scene.home.Path());
        EXPECT_EQ(counts.count(1) + counts.count(2), 2u) << "both records imported";
        EXPECT_GE(StoredRows(scene.home.Path()), 3) << "and the first cycle's sample stored";
        EXPECT_EQ(Contents(local / "bgbatteryfile.txt"), "");
        EXPECT_TRUE(std::filesystem::exists(scene.home.Path() / "Platform" / "background-tasks.txt"))
            << "the start registers the background tasks";
        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(local)) {
            if (entry.path().filename().string().starts_with("zandrell.sqlite.damaged-")) {
                kept.push_back(entry.path());
            }
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(Contents(kept.front()) == damaged) << "kept byte for byte";
    }
}

// A start killed (SIGKILL) after its import stored the records and before it cut them from the
// hand-off file; the next start of the real program stores none of them again.
TEST(ProgramProcessTest, RecordsOfAnImportKilledBeforeItsCutAreStoredOnce)
{
    constexpr int Records = 5;
    ASSERT_TRUE(std::filesystem::exists(Program())) << Program();
    const ProgramScene scene;
    const TestSupport::ScopedEnvironment culture("LC_ALL", "en_US.UTF-8");
    const std::filesystem::path file = scene.home.Path() / "LocalState" / "bgbatteryfile.txt";
    std::string text;
    for (int id = 1; id <= Records; ++id) {
        text += HandedOff(id);
    }
    Write(file, text);

    const TestSupport::ProcessResult killed =
        TestSupport::RunProcess(TestSupport::ToolPath("import_interrupted_tool"), {std::to_string(Records)});
    ASSERT_EQ(killed.exitCode, -1) << "the tool is to die by its signal";
    ASSERT_EQ(StoredRows(scene.home.Path()), Records);
    ASSERT_EQ(Contents(file), text) << "nothing was cut";

    RunUntil([&] { return StoredRows(scene.home.Path()) > Records && Contents(file).empty(); });

    const std::map<std::int32_t, int> counts = StoredCounts(scene.home.Path());
    for (int id = 1; id <= Records; ++id) {
        EXPECT_EQ(counts.count(id) ? counts.at(id) : 0, 1) << "record " << id;
    }
    EXPECT_EQ(Contents(file), "");
}

// The design capacity of the records a test hands off in numbers, which no simulated sample has.
constexpr std::int32_t HandedOffDesign = 77'777;

std::int64_t HandedOffRows(const std::filesystem::path& home)
{
    return Count(home, "DesignCapacityInMilliwattHours = " + std::to_string(HandedOffDesign));
}

std::filesystem::path HandoffFile(const std::filesystem::path& home)
{
    return home / "LocalState" / "bgbatteryfile.txt";
}

// `count` records that background runs left for the next start, a minute apart.
void HandOff(const std::filesystem::path& home, int count)
{
    const Shared::Models::BatteryReportItem reading(Platform::Power::BatteryReport(
        Platform::Power::BatteryStatus::Discharging, {HandedOffDesign, 40'000, 30'000, 2'500}));
    const Platform::DateTime now = Platform::DateTime::Now();
    std::string text;
    for (int i = count; i > 0; --i) {
        text += Shared::Handoff::HandoffRecordFormat::Compose(reading, now.AddMinutes(-i),
                                                              Platform::Globalization::CultureInfo::CurrentCulture());
    }
    Platform::Storage::ApplicationData(home).LocalFolder();
    Shared::Handoff::HandoffFile::Append(HandoffFile(home), text);
}

bool ImportedAll(const std::filesystem::path& home, int count)
{
    return HandedOffRows(home) >= count && Contents(HandoffFile(home)).empty();
}

// One start of the program on the current ZANDRELL_HOME; asked to end when it goes out of scope.
class StartedProgram {
public:
    StartedProgram() : process_(Program(), {}) {}
    ~StartedProgram() { process_.Terminate(); }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool HasEnded()
    {
        if (!exitCode_) {
            exitCode_ = process_.TryWait();
        }
        return exitCode_.has_value();
    }
    std::optional<int> ExitCode() const { return exitCode_; }
    void Crash()
    {
        process_.Kill();
        exitCode_ = process_.Wait();
    }

private:
    TestSupport::ChildProcess process_;
    std::optional<int> exitCode_;
};

// Two starts at once on one data folder: one runs and imports the hand-off file, the other
// hands over to it and leaves without storing anything. A later start raises the window.
TEST(ProgramProcessTest, TwoCopiesStartedTogetherImportTheHandOffFileOnce)
{
    ProgramScene scene;
    const auto& home = scene.home.Path();
    HandOff(home, 300);
    StartedProgram one;
    StartedProgram two;

    const bool settled = Eventually([&] { return (one.HasEnded() || two.HasEnded()) && ImportedAll(home, 300); });
    EXPECT_EQ(HandedOffRows(home), 300) << "each pending record is stored once";
    ASSERT_TRUE(settled) << "no copy handed over and left, or the import did not finish";
    StartedProgram& left = one.HasEnded() ? one : two;
    StartedProgram& running = one.HasEnded() ? two : one;
    EXPECT_EQ(left.ExitCode(), 0);
    EXPECT_FALSE(running.HasEnded());

    const TestSupport::ProcessResult later = TestSupport::RunProcess(Program(), {});
    EXPECT_EQ(later.exitCode, 0);
    EXPECT_NE(later.output.find("already running on " + std::filesystem::canonical(home).string() +
                                "; its window was raised."),
              std::string::npos)
        << later.output;
    EXPECT_FALSE(running.HasEnded()) << "the running copy goes on after raising its window";
    EXPECT_EQ(HandedOffRows(home), 300);
}

TEST(ProgramProcessTest, ACrashedCopyDoesNotKeepTheNextStartOut)
{
    ProgramScene scene;
    const auto& home = scene.home.Path();
    {
        StartedProgram crashed;
        ASSERT_TRUE(Eventually([&] { return StoredRows(home) >= 1; }));
        crashed.Crash();
    }
    HandOff(home, 5);

    StartedProgram next;
    EXPECT_TRUE(Eventually([&] { return ImportedAll(home, 5); }))
        << "the next start runs and imports: " << HandedOffRows(home) << " rows";
    EXPECT_FALSE(next.HasEnded()) << "exit code " << next.ExitCode().value_or(-2);
}

TEST(ProgramProcessTest, CopiesOnTwoDataFoldersRunSideBySide)
{
    ProgramScene scene;
    const auto& first = scene.home.Path();
    HandOff(first, 3);
    StartedProgram onFirst;
    const TestSupport::TempHome other; // ZANDRELL_HOME now names this one
    HandOff(other.Path(), 4);
    StartedProgram onOther;

    EXPECT_TRUE(Eventually([&] { return ImportedAll(first, 3) && ImportedAll(other.Path(), 4); }))
        << HandedOffRows(first) << " and " << HandedOffRows(other.Path()) << " rows";
    EXPECT_FALSE(onFirst.HasEnded());
    EXPECT_FALSE(onOther.HasEnded());
}

// The programs on a settings file that was damaged or holds values nobody can read: the
// application still starts, stores a sample and registers its tasks; a damaged file is kept
// under a new name, byte for byte; the next background run works; settings are stored again.
using Platform::CompositeValue;
using Platform::Object;
using Platform::Storage::ApplicationData;
using Platform::Storage::ApplicationDataContainer;
using TestSupport::ReadBytes;
using TestSupport::SetAsideFiles;
using TestSupport::WriteBytes;

const char* const In15 = "BackgroundTask.GetBatteryInfo_In15_Task";

Object JsonEntry(std::string text)
{
    CompositeValue entry;
    entry.Insert("Value", Object(std::move(text)));
    return Object(std::move(entry));
}

// A container as earlier runs leave it, with a few settings of the user's.
void StoreSettings(const std::filesystem::path& file)
{
    ApplicationDataContainer container(file);
    for (int i = 0; i < 40; ++i) {
        container.Insert("Filler" + std::to_string(i), std::string(200, 'f'));
    }
    container.Insert("AppTheme", JsonEntry("\"Dark\""));
    container.Insert("SS_BattLessPercent", JsonEntry("\"25\""));
}

struct SettingsCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> prepare; // given Settings/local.sqlite
    bool damaged;                                              // the file is to be set aside
    const char* themeAfter;                                    // the stored theme's JSON text after the start
};

void PrintTo(const SettingsCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<SettingsCase> Cases()
{
    const auto withEntry = [](const char* key, Object stored) {
        return [key, stored](const std::filesystem::path& file) {
            StoreSettings(file);
            ApplicationDataContainer(file).Insert(key, stored);
        };
    };
    return {
        {"RandomBytes", [](const auto& file) { WriteBytes(file, RandomBytes(65536)); }, true, "\"Light\""},
        {"TruncatedToItsHeader",
         [](const auto& file) {
             StoreSettings(file);
             std::filesystem::resize_file(file, 100);
         },
         true, "\"Light\""},
        {"TruncatedToOnePage",
         [](const auto& file) {
             StoreSettings(file);
             std::filesystem::resize_file(file, 4096);
         },
         true, "\"Light\""},
        {"ThemeOfAnotherKind", withEntry("AppTheme", Object(std::int32_t{1})), false, "\"Light\""},
        {"MaybeForABool", withEntry("UseShellBackButton", JsonEntry("\"maybe\"")), false, "\"Dark\""},
        {"DeepJson", withEntry("CacheMaxDuration", JsonEntry(std::string(200'000, '[') + std::string(200'000, ']'))),
         false, "\"Dark\""},
        {"LettersForTheStartCount", withEntry("AppRunCount", JsonEntry("\"abc\"")), false, "\"Dark\""},
    };
}

class DamagedSettingsProcessTest : public ::testing::TestWithParam<SettingsCase> {
protected:
    std::filesystem::path Settings() const { return home_.Path() / "Settings"; }
    std::filesystem::path LocalFile() const { return Settings() / "local.sqlite"; }

    // Starts the application and waits until its first cycle stored a sample, or it ended.
    std::int64_t RunApplicationUntilASample()
    {
        TestSupport::ChildProcess program(Program(), {});
        std::optional<int> ended;
        (void)Eventually([&] { return StoredRows(home_.Path()) >= 1 || (ended = program.TryWait()).has_value(); });
        const std::int64_t rows = StoredRows(home_.Path());
        if (!ended) {
            ended = program.TryWait();
        }
        if (!ended) {
            program.Terminate();
            program.Wait();
        }
        EXPECT_FALSE(ended.has_value()) << "the application ended by itself with " << ended.value_or(-1);
        return rows;
    }

    ProgramScene scene_;
    const TestSupport::TempHome& home_ = scene_.home;
};

TEST_P(DamagedSettingsProcessTest, TheApplicationAndTheNextBackgroundRunWorkAndSettingsAreStoredAgain)
{
    const SettingsCase& c = GetParam();
    ApplicationData::EnsureFolder(Settings());
    c.prepare(LocalFile());
    const std::string before = ReadBytes(LocalFile());

    EXPECT_EQ(RunApplicationUntilASample(), 1) << "the first visit of the main page stores one sample";
    EXPECT_TRUE(std::filesystem::exists(home_.Path() / "Platform" / "background-tasks.txt"))
        << "the start registers the background tasks";

    const auto setAside = SetAsideFiles(LocalFile());
    if (c.damaged) {
        ASSERT_EQ(setAside.size(), 1u);
        EXPECT_TRUE(ReadBytes(setAside.front()) == before) << "the damaged file is kept byte for byte";
    } else {
        EXPECT_TRUE(setAside.empty()) << "a readable file with unreadable values is no damaged file";
    }

    const TestSupport::ProcessResult run = TestSupport::RunProcess(Program().parent_path() / "zandrell-bgtask", {In15});
    EXPECT_EQ(run.exitCode, 0);
    const auto handoff = home_.Path() / "LocalState" / "bgbatteryfile.txt";
    EXPECT_TRUE(std::filesystem::exists(handoff) && std::filesystem::file_size(handoff) > 0)
        << "the background run appended its record";

    // Both programs stored settings in the container now at the path.
    ApplicationDataContainer local(LocalFile());
    try {
        EXPECT_TRUE(local.Lookup("AppRunCount").has_value()) << "the application counted its start";
        EXPECT_TRUE(local.Lookup("BGTask_PrevTaskRunTimeStamp").has_value()) << "the background run stored its time";
        EXPECT_EQ(local.Lookup("AppTheme"), JsonEntry(c.themeAfter)) << "the start applied and stored the theme";
        local.Insert("Later", Object(std::int32_t{7}));
        EXPECT_EQ(local.Lookup("Later"), Object(std::int32_t{7}));
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the settings cannot be used: " << error.what();
    }
    EXPECT_EQ(SetAsideFiles(LocalFile()).size(), c.damaged ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, DamagedSettingsProcessTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<SettingsCase>& tested) { return tested.param.name; });

} // namespace
