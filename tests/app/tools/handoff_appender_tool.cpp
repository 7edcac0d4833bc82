// Appends up to COUNT records to the hand-off file with the background runs' writer, pausing
// between them, until STOPFILE exists: handoff_appender_tool FILE WRITER COUNT PAUSE_US CULTURE
// STOPFILE COUNTFILE. Record i of a writer carries the writer in the design capacity and i in the
// remaining capacity. At the end the tool writes how many records it appended to COUNTFILE.
#include "platform/foundation/DateTime.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "shared/handoff/HandoffFile.h"
#include "shared/handoff/HandoffRecordFormat.h"
#include "shared/models/BatteryReportItem.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// Only a guard for a test that died without creating the stop file.
constexpr std::chrono::seconds LongestRun{120};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: handoff_appender_tool FILE WRITER COUNT PAUSE_US CULTURE STOPFILE COUNTFILE\n");
        return 2;
    }
    try {
        const std::filesystem::path file = argv[1];
        const int writer = std::stoi(argv[2]);
        const int most = std::stoi(argv[3]);
        const std::chrono::microseconds pause(std::stoi(argv[4]));
        const auto* culture = Platform::Globalization::CultureInfo::GetCulture(argv[5]);
        const std::filesystem::path stopFile = argv[6];
        if (culture == nullptr) {
            std::fprintf(stderr, "handoff_appender_tool: unknown culture %s\n", argv[5]);
            return 2;
        }
        // An old date, so that the import's loading of recent rows never picks these up again.
        const Platform::DateTime stamp(2020, 1, 2, 3, 4, 5);
        const auto deadline = std::chrono::steady_clock::now() + LongestRun;
        int count = 0;
        while (count < most && !std::filesystem::exists(stopFile) && std::chrono::steady_clock::now() < deadline) {
            const Shared::Models::BatteryReportItem reading(Platform::Power::BatteryReport(
                Platform::Power::BatteryStatus::Discharging, {writer, 1'000'000, count, 1000 + count}));
            Shared::Handoff::HandoffFile::Append(
                file, Shared::Handoff::HandoffRecordFormat::Compose(reading, stamp, *culture));
            ++count;
            std::this_thread::sleep_for(pause);
        }
        std::ofstream(argv[7]) << count;
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "handoff_appender_tool: %s\n", error.what());
        return 1;
    }
}
