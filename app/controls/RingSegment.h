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

    double StartAngle() const { return _StartAngle; }
    void SetStartAngle(double value);

    double EndAngle() const { return _EndAngle; }
    void SetEndAngle(double value);

    double Radius() const { return _Radius; }
    void SetRadius(double value);

    double InnerRadius() const { return _InnerRadius; }
    // Throws RingSegmentArgumentError for a negative value; the value is kept all the same.
    void SetInnerRadius(double value);

    std::optional<Point> Center() const { return _Center; }
    void SetCenter(std::optional<Point> value);

    // Not watched: a new thickness shows at the next redraw caused by anything else.
    double StrokeThickness() const { return _strokeThickness; }
    void SetStrokeThickness(double value) { _strokeThickness = value; }

    // Does not nest: one EndUpdate ends any number of BeginUpdate calls.
    void BeginUpdate();
    void EndUpdate();

    // The host layout reports every new laid-out size of the control here.
    void OnSizeChanged(double width, double height);
    double ActualWidth() const { return _actualWidth; }
    double ActualHeight() const { return _actualHeight; }

    // The layout size asked for by Radius; nothing until then (the layout decides).
    std::optional<double> Width() const { return _width; }
    std::optional<double> Height() const { return _height; }

    // The geometry of the last successful redraw; nothing before the first one.
    std::shared_ptr<const PathGeometry> Data() const { return _data; }

    // The host's way to arrange the control again; every redraw asks before it replaces Data.
    void SetInvalidateArrangeHandler(std::function<void()> handler) { _invalidateArrange = std::move(handler); }

private:
    void OnStartAngleChanged();
    void OnEndAngleChanged();
    void OnRadiusChanged();
    void OnInnerRadiusChanged(double newValue);
    void OnCenterChanged();
    void UpdatePath();

    double _StartAngle = 0.0;
    double _EndAngle = 0.0;
    double _Radius = 0.0;
    double _InnerRadius = 0.0;
    std::optional<Point> _Center;
    // The path shape's own default.
    double _strokeThickness = 1.0;

    bool _isUpdating = false;
    double _actualWidth = 0.0;
    double _actualHeight = 0.0;
    std::optional<double> _width;
    std::optional<double> _height;
    std::shared_ptr<const PathGeometry> _data;
    std::function<void()> _invalidateArrange;
};

} // namespace Zandrell::Controls
