#pragma once

#include "app/controls/PathGeometry.h"
#include "app/controls/Point.h"
#include "app/controls/RingSegmentProperty.h"

#include <functional>
#include <memory>
#include <optional>

namespace Zandrell::Controls {

// One sector of a ring: the band between an inner and an outer circle around one centre, from
// StartAngle to EndAngle. Angles are degrees from 12 o'clock, clockwise on the screen.
// Toolkit-free: the drawing is a path geometry that a thin item paints with its stroke.
class RingSegment {
public:
    static constexpr RingSegmentProperty StartAngleProperty{"StartAngle"};
    static constexpr RingSegmentProperty EndAngleProperty{"EndAngle"};
    static constexpr RingSegmentProperty RadiusProperty{"Radius"};
    static constexpr RingSegmentProperty InnerRadiusProperty{"InnerRadius"};
    static constexpr RingSegmentProperty CenterProperty{"Center"};

    RingSegment() = default;

    double StartAngle() const { return startAngle_; }
    void SetStartAngle(double value);

    double EndAngle() const { return endAngle_; }
    void SetEndAngle(double value);

    double Radius() const { return radius_; }
    void SetRadius(double value);

    double InnerRadius() const { return innerRadius_; }
    // Throws RingSegmentArgumentError for a negative value; the value is kept all the same.
    void SetInnerRadius(double value);

    std::optional<Point> Center() const { return center_; }
    void SetCenter(std::optional<Point> value);

    // Not watched: a new thickness shows at the next redraw caused by anything else.
    double StrokeThickness() const { return strokeThickness_; }
    void SetStrokeThickness(double value) { strokeThickness_ = value; }

    // Does not nest: one EndUpdate ends any number of BeginUpdate calls.
    void BeginUpdate();
    void EndUpdate();

    // The host layout reports every new laid-out size of the control here.
    void OnSizeChanged(double width, double height);
    double ActualWidth() const { return actualWidth_; }
    double ActualHeight() const { return actualHeight_; }

    // The layout size asked for by Radius; nothing until then (the layout decides).
    std::optional<double> Width() const { return width_; }
    std::optional<double> Height() const { return height_; }

    // The geometry of the last successful redraw; nothing before the first one.
    std::shared_ptr<const PathGeometry> Data() const { return data_; }

    // The host's way to arrange the control again; every redraw asks before it replaces Data.
    void SetInvalidateArrangeHandler(std::function<void()> handler) { invalidateArrange_ = std::move(handler); }

private:
    void OnStartAngleChanged();
    void OnEndAngleChanged();
    void OnRadiusChanged();
    void OnInnerRadiusChanged(double newValue);
    void OnCenterChanged();
    void UpdatePath();

    double startAngle_ = 0.0;
    double endAngle_ = 0.0;
    double radius_ = 0.0;
    double innerRadius_ = 0.0;
    std::optional<Point> center_;
    // The path shape's own default.
    double strokeThickness_ = 1.0;

    bool isUpdating_ = false;
    double actualWidth_ = 0.0;
    double actualHeight_ = 0.0;
    std::optional<double> width_;
    std::optional<double> height_;
    std::shared_ptr<const PathGeometry> data_;
    std::function<void()> invalidateArrange_;
};

} // namespace Zandrell::Controls
