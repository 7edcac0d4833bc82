/*
 * Checks the ring item at three levels: the painter path made from the control's geometry, the
 * pixels it paints, and the properties it offers to QML. Path tests need no window: they size a
 * RingSegment by hand, convert its geometry and measure the outline against ideal circles. Pixel
 * tests paint into a window or a plain image and compare probes given as radius and angle around
 * (50, 50). QML tests build the item from markup, then change a property that a binding reads and
 * look at the ring behind the item. The window fixture creates the application object before
 * anything else.
 */
#include "QuickTestApplication.h"

#include "app/controls/RingSegment.h"
#include "app/controls/qt/RingSegmentItem.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numbers>
#include <string>

using Zandrell::Controls::PathGeometry;
using Zandrell::Controls::Point;
using Zandrell::Controls::RingSegment;
using Zandrell::Controls::Quick::RingSegmentItem;

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);

// Gives the colour as #AARRGGBB, so a failure message also shows the alpha that Near leaves out.
std::string Describe(QColor color)
{
    return color.name(QColor::HexArgb).toStdString();
}

// Compares each colour channel on its own and ignores alpha. A red of 252 still passes for 255,
// while 251 does not.
bool Near(QColor actual, QColor expected)
{
    const int tolerance = 3;
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// The point at radius r and angle a (degrees from 12 o'clock, clockwise) around c.
QPointF OnCircle(QPointF c, double r, double a)
{
    // Image y grows downwards, so the cosine is subtracted: radius 40 at 45 degrees around (50,
    // 50) gives about (78.3, 21.7), to the upper right.
    const double radians = a * std::numbers::pi / 180;
    return QPointF(c.x() + r * std::sin(radians), c.y() - r * std::cos(radians));
}

// A probe in polar form around the middle of the 100 × 100 square.
struct Probe {
    const char* name;
    double r;
    double angle;
    QColor expected;
};

void ExpectPixels(const QImage& image, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes) {
        const QPointF at = OnCircle(QPointF(50, 50), p.r, p.angle);
        // Rounding down picks the pixel that contains the point: (78.3, 21.7) reads pixel (78,
        // 21). Image pixels and ring coordinates agree only while the ring sits at the image's
        // origin and the scale is 1.
        const int x = static_cast<int>(std::floor(at.x()));
        const int y = static_cast<int>(std::floor(at.y()));
        const QColor actual = image.pixelColor(x, y);
        EXPECT_TRUE(Near(actual, p.expected)) << p.name << " at (" << x << ", " << y << "): " << Describe(actual)
                                              << " instead of " << Describe(p.expected);
    }
}

// Gathers the warnings logged while it lives.
class WarningLog {
public:
    // The list outlives each log, so it is cleared here; otherwise a warning from an earlier test
    // could satisfy a later one.
    WarningLog() : previous_(qInstallMessageHandler(&WarningLog::Handle)) { Messages().clear(); }
    // Puts the former handler back, so logs must end in the reverse order of their creation.
    ~WarningLog() { qInstallMessageHandler(previous_); }

    static QStringList& Messages()
    {
        // Static because Qt takes a plain function as its message handler, which has no object to
        // reach a member through.
        static QStringList messages;
        return messages;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages of other types are dropped while the log lives; nothing is passed on to the
        // former handler.
        if (type == QtWarningMsg) {
            Messages().append(message);
        }
    }

    QtMessageHandler previous_;
};

// Builds the root object from markup text. On a markup error it records a failure with the
// component's error text and still returns null, so callers must assert before using the result.
// The engine has to outlive the object, which is why tests declare it first.
std::unique_ptr<QObject> Create(QQmlEngine& engine, const char* qml)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    std::unique_ptr<QObject> root(component.create());
    EXPECT_NE(root, nullptr) << component.errorString().toStdString();
    return root;
}

// A white window that shows one ring at its top left corner.
class RingSegmentItemTest : public ::testing::Test {
protected:
    RingSegmentItemTest()
    {
        // Must come before the window: a QQuickWindow needs the application object, and the
        // graphics API has to be chosen before the first window is made.
        QuickTestApplication::Instance();
        window_ = std::make_unique<QQuickWindow>();
        window_->setColor(Qt::white);
        window_->resize(160, 160);
    }

    QImage Render()
    {
        window_->show();
        QElapsedTimer timer;
        timer.start();
        // Exposure arrives as an event, so events are pumped until it comes. After five seconds
        // the wait is given up and the grab is tried anyway; callers check for a null image.
        while (!window_->isExposed() && timer.elapsed() < 5000) {
            QCoreApplication::processEvents();
        }
        return window_->grabWindow();
    }

    std::unique_ptr<QQuickWindow> window_;
};

TEST_F(RingSegmentItemTest, StartsWithTheControlsDefaults)
{
    RingSegmentItem item;

    EXPECT_EQ(item.property("startAngle").toDouble(), 0.0);
    EXPECT_EQ(item.property("endAngle").toDouble(), 0.0);
    EXPECT_EQ(item.property("radius").toDouble(), 0.0);
    EXPECT_EQ(item.property("innerRadius").toDouble(), 0.0);
    EXPECT_EQ(item.property("strokeThickness").toDouble(), 1.0);
    // An invalid variant means that no centre is set, which is different from a centre at (0, 0).
    EXPECT_FALSE(item.property("center").isValid());
    EXPECT_EQ(item.property("fill").value<QColor>().alpha(), 0);
    EXPECT_EQ(item.property("stroke").value<QColor>().alpha(), 0);
    // No radius and no size yet, so there is no geometry at all rather than an empty one.
    EXPECT_EQ(item.Ring().Data(), nullptr);
}

struct PaintCase {
    const char* name;
    double strokeThickness;
    // Only refers to its array of probes. That array lives as long as the static table below
    // because the table is initialised directly from braces; a list assigned later would be left
    // pointing at a dead array.
    std::initializer_list<Probe> probes;
};

// Radius 50, InnerRadius 30, from 0 to 90 degrees around (50, 50): the quarter band at the top
// right; with a stroke of 4 the outline lies on the band's edges, inside the 30 to 50 band.
const PaintCase PaintCases[] = {
    {"no stroke",
     0,
     {
         {"middle of the band", 40, 45, Red},
         {"near the start edge", 40, 5, Red},
         {"near the end edge", 40, 85, Red},
         {"just inside the inner circle", 31.5, 45, Red},
         {"just inside the outer circle", 48.5, 45, Red},
         {"hole at the centre", 0, 0, White},
         {"hole inside the inner circle", 20, 45, White},
         {"missing part, lower right", 40, 135, White},
         {"missing part, left", 40, 270, White},
         {"missing part, upper left", 40, 315, White},
         {"outside the outer circle", 56, 45, White},
     }},
    {"stroke of 4",
     4,
     {
         {"inner outline", 32, 45, Blue},
         {"middle of the band", 40, 45, Red},
         {"outer outline", 48, 45, Blue},
         {"hole inside the inner circle", 26, 45, White},
         {"outside the outer circle", 54, 45, White},
         {"missing part", 40, 180, White},
     }},
};

TEST_F(RingSegmentItemTest, PaintsTheQuarterBandOfTheGeometry)
{
    for (const PaintCase& c : PaintCases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so the ring of the case before is not in the picture.
        window_ = std::make_unique<QQuickWindow>();
        window_->setColor(Qt::white);
        window_->resize(160, 160);
        auto* item = new RingSegmentItem(window_->contentItem());
        item->SetFill(Red);
        item->SetStroke(Blue);
        item->SetStrokeThickness(c.strokeThickness);
        item->SetEndAngle(90);
        item->SetRadius(50);
        item->SetInnerRadius(30);
        // Twice the radius of 50, whatever the stroke: the outline is drawn inside the band and
        // adds nothing to the size.
        EXPECT_EQ(item->implicitWidth(), 100.0);
        EXPECT_EQ(item->implicitHeight(), 100.0);
        ASSERT_NE(item->Ring().Data(), nullptr);

        const QImage image = Render();
        ASSERT_FALSE(image.isNull());
        // One picture is kept for viewing, that of the case without a stroke; a failed save fails
        // the test.
        if (c.strokeThickness == 0) {
            const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots";
            QDir().mkpath(folder);
            EXPECT_TRUE(image.save(folder + "/RingSegmentItem.png"));
        }
        ExpectPixels(image, c.probes);
    }
}

// Scale used to flatten curves: at 100 a unit of the ring becomes 100 units, so the error of each
// chord shrinks by the same factor once the polygon is scaled back.
constexpr double Fine = 100;

// Projects p onto the line through a and b and clamps the foot to the segment. For a = (0, 0), b =
// (10, 0), p = (13, 4) the raw t of 1.3 becomes 1, the nearest point is b and the distance 5.
double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // Repeated points give a segment of length zero; t = 0 then avoids dividing by zero and
    // measures to the point itself.
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

double DistanceToOutline(QPointF p, const QPolygonF& polygon)
{
    // With fewer than two points there is no edge and the result stays infinite, so a missing
    // outline fails the tolerance check.
    double best = std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
        best = std::min(best, DistanceToSegment(p, polygon[i], polygon[i + 1]));
    }
    return best;
}

// Clockwise from 12 o'clock, measured from start; just below start comes out negative.
double AngleFrom(QPointF c, QPointF p, double start)
{
    // The arguments are x first, then y turned upwards, which makes 0 point to 12 o'clock and lets
    // angles grow clockwise.
    const double a = std::atan2(p.x() - c.x(), c.y() - p.y()) * 180 / std::numbers::pi;
    // Adding 720 keeps the value positive for fmod. With start 30, a point at 29.995 gives
    // 359.995, which the next step turns into -0.005; the true end of a 359.9 degree span stays
    // below the 359.99 cut.
    double relative = std::fmod(a - start + 720, 360);
    if (relative > 359.99) {
        relative -= 360;
    }
    return relative;
}

// The band between 30 and 50 around (50, 50) from 30 degrees on: the path's outline follows both
// circles over the whole span and nowhere else, whatever the arc flags are.
TEST(RingSegmentItemPath, FollowsBothCirclesOverTheSpan)
{
    // Spans on both sides of 180 need different large-arc flags; 359.9 leaves a gap of only a
    // tenth of a degree and carries the end angle past 360.
    const double spans[] = {90, 180, 270, 359.9};
    const QPointF c(50, 50);
    const double start = 30;
    const double tolerance = 0.05;
    // The painter path's own arc ends stray by a few thousandths of a degree.
    const double angleTolerance = 0.01;
    for (const double span : spans) {
        SCOPED_TRACE(span);
        RingSegment ring;
        // A stroke would move the edges inwards by half its thickness; with 0 they lie exactly at
        // 30 and 50.
        ring.SetStrokeThickness(0);
        ring.SetRadius(50);
        ring.SetInnerRadius(30);
        ring.SetStartAngle(start);
        ring.SetEndAngle(start + span);
        // No item lays the ring out here, so the test reports the size itself; this puts the
        // centre at (50, 50).
        ring.OnSizeChanged(100, 100);
        ASSERT_NE(ring.Data(), nullptr);

        const QPainterPath path = RingSegmentItem::ToPainterPath(*ring.Data());
        // Flattened at a fine scale, so that the chords stay close to the curves.
        const QList<QPolygonF> polygons = path.toSubpathPolygons(QTransform::fromScale(Fine, Fine));
        // The band is one closed outline, its two arcs joined by the radial edges; a second
        // subpath would mean that a join was broken.
        ASSERT_EQ(polygons.size(), 1);
        const QPolygonF outline = QTransform::fromScale(1 / Fine, 1 / Fine).map(polygons.front());

        // First direction: no vertex strays off the circles or out of the span. The radial edges
        // pass because they are straight and add vertices only at their ends, which lie on the
        // circles.
        for (const QPointF& vertex : outline) {
            const double r = std::hypot(vertex.x() - c.x(), vertex.y() - c.y());
            EXPECT_TRUE(std::abs(r - 30) < tolerance || std::abs(r - 50) < tolerance)
                << "(" << vertex.x() << ", " << vertex.y() << ") at radius " << r;
            const double angle = AngleFrom(c, vertex, start);
            EXPECT_GE(angle, -angleTolerance) << "(" << vertex.x() << ", " << vertex.y() << ")";
            EXPECT_LE(angle, span + angleTolerance) << "(" << vertex.x() << ", " << vertex.y() << ")";
        }
        // Second direction: nine points on each circle must lie near the outline. Vertices alone
        // would not reveal an arc replaced by a straight chord. For a span of 270 the points are
        // 33.75 degrees apart.
        for (int step = 0; step <= 8; ++step) {
            const double angle = start + span * step / 8;
            for (const double r : {30.0, 50.0}) {
                EXPECT_LT(DistanceToOutline(OnCircle(c, r, angle), outline), tolerance)
                    << "radius " << r << ", angle " << angle;
            }
        }

        EXPECT_TRUE(path.contains(OnCircle(c, 40, start + span / 2))) << "middle of the band";
        // Halfway back through the gap: for a span of 90 that is 30 - 135 = -105 degrees, opposite
        // the middle of the band at 75.
        EXPECT_FALSE(path.contains(OnCircle(c, 40, start - (360 - span) / 2))) << "middle of the missing part";
        EXPECT_FALSE(path.contains(c)) << "centre";
        EXPECT_FALSE(path.contains(OnCircle(c, 20, start + span / 2))) << "hole";
        EXPECT_FALSE(path.contains(OnCircle(c, 55, start + span / 2))) << "outside";
    }
}

// Each arc of a full turn ends where it starts: only the two radial edges are left, no area.
TEST(RingSegmentItemPath, AFullTurnEnclosesNothing)
{
    RingSegment ring;
    ring.SetStrokeThickness(0);
    ring.SetRadius(50);
    ring.SetInnerRadius(30);
    ring.SetStartAngle(30);
    ring.SetEndAngle(390);
    ring.OnSizeChanged(100, 100);
    ASSERT_NE(ring.Data(), nullptr);

    const QPainterPath path = RingSegmentItem::ToPainterPath(*ring.Data());
    // The first angle lies on the radial edges, the others a quarter turn apart around the ring.
    for (const double angle : {30.0, 120.0, 210.0, 300.0}) {
        EXPECT_FALSE(path.contains(OnCircle(QPointF(50, 50), 40, angle))) << angle;
    }
}

// Radii too small for the distance of the ends grow until they span it: a half turn of radius 20.
TEST(RingSegmentItemPath, GrowsRadiiTooSmallToSpanTheEnds)
{
    using Zandrell::Controls::ArcSegment;
    using Zandrell::Controls::PathFigure;
    using Zandrell::Controls::Size;
    using Zandrell::Controls::SweepDirection;
    PathFigure figure;
    figure.StartPoint = Point{10, 50};
    // The ends are 40 apart, but a radius of 10 reaches only 20, so both radii must double. The
    // centre is then (30, 50).
    figure.Segments.emplace_back(ArcSegment{Point{50, 50}, Size{10, 10}, false, SweepDirection::Clockwise});
    PathGeometry geometry;
    geometry.Figures.push_back(figure);

    const QPainterPath path = RingSegmentItem::ToPainterPath(geometry);
    // Halfway along the arc: clockwise from the left end passes over the top at (30, 30); the
    // other direction would give (30, 70).
    const QPointF top = path.pointAtPercent(0.5);
    EXPECT_NEAR(top.x(), 30, 0.05);
    EXPECT_NEAR(top.y(), 30, 0.05);
    const QPointF end = path.currentPosition();
    EXPECT_NEAR(end.x(), 50, 0.05);
    EXPECT_NEAR(end.y(), 50, 0.05);
}

// A quarter ring of radii 50 and 30 with a centre of its own, then with the centre taken away by
// the binding.
TEST_F(RingSegmentItemTest, QmlSetsThePropertiesOfTheControl)
{
    QQmlEngine engine;
    const auto root = Create(engine, R"(
        import QtQuick
        import Zandrell.Controls 1.0
        RingSegment {
            property bool ownCentre: true
            startAngle: 0
            endAngle: 90
            radius: 50
            innerRadius: 30
            strokeThickness: 2
            center: ownCentre ? Qt.point(60, 40) : undefined
            fill: "#ff0000"
            stroke: "#0000ff"
        })");
    ASSERT_NE(root, nullptr);
    auto* item = qobject_cast<RingSegmentItem*>(root.get());
    ASSERT_NE(item, nullptr);

    // A reference to the item's own ring, so the checks after the property change below see its
    // current state.
    const RingSegment& ring = item->Ring();
    EXPECT_EQ(ring.StartAngle(), 0.0);
    EXPECT_EQ(ring.EndAngle(), 90.0);
    EXPECT_EQ(ring.Radius(), 50.0);
    EXPECT_EQ(ring.InnerRadius(), 30.0);
    EXPECT_EQ(ring.StrokeThickness(), 2.0);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ring.Center(), (Point{60, 40}));
    EXPECT_EQ(item->Fill(), Red);
    EXPECT_EQ(item->Stroke(), Blue);
    EXPECT_EQ(item->property("center").value<QPointF>(), QPointF(60, 40));
    // The size follows the radius alone; the centre of its own does not enlarge or shift it.
    EXPECT_EQ(item->width(), 100.0);
    EXPECT_EQ(item->height(), 100.0);

    // Radii 31 and 49 around the given centre.
    ASSERT_NE(ring.Data(), nullptr);
    const auto& figure = ring.Data()->Figures.at(0);
    // The figure starts on the inner arc at 0 degrees. The stroke of 2 moves that edge from 30 to
    // 31, so y is 40 - 31 = 9.
    EXPECT_DOUBLE_EQ(figure.StartPoint.X, 60);
    EXPECT_DOUBLE_EQ(figure.StartPoint.Y, 9);

    root->setProperty("ownCentre", false);
    EXPECT_FALSE(ring.Center().has_value());
    EXPECT_FALSE(item->property("center").isValid());
    // Fetched again, since the change of centre gives new geometry. Without a centre the middle of
    // the 100 by 100 item counts: 50 - 31 = 19.
    const auto& middle = ring.Data()->Figures.at(0);
    EXPECT_DOUBLE_EQ(middle.StartPoint.X, 50);
    EXPECT_DOUBLE_EQ(middle.StartPoint.Y, 19);
}

TEST_F(RingSegmentItemTest, ANegativeInnerRadiusFromQmlKeepsThePreviousOne)
{
    QQmlEngine engine;
    const auto root = Create(engine, R"(
        import QtQuick
        import Zandrell.Controls 1.0
        RingSegment {
            property double inner: 30
            endAngle: 90
            radius: 50
            innerRadius: inner
            strokeThickness: 0
        })");
    ASSERT_NE(root, nullptr);
    auto* item = qobject_cast<RingSegmentItem*>(root.get());
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->Ring().Data(), nullptr);
    // A copy, so the comparison below is with the old geometry and not with the ring's own later
    // state.
    const PathGeometry before = *item->Ring().Data();

    {
        WarningLog log;
        // Only the source of the binding changes; the refused value reaches the item through the
        // binding, as it would from a page.
        root->setProperty("inner", -1);
        EXPECT_TRUE(WarningLog::Messages().contains("InnerRadius can't be a negative value."))
            << WarningLog::Messages().join(" | ").toStdString();
    }
    EXPECT_EQ(item->Ring().InnerRadius(), 30.0);
    EXPECT_EQ(item->property("innerRadius").toDouble(), 30.0);
    ASSERT_NE(item->Ring().Data(), nullptr);
    EXPECT_EQ(*item->Ring().Data(), before);

    // The binding still holds: the next good value goes through.
    root->setProperty("inner", 20);
    EXPECT_EQ(item->Ring().InnerRadius(), 20.0);
    // The start point follows the new inner radius: 50 - 20 = 30, with no stroke to shift it.
    EXPECT_DOUBLE_EQ(item->Ring().Data()->Figures.at(0).StartPoint.Y, 30);
}

bool AllWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Compares exactly, without the tolerance of Near, so even a faint trace of paint
            // counts.
            if (image.pixelColor(x, y) != White) {
                return false;
            }
        }
    }
    return true;
}

QImage PaintOnWhite(RingSegmentItem& item)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

// Held at a width of 0 by its layout, the ring has no drawing yet; the first real size draws.
TEST_F(RingSegmentItemTest, PaintsNothingBeforeItHasASize)
{
    RingSegmentItem item;
    // An explicit size, even zero, stops the width from following the implicit width; otherwise
    // setting the radius would size the item to 100 and it would draw.
    item.setSize(QSizeF(0, 0));
    item.SetFill(Red);
    item.SetStrokeThickness(0);
    item.SetEndAngle(90);
    item.SetRadius(50);
    item.SetInnerRadius(30);
    EXPECT_EQ(item.implicitWidth(), 100.0);
    EXPECT_EQ(item.width(), 0.0);
    EXPECT_EQ(item.Ring().Data(), nullptr);
    EXPECT_TRUE(AllWhite(PaintOnWhite(item)));

    // The size change alone must build the geometry; no property is set again.
    item.setSize(QSizeF(100, 100));
    ASSERT_NE(item.Ring().Data(), nullptr);
    ExpectPixels(PaintOnWhite(item), {{"middle of the band", 40, 45, Red}, {"hole", 20, 45, White}});
}

} // namespace
