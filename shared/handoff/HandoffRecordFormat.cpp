#include "shared/handoff/HandoffRecordFormat.h"

#include "platform/foundation/AsciiText.h"
#include "platform/power/BatteryStatus.h"
#include "shared/StringsConstant.h"

#include <array>
#include <cstdint>

namespace Shared::Handoff {

using Platform::AsciiText;
using Platform::Globalization::CultureInfo;

namespace {

constexpr std::size_t FieldCount = 10;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::int32_t MinutesPerDay = 1440;
constexpr std::int32_t SlotsPerDay = 144;

// A writer takes the date, the minute and the slot from a clock reading, so anything else came
// from a damaged or forged file; a wild slot would stretch every graph of that day.
bool IsWritableDate(std::int32_t date)
{
    const std::int32_t year = date / 10000;
    const std::int32_t month = date / 100 % 100;
    const std::int32_t day = date % 100;
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= Platform::DateTime::DaysInMonth(year, month);
}

bool IsWritableTime(std::int32_t date, std::int32_t minute, std::int32_t slot)
{
    return IsWritableDate(date) && minute >= 0 && minute < MinutesPerDay && slot >= 0 && slot < SlotsPerDay;
}

} // namespace

std::string HandoffRecordFormat::Compose(const Models::BatteryReportItem& reading, const Platform::DateTime& localTime,
                                         const CultureInfo& culture)
{
    const std::int32_t minute = StringsConstant::GetTimeInInt(localTime);
    const std::array<std::string, FieldCount> fields{
        localTime.ToString(culture),
        culture.FormatInteger(StringsConstant::GetDateInInt(localTime)),
        culture.FormatInteger(minute),
        culture.FormatInteger(minute / 10),
        culture.FormatDouble(reading.BatteryPercent()),
        Platform::Power::BatteryStatusName(reading.Status()),
        culture.FormatInteger(reading.DesignCapacity()),
        culture.FormatInteger(reading.FullChargeCapacity()),
        culture.FormatInteger(reading.RemainingCapacity()),
        culture.FormatInteger(reading.ChargeRate()),
    };
    std::string record;
    for (const std::string& field : fields) {
        record += field;
        record += FieldSeparator;
    }
    record.back() = Terminator;
    return record;
}

std::optional<HandoffRecord> HandoffRecordFormat::ParsePiece(std::string_view piece, const CultureInfo& culture)
{
    std::array<std::string_view, FieldCount> fields;
    std::size_t count = 0;
    for (std::size_t start = 0; count < FieldCount;) {
        const std::size_t end = piece.find(FieldSeparator, start);
        fields[count++] = AsciiText::Trim(piece.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    if (count < FieldCount) {
        return std::nullopt;
    }

    const auto stamp = Platform::DateTime::Parse(fields[0], culture);
    const auto date = culture.ParseInt32(fields[1]);
    const auto time = culture.ParseInt32(fields[2]);
    const auto group = culture.ParseInt32(fields[3]);
    const auto percentage = culture.ParseDouble(fields[4]);
    const auto design = culture.ParseInt32(fields[6]);
    const auto full = culture.ParseInt32(fields[7]);
    const auto remaining = culture.ParseInt32(fields[8]);
    const auto rate = culture.ParseInt32(fields[9]);
    if (!stamp || !date || !time || !group || !percentage || !design || !full || !remaining || !rate) {
        return std::nullopt;
    }
    if (!IsWritableTime(*date, *time, *group)) {
        return std::nullopt;
    }
    return HandoffRecord{*stamp,  *date, *time,      *group, *percentage, std::string(fields[5]),
                         *design, *full, *remaining, *rate};
}

HandoffRecordFormat::ParsedText HandoffRecordFormat::Parse(std::string_view text, const CultureInfo& culture)
{
    ParsedText result;
    std::size_t start = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    for (std::size_t end = text.find(Terminator, start); end != std::string_view::npos;
         start = end + 1, end = text.find(Terminator, start)) {
        const std::string_view piece = AsciiText::Trim(text.substr(start, end - start));
        if (!piece.empty()) {
            if (auto record = ParsePiece(piece, culture)) {
                result.Records.push_back(std::move(*record));
            }
        }
        result.ConsumedBytes = end + 1;
    }
    return result;
}

} // namespace Shared::Handoff
