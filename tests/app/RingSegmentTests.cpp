/*
 * Checks the outline that a ring segment builds from its angles, radii, centre and stroke, and the
 * moments at which it rebuilds it. A drawing is one closed figure: the inner arc clockwise, a line
 * outwards, and the outer arc back. Setters redraw only after a size change has laid the ring out,
 * and BeginUpdate holds redraws back until EndUpdate. A handler counts the redraws, and comparing
 * Data before and after shows whether the drawing was replaced.
 */
#include "app/controls/RingSegment.h"

#include "app/controls/RingSegmentArgumentError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

using Zandrell::Controls::ArcSegment;
using Zandrell::Controls::LineSegment;
using Zandrell::Controls::PathFigure;
using Zandrell::Controls::PathGeometry;
using Zandrell::Controls::Point;
using Zandrell::Controls::RingSegment;
using Zandrell::Controls::RingSegmentArgumentError;
using Zandrell::Controls::SweepDirection;

namespace {

// Calculated points may carry rounding errors, so they are compared within this margin; radii and
// sizes are compared exactly.
constexpr double Tolerance = 1e-9;

void ExpectPoint(const Point& actual, double x, double y)
{
    EXPECT_NEAR(actual.X, x, Tolerance);
    EXPECT_NEAR(actual.Y, y, Tolerance);
}

// The only figure of the current drawing; fails the test when there is none.
const PathFigure& Figure(const RingSegment& ring)
{
    // The result refers into the ring's present drawing, so fetch the figure again after a change
    // that redraws. Without a drawing an empty figure is returned, since ADD_FAILURE does not
    // leave the function.
    const auto data = ring.Data();
    if (!data || data->Figures.size() != 1) {
        ADD_FAILURE() << "expected a drawing of one figure";
        static const PathFigure none;
        return none;
    }
    return data->Figures.front();
}

const ArcSegment& Arc(const PathFigure& figure, std::size_t index)
{
    // A missing segment or one of the other kind throws, which ends the test as failed instead of
    // reading a wrong value.
    return std::get<ArcSegment>(figure.Segments.at(index));
}

const LineSegment& Line(const PathFigure& figure, std::size_t index)
{
    return std::get<LineSegment>(figure.Segments.at(index));
}

// A ring with a counter of its redraws, laid out when asked to.
struct CountedRing {
    RingSegment ring;
    int redraws = 0;

    CountedRing()
    {
        // The handler captures this, so the struct has to stay where it was built.
        ring.SetInvalidateArrangeHandler([this] { ++redraws; });
    }
};

// Radius 50 and InnerRadius 30 without a stroke, laid out at its asked-for size.
void SetUpBand(RingSegment& ring, double stroke = 0)
{
    // Set explicitly because the default stroke of 1 would move both radii by a half. The end
    // angle stays 0, so callers set it to get a band.
    ring.SetStrokeThickness(stroke);
    ring.SetRadius(50);
    ring.SetInnerRadius(30);
    ring.OnSizeChanged(100, 100);
}

} // namespace

TEST(RingSegment, StartsWithTheDefaultsAndNoDrawing)
{
    RingSegment ring;
    EXPECT_EQ(ring.StartAngle(), 0.0);
    EXPECT_EQ(ring.EndAngle(), 0.0);
    EXPECT_EQ(ring.Radius(), 0.0);
    EXPECT_EQ(ring.InnerRadius(), 0.0);
    EXPECT_FALSE(ring.Center().has_value());
    EXPECT_EQ(ring.StrokeThickness(), 1.0);
    EXPECT_FALSE(ring.Width().has_value());
    EXPECT_FALSE(ring.Height().has_value());
    EXPECT_EQ(ring.Data(), nullptr);
}

TEST(RingSegment, NamesItsPropertyIdentifiers)
{
    EXPECT_EQ(RingSegment::StartAngleProperty.Name, "StartAngle");
    EXPECT_EQ(RingSegment::EndAngleProperty.Name, "EndAngle");
    EXPECT_EQ(RingSegment::RadiusProperty.Name, "Radius");
    EXPECT_EQ(RingSegment::InnerRadiusProperty.Name, "InnerRadius");
    EXPECT_EQ(RingSegment::CenterProperty.Name, "Center");
}

TEST(RingSegment, DrawsNothingWithAllDefaultsAndNoStroke)
{
    CountedRing counted;
    // With the stroke gone and both radii 0 there is no area to draw, even though the ring has
    // been laid out.
    counted.ring.SetStrokeThickness(0);
    counted.ring.OnSizeChanged(100, 100);
    EXPECT_EQ(counted.ring.Data(), nullptr);
    EXPECT_EQ(counted.redraws, 0);
}

TEST(RingSegment, DrawsAQuarterBandAroundTheMiddle)
{
    RingSegment ring;
    SetUpBand(ring);
    ring.SetEndAngle(90);

    ASSERT_TRUE(ring.Width().has_value());
    ASSERT_TRUE(ring.Height().has_value());
    EXPECT_EQ(*ring.Width(), 100.0);
    EXPECT_EQ(*ring.Height(), 100.0);

    // Angle 0 points up and angles grow clockwise around (50, 50). The inner arc runs from (50, 50
    // - 30) to (50 + 30, 50), the line goes out to (100, 50), and the outer arc returns to (50,
    // 0). Closing the figure adds the last edge down to the start.
    const auto& figure = Figure(ring);
    EXPECT_TRUE(figure.IsClosed);
    ExpectPoint(figure.StartPoint, 50, 20);
    ASSERT_EQ(figure.Segments.size(), 3u);

    const auto& inner = Arc(figure, 0);
    ExpectPoint(inner.Point, 80, 50);
    EXPECT_EQ(inner.Size.Width, 30.0);
    EXPECT_EQ(inner.Size.Height, 30.0);
    EXPECT_FALSE(inner.IsLargeArc);
    EXPECT_EQ(inner.SweepDirection, SweepDirection::Clockwise);

    ExpectPoint(Line(figure, 1).Point, 100, 50);

    const auto& outer = Arc(figure, 2);
    ExpectPoint(outer.Point, 50, 0);
    EXPECT_EQ(outer.Size.Width, 50.0);
    EXPECT_EQ(outer.Size.Height, 50.0);
    EXPECT_FALSE(outer.IsLargeArc);
    EXPECT_EQ(outer.SweepDirection, SweepDirection::Counterclockwise);
}

TEST(RingSegment, NarrowsTheBandByHalfTheStrokeOnEachSide)
{
    RingSegment ring;
    SetUpBand(ring, 4);
    ring.SetEndAngle(90);

    const auto& figure = Figure(ring);
    ASSERT_EQ(figure.Segments.size(), 3u);
    // Half of the stroke is 2, so the inner radius grows from 30 to 32 and the outer one shrinks
    // from 50 to 48. The start point is then at 50 - 32 = 18 and the line ends at 50 + 48 = 98.
    EXPECT_EQ(Arc(figure, 0).Size.Width, 32.0);
    EXPECT_EQ(Arc(figure, 0).Size.Height, 32.0);
    EXPECT_EQ(Arc(figure, 2).Size.Width, 48.0);
    EXPECT_EQ(Arc(figure, 2).Size.Height, 48.0);
    // The centre stays in the middle of the 2 × Radius square.
    ExpectPoint(figure.StartPoint, 50, 18);
    ExpectPoint(Line(figure, 1).Point, 98, 50);
}

TEST(RingSegment, SetsTheLargeArcFlagFromHalfATurnOn)
{
    RingSegment ring;
    SetUpBand(ring);
    ring.SetStartAngle(10);

    // The difference counts, not the end angle: 190 - 10 is exactly 180 and sets the flag, while
    // 189.9 - 10 is 179.9 and does not.
    ring.SetEndAngle(190);
    EXPECT_TRUE(Arc(Figure(ring), 0).IsLargeArc);
    EXPECT_TRUE(Arc(Figure(ring), 2).IsLargeArc);

    ring.SetEndAngle(189.9);
    EXPECT_FALSE(Arc(Figure(ring), 0).IsLargeArc);
    EXPECT_FALSE(Arc(Figure(ring), 2).IsLargeArc);
}

TEST(RingSegment, RefusesANegativeInnerRadiusWithoutRedrawing)
{
    CountedRing counted;
    SetUpBand(counted.ring);
    counted.ring.SetEndAngle(90);
    // Kept to show that the refused value leaves the very same drawing in place, not merely an
    // equal one.
    const auto before = counted.ring.Data();
    const int redraws = counted.redraws;

    try {
        counted.ring.SetInnerRadius(-1);
        FAIL() << "expected an argument error";
    } catch (const RingSegmentArgumentError& error) {
        EXPECT_EQ(std::string(error.what()), "InnerRadius can't be a negative value.");
        EXPECT_EQ(error.ParamName(), "InnerRadius");
    }
    EXPECT_EQ(counted.redraws, redraws);
    EXPECT_EQ(counted.ring.Data(), before);
}

TEST(RingSegment, RaisesAnInvalidArgumentForANegativeInnerRadius)
{
    RingSegment ring;
    // Callers that know only the standard exception type can catch the error too.
    EXPECT_THROW(ring.SetInnerRadius(-1), std::invalid_argument);
}

TEST(RingSegment, DrawsNothingBeforeLayoutAndDrawsOnTheFirstSizeChange)
{
    CountedRing counted;
    counted.ring.SetStrokeThickness(0);
    counted.ring.SetRadius(50);
    counted.ring.SetInnerRadius(30);
    counted.ring.SetEndAngle(90);
    // All values are valid here, but without a size the setters only store them.
    EXPECT_EQ(counted.ring.Data(), nullptr);
    EXPECT_EQ(counted.redraws, 0);

    counted.ring.OnSizeChanged(100, 100);
    EXPECT_EQ(counted.redraws, 1);
    ExpectPoint(Figure(counted.ring).StartPoint, 50, 20);
}

TEST(RingSegment, DrawsOnceWithTheFinalValuesAfterAGroupOfChanges)
{
    CountedRing counted;
    SetUpBand(counted.ring);
    const int redraws = counted.redraws;

    // Updates do not nest: the second call adds nothing, and a single EndUpdate resumes drawing.
    counted.ring.BeginUpdate();
    counted.ring.BeginUpdate();
    counted.ring.SetStartAngle(90);
    counted.ring.SetEndAngle(180);
    counted.ring.SetCenter(Point{60, 60});
    // A size change inside the group is held back like the property changes.
    counted.ring.OnSizeChanged(120, 120);
    EXPECT_EQ(counted.redraws, redraws);

    counted.ring.EndUpdate();
    EXPECT_EQ(counted.redraws, redraws + 1);
    const auto& figure = Figure(counted.ring);
    // Around (60, 60) the band now runs from 90 to 180 degrees, so it starts at (60 + 30, 60) and
    // the inner arc ends at (60, 60 + 30). The outer points lie 50 away, at (60, 110) and (110,
    // 60).
    ExpectPoint(figure.StartPoint, 90, 60);
    ExpectPoint(Arc(figure, 0).Point, 60, 90);
    ExpectPoint(Line(figure, 1).Point, 60, 110);
    ExpectPoint(Arc(figure, 2).Point, 110, 60);

    // One EndUpdate ended both BeginUpdate calls.
    counted.ring.SetEndAngle(170);
    EXPECT_EQ(counted.redraws, redraws + 2);
}

TEST(RingSegment, RedrawsOnEachChangedPropertyOnly)
{
    CountedRing counted;
    SetUpBand(counted.ring);
    int redraws = counted.redraws;

    counted.ring.SetStartAngle(10);
    EXPECT_EQ(counted.redraws, ++redraws);
    counted.ring.SetEndAngle(100);
    EXPECT_EQ(counted.redraws, ++redraws);
    counted.ring.SetInnerRadius(20);
    EXPECT_EQ(counted.redraws, ++redraws);
    counted.ring.SetCenter(Point{50, 50});
    EXPECT_EQ(counted.redraws, ++redraws);
    // Changing the radius also changes the ring's own width and height, yet it must cost one
    // redraw only.
    counted.ring.SetRadius(40);
    EXPECT_EQ(counted.redraws, ++redraws);

    // Setting a value that is already there does not redraw.
    counted.ring.SetStartAngle(10);
    counted.ring.SetCenter(Point{50, 50});
    EXPECT_EQ(counted.redraws, redraws);
}

TEST(RingSegment, SizesItselfToTwiceTheRadius)
{
    RingSegment ring;
    ring.SetRadius(25);
    // The size follows from the radius alone, 2 × 25, and is known before any layout.
    EXPECT_EQ(ring.Width(), 50.0);
    EXPECT_EQ(ring.Height(), 50.0);
}

TEST(RingSegment, UsesTheGivenCentreInSinglePrecision)
{
    RingSegment ring;
    SetUpBand(ring);
    ring.SetCenter(Point{10.1, 20});
    const auto& figure = Figure(ring);
    // At angle 0 the start lies straight above the centre, so X shows the centre itself. 10.1 has
    // no exact binary form, and its float value differs from the double, which the exact
    // comparison would notice.
    EXPECT_EQ(figure.StartPoint.X, static_cast<double>(10.1F));
    // 20 - 30 gives -10; points outside the element's area are not clipped.
    EXPECT_NEAR(figure.StartPoint.Y, -10, Tolerance);
}

TEST(RingSegment, KeepsTheLastDrawingWhenTheBandCannotBeDrawn)
{
    CountedRing counted;
    SetUpBand(counted.ring);
    counted.ring.SetEndAngle(90);
    const auto before = counted.ring.Data();
    const int redraws = counted.redraws;

    // An inner radius of 60 exceeds the outer 50, an inner radius of 0 is not drawn either, and
    // then the size becomes 0. Going back to 30 makes the radii valid again, but the empty size
    // still prevents a redraw.
    counted.ring.SetInnerRadius(60);
    counted.ring.SetInnerRadius(0);
    counted.ring.OnSizeChanged(0, 0);
    counted.ring.SetInnerRadius(30);
    EXPECT_EQ(counted.redraws, redraws);
    EXPECT_EQ(counted.ring.Data(), before);
}

TEST(RingSegment, TakesANewStrokeThicknessAtTheNextRedraw)
{
    CountedRing counted;
    SetUpBand(counted.ring);
    counted.ring.SetEndAngle(90);
    const int redraws = counted.redraws;

    // The stroke is stored without redrawing, so the inner arc keeps its radius of 30 until the
    // next angle change, which draws it with 30 + 4 / 2 = 32.
    counted.ring.SetStrokeThickness(4);
    EXPECT_EQ(counted.redraws, redraws);
    EXPECT_EQ(Arc(Figure(counted.ring), 0).Size.Width, 30.0);

    counted.ring.SetStartAngle(1);
    EXPECT_EQ(Arc(Figure(counted.ring), 0).Size.Width, 32.0);
}

TEST(RingSegment, EndsEachArcWhereItStartsForAFullTurn)
{
    RingSegment ring;
    SetUpBand(ring);
    ring.SetEndAngle(360);
    const auto& figure = Figure(ring);
    // After 360 degrees each arc is back at its own first point: the inner one at the figure's
    // start, the outer one at the end of the line.
    ExpectPoint(Arc(figure, 0).Point, figure.StartPoint.X, figure.StartPoint.Y);
    ExpectPoint(Arc(figure, 2).Point, Line(figure, 1).Point.X, Line(figure, 1).Point.Y);
    EXPECT_TRUE(Arc(figure, 0).IsLargeArc);
}
