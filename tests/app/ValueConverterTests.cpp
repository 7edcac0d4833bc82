/*
 * Feeds boxed values to the display converters and checks the kind as well as the content of what
 * comes back. The tables go through ExpectTable, which runs them under American and then German
 * culture and compares with the column for that culture. Rows built with Same expect one result in
 * both, while the others spell out the difference, such as a decimal comma or a month name.
 * Unsupported kinds are part of the tables, because a converter answers them with a fallback value
 * instead of failing. Converting back is tested apart: one converter supports it and the other
 * seven must throw.
 */
#include "app/converters/BooleanToVisibilityConverter.h"
#include "app/converters/ChargeRateToStringConvertor.h"
#include "app/converters/DateTimeToStringConvertor.h"
#include "app/converters/DoubleToPercentStringConvertors.h"
#include "app/converters/IntDateToStringDateConvertor.h"
#include "app/converters/IntToPercentStringConvertors.h"
#include "app/converters/MinutesToTimeStringConvertor.h"
#include "app/converters/NotImplementedError.h"
#include "app/converters/PercentToAngleConvertor.h"
#include "app/converters/Visibility.h"
#include "platform/globalization/CultureInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using Framework::Data::IValueConverter;
using Platform::DateTime;
using Platform::Object;
using namespace Zandrell::Converters;

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A default-constructed Object is the null value that the tables pass in.
const Object Null;
// Visibility is boxed as its Int32 number, so a converter returning the same number in another
// kind fails the kind check.
const Object Visible = static_cast<std::int32_t>(Visibility::Visible);
const Object Collapsed = static_cast<std::int32_t>(Visibility::Collapsed);

// Spells out the boxed width in the table row, since several converters accept an Int32 but treat
// an Int64 as unsupported.
Object Int32(std::int32_t value)
{
    return value;
}
Object Int64(std::int64_t value)
{
    return value;
}

// The kind matters as much as the value: a boxed 0 is not a boxed 0.0.
std::string Describe(const Object& value)
{
    using Kind = Object::Kind;
    // The kind picks the accessor below, so As is called with the type actually held. Doubles
    // print with six decimals, so two that differ by less can look alike in a failure message.
    // Kinds without a branch, null among them, show just their name.
    std::string text = Object::KindName(value.GetKind());
    switch (value.GetKind()) {
    case Kind::Boolean:
        return text + " " + (value.As<bool>() ? "true" : "false");
    case Kind::Int32:
        return text + " " + std::to_string(value.As<std::int32_t>());
    case Kind::Int64:
        return text + " " + std::to_string(value.As<std::int64_t>());
    case Kind::Double:
        return text + " " + std::to_string(value.As<double>());
    case Kind::String:
        return text + " \"" + value.As<std::string>() + "\"";
    default:
        return text;
    }
}

// One table row: a label for the failure trace, the input, and the expected result under each
// culture. Literals are boxed by their C++ type, so 7.0 is a Double and "7%" a String.
struct Case {
    const char* what;
    Object value;
    Object inEnUs;
    Object inDeDe;
};

// Every case is run in both cultures; the target type, parameter and language are ignored, so
// they are given as misleading values.
void ExpectTable(const IValueConverter& converter, const std::vector<Case>& cases)
{
    for (const char* culture : {"en-US", "de-DE"}) {
        // The override lasts for one pass of the outer loop, so the German pass does not start on
        // top of the American one.
        Platform::Globalization::ScopedCultureOverride scope(culture);
        for (const Case& c : cases) {
            // Anything other than en-US reads the German column, so a third culture in the loop
            // would need a column of its own.
            const Object& expected = std::string(culture) == "en-US" ? c.inEnUs : c.inDeDe;
            const Object actual = converter.Convert(c.value, "Double", Object("x"), "fr-FR");
            // Set after the conversion so that the trace can show the actual result. It covers the
            // checks below and ends with this row.
            SCOPED_TRACE(std::string(culture) + ": " + c.what + " -> " + Describe(actual));
            // Must come before As<double> below, which needs both sides to be Doubles. A mismatch
            // leaves this function, so the remaining rows and cultures are not run.
            ASSERT_EQ(actual.GetKind(), expected.GetKind()) << "wanted " << Describe(expected);
            if (expected.Is<double>()) {
                // Tolerates a difference in the last few bits, which a computed angle such as
                // 356.4 can have against the literal.
                EXPECT_DOUBLE_EQ(actual.As<double>(), expected.As<double>());
            } else {
                EXPECT_TRUE(actual == expected) << "wanted " << Describe(expected);
            }
        }
    }
}

// Cases whose result does not depend on the culture.
Case Same(const char* what, Object value, Object result)
{
    return {what, value, result, result};
}

TEST(BooleanToVisibilityConverterTests, ConvertTable)
{
    // Nothing but a boxed true is visible. Text and numbers are not tested for truthiness, so
    // "True", 1 and 1.0 all collapse.
    ExpectTable(BooleanToVisibilityConverter(), {
                                                    Same("true", true, Visible),
                                                    Same("false", false, Collapsed),
                                                    Same("null", Null, Collapsed),
                                                    Same("text True", "True", Collapsed),
                                                    Same("int32 1", Int32(1), Collapsed),
                                                    Same("double 1", 1.0, Collapsed),
                                                });
}

TEST(BooleanToVisibilityConverterTests, ConvertBackTable)
{
    const BooleanToVisibilityConverter converter;
    // The way back is just as strict: true comes from the boxed Visible number alone. A boxed
    // true, the text "Visible" and zeros of other numeric kinds give false, not an error.
    const std::vector<std::pair<Object, bool>> cases = {
        {Visible, true},       {Collapsed, false}, {Null, false},     {Object("Visible"), false},
        {Object(true), false}, {Int32(2), false},  {Int64(0), false}, {Object(0.0), false},
    };
    for (const auto& [value, expected] : cases) {
        const Object actual = converter.ConvertBack(value, "Boolean", Null, "");
        // Checks the kind first, because the next line reads the result as a bool.
        ASSERT_TRUE(actual.Is<bool>()) << Describe(value);
        EXPECT_EQ(actual.As<bool>(), expected) << Describe(value);
    }
}

// The rate is rounded to one decimal before it is tested for zero. So 0.04 becomes 0 and shows the
// dots, while 0.06 becomes 0.1 and is shown.
TEST(ChargeRateToStringConvertorTests, ConvertTable)
{
    // Ties go to the even digit: 0.25 and -3.25 are exact in binary, so they are true ties and
    // give 0.2 and -3.2. A zero decimal is dropped, as in 7%, and thousands are not grouped in
    // either culture. Infinity, NaN and unsupported kinds share the dots with null and zero.
    ExpectTable(ChargeRateToStringConvertor(),
                {
                    Same("null", Null, "..."),
                    {"12.46 rounds up", 12.46, "12.5%", "12,5%"},
                    Same("7.0 has no decimals", 7.0, "7%"),
                    {"-3.25 half to even", -3.25, "-3.2%", "-3,2%"},
                    {"0.25 half to even", 0.25, "0.2%", "0,2%"},
                    Same("0.04 rounds to 0", 0.04, "..."),
                    Same("0.05 half to even 0", 0.05, "..."),
                    Same("-0.04 rounds to 0", -0.04, "..."),
                    {"0.06 rounds to 0.1", 0.06, "0.1%", "0,1%"},
                    {"1234.56 without grouping", 1234.56, "1234.6%", "1234,6%"},
                    Same("infinite rate", std::numeric_limits<double>::infinity(), "..."),
                    Same("not a number", std::numeric_limits<double>::quiet_NaN(), "..."),
                    Same("int32 12", Int32(12), "12%"),
                    Same("int32 0", Int32(0), "..."),
                    Same("int32 -5", Int32(-5), "-5%"),
                    Same("text 12", "12", "..."),
                    Same("int64 12", Int64(12), "..."),
                    Same("boolean", true, "..."),
                });
}

// The month name follows the culture, but the layout and the AM/PM marks stay the same in German.
TEST(DateTimeToStringConvertorTests, ConvertTable)
{
    // On the 12-hour clock, hour 0 is 12 AM and hour 12 is 12 PM. Seconds are cut, not rounded, so
    // 23:59:59 on 31 January stays 11:59 PM that day. Text that looks like a date is not parsed
    // and gives an empty string.
    ExpectTable(
        DateTimeToStringConvertor(),
        {
            Same("null", Null, ""),
            {"afternoon", DateTime(2026, 12, 9, 15, 5), "03:05 PM, 09 December 2026", "03:05 PM, 09 Dezember 2026"},
            {"midnight", DateTime(2026, 3, 1), "12:00 AM, 01 March 2026", "12:00 AM, 01 März 2026"},
            {"noon", DateTime(2026, 5, 20, 12, 0), "12:00 PM, 20 May 2026", "12:00 PM, 20 Mai 2026"},
            {"seconds dropped", DateTime(2027, 1, 31, 23, 59, 59), "11:59 PM, 31 January 2027",
             "11:59 PM, 31 Januar 2027"},
            Same("text", "2026-12-09", ""),
            Same("int32", Int32(20261209), ""),
        });
}

// Shared by two converters, so a row added here binds both. Fractions are cut toward zero, which
// turns -3.7 into -3 and -0.5 into 0 without a minus sign. Doubles beyond the Int32 range stop at
// its limits, and NaN counts as 0. Kinds other than Double and Int32 give 0% even when they hold a
// number.
std::vector<Case> PercentCases()
{
    return {
        Same("null", Null, "0%"),
        Same("87.9 cut", 87.9, "87%"),
        Same("99.99 cut", 99.99, "99%"),
        Same("100", 100.0, "100%"),
        Same("-0.5 cut to 0", -0.5, "0%"),
        Same("-3.7 cut toward zero", -3.7, "-3%"),
        Same("not a number", NaN, "0%"),
        Same("above the range", 1e10, "2147483647%"),
        Same("infinity", Infinity, "2147483647%"),
        Same("below the range", -1e10, "-2147483648%"),
        Same("int32 57", Int32(57), "57%"),
        Same("int32 -1", Int32(-1), "-1%"),
        Same("text", "57", "0%"),
        Same("int64 57", Int64(57), "0%"),
        Same("boolean", true, "0%"),
    };
}

TEST(DoubleToPercentStringConvertorsTests, ConvertTable)
{
    ExpectTable(DoubleToPercentStringConvertors(), PercentCases());
}

TEST(IntToPercentStringConvertorsTests, ConvertTable)
{
    // Despite the Int in its name, this converter must take Doubles too and cut them just as the
    // other one does.
    ExpectTable(IntToPercentStringConvertors(), PercentCases());
}

// The number is read by its digits: 20161102 splits into 2016, 11 and 02 and becomes 02/11/2016.
// The slashes stay in German, where dots would be usual.
TEST(IntDateToStringDateConvertorTests, ConvertTable)
{
    // Digits past the eighth are ignored, so 201611025 gives the same day as 20161102, while fewer
    // than eight give an empty string. A Double holding the same number is not accepted.
    ExpectTable(IntDateToStringDateConvertor(), {
                                                    Same("null", Null, ""),
                                                    Same("2016-11-02", Int32(20161102), "02/11/2016"),
                                                    Same("2026-01-01", Int32(20260101), "01/01/2026"),
                                                    Same("digits after the eighth", Int32(201611025), "02/11/2016"),
                                                    Same("seven digits", Int32(1234567), ""),
                                                    Same("double", 20161102.0, ""),
                                                    Same("text", "20161102", ""),
                                                    Same("int64", Int64(20161102), ""),
                                                });
}

// Whole minutes are split by remainders: 1505 is 1440 + 60 + 5, hence 1d 1h 5m. Once a larger unit
// appears, the smaller ones are shown even when zero, as in 1h 0m.
TEST(MinutesToTimeStringConvertorTests, ConvertTable)
{
    // A positive value under one minute has its own text, but -0.5 is cut to 0 and shows the dots.
    // For -90 the remainder by 60 keeps its sign, giving -30m without an hour part. A value above
    // the Int32 range gives the dots here, whereas the percent converters stop at the limit.
    ExpectTable(MinutesToTimeStringConvertor(), {
                                                    Same("null", Null, "..."),
                                                    Same("0", 0.0, "..."),
                                                    Same("0.5", 0.5, "< 1m"),
                                                    Same("0.99", 0.99, "< 1m"),
                                                    Same("1", 1.0, "1m"),
                                                    Same("1.99 cut", 1.99, "1m"),
                                                    Same("59", 59.0, "59m"),
                                                    Same("59.99 cut", 59.99, "59m"),
                                                    Same("60", 60.0, "1h 0m"),
                                                    Same("61", 61.0, "1h 1m"),
                                                    Same("125.9 cut", 125.9, "2h 5m"),
                                                    Same("1439", 1439.0, "23h 59m"),
                                                    Same("1440", 1440.0, "1d 0h 0m"),
                                                    Same("1505", 1505.0, "1d 1h 5m"),
                                                    Same("largest int32", 2147483647.0, "1491308d 2h 7m"),
                                                    Same("beyond int32", 2147483648.0, "..."),
                                                    Same("3e9", 3e9, "..."),
                                                    Same("infinity", Infinity, "..."),
                                                    Same("not a number", NaN, "..."),
                                                    Same("-0.5 has no whole minute", -0.5, "..."),
                                                    Same("-90 shows the last hour's minutes", -90.0, "-30m"),
                                                    Same("int32 0", Int32(0), "..."),
                                                    Same("int32 90", Int32(90), "1h 30m"),
                                                    Same("text", "90", "..."),
                                                    Same("int64", Int64(90), "..."),
                                                });
}

// The percentage is cut to a whole number and scaled by 3.6 degrees, so 50.7 counts as 50 and
// gives 180. From 100 upwards the angle stays at 359.999, just short of a full turn, which would
// coincide with 0. There is no lower limit: -10 gives -36.
TEST(PercentToAngleConvertorTests, ConvertTable)
{
    // A computed zero is a Double, but the fallback for null and unsupported kinds is an Int32
    // zero. The kind check in ExpectTable is what tells these rows apart.
    ExpectTable(PercentToAngleConvertor(), {
                                               Same("null", Null, Int32(0)),
                                               Same("0", 0.0, 0.0),
                                               Same("int32 0 is computed", Int32(0), 0.0),
                                               Same("50.7 cut to 50", 50.7, 180.0),
                                               Same("99.9 cut to 99", 99.9, 356.4),
                                               Same("100", 100.0, 359.999),
                                               Same("int32 100", Int32(100), 359.999),
                                               Same("120", 120.0, 359.999),
                                               Same("-10", -10.0, -36.0),
                                               Same("not a number counts as 0", NaN, 0.0),
                                               Same("text", "50", Int32(0)),
                                               Same("int64", Int64(50), Int32(0)),
                                               Same("boolean", true, Int32(0)),
                                           });
}

// BooleanToVisibilityConverter is left out because it does convert back. A new one-way converter
// has to be added to this list by hand to be covered.
TEST(OneWayConverterTests, ConvertBackFailsForTheSeven)
{
    std::vector<std::unique_ptr<IValueConverter>> converters;
    converters.push_back(std::make_unique<ChargeRateToStringConvertor>());
    converters.push_back(std::make_unique<DateTimeToStringConvertor>());
    converters.push_back(std::make_unique<DoubleToPercentStringConvertors>());
    converters.push_back(std::make_unique<IntDateToStringDateConvertor>());
    converters.push_back(std::make_unique<IntToPercentStringConvertors>());
    converters.push_back(std::make_unique<MinutesToTimeStringConvertor>());
    converters.push_back(std::make_unique<PercentToAngleConvertor>());
    for (const auto& converter : converters) {
        // The throw must not depend on the input: null, percent text like that some of these
        // converters produce, and plain numbers are all refused.
        for (const Object& value : {Null, Object("12%"), Object(12.0), Int32(12)}) {
            EXPECT_THROW(converter->ConvertBack(value, "String", Null, ""), NotImplementedError) << Describe(value);
        }
    }
}

} // namespace
