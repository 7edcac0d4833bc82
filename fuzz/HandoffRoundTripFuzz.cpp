// Every record the writer composes, in any of the three cultures, reads back field for field.
#include "fuzz/support/Check.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "shared/StringsConstant.h"
#include "shared/handoff/HandoffRecordFormat.h"
#include "shared/models/BatteryReportItem.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using Platform::DateTime;
using Platform::TimeSpan;
using Platform::Globalization::CultureInfo;
using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Shared::StringsConstant;
using Shared::Handoff::HandoffRecordFormat;
using Shared::Models::BatteryReportItem;

namespace {

// Gives an absent value or one number. FuzzedDataProvider returns false or the low end of a range
// once its bytes run out, so a short input leaves the later measurements absent rather than ending
// the run.
std::optional<std::int32_t> Measurement(FuzzedDataProvider& input)
{
    if (!input.ConsumeBool()) {
        return std::nullopt;
    }
    // Small values half the time: real capacities and rates, and zero.
    return input.ConsumeBool() ? input.ConsumeIntegralInRange<std::int32_t>(-1, 200'000)
                               : input.ConsumeIntegral<std::int32_t>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // The index ranges drawn below, 0 to 2 and 0 to 3, end at the last entries of these two
    // arrays. An array that grows needs its range raised too, or the new entry is never picked.
    constexpr std::array<const char*, 3> Cultures{"", "en-US", "de-DE"};
    constexpr std::array<BatteryStatus, 4> Statuses{BatteryStatus::NotPresent, BatteryStatus::Discharging,
                                                    BatteryStatus::Idle, BatteryStatus::Charging};
    const CultureInfo& culture = *CultureInfo::GetCulture(Cultures[input.ConsumeIntegralInRange<std::size_t>(0, 2)]);
    const BatteryStatus status = Statuses[input.ConsumeIntegralInRange<std::size_t>(0, 3)];
    BatteryReport::Measurements measurements;
    // The draws are separate statements because their order fixes which input bytes feed which
    // field. Reordering them makes a saved input decode to a different record.
    measurements.DesignCapacityInMilliwattHours = Measurement(input);
    measurements.FullChargeCapacityInMilliwattHours = Measurement(input);
    measurements.RemainingCapacityInMilliwattHours = Measurement(input);
    measurements.ChargeRateInMilliwatts = Measurement(input);
    // The writer's clock shows whole seconds in the file; any instant of the calendar.
    const std::int64_t seconds =
        input.ConsumeIntegralInRange<std::int64_t>(0, DateTime::MaxTicks / TimeSpan::TicksPerSecond);
    // The product cannot overflow: seconds is at most MaxTicks / TicksPerSecond, so multiplying
    // back gives at most MaxTicks.
    const DateTime stamp(seconds * TimeSpan::TicksPerSecond, Platform::DateTimeKind::Local);
    // The checks below compare with this item's getters, not with the raw measurements, so
    // whatever the item makes of an absent or negative value is what the record has to carry.
    const BatteryReportItem reading(BatteryReport(status, measurements));

    const std::string record = HandoffRecordFormat::Compose(reading, stamp, culture);
    // The text before stands for earlier records, a record's fragment or damage.
    const std::string before = input.ConsumeRandomLengthString(64);
    // The '?' keeps the random text from touching the record directly: "ab" becomes "ab?" followed
    // by the record. Parsing uses the same culture as composing.
    const std::string text = before + "?" + record;
    const HandoffRecordFormat::ParsedText parsed = HandoffRecordFormat::Parse(text, culture);

    // The parser has to take the text to its last byte; a shorter count would mean it left the
    // closing record, or part of it, unread.
    FUZZ_CHECK(parsed.ConsumedBytes == text.size());
    FUZZ_CHECK(!parsed.Records.empty());
    // The random text may itself parse as records, so only the last one is compared. The check for
    // an empty result has to come first, since back() needs an element.
    const Shared::Handoff::HandoffRecord& read = parsed.Records.back();
    FUZZ_CHECK(read.DateTimeStamp == stamp);
    FUZZ_CHECK(read.Date == StringsConstant::GetDateInInt(stamp));
    FUZZ_CHECK(read.Time == StringsConstant::GetTimeInInt(stamp));
    // Division drops the last digit of the time number: 1437 belongs to group 143.
    FUZZ_CHECK(read.TimeRangeGroup == read.Time / 10);
    FUZZ_CHECK(read.Percentage == reading.BatteryPercent());
    FUZZ_CHECK(read.BatteryStatus == Platform::Power::BatteryStatusName(status));
    FUZZ_CHECK(read.DesignCapacityInMilliwattHours == reading.DesignCapacity());
    FUZZ_CHECK(read.FullChargeCapacityInMilliwattHours == reading.FullChargeCapacity());
    FUZZ_CHECK(read.RemainingCapacityInMilliwattHours == reading.RemainingCapacity());
    FUZZ_CHECK(read.ChargeRateInMilliwatts == reading.ChargeRate());
    return 0;
}
