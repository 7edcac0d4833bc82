// A power-supply class folder of odd attribute files: a few supplies, each attribute absent,
// a plausible word or number, or any bytes.
#include "fuzz/support/Check.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/power/BatterySnapshot.h"
#include "platform/power/PowerSupplyReader.h"
#include "shared/models/BatteryReportItem.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// An attribute's position is its bit number in the presence mask below. Reordering the list
// changes what saved inputs mean, and the 32-bit mask has room for at most 32 names.
constexpr std::array<const char*, 20> Attributes{"type",
                                                 "status",
                                                 "scope",
                                                 "present",
                                                 "online",
                                                 "capacity",
                                                 "energy_full",
                                                 "energy_now",
                                                 "energy_full_design",
                                                 "power_now",
                                                 "charge_full",
                                                 "charge_now",
                                                 "charge_full_design",
                                                 "current_now",
                                                 "voltage_now",
                                                 "voltage_max_design",
                                                 "voltage_min_design",
                                                 "manufacturer",
                                                 "model_name",
                                                 "uevent"};

// Each entry ends in a newline, as sysfs attributes do. The two long numbers are the ends of the
// signed 64-bit range, where a careless sum or negation overflows; the last entry is a line with
// nothing on it.
constexpr std::array<const char*, 16> Words{"Battery\n",
                                            "Mains\n",
                                            "USB\n",
                                            "Charging\n",
                                            "Discharging\n",
                                            "Full\n",
                                            "Not charging\n",
                                            "Unknown\n",
                                            "Device\n",
                                            "System\n",
                                            "1\n",
                                            "0\n",
                                            "-1\n",
                                            "9223372036854775807\n",
                                            "-9223372036854775808\n",
                                            "\n"};

// Picks one of four kinds of content. When the input has run out, both draws give 0, so any file
// still to be written holds "Battery\n" whatever its attribute.
std::string Content(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return Words[input.ConsumeIntegralInRange<std::size_t>(0, Words.size() - 1)];
    // Any signed 64-bit number, so mostly far beyond what a battery reports, and negative about
    // half the time.
    case 1:
        return std::to_string(input.ConsumeIntegral<std::int64_t>()) + "\n";
    // The believable range, zero included. Energy attributes are in microwatt-hours, so 50000000
    // in energy_full reads as 50 Wh.
    case 2:
        return std::to_string(input.ConsumeIntegralInRange<std::int64_t>(0, 100'000'000)) + "\n";
    // The padded form puts the random tail near the end of a 4096-byte page: after 4090 spaces,
    // six bytes of a longer tail fall inside the page and the rest beyond it.
    default:
        // Longer than a page now and then: the reader takes one page.
        return input.ConsumeBool() ? input.ConsumeRandomLengthString(64)
                                   : std::string(input.ConsumeIntegralInRange<std::size_t>(4000, 5000), ' ') +
                                         input.ConsumeRandomLengthString(16);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The folder is made on the first input and kept for the whole process. It has to be emptied
    // before anything is written, or files of the previous input would mix with this one and a
    // finding could not be repeated from its input alone.
    static const Fuzz::ScratchFolder folder("power-supply");
    folder.Empty();
    FuzzedDataProvider input(data, size);
    // Zero is a case of its own: the reader then meets a class folder without any supply.
    const int supplies = input.ConsumeIntegralInRange<int>(0, 4);
    for (int supply = 0; supply < supplies; ++supply) {
        const std::string name = "BAT" + std::to_string(supply);
        // One bit per attribute: whether the file is there.
        const std::uint32_t present = input.ConsumeIntegral<std::uint32_t>();
        for (std::size_t attribute = 0; attribute < Attributes.size(); ++attribute) {
            // A mask of binary 101 writes "type" and "scope" only; bits 20 to 31 have no attribute
            // and are ignored. A mask with none of the low 20 bits set leaves no folder for the
            // supply, because Write makes the folder along with its first file.
            if ((present >> attribute) & 1U) {
                folder.Write(std::filesystem::path(name) / Attributes[attribute], Content(input));
            }
        }
    }
    // Entries of the class folder are otherwise folders, so this one tests a reader that takes
    // each entry for a supply.
    if (input.ConsumeBool()) {
        // A stray file beside the supplies.
        folder.Write("stray", input.ConsumeRandomLengthString(16));
    }

    // Reading has to end normally for any folder content: an exception that escapes here ends the
    // process and counts as a finding.
    const Platform::Power::BatterySnapshot snapshot = Platform::Power::PowerSupplyReader(folder.Path()).Read();
    // An absent percentage is a fair result for such files; a present one must be a number, not
    // the outcome of dividing zero by zero.
    if (snapshot.Percent()) {
        FUZZ_CHECK(!std::isnan(*snapshot.Percent()));
    }
    (void)snapshot.WholePercent();
    (void)snapshot.RemainingDischargeTime();
    // What the application and the background runs make of it.
    const Shared::Models::BatteryReportItem reading(snapshot.Report());
    // Holds even when the files contain -1 or the smallest 64-bit number: a negative reading must
    // not get through to the item's getters.
    FUZZ_CHECK(reading.DesignCapacity() >= 0 && reading.FullChargeCapacity() >= 0 && reading.RemainingCapacity() >= 0 &&
               reading.ChargeRate() >= 0);
    return 0;
}
