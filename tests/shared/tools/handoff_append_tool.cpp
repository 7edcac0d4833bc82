// Appends COUNT distinct records to FILE, one append each, as many background runs would:
// handoff_append_tool FILE WRITER COUNT. Records carry the writer in the design capacity and
// their index in the remaining capacity.
#include "platform/foundation/DateTime.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "shared/handoff/HandoffFile.h"
#include "shared/handoff/HandoffRecordFormat.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: handoff_append_tool FILE WRITER COUNT\n");
        return 2;
    }
    try {
        const int writer = std::stoi(argv[2]);
        const int count = std::stoi(argv[3]);
        const auto& culture = Platform::Globalization::CultureInfo::InvariantCulture();
        for (int index = 0; index < count; ++index) {
            const Shared::Models::BatteryReportItem reading(Platform::Power::BatteryReport(
                Platform::Power::BatteryStatus::Discharging, {writer, 1'000'000, index, 1000 + index}));
            Shared::Handoff::HandoffFile::Append(
                argv[1], Shared::Handoff::HandoffRecordFormat::Compose(reading, Platform::DateTime(2027, 3, 4, 5, 6, 7),
                                                                       culture));
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "handoff_append_tool: %s\n", error.what());
        return 1;
    }
}
