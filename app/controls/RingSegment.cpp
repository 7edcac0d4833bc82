#include "app/controls/RingSegment.h"

#include "app/controls/RingSegmentArgumentError.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Zandrell::Controls {

namespace {

// Setting a property to the value it already has reports no change.
template <typename T>
bool Assign(T& field, T value)
{
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}

// The platform point is single precision. GCC 12's vectoriser drops this rounding when it is done
// on both coordinates side by side; the volatile store keeps it.
double ToSingle(double value)
{
    volatile float rounded = static_cast<float>(value);
    return rounded;
}

} // namespace

void RingSegment::SetStartAngle(double value)
{
    if (Assign(startAngle_, value)) {
        OnStartAngleChanged();
    }
}

void RingSegment::SetEndAngle(double value)
{
    if (Assign(endAngle_, value)) {
        OnEndAngleChanged();
    }
}

void RingSegment::SetRadius(double value)
{
    if (Assign(radius_, value)) {
        OnRadiusChanged();
    }
}

void RingSegment::SetInnerRadius(double value)
{
    // The value is stored before the change is judged, so a refused one stays in place.
    if (Assign(innerRadius_, value)) {
        OnInnerRadiusChanged(value);
    }
}

void RingSegment::SetCenter(std::optional<Point> value)
{
    if (Assign(center_, value)) {
        OnCenterChanged();
    }
}

void RingSegment::BeginUpdate()
{
    isUpdating_ = true;
}

void RingSegment::EndUpdate()
{
    isUpdating_ = false;
    UpdatePath();
}

void RingSegment::OnSizeChanged(double width, double height)
{
    actualWidth_ = width;
    actualHeight_ = height;
    UpdatePath();
}

void RingSegment::OnStartAngleChanged()
{
    UpdatePath();
}

void RingSegment::OnEndAngleChanged()
{
    UpdatePath();
}

void RingSegment::OnRadiusChanged()
{
    // The layout answers with a size change, which redraws once more.
    height_ = 2 * Radius();
    width_ = 2 * Radius();
    UpdatePath();
}

void RingSegment::OnInnerRadiusChanged(double newValue)
{
    if (newValue < 0) {
        throw RingSegmentArgumentError("InnerRadius can't be a negative value.", "InnerRadius");
    }
    UpdatePath();
}

void RingSegment::OnCenterChanged()
{
    UpdatePath();
}

void RingSegment::UpdatePath()
{
    const double t = StrokeThickness();
    const double rIn = InnerRadius() + t / 2;
    const double rOut = Radius() - t / 2;
    if (isUpdating_ || ActualWidth() == 0 || rIn <= 0 || rOut < rIn) {
        return;
    }

    const Point given = Center().value_or(Point{rOut + t / 2, rOut + t / 2});
    const Point c{ToSingle(given.X), ToSingle(given.Y)};
    const auto at = [&c](double r, double angle) {
        const double a = angle * std::numbers::pi / 180;
        return Point{c.X + r * std::sin(a), c.Y - r * std::cos(a)};
    };
    const bool largeArc = EndAngle() - StartAngle() >= 180;

    PathFigure figure;
    figure.IsClosed = true;
    figure.StartPoint = at(rIn, StartAngle());
    figure.Segments.reserve(3);
    figure.Segments.emplace_back(ArcSegment{at(rIn, EndAngle()), Size{rIn, rIn}, largeArc, SweepDirection::Clockwise});
    figure.Segments.emplace_back(LineSegment{at(rOut, EndAngle())});
    figure.Segments.emplace_back(
        ArcSegment{at(rOut, StartAngle()), Size{rOut, rOut}, largeArc, SweepDirection::Counterclockwise});

    auto geometry = std::make_shared<PathGeometry>();
    geometry->Figures.push_back(std::move(figure));
    if (invalidateArrange_) {
        invalidateArrange_();
    }
    data_ = std::move(geometry);
}

} // namespace Zandrell::Controls
