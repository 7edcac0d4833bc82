#include "app/controls/AreaGraph.h"

#include "platform/foundation/DateTime.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "shared/StringsConstant.h"
#include "support/ScopedEnvironment.h"
#include "testing/platform/FakeClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using Platform::DateTime;
using Platform::DateTimeKind;
using Zandrell::Controls::AreaGraph;
using Zandrell::Controls::AreaGraphFigure;
using Zandrell::Controls::AreaGraphShape;
using Zandrell::Controls::Color;
using Zandrell::Controls::Point;
using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Models::Battery::BatteryItemList;
using Zandrell::Models::Battery::BatteryItemPtr;

namespace {

constexpr Color Red{0xFF, 0, 0, 0xFF};
constexpr Color Blue{0, 0, 0xFF, 0xFF};

// A sample as the producers make one: date, minute and slot all from the time stamp.
BatteryItemPtr Sample(int year, int month, int day, int hour, int minute, double percentage)
{
    const DateTime stamp(year, month, day, hour, minute, 0, 0, DateTimeKind::Local);
    auto item = std::make_shared<BatteryItem>();
    item->SetDateTimeStamp(stamp);
    item->SetDate(Shared::StringsConstant::GetDateInInt(stamp));
    item->SetTime(Shared::StringsConstant::GetTimeInInt(stamp));
    item->SetTimeRangeGroup(item->Time() / 10);
    item->SetPercentage(percentage);
    return item;
}

std::shared_ptr<BatteryItemList> List(std::initializer_list<BatteryItemPtr> samples)
{
    return std::make_shared<BatteryItemList>(samples);
}

// Points (scale × s, y) for every slot s from `from` to `to`, both included.
std::vector<Point> Flat(std::int64_t from, std::int64_t to, double scale, double y)
{
    std::vector<Point> points;
    for (std::int64_t s = from; s <= to; ++s) {
        points.push_back(Point{scale * static_cast<double>(s), y});
    }
    return points;
}

std::vector<Point> Join(std::vector<std::vector<Point>> parts)
{
    std::vector<Point> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

void ExpectPoint(const Point& actual, const Point& expected, const std::string& where)
{
    EXPECT_DOUBLE_EQ(actual.X, expected.X) << where;
    EXPECT_DOUBLE_EQ(actual.Y, expected.Y) << where;
}

void ExpectFigure(const AreaGraphFigure& actual, Point start, const std::vector<Point>& lines, const std::string& name)
{
    ExpectPoint(actual.StartPoint, start, name + " start");
    ASSERT_EQ(actual.Lines.size(), lines.size()) << name;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ExpectPoint(actual.Lines[i], lines[i], name + " line " + std::to_string(i));
    }
}

class AreaGraphTest : public ::testing::Test {
protected:
    AreaGraphTest() { clock_->SetLocal(DateTime(2027, 3, 10, 15, 0, 0, 0, DateTimeKind::Local)); }

    // One day across 288 units: x(s) = 2 s; 200 units high: y = 2 × percentage.
    void DrawDay(std::shared_ptr<const BatteryItemList> samples)
    {
        graph_.SetAreaHeight(200);
        graph_.SetAreaWidth(288);
        graph_.SetDataSourceList(std::move(samples));
    }

    // Several days, one unit per slot (x(s) = s), 100 high (y = percentage).
    void DrawDays(std::int32_t rangeFactor, std::shared_ptr<const BatteryItemList> samples)
    {
        graph_.SetRangeFactor(rangeFactor);
        graph_.SetAreaWidth(rangeFactor);
        graph_.SetDataSourceList(std::move(samples));
    }

    const AreaGraphFigure& Figure(std::size_t index) const { return graph_.Children().at(index).Figure; }

    TestSupport::ScopedEnvironment zone_{"TZ", "Europe/Berlin"};
    std::shared_ptr<Platform::FakeClock> clock_ = std::make_shared<Platform::FakeClock>();
    Platform::ScopedClockOverride clockOverride_{clock_};
    AreaGraph graph_;
};

TEST_F(AreaGraphTest, StartsWithTheDefaultsAndNoDrawing)
{
    EXPECT_EQ(graph_.AreaWidth(), 0.0);
    EXPECT_EQ(graph_.AreaHeight(), 100.0);
    EXPECT_EQ(graph_.RangeFactor(), 144);
    EXPECT_EQ(graph_.ColorBrush(), (Color{0x80, 0x80, 0x80, 0xFF}));
    ASSERT_NE(graph_.DataSourceList(), nullptr);
    EXPECT_TRUE(graph_.DataSourceList()->empty());
    EXPECT_TRUE(graph_.Children().empty());
    EXPECT_FALSE(graph_.Width().has_value());
    EXPECT_FALSE(graph_.Height().has_value());
}

// One sample at 12:05 (slot 72) at 50 %: one flat level across the width, full colour to the
// left of the sample, faded to the right.
TEST_F(AreaGraphTest, OneSampleDrawsEachFigurePointByPoint)
{
    graph_.SetColorBrush(Red);
    DrawDay(List({Sample(2027, 3, 10, 12, 5, 50)}));

    ASSERT_EQ(graph_.Children().size(), 3u);
    ExpectFigure(Figure(0), {0, 0}, {{144, 0}, {144, 100}, {144, 0}}, "main");
    ExpectFigure(Figure(1), {0, 0}, Join({Flat(0, 72, 2, 100), {{146, 0}}}), "lead-in");
    ExpectFigure(Figure(2), {144, 0}, Join({Flat(72, 144, 2, 100), {{288, 0}}}), "tail");

    const double opacities[] = {1.0, 1.0, 0.4};
    for (std::size_t i = 0; i < 3; ++i) {
        const AreaGraphShape& shape = graph_.Children()[i];
        EXPECT_EQ(shape.Fill, Red) << i;
        EXPECT_EQ(shape.FillOpacity, opacities[i]) << i;
        EXPECT_EQ(shape.Stroke, (Color{0xFF, 0xFF, 0xFF, 0x00})) << i;
        EXPECT_EQ(shape.StrokeThickness, 0.0) << i;
    }
    EXPECT_EQ(graph_.Width(), 288.0);
    EXPECT_EQ(graph_.Height(), 200.0);
}

TEST_F(AreaGraphTest, SamplesOfADayAreJoinedWithOneLineEach)
{
    DrawDay(List({Sample(2027, 3, 10, 0, 30, 90), Sample(2027, 3, 10, 6, 0, 40), Sample(2027, 3, 10, 6, 9, 45),
                  Sample(2027, 3, 10, 23, 0, 75)}));

    // Slots 3, 36, 36 (a vertical line within one slot), 138; gaps get a straight line.
    ExpectFigure(Figure(0), {0, 0}, {{6, 0}, {6, 180}, {72, 80}, {72, 90}, {276, 150}, {276, 0}}, "main");
    ExpectFigure(Figure(1), {0, 0}, Join({Flat(0, 3, 2, 180), {{8, 0}}}), "lead-in");
    ExpectFigure(Figure(2), {276, 0}, Join({Flat(138, 144, 2, 150), {{288, 0}}}), "tail");
}

TEST_F(AreaGraphTest, AFirstSampleInSlotZeroGivesALeadInOfOneLine)
{
    DrawDay(List({Sample(2027, 3, 10, 0, 9, 30), Sample(2027, 3, 10, 1, 0, 20)}));

    ExpectFigure(Figure(1), {0, 0}, {{0, 60}, {2, 0}}, "lead-in");
}

TEST_F(AreaGraphTest, ALastSampleInSlot143GivesATailOneSlotWide)
{
    DrawDay(List({Sample(2027, 3, 10, 20, 0, 30), Sample(2027, 3, 10, 23, 59, 20)}));

    ASSERT_EQ(graph_.Children().size(), 3u);
    ExpectFigure(Figure(2), {286, 0}, {{286, 40}, {288, 40}, {288, 0}}, "tail");
}

// A sample on the next day lies one day (144 slots) further on, past the right edge: no tail.
TEST_F(AreaGraphTest, ALastSampleAtOrBeyondTheRangeHasNoTail)
{
    DrawDay(List({Sample(2027, 3, 10, 20, 0, 30), Sample(2027, 3, 11, 0, 5, 20)}));

    ASSERT_EQ(graph_.Children().size(), 2u);
    ExpectFigure(Figure(0), {0, 0}, {{240, 0}, {240, 60}, {288, 40}, {288, 0}}, "main");
}

// Now is 10 March 15:00; two days start yesterday.
TEST_F(AreaGraphTest, TwoDaysStartYesterdayByTheClock)
{
    DrawDays(288,
             List({Sample(2027, 3, 8, 22, 0, 95), Sample(2027, 3, 9, 16, 40, 80), Sample(2027, 3, 10, 1, 45, 60)}));

    // The sample of 8 March comes first and before the window: drawn as on the first day.
    ExpectFigure(Figure(0), {0, 0}, {{132, 0}, {132, 95}, {100, 80}, {154, 60}, {154, 0}}, "main");
    ExpectFigure(Figure(1), {0, 0}, Join({Flat(0, 132, 1, 95), {{134, 0}}}), "lead-in");
    ExpectFigure(Figure(2), {154, 0}, Join({Flat(154, 288, 1, 60), {{288, 0}}}), "tail");
}

// Three days across the change to summer time (28 March 2027 in Berlin): whole calendar days.
TEST_F(AreaGraphTest, ThreeDaysCountCalendarDaysAcrossADaylightSavingChange)
{
    clock_->SetLocal(DateTime(2027, 3, 29, 1, 30, 0, 0, DateTimeKind::Local));
    DrawDays(432,
             List({Sample(2027, 3, 27, 0, 50, 10), Sample(2027, 3, 28, 3, 10, 20), Sample(2027, 3, 29, 1, 20, 30)}));

    // Slots 5, 144 + 19, 288 + 8.
    ExpectFigure(Figure(0), {0, 0}, {{5, 0}, {5, 10}, {163, 20}, {296, 30}, {296, 0}}, "main");
    ExpectFigure(Figure(1), {0, 0}, Join({Flat(0, 5, 1, 10), {{7, 0}}}), "lead-in");
    ExpectFigure(Figure(2), {296, 0}, Join({Flat(296, 432, 1, 30), {{432, 0}}}), "tail");
}

// The window comes from the clock at each redraw: after midnight the same samples move a day left.
TEST_F(AreaGraphTest, ARedrawAfterMidnightShiftsTheDaysLeft)
{
    DrawDays(432, List({Sample(2027, 3, 8, 0, 50, 10), Sample(2027, 3, 9, 0, 50, 20), Sample(2027, 3, 10, 0, 50, 30)}));
    ExpectFigure(Figure(0), {0, 0}, {{5, 0}, {5, 10}, {149, 20}, {293, 30}, {293, 0}}, "before midnight");

    clock_->SetLocal(DateTime(2027, 3, 11, 0, 1, 0, 0, DateTimeKind::Local));
    graph_.EndUpdate();

    // 8 March is before the window and 9 March its first day: both in the first day's slots.
    ExpectFigure(Figure(0), {0, 0}, {{5, 0}, {5, 10}, {5, 20}, {149, 30}, {149, 0}}, "after midnight");
}

// List order, not time order: lines run back, a smaller date keeps the day offset (and becomes
// the date to compare with), and the lead-in and tail start from the list's first and last sample.
TEST_F(AreaGraphTest, SamplesOutOfOrderAreJoinedInListOrder)
{
    DrawDays(432, List({Sample(2027, 3, 10, 8, 20, 50), Sample(2027, 3, 9, 20, 0, 70), Sample(2027, 3, 9, 21, 0, 65),
                        Sample(2027, 3, 10, 3, 25, 40)}));

    // Slots 288 + 50; 120 and 126 with the kept 288; 288 + 20.
    ExpectFigure(Figure(0), {0, 0}, {{338, 0}, {338, 50}, {408, 70}, {414, 65}, {308, 40}, {308, 0}}, "main");
    ExpectFigure(Figure(1), {0, 0}, Join({Flat(0, 338, 1, 50), {{340, 0}}}), "lead-in");
    ExpectFigure(Figure(2), {308, 0}, Join({Flat(308, 432, 1, 40), {{432, 0}}}), "tail");
}

// One day starts at the first sample's day, not today: the day graph of an earlier date.
TEST_F(AreaGraphTest, OneDayStartsAtTheFirstSamplesDay)
{
    DrawDay(List({Sample(2027, 3, 7, 12, 0, 50), Sample(2027, 3, 8, 0, 30, 40)}));

    ASSERT_EQ(graph_.Children().size(), 2u);
    ExpectFigure(Figure(0), {0, 0}, {{144, 0}, {144, 100}, {294, 80}, {294, 0}}, "main");
}

TEST_F(AreaGraphTest, WithinOneDayALaterDateTakesItsDayFromTheFirstSample)
{
    DrawDay(List({Sample(2027, 3, 10, 12, 0, 50), Sample(2027, 3, 9, 12, 0, 40), Sample(2027, 3, 10, 0, 0, 30)}));

    // The 9 March sample keeps offset 0; the next one, dated later again, is 0 days from 10 March.
    ExpectFigure(Figure(0), {0, 0}, {{144, 0}, {144, 100}, {144, 80}, {0, 60}, {0, 0}}, "main");
    ExpectFigure(Figure(2), {0, 0}, Join({Flat(0, 144, 2, 60), {{288, 0}}}), "tail");
}

TEST_F(AreaGraphTest, ANewEmptyListKeepsTheDrawingUntilTheNextRedraw)
{
    DrawDay(List({Sample(2027, 3, 10, 12, 5, 50)}));
    const auto before = Figure(0);

    graph_.SetDataSourceList(List({}));
    ASSERT_EQ(graph_.Children().size(), 3u);
    EXPECT_EQ(Figure(0), before);
    EXPECT_TRUE(graph_.DataSourceList()->empty());

    graph_.SetAreaWidth(300);
    EXPECT_TRUE(graph_.Children().empty());
    EXPECT_EQ(graph_.Width(), 300.0);
}

TEST_F(AreaGraphTest, NullIsAnEmptyListThatReadsAsNothing)
{
    DrawDay(List({Sample(2027, 3, 10, 12, 5, 50)}));

    graph_.SetDataSourceList(nullptr);
    EXPECT_EQ(graph_.DataSourceList(), nullptr);
    EXPECT_EQ(graph_.Children().size(), 3u);

    graph_.EndUpdate();
    EXPECT_TRUE(graph_.Children().empty());
}

TEST_F(AreaGraphTest, AZeroOrInvalidSizeMakesARedrawChangeNothing)
{
    struct Case {
        const char* name;
        double width;
        double height;
    };
    const Case cases[] = {
        {"width 0", 0, 200},
        {"negative width", -10, 200},
        {"width not a number", std::numeric_limits<double>::quiet_NaN(), 200},
        {"height 0", 400, 0},
        {"negative height", 400, -1},
        {"height not a number", 400, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        AreaGraph subject;
        subject.SetAreaHeight(200);
        subject.SetAreaWidth(288);
        subject.SetDataSourceList(List({Sample(2027, 3, 10, 12, 5, 50)}));
        const auto before = subject.Children().front().Figure;

        subject.SetAreaHeight(c.height);
        subject.SetAreaWidth(c.width);
        subject.SetDataSourceList(List({Sample(2027, 3, 10, 1, 0, 10)}));
        subject.EndUpdate();

        ASSERT_EQ(subject.Children().size(), 3u) << c.name;
        EXPECT_EQ(subject.Children().front().Figure, before) << c.name;
        EXPECT_EQ(subject.Width(), 288.0) << c.name;
        EXPECT_EQ(subject.Height(), 200.0) << c.name;
    }
}

TEST_F(AreaGraphTest, RangeFactorZeroClearsTheDrawingAtTheNextRedraw)
{
    DrawDay(List({Sample(2027, 3, 10, 12, 5, 50)}));

    graph_.SetRangeFactor(0);
    EXPECT_EQ(graph_.Children().size(), 3u);

    graph_.SetAreaHeight(150);
    graph_.EndUpdate();
    EXPECT_TRUE(graph_.Children().empty());
    EXPECT_EQ(graph_.Height(), 150.0);
}

TEST_F(AreaGraphTest, ColourHeightAndRangeTakeEffectOnlyAtTheNextRedraw)
{
    DrawDay(List({Sample(2027, 3, 10, 12, 5, 50)}));

    graph_.SetColorBrush(Blue);
    graph_.SetAreaHeight(100);
    graph_.SetRangeFactor(288);
    EXPECT_EQ(graph_.Children().front().Fill, Color::Gray());
    ExpectFigure(Figure(0), {0, 0}, {{144, 0}, {144, 100}, {144, 0}}, "unchanged");
    EXPECT_EQ(graph_.Height(), 200.0);

    graph_.OnSizeChanged(500, 100);
    EXPECT_EQ(graph_.Children().front().Fill, Blue);
    EXPECT_EQ(graph_.Height(), 100.0);
    // 288 slots now, the window from yesterday: slot 144 + 72 at x = 216.
    ExpectFigure(Figure(0), {0, 0}, {{216, 0}, {216, 50}, {216, 0}}, "redrawn");
}

// A redraw is detected by the colour: a new colour shows only in a new drawing.
class AreaGraphRedrawTest : public AreaGraphTest {
protected:
    void StartDrawing()
    {
        graph_.SetColorBrush(Red);
        DrawDay(List({Sample(2027, 3, 10, 12, 5, 50)}));
        ASSERT_EQ(graph_.Children().size(), 3u);
        graph_.SetColorBrush(Blue);
    }
    bool Redrew() const { return !graph_.Children().empty() && graph_.Children().front().Fill == Blue; }
};

TEST_F(AreaGraphRedrawTest, AreaWidthRedrawsOnlyOnANewPositiveValue)
{
    struct Case {
        const char* name;
        double width;
        bool redraws;
    };
    const Case cases[] = {
        {"same width", 288, false},        {"zero", 0, false},
        {"negative", -5, false},           {"not a number", std::numeric_limits<double>::quiet_NaN(), false},
        {"new positive width", 300, true}, {"positive after zero", 288, true},
    };
    for (const Case& c : cases) {
        StartDrawing();
        if (c.width == 288 && c.redraws) {
            graph_.SetAreaWidth(0);
        }
        graph_.SetAreaWidth(c.width);
        EXPECT_EQ(Redrew(), c.redraws) << c.name;
        if (std::isnan(c.width)) {
            EXPECT_TRUE(std::isnan(graph_.AreaWidth())) << c.name;
        } else {
            EXPECT_EQ(graph_.AreaWidth(), c.width) << c.name;
        }
    }
}

TEST_F(AreaGraphRedrawTest, DataSourceListRedrawsOnlyForANewObjectWithSamples)
{
    StartDrawing();
    auto held = std::make_shared<BatteryItemList>(BatteryItemList{Sample(2027, 3, 10, 12, 5, 50)});
    graph_.SetDataSourceList(held);
    EXPECT_TRUE(Redrew()) << "a new object with a sample";

    graph_.SetColorBrush(Red);
    held->push_back(Sample(2027, 3, 10, 13, 0, 40));
    graph_.SetDataSourceList(held);
    EXPECT_EQ(graph_.Children().front().Fill, Blue) << "the same object again";
    EXPECT_EQ(Figure(0).Lines.size(), 3u);

    // The held sequence is read again at a redraw, so the change shows now.
    graph_.EndUpdate();
    EXPECT_EQ(graph_.Children().front().Fill, Red);
    EXPECT_EQ(Figure(0).Lines.size(), 4u);
}

TEST_F(AreaGraphTest, ReadingTheListGivesAFreshCopy)
{
    auto held = List({Sample(2027, 3, 10, 12, 5, 50)});
    graph_.SetDataSourceList(held);

    auto first = graph_.DataSourceList();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), held.get());
    EXPECT_EQ(*first, *held);
    first->clear();
    EXPECT_EQ(graph_.DataSourceList()->size(), 1u);
}

TEST_F(AreaGraphRedrawTest, SizeChangesRedrawOnlyForANonZeroSizeOfAnotherWidth)
{
    struct Case {
        const char* name;
        double width;
        double height;
        bool redraws;
    };
    const Case cases[] = {
        {"width 0", 0, 50, false},
        {"height 0", 400, 0, false},
        {"width equal to AreaWidth", 288, 50, false},
        {"another width", 400, 50, true},
        {"another width, AreaWidth's height", 287.5, 200, true},
    };
    for (const Case& c : cases) {
        StartDrawing();
        graph_.OnSizeChanged(c.width, c.height);
        EXPECT_EQ(Redrew(), c.redraws) << c.name;
        // The drawing keeps AreaWidth, not the size the layout reported.
        EXPECT_EQ(graph_.Width(), 288.0) << c.name;
    }
}

TEST_F(AreaGraphRedrawTest, BeginUpdateHoldsTheDrawingButNotTheSizeUntilEndUpdate)
{
    StartDrawing();
    graph_.BeginUpdate();
    graph_.SetAreaWidth(400);
    graph_.SetDataSourceList(List({Sample(2027, 3, 10, 1, 0, 10)}));
    graph_.OnSizeChanged(500, 50);

    EXPECT_FALSE(Redrew());
    EXPECT_EQ(graph_.Width(), 400.0);
    EXPECT_EQ(graph_.Children().size(), 3u);

    graph_.EndUpdate();
    EXPECT_TRUE(Redrew());
    // Slot 6 of 144 across 400 units.
    EXPECT_DOUBLE_EQ(Figure(0).Lines.at(0).X, 6 * 4.0 * (100.0 / 144));
}

TEST_F(AreaGraphTest, WhicheverOfWidthAndListComesLastDraws)
{
    AreaGraph listFirst;
    listFirst.SetDataSourceList(List({Sample(2027, 3, 10, 12, 5, 50)}));
    EXPECT_TRUE(listFirst.Children().empty());
    EXPECT_FALSE(listFirst.Width().has_value());
    listFirst.SetAreaWidth(288);
    EXPECT_EQ(listFirst.Children().size(), 3u);

    AreaGraph widthFirst;
    widthFirst.SetAreaWidth(288);
    EXPECT_TRUE(widthFirst.Children().empty());
    EXPECT_EQ(widthFirst.Width(), 288.0);
    EXPECT_EQ(widthFirst.Height(), 100.0);
    widthFirst.SetDataSourceList(List({Sample(2027, 3, 10, 12, 5, 50)}));
    EXPECT_EQ(widthFirst.Children().size(), 3u);
}

TEST_F(AreaGraphTest, ANullSampleInTheListIsSkipped)
{
    DrawDay(List({nullptr, Sample(2027, 3, 10, 12, 5, 50), nullptr}));

    ASSERT_EQ(graph_.Children().size(), 3u);
    ExpectFigure(Figure(0), {0, 0}, {{144, 0}, {144, 100}, {144, 0}}, "main");
}

// Stored rows may hold any slot; the flat figures keep one point per slot of the range and
// draw the same area (the dropped points lay on the same line). Ten million slots would give
// ten million points per figure if the slots were walked.
TEST_F(AreaGraphTest, AWildSlotGivesNoMorePointsThanTheRange)
{
    const auto withSlot = [](std::int32_t slot, double percentage) {
        BatteryItemPtr item = Sample(2027, 3, 10, 12, 5, percentage);
        item->SetTimeRangeGroup(slot);
        return item;
    };
    struct Case {
        const char* name;
        BatteryItemList samples;
        std::vector<Point> leadIn;
        std::vector<Point> tail; // empty: no tail
    };
    const std::int64_t far = 10'000'000;
    const Case cases[] = {
        {"a first and only sample far beyond the range",
         {withSlot(far, 50)},
         Join({Flat(0, 144, 2, 100), {{2.0 * far, 100}, {2.0 * far + 2, 0}}}),
         {}},
        {"a last sample far before the range",
         {withSlot(72, 50), withSlot(-far, 30)},
         Join({Flat(0, 72, 2, 100), {{146, 0}}}),
         Join({{{-2.0 * far, 60}}, Flat(0, 144, 2, 60), {{288, 0}}})},
        {"the largest slot a row can hold",
         {withSlot(2'000'000'000, 50)},
         Join({Flat(0, 144, 2, 100), {{4e9, 100}, {4e9 + 2, 0}}}),
         {}},
        {"the smallest",
         {withSlot(-2'000'000'000, 50)},
         {{-4e9 + 2, 0}},
         Join({{{-4e9, 100}}, Flat(0, 144, 2, 100), {{288, 0}}})},
        {"just past the end of the range",
         {withSlot(145, 50)},
         Join({Flat(0, 144, 2, 100), {{290, 100}, {292, 0}}}),
         {}},
        {"just before its start", {withSlot(-3, 50)}, {{-4, 0}}, Join({{{-6, 100}}, Flat(0, 144, 2, 100), {{288, 0}}})},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawDay(std::make_shared<BatteryItemList>(k.samples));
        ASSERT_EQ(graph_.Children().size(), k.tail.empty() ? 2u : 3u);
        ExpectFigure(Figure(1), {0, 0}, k.leadIn, "lead-in");
        if (!k.tail.empty()) {
            ExpectFigure(Figure(2), {k.tail.front().X, 0}, k.tail, "tail");
        }
        for (const AreaGraphShape& shape : graph_.Children()) {
            EXPECT_LE(shape.Figure.Lines.size(), k.samples.size() + 2 + 144 + 2);
        }
        // Where the bound is missing, the wilder cases below would take all memory.
        if (HasFailure()) {
            break;
        }
    }
}

} // namespace
