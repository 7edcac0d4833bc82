// Numbers and date-times as the three cultures read them, from any text; a custom format too.
#include "fuzz/support/Check.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/DateTime.h"
#include "platform/globalization/CultureInfo.h"
#include "testing/platform/FakeClock.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using Platform::DateTime;
using Platform::Globalization::CultureInfo;

namespace {

void ReadNumbers(std::string_view text, const CultureInfo& culture)
{
    const std::optional<std::int32_t> int32 = culture.ParseInt32(text);
    const std::optional<std::int64_t> int64 = culture.ParseInt64(text);
    const std::optional<double> number = culture.ParseDouble(text);
    // A text that is a 32-bit integer is also a 64-bit one, of the same value.
    if (int32) {
        FUZZ_CHECK(int64 && *int64 == *int32);
    }
    if (int64) {
        FUZZ_CHECK(culture.ParseInt64(culture.FormatInteger(*int64)) == int64);
        FUZZ_CHECK(number.has_value());
    }
    if (number && std::isfinite(*number)) {
        // The default text is read back to a value with that same text.
        const std::string shown = culture.FormatDouble(*number);
        const std::optional<double> back = culture.ParseDouble(shown);
        FUZZ_CHECK(back.has_value());
        FUZZ_CHECK(culture.FormatDouble(*back) == shown);
    }
}

void ReadDateTime(std::string_view text, const CultureInfo& culture)
{
    const std::optional<DateTime> read = DateTime::Parse(text, culture);
    if (read) {
        // Whole seconds in the general form; that form reads back to the same second.
        const DateTime second(read->Ticks() - read->Ticks() % Platform::TimeSpan::TicksPerSecond);
        const std::optional<DateTime> back = DateTime::Parse(second.ToString(culture), culture);
        FUZZ_CHECK(back && *back == second);
    }
}

} // namespace

// The first line is a custom format for the exact reader, the rest the text it reads; every
// reader also takes the whole input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The exact reader fills missing date parts from today: one fixed day, one result per input.
    Platform::Clock::Override(std::make_shared<Platform::FakeClock>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view format = input.substr(0, lineEnd);
    const std::string_view rest = lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);
    for (const char* name : {"", "en-US", "de-DE"}) {
        const CultureInfo& culture = *CultureInfo::GetCulture(name);
        ReadNumbers(input, culture);
        ReadDateTime(input, culture);
        ReadDateTime(rest, culture);
        if (!format.empty()) {
            try {
                (void)DateTime::ParseExact(rest, format, culture);
            } catch (const std::invalid_argument&) {
                // A malformed format, as documented.
            }
        }
    }
    return 0;
}
