/*
 * Starts eight processes that each make a hundred runs in one shared temporary home, then reads
 * the hand-off file back and checks that it holds 800 whole, distinct records.
 */
#include "platform/globalization/CultureInfo.h"
#include "shared/handoff/HandoffFile.h"
#include "support/Process.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Whole runs in many processes at once, as the three timers and a busy machine produce them:
// they meet in the settings store and the hand-off file, and no record may suffer.
TEST(BackgroundRunParallelTest, RunsInManyProcessesAppendEveryRecordWhole)
{
    constexpr int Writers = 8;
    constexpr int RunsEach = 100;
    // LC_ALL and LC_TIME take precedence over LANG, so they are unset to let LANG decide. The
    // records are read back as de-DE below and must have been written that way.
    const TestSupport::ScopedEnvironment lcAll("LC_ALL", std::nullopt);
    const TestSupport::ScopedEnvironment lcTime("LC_TIME", std::nullopt);
    const TestSupport::ScopedEnvironment lang("LANG", "de_DE.UTF-8");
    const TestSupport::ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    const TestSupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
    const TestSupport::TempHome home;

    std::vector<TestSupport::ChildProcess> writers;
    for (int writer = 1; writer <= Writers; ++writer) {
        writers.emplace_back(TestSupport::ToolPath("bgrun_loop_tool"),
                             std::vector<std::string>{std::to_string(writer), std::to_string(RunsEach)});
    }
    for (auto& writer : writers) {
        ASSERT_EQ(writer.Wait(), 0);
    }

    const auto file = home.Path() / "LocalState" / "bgbatteryfile.txt";
    const auto read =
        Shared::Handoff::HandoffFile::Read(file, *Platform::Globalization::CultureInfo::GetCulture("de-DE"));
    // A torn or unreadable tail would leave bytes unconsumed.
    EXPECT_EQ(read.ConsumedBytes, std::filesystem::file_size(file));
    ASSERT_EQ(read.Records.size(), static_cast<std::size_t>(Writers * RunsEach));
    std::set<std::pair<int, int>> seen;
    for (const auto& record : read.Records) {
        // The run's index is stored twice, so a mix of two records shows: index 7 gives a capacity
        // of 500007 and a rate of 1007.
        const int index = record.RemainingCapacityInMilliwattHours - 500'000;
        EXPECT_EQ(record.BatteryStatus, "Discharging");
        EXPECT_EQ(record.ChargeRateInMilliwatts, 1000 + index);
        // The design capacity tells the writers apart; insertion fails if a pair appears twice.
        EXPECT_TRUE(seen.emplace(record.DesignCapacityInMilliwattHours, index).second);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Writers * RunsEach));
}

} // namespace
