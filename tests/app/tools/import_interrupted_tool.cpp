// Starts the application's battery service on the package root of ZANDRELL_HOME as a start of
// the application does, lets its import job store every record of the hand-off file, and kills
// itself (SIGKILL) before the job can cut them: import_interrupted_tool RECORDS. The hand-off
// file's lock, held from just after the start read the file, keeps the cut from happening; a
// write transaction held until then keeps the job from storing before the lock is taken.
#include "app/database/Battery/BatteryDatabase.h"
#include "app/services/BatteryService/BatteryService.h"
#include "app/utility/Numbers.h"
#include "shared/StringsConstant.h"
#include "testing/framework/TestDispatcher.h"

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>

namespace {

// Only a guard: the stores take milliseconds.
constexpr std::chrono::seconds Patience{60};

std::int64_t StoredRows()
{
    SQLite::Database file(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY, 5'000);
    return file.execAndGet("SELECT count(*) FROM BatteryItem").getInt64();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: import_interrupted_tool RECORDS\n");
        return 2;
    }
    try {
        const std::int64_t records = std::stoll(argv[1]);
        // An earlier start of this version: the start then only reads the table's layout.
        Zandrell::Database::Battery::BatteryDatabase().Initialize();
        static_cast<void>(Zandrell::Utility::Numbers::NeedsToDrop());
        static_cast<void>(Zandrell::Utility::Numbers::NeedsToRestartBGService());

        SQLite::Database blocker(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE, 5'000);
        blocker.exec("BEGIN IMMEDIATE");

        Framework::TestDispatcher ui;
        ui.Start();
        Zandrell::Services::BatteryService::BatteryService service;
        std::optional<Framework::Task<void>> initialized;
        ui.PostAndWait(Framework::DispatcherPriority::Normal, [&] { initialized.emplace(service.Initialize()); });
        if (!initialized->WaitFor(Patience)) {
            std::fprintf(stderr, "the start did not complete\n");
            return 1;
        }

        const int handoff = ::open(Shared::StringsConstant::BGFileLocation().c_str(), O_RDONLY | O_CLOEXEC);
        if (handoff < 0 || ::flock(handoff, LOCK_EX) != 0) {
            std::fprintf(stderr, "cannot lock the hand-off file\n");
            return 1;
        }
        blocker.exec("ROLLBACK");

        const auto until = std::chrono::steady_clock::now() + Patience;
        while (StoredRows() < records) {
            if (std::chrono::steady_clock::now() > until) {
                std::fprintf(stderr, "the import job did not store the records\n");
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::raise(SIGKILL);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return 1;
}
