/*
 * Shows a ring segment as a Qt Quick item: property writes go into ring_, and the geometry that
 * comes back is turned into a QPainterPath and painted. A setter first drops an unchanged value,
 * then updates the control or the item's own colour, asks for a repaint and emits its signal last.
 * Refresh carries the control's requested size into the implicit size, while geometryChange
 * carries the item's real size the other way. paint builds the path anew from ring_.Data() on each
 * call, so no cached path can go stale.
 */
#include "app/controls/qt/RingSegmentItem.h"

#include "app/controls/RingSegmentArgumentError.h"

#include <QPainter>
#include <QPen>
#include <QtQml/qqml.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>
#include <variant>

namespace Zandrell::Controls::Quick {

namespace {

constexpr double Degrees = 180 / std::numbers::pi;

QPointF ToQPointF(Point point)
{
    return QPointF(point.X, point.Y);
}

// The endpoint form of an arc turned into its centre and angles, then drawn by the painter path,
// whose angles grow counter-clockwise on the screen.
void AddArc(QPainterPath& path, QPointF from, const ArcSegment& arc)
{
    const QPointF to = ToQPointF(arc.Point);
    // The sign of a radius is dropped, so a negative size draws like a positive one.
    double rx = std::abs(arc.Size.Width);
    double ry = std::abs(arc.Size.Height);
    // The rounding of sin and cos alone keeps the two ends of a full turn apart; such an arc
    // ends where it starts and draws nothing.
    const double tolerance = 1e-9 * std::max({rx, ry, 1.0});
    if (std::abs(to.x() - from.x()) <= tolerance && std::abs(to.y() - from.y()) <= tolerance) {
        return;
    }
    // A flat ellipse has no curve to follow, and the divisions by rx and ry below need both above
    // zero.
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return;
    }

    const double hx = (from.x() - to.x()) / 2;
    const double hy = (from.y() - to.y()) / 2;
    // Radii too small to span the ends grow until they just do.
    const double reach = hx * hx / (rx * rx) + hy * hy / (ry * ry);
    // With ends 10 apart on a level line and both radii 3, hx is 5 and reach is 25/9; scaling by
    // 5/3 makes the radii 5, exactly half the distance.
    if (reach > 1) {
        rx *= std::sqrt(reach);
        ry *= std::sqrt(reach);
    }
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double spread = rx2 * hy * hy + ry2 * hx * hx;
    // The ends are known to differ here, so spread is above zero. After the radii have grown the
    // numerator should be 0, and rounding may push it just below; the max keeps the square root
    // from giving not-a-number.
    double factor = std::sqrt(std::max(0.0, (rx2 * ry2 - spread) / spread));
    const bool clockwise = arc.SweepDirection == SweepDirection::Clockwise;
    // Two ellipses of these radii pass through both ends, and the sign picks the centre. From (1,
    // 0) to (0, 1) with radii 1, clockwise and not large, factor stays 1, both offsets are -0.5
    // and the centre is (0, 0); the large arc would take (1, 1).
    if (arc.IsLargeArc == clockwise) {
        factor = -factor;
    }
    const double cxOffset = factor * rx * hy / ry;
    const double cyOffset = -factor * ry * hx / rx;
    const double cx = cxOffset + (from.x() + to.x()) / 2;
    const double cy = cyOffset + (from.y() + to.y()) / 2;

    // With y down, growing angles turn clockwise on the screen.
    const double start = std::atan2((hy - cyOffset) / ry, (hx - cxOffset) / rx);
    double sweep = std::atan2((-hy - cyOffset) / ry, (-hx - cxOffset) / rx) - start;
    // The difference of two atan2 results can have the wrong sign for the wanted direction.
    // Clockwise from 170 to -170 degrees gives -340, and a full turn added makes it the 20 degrees
    // meant.
    if (clockwise && sweep < 0) {
        sweep += 2 * std::numbers::pi;
    } else if (!clockwise && sweep > 0) {
        sweep -= 2 * std::numbers::pi;
    }
    // arcTo counts angles the other way round and in degrees, so both are negated and scaled. The
    // arc begins at the path's current point, so no joining line appears.
    path.arcTo(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), -start * Degrees, -sweep * Degrees);
}

} // namespace

RingSegmentItem::RingSegmentItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    // paint hands this property on to the painter, so turning antialiasing off on the item takes
    // effect there.
    setAntialiasing(true);
}

QPainterPath RingSegmentItem::ToPainterPath(const PathGeometry& geometry)
{
    QPainterPath path;
    // The platform geometry's own default rule.
    path.setFillRule(Qt::OddEvenFill);
    for (const PathFigure& figure : geometry.Figures) {
        QPointF current = ToQPointF(figure.StartPoint);
        path.moveTo(current);
        for (const PathSegment& segment : figure.Segments) {
            // An arc holds only its end, so current carries the end of the segment before it. Any
            // other kind of segment is drawn as a straight line to its Point.
            std::visit(
                [&path, &current](const auto& s) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(s)>, ArcSegment>) {
                        AddArc(path, current, s);
                    } else {
                        path.lineTo(ToQPointF(s.Point));
                    }
                    current = ToQPointF(s.Point);
                },
                segment);
        }
        if (figure.IsClosed) {
            path.closeSubpath();
        }
    }
    return path;
}

void RingSegmentItem::SetStartAngle(double value)
{
    if (ring_.StartAngle() == value) {
        return;
    }
    ring_.SetStartAngle(value);
    // Refresh runs before the signal, so a handler already sees the implicit size that belongs to
    // the new value.
    Refresh();
    emit StartAngleChanged();
}

void RingSegmentItem::SetEndAngle(double value)
{
    if (ring_.EndAngle() == value) {
        return;
    }
    ring_.SetEndAngle(value);
    Refresh();
    emit EndAngleChanged();
}

void RingSegmentItem::SetRadius(double value)
{
    if (ring_.Radius() == value) {
        return;
    }
    ring_.SetRadius(value);
    Refresh();
    emit RadiusChanged();
}

void RingSegmentItem::SetInnerRadius(double value)
{
    const double previous = ring_.InnerRadius();
    if (previous == value) {
        return;
    }
    // A refused value leaves through the catch block, before Refresh and the signal, so bindings
    // are not told of a change.
    try {
        ring_.SetInnerRadius(value);
    } catch (const RingSegmentArgumentError& error) {
        // The control keeps what it was given; a binding must not leave a refused value behind.
        // Redrawing with the previous values gives the previous drawing again.
        ring_.SetInnerRadius(previous);
        qWarning("%s", error.what());
        return;
    }
    Refresh();
    emit InnerRadiusChanged();
}

std::optional<QPointF> RingSegmentItem::Center() const
{
    if (const auto center = ring_.Center()) {
        return ToQPointF(*center);
    }
    return std::nullopt;
}

void RingSegmentItem::SetCenter(std::optional<QPointF> value)
{
    std::optional<Point> center;
    if (value) {
        center = Point{value->x(), value->y()};
    }
    // Compared as optionals: no centre equals only no centre, so a centre at (0, 0) still counts
    // as a change from none.
    if (ring_.Center() == center) {
        return;
    }
    ring_.SetCenter(center);
    Refresh();
    emit CenterChanged();
}

QVariant RingSegmentItem::CenterValue() const
{
    if (const auto center = Center()) {
        return QVariant::fromValue(*center);
    }
    // QML sees an invalid variant as undefined.
    return QVariant();
}

void RingSegmentItem::SetCenterValue(const QVariant& value)
{
    // QML's undefined arrives as an invalid variant and its null as a nullptr_t one; both must be
    // caught before the conversion test, which would refuse them with a warning.
    if (!value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>()) {
        SetCenter(std::nullopt);
        return;
    }
    if (!value.canConvert<QPointF>()) {
        qWarning("RingSegment: center needs a point, not %s", value.metaType().name());
        return;
    }
    SetCenter(value.toPointF());
}

void RingSegmentItem::SetStrokeThickness(double value)
{
    if (ring_.StrokeThickness() == value) {
        return;
    }
    // The pen follows at once; the geometry only at the next redraw the control makes.
    ring_.SetStrokeThickness(value);
    update();
    emit StrokeThicknessChanged();
}

void RingSegmentItem::SetFill(const QColor& value)
{
    if (fill_ == value) {
        return;
    }
    fill_ = value;
    update();
    emit FillChanged();
}

void RingSegmentItem::SetStroke(const QColor& value)
{
    if (stroke_ == value) {
        return;
    }
    stroke_ = value;
    update();
    emit StrokeChanged();
}

void RingSegmentItem::BeginUpdate()
{
    ring_.BeginUpdate();
}

void RingSegmentItem::EndUpdate()
{
    ring_.EndUpdate();
    Refresh();
}

void RingSegmentItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // The base class must see every change, as it keeps the item's position and size signals
    // going; the control needs only a new size, so a mere move stops here.
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        ring_.OnSizeChanged(newGeometry.width(), newGeometry.height());
        // Without an explicit width or height, a new implicit size resizes the item and enters
        // this method again; the size test ends that once the size settles.
        Refresh();
    }
}

void RingSegmentItem::Refresh()
{
    // When the control requests no width, the last implicit width stays; the height below works
    // alike.
    if (const auto width = ring_.Width()) {
        setImplicitWidth(*width);
    }
    if (const auto height = ring_.Height()) {
        setImplicitHeight(*height);
    }
    update();
}

void RingSegmentItem::paint(QPainter* painter)
{
    const auto data = ring_.Data();
    if (!data) {
        return;
    }
    const QPainterPath path = ToPainterPath(*data);
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    // The fill goes first, so the stroke, centred on the outline, covers the fill's edge with its
    // inner half.
    if (fill_.alpha() > 0) {
        painter->fillPath(path, fill_);
    }
    const double thickness = StrokeThickness();
    if (stroke_.alpha() > 0 && thickness > 0) {
        // The path shape's flat ends and mitred corners.
        painter->strokePath(path, QPen(stroke_, thickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
}

} // namespace Zandrell::Controls::Quick
