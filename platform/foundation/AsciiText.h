#pragma once

#include <string_view>

namespace Platform {

// Character tests for the texts the runtime reads: numbers, dates and durations use ASCII digits
// and the runtime's white space, whatever the process locale says.
class AsciiText {
public:
    static constexpr bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static constexpr char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

    static constexpr std::string_view Trim(std::string_view text)
    {
        while (!text.empty() && IsWhite(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && IsWhite(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    }

    // Case folds ASCII letters only; other bytes (such as UTF-8 umlauts) must match exactly.
    static constexpr bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
    {
        if (text.size() < prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (ToLower(text[i]) != ToLower(prefix[i])) {
                return false;
            }
        }
        return true;
    }

    static constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() && StartsWithIgnoreCase(a, b);
    }
};

} // namespace Platform
