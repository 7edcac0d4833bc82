#include "platform/foundation/DateTimePattern.h"

#include "platform/globalization/CultureInfo.h"

#include <stdexcept>
#include <utility>

namespace Platform::Detail {

namespace {

using Globalization::CultureInfo;
using Token = DateTimePattern::Token;

bool IsFieldChar(char c)
{
    switch (c) {
    case 'd':
    case 'M':
    case 'y':
    case 'h':
    case 'H':
    case 'm':
    case 's':
    case 'f':
    case 'F':
    case 't':
    case 'K':
    case 'z':
        return true;
    default:
        return false;
    }
}

[[noreturn]] void ThrowBadFormat(std::string_view format)
{
    throw std::invalid_argument("Invalid date-time format: \"" + std::string(format) + "\"");
}

void AddLiteral(std::vector<Token>& tokens, std::string text)
{
    Token token;
    token.literal = std::move(text);
    tokens.push_back(std::move(token));
}

// Single-letter formats are the culture's standard patterns.
std::string ExpandStandardFormat(std::string_view format, const CultureInfo& culture)
{
    const auto& info = culture.DateTimeFormatInfo();
    if (format.empty()) {
        return info.ShortDatePattern + " " + info.LongTimePattern;
    }
    if (format.size() != 1) {
        return std::string(format);
    }
    switch (format[0]) {
    case 'd':
        return info.ShortDatePattern;
    case 'T':
        return info.LongTimePattern;
    case 'G':
        return info.ShortDatePattern + " " + info.LongTimePattern;
    default:
        ThrowBadFormat(format);
    }
}

} // namespace

DateTimePattern DateTimePattern::FromFormat(std::string_view format, const CultureInfo& culture)
{
    return DateTimePattern(ExpandStandardFormat(format, culture), culture);
}

DateTimePattern::DateTimePattern(std::string_view format, const CultureInfo& culture)
{
    const auto& info = culture.DateTimeFormatInfo();
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (IsFieldChar(c)) {
            std::size_t end = i + 1;
            if (c != 'K') {
                while (end < format.size() && format[end] == c) {
                    ++end;
                }
            }
            const int count = static_cast<int>(end - i);
            if ((c == 'f' || c == 'F') && count > 7) {
                ThrowBadFormat(format);
            }
            tokens_.push_back({c, count, {}});
            i = end;
        } else if (c == ':') {
            AddLiteral(tokens_, info.TimeSeparator);
            ++i;
        } else if (c == '/') {
            AddLiteral(tokens_, info.DateSeparator);
            ++i;
        } else if (c == '\'' || c == '"') {
            std::string quoted;
            ++i;
            while (i < format.size() && format[i] != c) {
                if (format[i] == '\\') {
                    ++i;
                    if (i == format.size()) {
                        ThrowBadFormat(format);
                    }
                }
                quoted += format[i++];
            }
            if (i == format.size()) {
                ThrowBadFormat(format); // no closing quote
            }
            ++i;
            AddLiteral(tokens_, std::move(quoted));
        } else if (c == '\\') {
            if (i + 1 == format.size()) {
                ThrowBadFormat(format);
            }
            AddLiteral(tokens_, std::string(1, format[i + 1]));
            i += 2;
        } else if (c == '%') {
            // "%d": one specifier on its own, which would otherwise be a standard format.
            if (i + 1 == format.size() || format[i + 1] == '%') {
                ThrowBadFormat(format);
            }
            const char next = format[i + 1];
            if (IsFieldChar(next)) {
                tokens_.push_back({next, 1, {}});
                i += 2;
            } else {
                ++i;
            }
        } else {
            AddLiteral(tokens_, std::string(1, c));
            ++i;
        }
    }
}

std::int64_t DateTimePattern::FractionUnitTicks(int digits)
{
    int exponent = 7 - digits;
    std::int64_t result = 1;
    while (exponent-- > 0) {
        result *= 10;
    }
    return result;
}

} // namespace Platform::Detail
