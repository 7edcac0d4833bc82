/*
 * Reads typed settings from stored JSON, accepting some values in text form as well: "TRUE" for a
 * boolean, "+5" for an integer. A value that does not fit the type exactly is never rounded or
 * clipped; it ends in ThrowNotA, whose SettingsFormatError names the expected type and shows a
 * shortened form of the value.
 */
#include "framework/settings/SettingsConverter.h"

#include "framework/settings/SettingsFormatError.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace Framework::Settings {

namespace {

// Counted in bytes of UTF-8, not in characters.
constexpr std::size_t MessageExcerpt = 40;

// What the message shows of the value: never all of a long text, and nothing of an array or
// object, whose printing recurses through every level.
std::string Described(const nlohmann::json& json)
{
    if (json.is_array()) {
        return "array";
    }
    if (json.is_object()) {
        return "object";
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text.size() > MessageExcerpt) {
            std::size_t end = MessageExcerpt;
            // Bytes of the form 10xxxxxx continue a character, so the cut moves back to where one
            // starts. With a two-byte character at bytes 39 and 40, end drops from 40 to 39 and
            // the character is left out whole.
            while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
                --end;
            }
            return nlohmann::json(text.substr(0, end)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                   "...";
        }
    }
    // Without the replace handler, invalid UTF-8 would make dump throw its own error in place of
    // the SettingsFormatError.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

[[noreturn]] void ThrowNotA(const char* type, const nlohmann::json& json)
{
    throw SettingsFormatError("the stored JSON " + Described(json) + " is not " + type);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word)
{
    return std::ranges::equal(text, word, [](char a, char b) {
        // std::tolower is undefined for negative values, which a plain char can hold.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::optional<std::int32_t> ParseInt32(std::string_view text)
{
    // std::from_chars takes a minus but no plus, so the plus is removed here. The second check
    // keeps "+-5" from being read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" and "12 " fail, and so does 2147483648, which is out
    // of range.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool SettingsConverter<bool>::FromJson(const nlohmann::json& json)
{
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (EqualsIgnoringCase(text, "true")) {
            return true;
        }
        if (EqualsIgnoringCase(text, "false")) {
            return false;
        }
    }
    ThrowNotA("a boolean", json);
}

std::int32_t SettingsConverter<std::int32_t>::FromJson(const nlohmann::json& json)
{
    constexpr auto Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    // Unsigned values must be tested first, because is_number_integer is true for them too. Read
    // as signed, 18446744073709551615 would become -1 and pass the range check.
    if (json.is_number_unsigned()) {
        if (const auto value = json.get<std::uint64_t>(); value <= static_cast<std::uint64_t>(Max)) {
            return static_cast<std::int32_t>(value);
        }
    } else if (json.is_number_integer()) {
        if (const auto value = json.get<std::int64_t>(); value >= Min && value <= Max) {
            return static_cast<std::int32_t>(value);
        }
    } else if (json.is_number_float()) {
        const double value = json.get<double>();
        // 3.0 is accepted as 3 and 3.5 is not. The range check comes before the cast, which is
        // undefined for a double outside the target's range.
        if (std::trunc(value) == value && value >= Min && value <= Max) {
            return static_cast<std::int32_t>(value);
        }
    } else if (json.is_string()) {
        if (const auto value = ParseInt32(json.get_ref<const std::string&>())) {
            return *value;
        }
    }
    ThrowNotA("a 32-bit integer", json);
}

std::string SettingsConverter<std::string>::FromJson(const nlohmann::json& json)
{
    // Numbers and booleans are not turned into text.
    if (!json.is_string()) {
        ThrowNotA("a string", json);
    }
    return json.get<std::string>();
}

Platform::TimeSpan SettingsConverter<Platform::TimeSpan>::FromJson(const nlohmann::json& json)
{
    // A bare number is rejected, since it carries no unit.
    if (json.is_string()) {
        if (const auto value = Platform::TimeSpan::Parse(json.get_ref<const std::string&>())) {
            return *value;
        }
    }
    ThrowNotA("a duration", json);
}

} // namespace Framework::Settings
