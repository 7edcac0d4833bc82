/*
 * Keeps three fixed culture tables and uses their symbols to write and read numbers. Lookups hand
 * out references to function-local statics, so callers share the tables and never own them. The
 * current culture is one atomic pointer for the whole process; while it is null, the environment
 * variables are consulted at every request. Parsing eats the text from the front through small
 * helpers and rebuilds it in the neutral form that std::from_chars reads.
 */
#include "platform/globalization/CultureInfo.h"

#include "platform/foundation/AsciiText.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Platform::Globalization {

namespace {

using Text = Platform::AsciiText;

const std::array<std::string, 12> EnglishMonths{"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
const std::array<std::string, 12> EnglishAbbreviatedMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 7> EnglishDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> EnglishAbbreviatedDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

const std::array<std::string, 12> GermanMonths{"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                               "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const std::array<std::string, 12> GermanAbbreviatedMonths{"Jan.", "Feb.", "März",  "Apr.", "Mai",  "Juni",
                                                          "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
const std::array<std::string, 7> GermanDays{"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                            "Donnerstag", "Freitag", "Samstag"};
const std::array<std::string, 7> GermanAbbreviatedDays{"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};

// The values go to the members of DateTimeFormat by position, so their order must follow the
// struct. EnglishMonths appears twice because the genitive names are the same in English.
CultureInfo::DateTimeFormat EnglishDates(std::string shortDate, std::string longTime)
{
    return {std::move(shortDate),
            std::move(longTime),
            "AM",
            "PM",
            "/",
            ":",
            EnglishMonths,
            EnglishAbbreviatedMonths,
            EnglishMonths,
            EnglishDays,
            EnglishAbbreviatedDays};
}

const CultureInfo& Invariant()
{
    static const CultureInfo culture("", EnglishDates("MM/dd/yyyy", "HH:mm:ss"), {".", ",", "-", "+"});
    return culture;
}

const CultureInfo& EnglishUnitedStates()
{
    static const CultureInfo culture("en-US", EnglishDates("M/d/yyyy", "h:mm:ss tt"), {".", ",", "-", "+"});
    return culture;
}

const CultureInfo& GermanGermany()
{
    // The number symbols are also positional: decimal separator first, then group separator, the
    // reverse of the English pair.
    static const CultureInfo culture("de-DE",
                                     {"dd.MM.yyyy", "HH:mm:ss", "AM", "PM", ".", ":", GermanMonths,
                                      GermanAbbreviatedMonths, GermanMonths, GermanDays, GermanAbbreviatedDays},
                                     {",", ".", "-", "+"});
    return culture;
}

// Null means that no override is set. SetCurrentCulture and ScopedCultureOverride both write this
// one pointer, so a change is seen by all threads.
std::atomic<const CultureInfo*>& CurrentOverride()
{
    static std::atomic<const CultureInfo*> current{nullptr};
    return current;
}

// An empty prefix counts as no match; otherwise a culture with an empty negative sign would make
// ConsumeSign call every number negative.
bool ConsumePrefix(std::string_view& text, std::string_view prefix)
{
    if (prefix.empty() || text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// Reads the culture's sign; true for negative.
bool ConsumeSign(std::string_view& text, const CultureInfo::NumberFormat& format)
{
    if (ConsumePrefix(text, format.NegativeSign)) {
        return true;
    }
    // The result is dropped since a plus sign and no sign mean the same. One sign at most is
    // taken: "-+5" leaves "+5", where the callers find no digit and give up.
    ConsumePrefix(text, format.PositiveSign);
    return false;
}

// Appends to out, which may already hold a sign or earlier digits; the count therefore tells the
// caller whether this run had any.
std::size_t CopyDigits(std::string_view& text, std::string& out)
{
    std::size_t count = 0;
    while (!text.empty() && Text::IsDigit(text.front())) {
        out += text.front();
        text.remove_prefix(1);
        ++count;
    }
    return count;
}

std::optional<std::int64_t> ParseInteger(std::string_view text, const CultureInfo::NumberFormat& format)
{
    text = Text::Trim(text);
    // from_chars accepts a leading minus but no plus, so only the minus is carried over. Keeping
    // it with the digits lets the smallest 64-bit value parse, which negating afterwards could not
    // do.
    std::string digits = ConsumeSign(text, format) ? "-" : "";
    if (CopyDigits(text, digits) == 0 || !text.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

CultureInfo::CultureInfo(std::string name, DateTimeFormat dateTimeFormat, NumberFormat numberFormat)
    : name_(std::move(name)), dateTimeFormat_(std::move(dateTimeFormat)), numberFormat_(std::move(numberFormat))
{}

const CultureInfo& CultureInfo::InvariantCulture()
{
    return Invariant();
}

const CultureInfo& CultureInfo::CurrentCulture()
{
    if (const CultureInfo* chosen = CurrentOverride().load()) {
        return *chosen;
    }
    // An empty variable counts as unset. The first one with a value decides, even without a table
    // for its language: LC_ALL=fr_FR gives the invariant culture although LANG says de_DE.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return FromLocaleName(value);
        }
    }
    return Invariant();
}

// Needs the full name, unlike FromLocaleName: "de" finds nothing here. Callers must check for
// null.
const CultureInfo* CultureInfo::GetCulture(std::string_view name)
{
    for (const CultureInfo* culture : {&Invariant(), &EnglishUnitedStates(), &GermanGermany()}) {
        if (Text::EqualsIgnoreCase(name, culture->Name())) {
            return culture;
        }
    }
    return nullptr;
}

// Every territory shares its language's table: "en_GB.UTF-8" is cut to "en_GB", then to "en", and
// gets the en-US patterns with the month first. A name without separators is kept whole.
const CultureInfo& CultureInfo::FromLocaleName(std::string_view localeName)
{
    // "language[_territory][.codeset][@modifier]"; only the language picks a table.
    const std::string_view withoutCodeset = localeName.substr(0, localeName.find_first_of(".@"));
    const std::string_view language = withoutCodeset.substr(0, withoutCodeset.find_first_of("_-"));
    if (Text::EqualsIgnoreCase(language, "de")) {
        return GermanGermany();
    }
    if (Text::EqualsIgnoreCase(language, "en")) {
        return EnglishUnitedStates();
    }
    return Invariant();
}

// Only the pointer is stored, so the culture must live for as long as it is current.
void CultureInfo::SetCurrentCulture(const CultureInfo* culture)
{
    CurrentOverride().store(culture);
}

std::string CultureInfo::FormatDouble(double value) const
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    if (value == 0) {
        return "0"; // negative zero too
    }
    // to_chars ignores the process locale, unlike printf, which a GUI toolkit may have switched.
    char buffer[64];
    // Fifteen digits hide binary rounding, so 0.1 + 0.2 gives "0.3"; the price is that the text
    // may not read back as the very same double.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc()) {
        return "NaN";
    }
    std::string result;
    // Symbols are swapped one character at a time, so a minus in the exponent also becomes the
    // culture's sign. In de-DE 1234.5 comes out as "1234,5".
    for (const char* p = buffer; p != end; ++p) {
        switch (*p) {
        case '.':
            result += numberFormat_.NumberDecimalSeparator;
            break;
        case '-':
            result += numberFormat_.NegativeSign;
            break;
        case 'e':
            result += 'E';
            break;
        default:
            result += *p;
        }
    }
    return result;
}

std::string CultureInfo::FormatInteger(std::int64_t value) const
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    if (error != std::errc()) {
        return {};
    }
    // The minus is cut from the text instead of negating the value, which would overflow for the
    // smallest 64-bit integer.
    if (value < 0) {
        return numberFormat_.NegativeSign + std::string(digits.substr(1));
    }
    return std::string(digits);
}

std::optional<double> CultureInfo::ParseDouble(std::string_view text) const
{
    text = Text::Trim(text);
    // These three spellings mirror FormatDouble; they are case-sensitive and ignore the culture's
    // own signs.
    if (text == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (text == "-Infinity") {
        return -std::numeric_limits<double>::infinity();
    }
    if (text == "Infinity") {
        return std::numeric_limits<double>::infinity();
    }

    // Rebuilt in the neutral form that from_chars reads, accepting only this culture's symbols.
    std::string neutral = ConsumeSign(text, numberFormat_) ? "-" : "";
    const std::size_t integerStart = neutral.size();
    std::size_t digits = CopyDigits(text, neutral);
    // This view points into neutral and may dangle once neutral grows, so it must not be used
    // after the first append below.
    const std::string_view integerDigits = std::string_view(neutral).substr(integerStart);
    // Decimal exponent of the leading significant digit, to tell overflow from underflow.
    const auto significant = integerDigits.find_first_not_of('0');
    // "0050" has its first significant digit at index 2, so 4 - 2 - 1 gives 1, as in 5E1.
    std::int64_t magnitude =
        significant == std::string_view::npos ? 0 : static_cast<std::int64_t>(integerDigits.size() - significant) - 1;
    if (ConsumePrefix(text, numberFormat_.NumberDecimalSeparator)) {
        neutral += '.';
        const std::size_t fractionStart = neutral.size();
        digits += CopyDigits(text, neutral);
        // The fraction sets the magnitude only when the integer part is all zeros or absent: in
        // "0.005" the 5 is at index 2, giving -3.
        if (significant == std::string_view::npos) {
            const auto first = std::string_view(neutral).substr(fractionStart).find_first_not_of('0');
            magnitude = first == std::string_view::npos ? 0 : -static_cast<std::int64_t>(first) - 1;
        }
    }
    // One digit on either side is enough: "5." and ".5" pass, a lone separator does not.
    if (digits == 0) {
        return std::nullopt;
    }
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        neutral += 'e';
        const bool negativeExponent = ConsumeSign(text, numberFormat_);
        if (negativeExponent) {
            neutral += '-';
        }
        std::string exponentDigits;
        if (CopyDigits(text, exponentDigits) == 0) {
            return std::nullopt;
        }
        neutral += exponentDigits;
        // The cap keeps std::stoll from throwing on a very long exponent. It affects only
        // magnitude; from_chars still gets all the digits.
        const std::int64_t exponent = exponentDigits.size() > 9 ? 1'000'000'000 : std::stoll(exponentDigits);
        magnitude += negativeExponent ? -exponent : exponent;
    }
    if (!text.empty()) {
        return std::nullopt;
    }
    double value = 0;
    const char* first = neutral.data();
    const char* last = first + neutral.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars reports both extremes with the same code and leaves value untouched, so magnitude
    // decides: "1E400" gives nothing, "-1E-400" gives negative zero.
    if (error == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large does not fit.
        if (magnitude > 0) {
            return std::nullopt;
        }
        return neutral.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> CultureInfo::ParseInt32(std::string_view text) const
{
    // Read as 64 bits first, so 2147483648 is refused by the range check and not wrapped by the
    // cast.
    const auto value = ParseInteger(text, numberFormat_);
    if (!value || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*value);
}

std::optional<std::int64_t> CultureInfo::ParseInt64(std::string_view text) const
{
    return ParseInteger(text, numberFormat_);
}

ScopedCultureOverride::ScopedCultureOverride(std::string_view name)
{
    // Looked up before anything is changed: if this throws, the destructor does not run and the
    // current culture stays as it was.
    const CultureInfo* culture = CultureInfo::GetCulture(name);
    if (!culture) {
        throw std::invalid_argument("Unknown culture name: \"" + std::string(name) + "\"");
    }
    previous_ = CurrentOverride().exchange(culture);
}

// Puts back what the constructor found, null included, and so also undoes a SetCurrentCulture made
// meanwhile. Overlapping scopes must end in reverse order, or an older override comes back.
ScopedCultureOverride::~ScopedCultureOverride()
{
    CurrentOverride().store(previous_);
}

} // namespace Platform::Globalization
