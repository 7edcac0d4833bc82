/*
 * Checks how DateTime turns into text and back: the general form of each culture, custom format
 * strings, exact reading with ParseExact and more lenient reading with Parse. Text that does not
 * fit gives an empty optional, while a malformed format string throws std::invalid_argument, and
 * the tests keep the two apart. The storage tests chain ToUniversalTime, ToString, ParseExact and
 * ToLocalTime and compare ticks, so a loss of even one tick shows. Tests whose result depends on
 * the local zone set TZ before converting, and the one that depends on today's date also replaces
 * the clock.
 */
#include "platform/foundation/DateTime.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/globalization/CultureInfo.h"

#include "support/ScopedEnvironment.h"
#include "testing/platform/FakeClock.h"
#include "tests/platform/TestCultures.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Globalization::CultureInfo;

namespace {

// These three are aliases for the callables themselves, so no culture is fetched until a test
// calls one, for example as Invariant().
constexpr auto& Invariant = TestCultures::Invariant;
constexpr auto& EnUs = TestCultures::EnUs;
constexpr auto& DeDe = TestCultures::DeDe;

// The seven f digits hold a full tick count: 1'234'567 ticks past the second print as .1234567.
// The closing Z is plain text and not a zone specifier, so nothing is converted: a caller has to
// pass a UTC time when writing and treat the result as UTC when reading.
constexpr const char* StorageFormat = "yyyy-MM-ddTHH:mm:ss.fffffffZ";

// 2026-12-19 08:15:18.1234567, a Saturday.
const DateTime Sample = DateTime(2026, 12, 19, 8, 15, 18).AddTicks(1'234'567);

// Each row is checked in both directions. The early and noon rows pin the twelve-hour clock:
// 00:05:09 is 12:05:09 AM in en-US but 00:05:09 in the other two cultures, and 12:00:00 is
// 12:00:00 PM.
TEST(DateTimeFormatTest, GeneralFormOfEachCulture)
{
    const struct {
        DateTime time;
        const CultureInfo& culture;
        const char* text;
    } cases[] = {
        {DateTime(2026, 12, 19, 8, 15, 18), EnUs(), "12/19/2026 8:15:18 AM"},
        {DateTime(2026, 12, 19, 8, 15, 18), DeDe(), "19.12.2026 08:15:18"},
        {DateTime(2026, 12, 19, 8, 15, 18), Invariant(), "12/19/2026 08:15:18"},
        {DateTime(2026, 12, 19, 20, 15, 18), EnUs(), "12/19/2026 8:15:18 PM"},
        {DateTime(2026, 12, 19, 20, 15, 18), DeDe(), "19.12.2026 20:15:18"},
        {DateTime(2026, 1, 5, 0, 5, 9), EnUs(), "1/5/2026 12:05:09 AM"},
        {DateTime(2026, 1, 5, 0, 5, 9), DeDe(), "05.01.2026 00:05:09"},
        {DateTime(2026, 1, 5, 0, 5, 9), Invariant(), "01/05/2026 00:05:09"},
        {DateTime(2026, 1, 5, 12, 0, 0), EnUs(), "1/5/2026 12:00:00 PM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.ToString(c.culture), c.text);
        const auto parsed = DateTime::Parse(c.text, c.culture);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.time) << c.text;
        // The general form carries no zone, so the time read back must not claim to be local or
        // UTC.
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
    }
}

TEST(DateTimeFormatTest, GeneralFormWithoutCultureUsesTheCurrentCulture)
{
    // Has to stay alive across the ToString call below, which names no culture and takes the
    // current one.
    Platform::Globalization::ScopedCultureOverride culture("de-DE");
    EXPECT_EQ(DateTime(2026, 12, 19, 8, 15, 18).ToString(), "19.12.2026 08:15:18");
}

// A format of one letter is a standard form and a longer one is a pattern, which is why a lone
// specifier needs a percent sign: "d" in German gives 19.12.2026, while "%d" gives just 19. An
// empty format gives the general form.
TEST(DateTimeFormatTest, CustomSpecifiers)
{
    const struct {
        DateTime time;
        // A slash stands for the culture's date separator, so "M/d" gives 12.19 in German and
        // 12/19 in en-US. Capital F drops trailing zeros, and the point too when nothing is left:
        // .1200000 prints as .12, and a whole second prints as 18.
        const char* format;
        const CultureInfo& culture;
        // Repeated y sets a minimum width except for the first two forms, which keep only the last
        // two digits: 2006 gives 6, 06, 2006, 2006 and 02006. In 'it''s' the doubled quote ends
        // one quoted run and starts the next, so the result is its.
        const char* text;
    } cases[] = {
        {DateTime(2026, 1, 1, 12, 5, 0), "hh:mm tt", Invariant(), "12:05 PM"},
        {DateTime(2026, 1, 1, 0, 5, 0), "hh:mm tt", Invariant(), "12:05 AM"},
        {DateTime(2026, 1, 1, 15, 5, 0), "hh:mm tt", Invariant(), "03:05 PM"},
        {DateTime(2026, 1, 1, 11, 59, 0), "hh:mm tt", Invariant(), "11:59 AM"},
        {DateTime(2026, 12, 9), "dd MMMM yyyy", EnUs(), "09 December 2026"},
        {DateTime(2026, 12, 9), "dd MMMM yyyy", DeDe(), "09 Dezember 2026"},
        {DateTime(2026, 3, 1), "dd MMMM yyyy", DeDe(), "01 März 2026"},
        {DateTime(2026, 3, 1), "MMMM", DeDe(), "März"},
        {Sample, "ddd, d MMM yy", EnUs(), "Sat, 19 Dec 26"},
        {Sample, "ddd, d MMM yy", DeDe(), "Sa., 19 Dez. 26"},
        {DateTime(2026, 9, 1), "MMM", DeDe(), "Sept."},
        {Sample, "dddd", EnUs(), "Saturday"},
        {Sample, "dddd", DeDe(), "Samstag"},
        {Sample, StorageFormat, Invariant(), "2026-12-19T08:15:18.1234567Z"},
        {DateTime(2026, 12, 19, 8, 15, 18), StorageFormat, Invariant(), "2026-12-19T08:15:18.0000000Z"},
        {Sample, "ss.f ss.ff ss.fff", Invariant(), "18.1 18.12 18.123"},
        {DateTime(2026, 12, 19, 8, 15, 18).AddTicks(1'200'000), "HH:mm:ss.FFFFFFF", Invariant(), "08:15:18.12"},
        {DateTime(2026, 12, 19, 8, 15, 18), "HH:mm:ss.FFF", Invariant(), "08:15:18"},
        {DateTime(2006, 5, 4, 3, 2, 1), "y yy yyy yyyy yyyyy", Invariant(), "6 06 2006 2006 02006"},
        {DateTime(2006, 5, 4, 3, 2, 1), "H:m:s h M d", Invariant(), "3:2:1 3 5 4"},
        {Sample, "M/d", DeDe(), "12.19"},
        {Sample, "M/d", EnUs(), "12/19"},
        {Sample, "%d", Invariant(), "19"},
        {Sample, "%M", Invariant(), "12"},
        {Sample, "%t", Invariant(), "A"},
        {Sample, "'Day' d", Invariant(), "Day 19"},
        {Sample, "\"at\" H", Invariant(), "at 8"},
        {Sample, "\\d d", Invariant(), "d 19"},
        {Sample, "'it''s'", Invariant(), "its"},
        {Sample, "d", DeDe(), "19.12.2026"},
        {Sample, "T", EnUs(), "8:15:18 AM"},
        {Sample, "G", Invariant(), "12/19/2026 08:15:18"},
        {Sample, "", Invariant(), "12/19/2026 08:15:18"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.ToString(c.format, c.culture), c.text) << '"' << c.format << "\" " << c.culture.Name();
    }
}

TEST(DateTimeFormatTest, ZoneSpecifiersFollowTheKind)
{
    // POSIX zone strings count hours west of UTC, so CET-1 is one hour ahead and gives +01:00. The
    // rule after it makes July +02:00. Writing the rule out avoids any need for a zone database.
    TestSupport::ScopedEnvironment tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime summer(2026, 7, 15, 12, 0, 0);
    const DateTime winter(2026, 1, 15, 12, 0, 0);
    // The same summer noon appears under each kind: UTC gives Z, unspecified gives nothing and
    // local gives the zone's offset on that date. In "[K]" the brackets make the format longer
    // than one letter, so K needs no percent sign.
    const struct {
        DateTime time;
        const char* format;
        const char* text;
    } cases[] = {
        {summer.WithKind(DateTimeKind::Utc), "%K", "Z"},
        {summer.WithKind(DateTimeKind::Unspecified), "%K", ""},
        {summer.WithKind(DateTimeKind::Local), "%K", "+02:00"},
        {winter.WithKind(DateTimeKind::Local), "[K]", "[+01:00]"},
        {summer.WithKind(DateTimeKind::Local), "z|zz|zzz", "+2|+02|+02:00"},
        {summer.WithKind(DateTimeKind::Utc), "zzz", "+00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.time.ToString(c.format, Invariant()), c.text) << c.format;
    }
    // Replaces the first setting while that one is still in scope. The two are destroyed in
    // reverse order, this one first. EST5 has no minus sign and so lies behind UTC, giving -05:00.
    TestSupport::ScopedEnvironment west("TZ", "EST5");
    EXPECT_EQ(winter.WithKind(DateTimeKind::Local).ToString("zzz", Invariant()), "-05:00");
}

TEST(DateTimeFormatTest, MalformedFormatsThrow)
{
    // Covers unclosed quotes, a backslash or percent sign with nothing to act on, and eight
    // fraction digits where seven is the limit. X, K and z fail as standard forms because they
    // stand alone, although "%K" is valid.
    for (const char* format : {"'abc", "\"abc", "HH\\", "%", "%%", "ffffffff", "FFFFFFFF", "X", "K", "z"}) {
        EXPECT_THROW(Sample.ToString(format, Invariant()), std::invalid_argument) << format;
        // The text "x" would not match in any case. The throw shows that a bad format is reported
        // as an error and not as an empty result.
        EXPECT_THROW(DateTime::ParseExact("x", format, Invariant()), std::invalid_argument) << format;
    }
}

// --- The stored UTC text -------------------------------------------------------------------------

TEST(DateTimeStorageTest, UtcTextRoundTripsToTheTickInAZoneAheadOfUtc)
{
    // UTC-2 in POSIX notation is two hours ahead of UTC, so 12:00Z has to read as 14:00 local
    // time.
    TestSupport::ScopedEnvironment tz("TZ", "UTC-2");
    // Some rows cross a date line on the way: 22:59:59.9999999Z on 31 December 2026 becomes
    // 00:59:59.9999999 on 1 January 2027. The last one holds a single tick, the smallest amount
    // that could get lost.
    const struct {
        const char* text;
        DateTime local;
    } cases[] = {
        {"2016-11-02T12:00:00.1234567Z", DateTime(2016, 11, 2, 14, 0, 0).AddTicks(1'234'567)},
        {"2016-11-02T12:00:00.0000000Z", DateTime(2016, 11, 2, 14, 0, 0)},
        {"2016-11-01T23:30:00.5000000Z", DateTime(2016, 11, 2, 1, 30, 0).AddTicks(5'000'000)},
        {"2026-12-31T22:59:59.9999999Z", DateTime(2027, 1, 1, 0, 59, 59).AddTicks(9'999'999)},
        {"2024-02-29T00:00:00.0000001Z", DateTime(2024, 2, 29, 2, 0, 0).AddTicks(1)},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::ParseExact(c.text, StorageFormat, Invariant());
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
        // The parsed time has no kind, and ToLocalTime has to take it as UTC for the two hours to
        // be added.
        const DateTime local = parsed->ToLocalTime();
        // Ticks hold the wall-clock value without its kind, so the kind is checked separately.
        EXPECT_EQ(local.Ticks(), c.local.Ticks()) << c.text;
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToUniversalTime().ToString(StorageFormat, Invariant()), c.text);
    }
}

TEST(DateTimeStorageTest, LocalTimeRoundTripsThroughTheUtcTextAcrossDaylightSaving)
{
    TestSupport::ScopedEnvironment tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // The March times sit on either side of the skipped hour: 01:59:59 is 00:59:59Z, and 03:00:00
    // is 01:00:00Z. No entry falls between 02:00 and 03:00 on a change day, where a wall-clock
    // time is missing or names two instants.
    for (const DateTime& wall :
         {DateTime(2026, 3, 29, 1, 59, 59), DateTime(2026, 3, 29, 3, 0, 0), DateTime(2026, 7, 15, 14, 0, 0),
          DateTime(2026, 10, 25, 3, 0, 0), DateTime(2026, 12, 19, 8, 15, 18)}) {
        // The added 0.7654321 seconds fills all seven digits and is small enough to keep 01:59:59
        // short of the change at 02:00.
        const DateTime local = wall.AddTicks(7'654'321).WithKind(DateTimeKind::Local);
        const std::string text = local.ToUniversalTime().ToString(StorageFormat, Invariant());
        const auto parsed = DateTime::ParseExact(text, StorageFormat, Invariant());
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(parsed->ToLocalTime().Ticks(), local.Ticks()) << text;
    }
}

// --- Reading exact formats -----------------------------------------------------------------------

TEST(DateTimeParseExactTest, ReadsTextOfTheFormat)
{
    const DateTime storedSample = DateTime(2016, 11, 2, 12, 0, 0).AddTicks(1'234'567);
    // White space around the text is ignored, and month names and designators match in either
    // case. Two-digit years land in different centuries: 26 is read as 2026 and 99 as 1999. With
    // FFF the fraction may be missing altogether, point included.
    const struct {
        const char* text;
        const char* format;
        const CultureInfo& culture;
        DateTime expected;
    } cases[] = {
        {"2016-11-02T12:00:00.1234567Z", StorageFormat, Invariant(), storedSample},
        {"  2016-11-02T12:00:00.1234567Z\n", StorageFormat, Invariant(), storedSample},
        {"2026-12-19 12:05 AM", "yyyy-MM-dd hh:mm tt", Invariant(), DateTime(2026, 12, 19, 0, 5, 0)},
        {"2026-12-19 12:05 PM", "yyyy-MM-dd hh:mm tt", Invariant(), DateTime(2026, 12, 19, 12, 5, 0)},
        {"2026-12-19 03:05 pm", "yyyy-MM-dd hh:mm tt", Invariant(), DateTime(2026, 12, 19, 15, 5, 0)},
        {"01 März 2026", "dd MMMM yyyy", DeDe(), DateTime(2026, 3, 1)},
        {"09 december 2026", "dd MMMM yyyy", EnUs(), DateTime(2026, 12, 9)},
        {"Sat, 19 Dec 2026", "ddd, dd MMM yyyy", EnUs(), DateTime(2026, 12, 19)},
        {"19.12.26", "dd/MM/yy", DeDe(), DateTime(2026, 12, 19)},
        {"1.2.99", "d.M.yy", Invariant(), DateTime(1999, 2, 1)},
        {"2026-12-19 08:15:18", "yyyy-MM-dd HH:mm:ss.FFF", Invariant(), DateTime(2026, 12, 19, 8, 15, 18)},
        {"2026-12-19 08:15:18.5", "yyyy-MM-dd HH:mm:ss.FFF", Invariant(), DateTime(2026, 12, 19, 8, 15, 18, 500)},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::ParseExact(c.text, c.format, c.culture);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        // Holds for the storage rows too, since their Z is matched as a plain character and says
        // nothing about the zone.
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified);
    }
}

TEST(DateTimeParseExactTest, RejectsTextThatDoesNotMatch)
{
    // Digit counts are strict: six or eight fraction digits fail against seven f, and a one-digit
    // month fails against MM. Values are checked as well: 30 February, hour 24 and 13:05 with hh
    // are refused, and so is Sun, because 19 December 2026 is a Saturday.
    const struct {
        const char* text;
        const char* format;
    } cases[] = {
        {"2016-11-02T12:00:00.123456Z", StorageFormat},  {"2016-11-02T12:00:00.12345678Z", StorageFormat},
        {"2016-11-02T12:00:00.1234567", StorageFormat},  {"2016-11-02 12:00:00.1234567Z", StorageFormat},
        {"2016-13-02T12:00:00.1234567Z", StorageFormat}, {"2016-02-30T12:00:00.1234567Z", StorageFormat},
        {"2016-11-02T24:00:00.1234567Z", StorageFormat}, {"2016-11-02T12:00:00.1234567Zx", StorageFormat},
        {"2016-1-02T12:00:00.1234567Z", StorageFormat},  {"", StorageFormat},
        {"Sun, 19 Dec 2026", "ddd, dd MMM yyyy"},        {"19 Foo 2026", "dd MMMM yyyy"},
        {"2026-12-19 13:05 AM", "yyyy-MM-dd hh:mm tt"},  {"2026-12-19 12:05 XM", "yyyy-MM-dd hh:mm tt"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DateTime::ParseExact(c.text, c.format, EnUs()).has_value()) << c.text;
    }
}

TEST(DateTimeParseExactTest, MissingDatePartsComeFromTheClock)
{
    // With local time two hours ahead, the clock's 23:30Z on 31 December 2026 is already 01:30 on
    // 1 January 2027. The expected dates therefore show that the local date fills the gaps, not
    // the UTC one.
    TestSupport::ScopedEnvironment tz("TZ", "UTC-2");
    Platform::ScopedClockOverride clock(
        std::make_shared<Platform::FakeClock>(DateTime(2026, 12, 31, 23, 30, 0, 0, DateTimeKind::Utc)));
    EXPECT_EQ(DateTime::ParseExact("08:15", "HH:mm", Invariant()), DateTime(2027, 1, 1, 8, 15, 0));
    // Only the year is taken from the clock here. The missing time of day becomes midnight, not
    // the current time.
    EXPECT_EQ(DateTime::ParseExact("3/4", "M/d", Invariant()), DateTime(2027, 3, 4));
}

TEST(DateTimeParseExactTest, TextWithAZoneGivesThatInstantInLocalTime)
{
    TestSupport::ScopedEnvironment tz("TZ", "UTC-2");
    // The offset in the text is removed first and the local one then added: 12:00 at -03:30 is
    // 15:30Z, which is 17:30 local, and 12:00 at +2 is 10:00Z, which is 12:00 local.
    const struct {
        const char* text;
        const char* format;
        DateTime local;
    } cases[] = {
        {"2016-11-02T12:00:00Z", "yyyy-MM-ddTHH:mm:ssK", DateTime(2016, 11, 2, 14, 0, 0)},
        {"2016-11-02T12:00:00+01:00", "yyyy-MM-ddTHH:mm:ssK", DateTime(2016, 11, 2, 13, 0, 0)},
        {"2016-11-02T12:00:00-03:30", "yyyy-MM-ddTHH:mm:sszzz", DateTime(2016, 11, 2, 17, 30, 0)},
        {"2016-11-02T12:00:00+2", "yyyy-MM-ddTHH:mm:ssz", DateTime(2016, 11, 2, 12, 0, 0)},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::ParseExact(c.text, c.format, Invariant());
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.local) << c.text;
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Local) << c.text;
    }
    // K also matches no text at all. Without a zone there is no instant to convert, so the kind
    // stays unspecified.
    const auto unzoned = DateTime::ParseExact("2016-11-02T12:00:00", "yyyy-MM-ddTHH:mm:ssK", Invariant());
    ASSERT_TRUE(unzoned.has_value());
    EXPECT_EQ(unzoned->Kind(), DateTimeKind::Unspecified);
}

// --- Reading the general form --------------------------------------------------------------------

TEST(DateTimeParseTest, ToleratesShortNumbersMissingSecondsAndTheDesignator)
{
    // An en-US time without a designator is read on the 24-hour clock. Missing seconds are zero
    // and a missing time is midnight. The order of day and month follows the culture: 1/5/2026 is
    // 5 January in en-US, while 1.2.2026 is 1 February in German.
    const struct {
        const char* text;
        const CultureInfo& culture;
        DateTime expected;
    } cases[] = {
        {"12/19/2026 8:15:18 PM", EnUs(), DateTime(2026, 12, 19, 20, 15, 18)},
        {"12/19/2026 20:15:18", EnUs(), DateTime(2026, 12, 19, 20, 15, 18)},
        {"12/19/2026 12:00:00 AM", EnUs(), DateTime(2026, 12, 19, 0, 0, 0)},
        {"12/19/2026 12:00:00 PM", EnUs(), DateTime(2026, 12, 19, 12, 0, 0)},
        {"12/19/2026", EnUs(), DateTime(2026, 12, 19)},
        {"1/5/2026 8:05 AM", EnUs(), DateTime(2026, 1, 5, 8, 5, 0)},
        {"01/05/2026 08:05:09 am", EnUs(), DateTime(2026, 1, 5, 8, 5, 9)},
        {"  12/19/2026   8:15:18   AM  ", EnUs(), DateTime(2026, 12, 19, 8, 15, 18)},
        {"2/29/2024 1:02:03 PM", EnUs(), DateTime(2024, 2, 29, 13, 2, 3)},
        {"19.12.2026 8:15:18", DeDe(), DateTime(2026, 12, 19, 8, 15, 18)},
        {"1.2.2026 8:5:9", DeDe(), DateTime(2026, 2, 1, 8, 5, 9)},
        {"19.12.2026", DeDe(), DateTime(2026, 12, 19)},
        {"19.12.2026 08:15", DeDe(), DateTime(2026, 12, 19, 8, 15, 0)},
        {"12/19/2026", Invariant(), DateTime(2026, 12, 19)},
        {"1/5/2026 8:05", Invariant(), DateTime(2026, 1, 5, 8, 5, 0)},
    };
    for (const auto& c : cases) {
        const auto parsed = DateTime::Parse(c.text, c.culture);
        ASSERT_TRUE(parsed.has_value()) << c.text << ' ' << c.culture.Name();
        EXPECT_EQ(*parsed, c.expected) << c.text << ' ' << c.culture.Name();
    }
}

TEST(DateTimeParseTest, RejectsOtherShapesInvalidDatesAndGarbage)
{
    // Leniency has limits: an hour needs its minutes, nothing may follow the time, and AM or PM is
    // refused in German and invariant text. Dates must exist, so 2/29 fails for 2026, which is not
    // a leap year.
    const struct {
        const char* text;
        const CultureInfo& culture;
    } cases[] = {
        {"19.12.2026 08:15:18", EnUs()},
        {"12/19/2026 8:15:18 AM", DeDe()},
        {"12/19/2026 8:15:18 AM", Invariant()},
        {"19.12.2026 08:15:18 PM", DeDe()},
        {"2/30/2026", EnUs()},
        {"30.02.2026", DeDe()},
        {"2/29/2026 8:00:00 AM", EnUs()},
        {"13/19/2026", EnUs()},
        {"12/19/2026 8:15:18 AM x", EnUs()},
        {"12/19/2026 8:15:18 XM", EnUs()},
        {"12/19/2026 25:00:00", EnUs()},
        {"12/19/2026 13:00:00 AM", EnUs()},
        {"12/19/2026 8:60", EnUs()},
        {"12/19/2026 8", EnUs()},
        {"12/19/2026 8:15:18:10", EnUs()},
        {"12/19", EnUs()},
        {"12/19/2026x", EnUs()},
        {"19.12.2026 08:15:18 x", DeDe()},
        {"", EnUs()},
        {"   ", DeDe()},
        {"123/19/2026", EnUs()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DateTime::Parse(c.text, c.culture).has_value()) << '"' << c.text << "\" " << c.culture.Name();
    }
}

TEST(DateTimeParseTest, GeneralFormRoundTripsInEveryCulture)
{
    for (const CultureInfo* culture : {&Invariant(), &EnUs(), &DeDe()}) {
        for (int hour = 0; hour < 24; ++hour) {
            // Derives minutes and seconds from the hour and stays in range throughout: hour 0
            // gives 00:00:59 and hour 23 gives 23:46:36. Going through all 24 hours takes in
            // midnight and noon, where the twelve-hour form is easiest to get wrong.
            const DateTime time(2026, 2, 28, hour, hour * 2, 59 - hour);
            const auto parsed = DateTime::Parse(time.ToString(*culture), *culture);
            ASSERT_TRUE(parsed.has_value()) << time.ToString(*culture);
            EXPECT_EQ(*parsed, time) << time.ToString(*culture);
        }
    }
}

} // namespace

namespace {

// A year specifier as long as the text must fail cleanly, not overflow while reading digits.
TEST(DateTimeParseExactTest, LongYearSpecifiersFailCleanly)
{
    // A run of y asks for that many digits, so the long texts below get past the length check and
    // reach the code that adds up the year.
    const std::string format(100'000, 'y');
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"nines", std::string(100'000, '9')},
        {"one then zeros", "1" + std::string(99'999, '0')},
        {"too few digits", "2026"},
    };
    // The first two values are far too large for any year and must give an empty result. The third
    // has 4 digits where 100'000 are required.
    for (const auto& c : cases) {
        EXPECT_FALSE(DateTime::ParseExact(c.text, format, Invariant()).has_value()) << c.name;
    }
    // Leading zeros are digits like any other: the year is still read.
    const auto padded = DateTime::ParseExact(std::string(99'996, '0') + "2026", format, Invariant());
    // 99'996 zeros and the four digits of 2026 make exactly 100'000, so the width fits and the
    // value stays small.
    ASSERT_TRUE(padded.has_value());
    EXPECT_EQ(padded->Year(), 2026);
}

} // namespace
