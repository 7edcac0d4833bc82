#include "tests/support/Process.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <thread>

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
