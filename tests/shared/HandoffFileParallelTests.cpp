/*
 * Lets twelve processes append 1000 records each to one file at the same time, then reads it back
 * and accounts for every record. The writer's number travels as the design capacity and its
 * running index as the remaining capacity, so a lost, doubled or reordered record can be named.
 */
#include "shared/handoff/HandoffFile.h"

#include "platform/globalization/CultureInfo.h"
#include "support/Process.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(HandoffFileParallelTest, AppendsFromManyProcessesStayWholeAndNoneIsLost)
{
    constexpr int Writers = 12;
    constexpr int RecordsEach = 1000;
    const TestSupport::TempFolder folder;
    const auto file = folder.Path() / "bgbatteryfile.txt";

    std::vector<TestSupport::ChildProcess> writers;
    for (int writer = 1; writer <= Writers; ++writer) {
        writers.emplace_back(
            TestSupport::ToolPath("handoff_append_tool"),
            std::vector<std::string>{file.string(), std::to_string(writer), std::to_string(RecordsEach)});
    }
    // Waiting starts only after all writers were launched, so that they can overlap; reading must
    // follow the last exit.
    for (auto& writer : writers) {
        ASSERT_EQ(writer.Wait(), 0);
    }

    const auto read =
        Shared::Handoff::HandoffFile::Read(file, Platform::Globalization::CultureInfo::InvariantCulture());
    // Nothing may be left after the last terminator, as a torn append would leave it.
    EXPECT_EQ(read.ConsumedBytes, std::filesystem::file_size(file));
    ASSERT_EQ(read.Records.size(), static_cast<std::size_t>(Writers * RecordsEach));
    std::set<std::pair<int, int>> seen;
    // Writers count from 1, so entry 0 stays unused.
    std::vector<int> nextIndex(Writers + 1, 0);
    for (const auto& record : read.Records) {
        const int writer = record.DesignCapacityInMilliwattHours;
        const int index = record.RemainingCapacityInMilliwattHours;
        // These bounds must hold before the number is used as an index into nextIndex.
        ASSERT_GE(writer, 1);
        ASSERT_LE(writer, Writers);
        // The rate repeats the index, so a record mixed from two appends would not add up.
        EXPECT_EQ(record.ChargeRateInMilliwatts, 1000 + index);
        EXPECT_TRUE(seen.emplace(writer, index).second) << writer << "/" << index;
        // One writer's records keep their order.
        EXPECT_EQ(index, nextIndex[writer]++);
    }
}

} // namespace
