/*
 * Pins down the formats, names, number texts and lookups of three cultures: invariant, en-US and
 * de-DE. Tables of inputs and expected texts are run through the culture objects, with one column
 * shared wherever cultures must agree. The later tests choose the current culture, which comes
 * from an explicit override if there is one and otherwise from the locale variables. Both are
 * process-wide state, so scoped guards or an explicit clear put them back.
 */
#include "platform/globalization/CultureInfo.h"

#include "support/ScopedEnvironment.h"
#include "tests/platform/TestCultures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

using Platform::Globalization::CultureInfo;
using Platform::Globalization::ScopedCultureOverride;
using TestSupport::ScopedEnvironment;

namespace {

// References to functions, not to cultures, which is why each use is a call. The lookup tests
// compare addresses, so repeated calls must return the same object.
constexpr auto& Invariant = TestCultures::Invariant;
constexpr auto& EnUs = TestCultures::EnUs;
constexpr auto& DeDe = TestCultures::DeDe;

// The AM and PM designators are expected even for the cultures whose long time uses the 24-hour
// form and never shows them. The invariant culture is the one with an empty name.
TEST(CultureInfoTest, PatternsAndSymbolsOfTheThreeCultures)
{
    const struct {
        const CultureInfo& culture;
        const char* name;
        const char* shortDate;
        const char* longTime;
        const char* dateSeparator;
        const char* decimalSeparator;
        const char* groupSeparator;
    } cases[] = {
        {Invariant(), "", "MM/dd/yyyy", "HH:mm:ss", "/", ".", ","},
        {EnUs(), "en-US", "M/d/yyyy", "h:mm:ss tt", "/", ".", ","},
        {DeDe(), "de-DE", "dd.MM.yyyy", "HH:mm:ss", ".", ",", "."},
    };
    for (const auto& c : cases) {
        const auto& dates = c.culture.DateTimeFormatInfo();
        const auto& numbers = c.culture.NumberFormatInfo();
        EXPECT_EQ(c.culture.Name(), c.name);
        EXPECT_EQ(dates.ShortDatePattern, c.shortDate) << c.name;
        EXPECT_EQ(dates.LongTimePattern, c.longTime) << c.name;
        EXPECT_EQ(dates.AMDesignator, "AM") << c.name;
        EXPECT_EQ(dates.PMDesignator, "PM") << c.name;
        EXPECT_EQ(dates.DateSeparator, c.dateSeparator) << c.name;
        EXPECT_EQ(dates.TimeSeparator, ":") << c.name;
        EXPECT_EQ(numbers.NumberDecimalSeparator, c.decimalSeparator) << c.name;
        EXPECT_EQ(numbers.NumberGroupSeparator, c.groupSeparator) << c.name;
        EXPECT_EQ(numbers.NegativeSign, "-") << c.name;
        EXPECT_EQ(dates.MonthGenitiveNames, dates.MonthNames) << c.name;
    }
}

TEST(CultureInfoTest, NamesOfMonthsAndDays)
{
    const std::array<std::string, 12> germanMonths{"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                                   "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // The short names cannot be cut from the long ones: März, Mai, Juni and Juli have no full
    // stop, and Sept. keeps four letters.
    const std::array<std::string, 12> germanShortMonths{"Jan.", "Feb.", "März",  "Apr.", "Mai",  "Juni",
                                                        "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
    // Index 0 is Sunday, although a German calendar week starts on Monday.
    const std::array<std::string, 7> germanDays{"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                                "Donnerstag", "Freitag", "Samstag"};
    EXPECT_EQ(DeDe().DateTimeFormatInfo().MonthNames, germanMonths);
    EXPECT_EQ(DeDe().DateTimeFormatInfo().AbbreviatedMonthNames, germanShortMonths);
    EXPECT_EQ(DeDe().DateTimeFormatInfo().DayNames, germanDays);
    // Both cultures use the same English names. Indexes count from zero, so 8 is September and 6
    // is Saturday.
    for (const CultureInfo* culture : {&Invariant(), &EnUs()}) {
        const auto& dates = culture->DateTimeFormatInfo();
        EXPECT_EQ(dates.MonthNames[0], "January");
        EXPECT_EQ(dates.MonthNames[11], "December");
        EXPECT_EQ(dates.AbbreviatedMonthNames[8], "Sep");
        EXPECT_EQ(dates.DayNames[0], "Sunday");
        EXPECT_EQ(dates.AbbreviatedDayNames[6], "Sat");
    }
}

// Values are rounded to fifteen significant digits: 0.1 + 0.2 loses its stray last digit and gives
// 0.3, and the sixteen digits of 1234567890123456 end in 46 after rounding. Plain notation runs
// from 0.0001 up to just under 1E+15; outside that range an exponent with a sign and at least two
// digits is used. Negative zero drops its sign.
TEST(CultureInfoTest, FormatDoubleWritesFifteenSignificantDigits)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        const char* invariant;
        const char* german;
    } cases[] = {
        {86.42, "86.42", "86,42"},
        {87.45, "87.45", "87,45"},
        {100.0, "100", "100"},
        {0.5, "0.5", "0,5"},
        {-3.25, "-3.25", "-3,25"},
        {12.5, "12.5", "12,5"},
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {0.1 + 0.2, "0.3", "0,3"},
        {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
        {123456789012345.0, "123456789012345", "123456789012345"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {1e14, "100000000000000", "100000000000000"},
        {1e15, "1E+15", "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15", "1,23456789012346E+15"},
        {-1e15, "-1E+15", "-1E+15"},
        {0.0001, "0.0001", "0,0001"},
        {0.00012345, "0.00012345", "0,00012345"},
        {0.00001, "1E-05", "1E-05"},
        {0.000015, "1.5E-05", "1,5E-05"},
        {-1.5e-7, "-1.5E-07", "-1,5E-07"},
        {1e100, "1E+100", "1E+100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308", "1,79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", "4,94065645841247E-324"},
        {std::nan(""), "NaN", "NaN"},
        {inf, "Infinity", "Infinity"},
        {-inf, "-Infinity", "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Invariant().FormatDouble(c.value), c.invariant) << c.invariant;
        // English shares the invariant column because both use a point as decimal separator;
        // German differs only in the comma.
        EXPECT_EQ(EnUs().FormatDouble(c.value), c.invariant) << c.invariant;
        EXPECT_EQ(DeDe().FormatDouble(c.value), c.german) << c.german;
    }
}

// The cultures do have a group separator, but it must not appear here. INT64_MIN is the edge case:
// its magnitude does not fit a signed 64-bit value, so code that negates first would overflow.
TEST(CultureInfoTest, FormatIntegerHasNoGrouping)
{
    for (const CultureInfo* culture : {&Invariant(), &EnUs(), &DeDe()}) {
        EXPECT_EQ(culture->FormatInteger(0), "0");
        EXPECT_EQ(culture->FormatInteger(1234567), "1234567");
        EXPECT_EQ(culture->FormatInteger(-5), "-5");
        EXPECT_EQ(culture->FormatInteger(INT64_MIN), "-9223372036854775808");
        EXPECT_EQ(culture->FormatInteger(INT64_MAX), "9223372036854775807");
    }
}

// Outer white space, a leading sign, an exponent and a missing digit on one side of the separator
// are accepted. Group separators are refused instead of skipped, so German "87.45" gives no value
// where skipping the point would give 8745. Too small a number becomes zero, too large a number is
// refused, and the spelled-out Infinity is accepted. Hexadecimal and "inf", which strtod would
// take, are refused too.
TEST(CultureInfoTest, ParseDoubleReadsOnlyTheCulturesOwnForm)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const CultureInfo& culture;
        const char* text;
        // An empty optional means the text was refused, which keeps it apart from a parsed zero.
        std::optional<double> expected;
    } cases[] = {
        {Invariant(), "86.42", 86.42},
        {Invariant(), " 86.42 ", 86.42},
        {Invariant(), "\t-3.25\n", -3.25},
        {Invariant(), "+3.25", 3.25},
        {Invariant(), "1e3", 1000.0},
        {Invariant(), "1E-05", 0.00001},
        {Invariant(), "2.5e+2", 250.0},
        {Invariant(), ".5", 0.5},
        {Invariant(), "5.", 5.0},
        {Invariant(), "0", 0.0},
        {Invariant(), "007", 7.0},
        {Invariant(), "1e-400", 0.0},
        {Invariant(), "Infinity", inf},
        {Invariant(), "-Infinity", -inf},
        {EnUs(), "87.45", 87.45},
        {DeDe(), "87,45", 87.45},
        {DeDe(), "1,5E-05", 0.000015},
        {DeDe(), "-0,5", -0.5},
        {DeDe(), "100", 100.0},
        {DeDe(), "87.45", std::nullopt},
        {EnUs(), "87,45", std::nullopt},
        {Invariant(), "1,000", std::nullopt},
        {DeDe(), "1.000,5", std::nullopt},
        {Invariant(), "", std::nullopt},
        {Invariant(), "  ", std::nullopt},
        {Invariant(), "abc", std::nullopt},
        {Invariant(), "1.2.3", std::nullopt},
        {Invariant(), "1e", std::nullopt},
        {Invariant(), "1e+", std::nullopt},
        {Invariant(), "--1", std::nullopt},
        {Invariant(), "1 2", std::nullopt},
        {Invariant(), "86.42x", std::nullopt},
        {Invariant(), ".", std::nullopt},
        {Invariant(), "+", std::nullopt},
        {Invariant(), "0x10", std::nullopt},
        {Invariant(), "1e400", std::nullopt},
        {Invariant(), "-1e400", std::nullopt},
        {Invariant(), "inf", std::nullopt},
    };
    for (const auto& c : cases) {
        // Compares exactly, so parsing must give the same double as the compiler does for the
        // literal.
        EXPECT_EQ(c.culture.ParseDouble(c.text), c.expected) << '"' << c.text << "\" " << c.culture.Name();
    }
    // Kept out of the table because NaN is not equal to itself.
    const auto nan = Invariant().ParseDouble("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(CultureInfoTest, FormattedDoublesReadBack)
{
    for (const CultureInfo* culture : {&Invariant(), &EnUs(), &DeDe()}) {
        // These values need at most fifteen digits, so the text loses nothing. One third would not
        // come back the same, as its text stops after fifteen threes.
        for (double value : {86.42, -3.25, 0.5, 100.0, 1e15, 1.5e-7, 123456789012345.0, 0.000015}) {
            const auto parsed = culture->ParseDouble(culture->FormatDouble(value));
            ASSERT_TRUE(parsed.has_value()) << culture->FormatDouble(value);
            EXPECT_DOUBLE_EQ(*parsed, value);
        }
    }
}

// Values beyond the type are refused, not wrapped: 3000000000 cut to 32 bits would be -1294967296,
// but must give no value, while the 64-bit parse still reads it. Whole numbers written as "1.0" or
// "1e3" are refused as well, and so is a space after the sign.
TEST(CultureInfoTest, ParseIntegersIsStrictAboutForm)
{
    const struct {
        const char* text;
        std::optional<std::int32_t> int32;
        std::optional<std::int64_t> int64;
    } cases[] = {
        {"42", 42, 42},
        {" -42 ", -42, -42},
        {"+7", 7, 7},
        {"0", 0, 0},
        {"-0", 0, 0},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", INT32_MIN, -2147483648LL},
        {"2147483648", std::nullopt, 2147483648LL},
        {"3000000000", std::nullopt, 3000000000LL},
        {"-2147483649", std::nullopt, -2147483649LL},
        {"9223372036854775807", std::nullopt, INT64_MAX},
        {"-9223372036854775808", std::nullopt, INT64_MIN},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"1,000", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"- 1", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Integers have no decimal separator, so the three cultures must agree on every text,
        // refusals included.
        for (const CultureInfo* culture : {&Invariant(), &EnUs(), &DeDe()}) {
            EXPECT_EQ(culture->ParseInt32(c.text), c.int32) << '"' << c.text << "\" " << culture->Name();
            EXPECT_EQ(culture->ParseInt64(c.text), c.int64) << '"' << c.text << "\" " << culture->Name();
        }
    }
}

// LC_ALL goes before LC_TIME, and LC_TIME before LANG. An empty variable is passed over like an
// unset one, but "C" is a real choice: with LC_ALL=C and LANG=de_DE.UTF-8 the result is invariant.
// The region does not matter for German and English, so de_AT gives de-DE and en_GB gives en-US,
// while an unsupported language gives the invariant culture.
TEST(CultureInfoTest, CurrentCultureComesFromTheEnvironment)
{
    const std::optional<std::string> unset;
    const struct {
        std::optional<std::string> lcAll, lcTime, lang;
        const char* expected;
    } cases[] = {
        {unset, unset, "de_DE.UTF-8", "de-DE"},
        {unset, unset, "de_DE", "de-DE"},
        {unset, unset, "de-DE", "de-DE"},
        {unset, unset, "de_AT.UTF-8", "de-DE"},
        {unset, unset, "de_DE@euro", "de-DE"},
        {unset, unset, "en_US.UTF-8", "en-US"},
        {unset, unset, "en_GB.UTF-8", "en-US"},
        {unset, unset, "C", ""},
        {unset, unset, "C.UTF-8", ""},
        {unset, unset, "POSIX", ""},
        {unset, unset, "fr_FR.UTF-8", ""},
        {unset, unset, unset, ""},
        {std::string(""), std::string(""), std::string(""), ""},
        {std::string("C"), unset, "de_DE.UTF-8", ""},
        {std::string("de_DE.UTF-8"), "en_US.UTF-8", "en_US.UTF-8", "de-DE"},
        {std::string(""), "de_DE.UTF-8", "en_US.UTF-8", "de-DE"},
        {unset, "en_US.UTF-8", "de_DE.UTF-8", "en-US"},
        {unset, std::string(""), "de_DE.UTF-8", "de-DE"},
    };
    for (const auto& c : cases) {
        // The three variables are given their state in each pass, so the locale of the machine
        // running the test cannot decide the result. The expected culture changes from pass to
        // pass, which means the environment has to be looked at again and not remembered from the
        // first call.
        ScopedEnvironment lcAll("LC_ALL", c.lcAll);
        ScopedEnvironment lcTime("LC_TIME", c.lcTime);
        ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(CultureInfo::CurrentCulture().Name(), c.expected)
            << c.lcAll.value_or("-") << ' ' << c.lcTime.value_or("-") << ' ' << c.lang.value_or("-");
    }
}

TEST(CultureInfoTest, OverrideWinsOverTheEnvironmentUntilCleared)
{
    ScopedEnvironment lcAll("LC_ALL", std::nullopt);
    ScopedEnvironment lcTime("LC_TIME", std::nullopt);
    ScopedEnvironment lang("LANG", "en_US.UTF-8");
    {
        ScopedCultureOverride german("de-DE");
        EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-DE");
        {
            // The empty name selects the invariant culture; it does not clear the override. When
            // this inner scope ends, German has to return, not the English of the environment.
            ScopedCultureOverride invariant("");
            EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "");
        }
        EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-DE");
    }
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-US");
    CultureInfo::SetCurrentCulture(&DeDe());
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-DE");
    // Null clears the override and hands the choice back to the environment.
    CultureInfo::SetCurrentCulture(nullptr);
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-US");
    // A constructor that throws gets no destructor call to undo its work, so the unknown name has
    // to be refused before the current culture is touched.
    EXPECT_THROW(ScopedCultureOverride("fr-FR"), std::invalid_argument);
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-US");
}

// Culture names match regardless of case, and an unknown one gives null. The underscore form is a
// locale name and is not accepted by GetCulture; FromLocaleName takes it, and returns a reference,
// with the invariant culture for an empty name.
TEST(CultureInfoTest, LooksUpCulturesByName)
{
    EXPECT_EQ(CultureInfo::GetCulture(""), &Invariant());
    EXPECT_EQ(CultureInfo::GetCulture("en-US")->Name(), "en-US");
    EXPECT_EQ(CultureInfo::GetCulture("de-de"), &DeDe());
    EXPECT_EQ(CultureInfo::GetCulture("fr-FR"), nullptr);
    EXPECT_EQ(CultureInfo::GetCulture("de_DE"), nullptr);
    EXPECT_EQ(&CultureInfo::FromLocaleName("de_DE.UTF-8"), &DeDe());
    EXPECT_EQ(&CultureInfo::FromLocaleName(""), &Invariant());
}

} // namespace
