/*
 * Turns the loosely typed tag of a radio button into a 32-bit number, or into nothing when that
 * cannot be done exactly; values are never rounded or cut to fit.
 */
#include "app/viewmodels/RadioTag.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace Zandrell::ViewModels {

namespace {

template <class T>
std::optional<std::int32_t> InRange(T value)
{
    // Checked before the cast because converting an out-of-range double is undefined. Both limits
    // are exact in int64 and double, so 2147483647 passes and 2147483648 gives nothing. NaN would
    // slip through both comparisons, so the caller rejects it first.
    if (value < static_cast<T>(std::numeric_limits<std::int32_t>::min()) ||
        value > static_cast<T>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseWhole(std::string_view text)
{
    constexpr std::string_view Spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(Spaces) - first + 1);
    // from_chars accepts a minus but no plus, so the plus is removed here: " +7 " becomes "7". The
    // second sign check stops "+-5" from being read as -5.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "1.5" yields 1 with the end at
    // the dot; requiring the end of the text rejects it. Overflow arrives as an error code.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> RadioTagNumber(const Platform::Object& tag)
{
    using Kind = Platform::Object::Kind;
    switch (tag.GetKind()) {
    case Kind::Int32:
        return tag.As<std::int32_t>();
    case Kind::Int64:
        return InRange(tag.As<std::int64_t>());
    case Kind::Double: {
        const double value = tag.As<double>();
        if (!std::isfinite(value) || std::trunc(value) != value) {
            return std::nullopt;
        }
        return InRange(value);
    }
    case Kind::String:
        return ParseWhole(tag.As<std::string>());
    default:
        return std::nullopt;
    }
}

} // namespace Zandrell::ViewModels
