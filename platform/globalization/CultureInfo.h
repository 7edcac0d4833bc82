#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Globalization {

// The formatting conventions of one culture: what the system's texts made from numbers and
// date-times look like, and how such texts are read back. Invariant, en-US and de-DE are exact.
class CultureInfo {
public:
    struct DateTimeFormat {
        std::string ShortDatePattern;
        std::string LongTimePattern;
        std::string AMDesignator;
        std::string PMDesignator;
        std::string DateSeparator;
        std::string TimeSeparator;
        std::array<std::string, 12> MonthNames;
        std::array<std::string, 12> AbbreviatedMonthNames;
        std::array<std::string, 12> MonthGenitiveNames;
        std::array<std::string, 7> DayNames;            // Sunday first
        std::array<std::string, 7> AbbreviatedDayNames; // Sunday first
    };
    struct NumberFormat {
        std::string NumberDecimalSeparator;
        std::string NumberGroupSeparator;
        std::string NegativeSign;
        std::string PositiveSign;
    };

    static const CultureInfo& InvariantCulture();
    // From LC_ALL, then LC_TIME, then LANG ("de_DE.UTF-8" is de-DE); a language without its
    // own table falls back to the invariant culture. An override set by SetCurrentCulture wins.
    static const CultureInfo& CurrentCulture();
    // Known names: "" (invariant), "en-US", "de-DE"; nothing for any other name.
    static const CultureInfo* GetCulture(std::string_view name);
    // Maps a POSIX locale name to a culture ("C", "POSIX" and unknown names: invariant).
    static const CultureInfo& FromLocaleName(std::string_view localeName);
    // nullptr goes back to the environment.
    static void SetCurrentCulture(const CultureInfo* culture);

    const std::string& Name() const { return name_; }
    const DateTimeFormat& DateTimeFormatInfo() const { return dateTimeFormat_; }
    const NumberFormat& NumberFormatInfo() const { return numberFormat_; }

    // The default text of a double: up to 15 significant digits, no trailing zeros, the
    // culture's decimal separator and negative sign, exponent form ("1E+15", "1E-05") for a
    // decimal exponent of 15 or more or of -5 or less; "NaN", "Infinity", "-Infinity".
    std::string FormatDouble(double value) const;
    // Decimal digits with the culture's negative sign, no grouping.
    std::string FormatInteger(std::int64_t value) const;

    // Parse with this culture's separators: optional white space around, an optional sign,
    // digits with an optional decimal part and exponent; no group separators. Nothing when the
    // text is not such a number (or does not fit).
    std::optional<double> ParseDouble(std::string_view text) const;
    std::optional<std::int32_t> ParseInt32(std::string_view text) const;
    std::optional<std::int64_t> ParseInt64(std::string_view text) const;

    CultureInfo(std::string name, DateTimeFormat dateTimeFormat, NumberFormat numberFormat);

private:
    std::string name_;
    DateTimeFormat dateTimeFormat_;
    NumberFormat numberFormat_;
};

// Sets the current culture for one scope (tests).
class ScopedCultureOverride {
public:
    explicit ScopedCultureOverride(std::string_view name);
    ~ScopedCultureOverride();
    ScopedCultureOverride(const ScopedCultureOverride&) = delete;
    ScopedCultureOverride& operator=(const ScopedCultureOverride&) = delete;

private:
    const CultureInfo* previous_ = nullptr;
};

} // namespace Platform::Globalization
