#include "platform/foundation/DateTime.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "shared/handoff/HandoffRecordFormat.h"
#include "shared/models/BatteryReportItem.h"
#include "tests/support/Process.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
    std::ofstream(file, std::ios::binary) << Record() << Record(nullptr, nullptr, "2000000000")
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
        SQLite::Database database((scene.home.Path() / "LocalState" / "zandrell.sqlite").string(), SQLite::OPEN_READWRITE);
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

    TestSupport::ChildProcess program(Program(), {});
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (StoredRows(home.Path()) < 1 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::int64_t rows = StoredRows(home.Path());
    program.Terminate();
    program.Wait();
    EXPECT_EQ(rows, 1) << "the first visit of the main page stores one sample";
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "Platform" / "background-tasks.txt"))
        << "the start registers the background tasks";
}

} // namespace
