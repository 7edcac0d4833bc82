/*
 * Pins the text form of a handoff record in both directions. Compose turns a reading, a time and a
 * culture into ten fields separated by '*' and closed by '?'; Parse splits such text at the
 * terminators, keeps the valid pieces and reports how many bytes it has dealt with. Date and
 * percentage follow the culture, so writing and reading must use the same one. The helpers At and
 * En build a record and its en-US text from the same minute and percentage, which lets the tables
 * state input and expectation side by side.
 */
#include "shared/handoff/HandoffRecordFormat.h"

#include "platform/foundation/DateTime.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::DateTime;
using Platform::Globalization::CultureInfo;
using Platform::Power::BatteryReport;
using Platform::Power::BatteryStatus;
using Shared::Handoff::HandoffRecord;
using Shared::Handoff::HandoffRecordFormat;
using Shared::Models::BatteryReportItem;

namespace {

// The lookup is dereferenced at once, so only names that GetCulture can resolve may be passed.
const CultureInfo& Culture(const char* name)
{
    return *CultureInfo::GetCulture(name);
}

BatteryReportItem Reading(BatteryStatus status, int design, int full, int remaining, int rate)
{
    return BatteryReportItem(BatteryReport(status, {design, full, remaining, rate}));
}

// A charging reading at 87.45 percent, on a December morning.
const BatteryReportItem Example = Reading(BatteryStatus::Charging, 45120, 40860, 35731, 12500);
const DateTime ExampleTime(2026, 12, 19, 8, 15, 18);
// 8:15 is minute 495, and its ten-minute slot is 495 / 10 = 49. 35731 of 40860 is 87.447...
// percent, written as 87.45.
const char* const ExampleEn = "12/19/2026 8:15:18 AM*20261219*495*49*87.45*Charging*45120*40860*35731*12500?";
// Only the date and the decimal comma differ from the en-US text; the status word and the whole
// numbers do not depend on the culture.
const char* const ExampleDe = "19.12.2026 08:15:18*20261219*495*49*87,45*Charging*45120*40860*35731*12500?";

// What ExampleEn and ExampleDe must both parse to, with the members in the order of the text.
const HandoffRecord ExampleRecord{
    DateTime(2026, 12, 19, 8, 15, 18), 20261219, 495, 49, 87.45, "Charging", 45120, 40860, 35731, 12500};

TEST(HandoffRecordFormatTest, ComposesOneWholeRecord)
{
    struct Case {
        const char* name;
        const char* culture;
        BatteryReportItem reading;
        DateTime time;
        std::string expected;
    };
    // The minute ignores seconds and the slot drops the remainder: 23:59:59 gives 1439 and 143,
    // 12:09 gives 729 and 72. The percentage carries no needless decimals: 40000 of 40000 is
    // written 100, and 200 of 40000 is 0.5.
    const Case cases[] = {
        {"charging at 87.45 percent, en-US", "en-US", Example, ExampleTime, ExampleEn},
        {"charging at 87.45 percent, de-DE", "de-DE", Example, ExampleTime, ExampleDe},
        {"a full battery is written 100", "en-US", Reading(BatteryStatus::Idle, 50000, 40000, 40000, 0),
         DateTime(2027, 1, 2, 0, 0, 0), "1/2/2027 12:00:00 AM*20270102*0*0*100*Idle*50000*40000*40000*0?"},
        {"half a percent, en-US", "en-US", Reading(BatteryStatus::Discharging, 50000, 40000, 200, 900),
         DateTime(2027, 1, 2, 23, 59, 59),
         "1/2/2027 11:59:59 PM*20270102*1439*143*0.5*Discharging*50000*40000*200*900?"},
        {"half a percent, de-DE", "de-DE", Reading(BatteryStatus::Discharging, 50000, 40000, 200, 900),
         DateTime(2027, 1, 2, 23, 59, 59),
         "02.01.2027 23:59:59*20270102*1439*143*0,5*Discharging*50000*40000*200*900?"},
        {"no battery", "en-US", Reading(BatteryStatus::NotPresent, 0, 0, 0, 0), DateTime(2027, 10, 11, 12, 9, 0),
         "10/11/2027 12:09:00 PM*20271011*729*72*0*NotPresent*0*0*0*0?"},
        {"the rate is a magnitude", "en-US", Reading(BatteryStatus::Discharging, 50000, 40000, 30000, -7300),
         DateTime(2027, 10, 11, 12, 9, 0),
         "10/11/2027 12:09:00 PM*20271011*729*72*75*Discharging*50000*40000*30000*7300?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HandoffRecordFormat::Compose(c.reading, c.time, Culture(c.culture)), c.expected);
    }
}

TEST(HandoffRecordFormatTest, ReadsBackWhatItWrote)
{
    for (const char* culture : {"", "en-US", "de-DE"}) {
        SCOPED_TRACE(culture);
        const std::string text = HandoffRecordFormat::Compose(Example, ExampleTime, Culture(culture));
        // Parsed with the culture that wrote it; under another one the date or the decimal
        // separator could make the record unreadable.
        const auto parsed = HandoffRecordFormat::Parse(text, Culture(culture));
        EXPECT_EQ(parsed.Records, std::vector<HandoffRecord>{ExampleRecord});
        EXPECT_EQ(parsed.ConsumedBytes, text.size());
    }
}

// Derives stamp, minute and slot from one number so that they agree: minute 510 becomes 8:30:00,
// Time 510 and slot 51. The other members stay those of ExampleRecord.
HandoffRecord At(int minute, double percentage)
{
    HandoffRecord record = ExampleRecord;
    record.DateTimeStamp = DateTime(2026, 12, 19, minute / 60, minute % 60, 0);
    record.Time = minute;
    record.TimeRangeGroup = minute / 10;
    record.Percentage = percentage;
    return record;
}

// Gives the en-US text that parses to At(minute, percentage). The reading is fixed, with the
// capacities of ExampleRecord, so its composed percentage is 87.45 each time and can be swapped in
// the text.
std::string En(int minute, double percentage)
{
    const HandoffRecord r = At(minute, percentage);
    BatteryReportItem reading = Reading(BatteryStatus::Charging, 45120, 40860, 35731, 12500);
    std::string text = HandoffRecordFormat::Compose(reading, r.DateTimeStamp, Culture("en-US"));
    // Put the wanted percentage in place of the reading's.
    const std::string from = "*87.45*";
    // The searched text must be present: if the composed percentage ever changed, find would give
    // npos and replace would throw.
    text.replace(text.find(from), from.size(), "*" + Culture("en-US").FormatDouble(percentage) + "*");
    return text;
}

TEST(HandoffRecordFormatTest, ReadingRulesKeepExactlyTheValidRecords)
{
    const std::string a = En(480, 80.5);
    const std::string b = En(495, 81);
    const std::string c = En(510, 82.25);
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string text;
        std::vector<HandoffRecord> expected;
        std::size_t consumed;
    };
    // Marks rows whose consumed length is worked out from the text below; no real text is that
    // long.
    constexpr std::size_t UpToLastTerminator = SIZE_MAX;
    const Case cases[] = {
        {"empty text", "", {}, 0},
        {"one record", a, {At(480, 80.5)}, a.size()},
        {"records side by side, oldest first",
         a + b + c,
         {At(480, 80.5), At(495, 81), At(510, 82.25)},
         (a + b + c).size()},
        {"only terminators", "???", {}, 3},
        {"nine fields between two records",
         a + "12/19/2026 8:00:00 AM*20261219*480*48*80*Charging*1*2*3?" + c,
         {At(480, 80.5), At(510, 82.25)},
         UpToLastTerminator},
        {"more than ten fields: the rest is ignored",
         a.substr(0, a.size() - 1) + "*extra*fields?",
         {At(480, 80.5)},
         UpToLastTerminator},
        {"fragment at the end stays unread",
         a + b + "12/19/2026 8:45:00 AM*20261219*52",
         {At(480, 80.5), At(495, 81)},
         (a + b).size()},
        {"a fragment that looks whole is no record without its terminator",
         a + b.substr(0, b.size() - 1),
         {At(480, 80.5)},
         a.size()},
        {"line breaks and blanks around records and fields",
         "\n  " + a + "\r\n\t" +
             "12/19/2026 8:15:00 AM * 20261219 *495* 49 *81*  Charging *45120*40860*35731*12500 ?\n\n",
         {At(480, 80.5), At(495, 81)},
         UpToLastTerminator},
        {"byte-order mark at the start", bom + a + b, {At(480, 80.5), At(495, 81)}, (bom + a + b).size()},
        {"byte-order mark only", bom, {}, 0},
        {"record of another culture", a + ExampleDe + c, {At(480, 80.5), At(510, 82.25)}, UpToLastTerminator},
        {"status taken unchanged",
         "12/19/2026 8:00:00 AM*20261219*480*48*80.5*Whatever*45120*40860*35731*12500?",
         {[] {
             // The base record already has the capacities and rate of the text, so only the status
             // has to be changed.
             HandoffRecord r = At(480, 80.5);
             r.BatteryStatus = "Whatever";
             return r;
         }()},
         UpToLastTerminator},
        {"date, minute and slot come from their own fields",
         "12/19/2026 8:00:00 AM*20250101*1000*7*80.5*Charging*45120*40860*35731*12500?",
         {[] {
             // The stamp stays at 8:00 on 19 December 2026 although the other fields disagree with
             // it. Minute 1000 would belong to slot 100, yet slot 7 is kept: fields are not
             // checked against each other.
             HandoffRecord r = At(480, 80.5);
             r.Date = 20250101;
             r.Time = 1000;
             r.TimeRangeGroup = 7;
             return r;
         }()},
         UpToLastTerminator},
        {"a number too large for 32 bits",
         a + "12/19/2026 8:00:00 AM*20261219*480*48*80*Charging*3000000000*2*3*4?" + c,
         {At(480, 80.5), At(510, 82.25)},
         UpToLastTerminator},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto parsed = HandoffRecordFormat::Parse(k.text, Culture("en-US"));
        EXPECT_EQ(parsed.Records, k.expected);
        // One past the last '?' turns its position into a byte count.
        EXPECT_EQ(parsed.ConsumedBytes, k.consumed == UpToLastTerminator ? k.text.rfind('?') + 1 : k.consumed);
    }
}

TEST(HandoffRecordFormatTest, AnyUnparsableFieldSkipsThePiece)
{
    const std::string fields[] = {
        "12/19/2026 8:15:18 AM", "20261219", "495", "49", "87.45", "Charging", "45120", "40860", "35731", "12500"};
    // Field 6 is taken as it stands, so it is the one field a letter cannot spoil.
    for (std::size_t spoilt = 0; spoilt < 10; ++spoilt) {
        if (spoilt == 5) {
            continue;
        }
        SCOPED_TRACE("field " + std::to_string(spoilt + 1));
        std::string piece;
        for (std::size_t i = 0; i < 10; ++i) {
            // Appending a letter spoils exactly one field while the count of ten and the
            // terminator stay right, so only the parsing of that field can reject the piece.
            piece += (i == spoilt ? fields[i] + "x" : fields[i]) + (i < 9 ? "*" : "?");
        }
        // A good record on either side shows that skipping the piece disturbs neither neighbour.
        const auto parsed = HandoffRecordFormat::Parse(std::string(ExampleEn) + piece + ExampleEn, Culture("en-US"));
        EXPECT_EQ(parsed.Records, (std::vector<HandoffRecord>{ExampleRecord, ExampleRecord}));
    }
}

// Date, minute and slot as no clock gives them, each between two good records; the bounds
// themselves are kept.
TEST(HandoffRecordFormatTest, ADateMinuteOrSlotNoClockGivesSkipsThePiece)
{
    const std::string before = En(480, 80.5);
    const std::string after = En(510, 82.25);
    // Only date, minute and slot vary. The stamp and the other fields stay valid, so a rejection
    // can come only from the values passed in.
    const auto piece = [](const char* date, const char* minute, const char* slot) {
        return std::string("12/19/2026 8:15:18 AM*") + date + "*" + minute + "*" + slot +
               "*87.45*Charging*45120*40860*35731*12500?";
    };
    struct Case {
        const char* name;
        std::string piece;
        bool kept;
    };
    // Slots run from 0 to 143 and minutes from 0 to 1439. The date is read as year, month and day
    // digits, so 20261340 has month 13, and the day must exist in that month: 29 February passes
    // for 2028 but not for 2027. Each rejected row breaks one field only; minute 1440, for
    // instance, comes with the valid slot 143.
    const Case cases[] = {
        {"slot 2000000000", piece("20261219", "495", "2000000000"), false},
        {"slot 144", piece("20261219", "1439", "144"), false},
        {"slot -1", piece("20261219", "0", "-1"), false},
        {"minute 5000", piece("20261219", "5000", "49"), false},
        {"minute 1440", piece("20261219", "1440", "143"), false},
        {"minute -1", piece("20261219", "-1", "0"), false},
        {"month 13", piece("20261340", "495", "49"), false},
        {"month 0", piece("20260019", "495", "49"), false},
        {"day 0", piece("20261200", "495", "49"), false},
        {"31 November", piece("20261131", "495", "49"), false},
        {"29 February of a common year", piece("20270229", "495", "49"), false},
        {"year 0", piece("00001219", "495", "49"), false},
        {"a negative date", piece("-20261219", "495", "49"), false},
        {"a date of nine digits", piece("202612190", "495", "49"), false},
        {"29 February of a leap year", piece("20280229", "495", "49"), true},
        {"the last minute and slot of the day", piece("20261231", "1439", "143"), true},
        {"the first minute and slot of the day", piece("20261219", "0", "0"), true},
        {"year 1", piece("00010101", "495", "49"), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto parsed = HandoffRecordFormat::Parse(before + k.piece + after, Culture("en-US"));
        EXPECT_EQ(parsed.Records.size(), k.kept ? 3u : 2u);
        // Stops the test before front and back are taken from a vector that may be empty.
        ASSERT_GE(parsed.Records.size(), 2u);
        EXPECT_EQ(parsed.Records.front(), At(480, 80.5));
        EXPECT_EQ(parsed.Records.back(), At(510, 82.25));
        // ParsePiece takes the piece without its '?', hence the cut by one character, and must
        // come to the same verdict as Parse.
        EXPECT_EQ(HandoffRecordFormat::ParsePiece(k.piece.substr(0, k.piece.size() - 1), Culture("en-US")).has_value(),
                  k.kept);
    }
}

} // namespace
