#pragma once

#include "platform/foundation/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The text form that keeps an instant to the tick: UTC, "yyyy-MM-ddTHH:mm:ss.fffffffZ" in the
// invariant culture.
class UtcStamp {
public:
    UtcStamp() = delete;

    static constexpr std::string_view Format = "yyyy-MM-ddTHH:mm:ss.fffffffZ";

    // The instant in that form.
    static std::string Text(const DateTime& instant);

    // What DateTime::ParseExact reads with Format and the invariant culture, as a UTC time;
    // nothing when the text is not of the form. Text of exactly the form is read without the
    // general parser, which tokenises the format at every call.
    static std::optional<DateTime> Parse(std::string_view text);
};

} // namespace Platform
