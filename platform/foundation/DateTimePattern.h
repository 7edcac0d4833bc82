#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Globalization {
class CultureInfo;
}

namespace Platform::Detail {

// A date-time format broken into its specifiers and literals, with the culture's separators
// already put in for ':' and '/'. Throws std::invalid_argument for a malformed format.
class DateTimePattern {
public:
    struct Token {
        char field = 0; // 0 for a literal
        int count = 0;
        std::string literal;

        bool IsField(char c) const { return field == c; }
    };

    // A custom format, or one of the culture's standard ones: "d", "T", "G" alone.
    static DateTimePattern FromFormat(std::string_view format, const Globalization::CultureInfo& culture);
    // A custom format only, such as one of the culture's own patterns.
    DateTimePattern(std::string_view format, const Globalization::CultureInfo& culture);

    const std::vector<Token>& Tokens() const { return tokens_; }

    // Ticks in one unit of the last digit of a fraction of a second written with this many digits.
    static std::int64_t FractionUnitTicks(int digits);

private:
    std::vector<Token> tokens_;
};

} // namespace Platform::Detail
