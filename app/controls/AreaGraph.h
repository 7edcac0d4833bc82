#pragma once

#include "app/controls/AreaGraphShape.h"
#include "app/controls/Color.h"
#include "app/models/Battery/BatteryItemList.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Zandrell::Controls {

// The charge level of a list of samples as filled areas over ten-minute slots, drawn from the
// top edge down. Toolkit-free: the drawing is a list of shapes that a thin item paints.
class AreaGraph {
public:
    using SampleList = Models::Battery::BatteryItemList;

    AreaGraph();

    double AreaWidth() const { return _AreaWidth; }
    void SetAreaWidth(double value);

    double AreaHeight() const { return _AreaHeight; }
    void SetAreaHeight(double value) { _AreaHeight = value; }

    std::int32_t RangeFactor() const { return _RangeFactor; }
    void SetRangeFactor(std::int32_t value) { _RangeFactor = value; }

    // A fresh copy of the stored sequence; nothing when nothing is stored.
    std::shared_ptr<SampleList> DataSourceList() const;
    // The sequence is held, not copied: each redraw copies it again. Identity decides a change.
    void SetDataSourceList(std::shared_ptr<const SampleList> value);

    Color ColorBrush() const { return _ColorBrush; }
    void SetColorBrush(Color value) { _ColorBrush = value; }

    void BeginUpdate();
    void EndUpdate();

    // The host layout reports every new size of the control here.
    void OnSizeChanged(double width, double height);

    // The drawing, in painting order: main, lead-in, tail.
    const std::vector<AreaGraphShape>& Children() const { return _children; }
    // The layout size the last redraw asked for; nothing until then (the layout decides).
    std::optional<double> Width() const { return _width; }
    std::optional<double> Height() const { return _height; }

private:
    void OnAreaWidthChanged(double oldValue, double newValue);
    void OnDataSourceListChanged(const std::shared_ptr<const SampleList>& oldValue,
                                 const std::shared_ptr<const SampleList>& newValue);
    void UpdatePath();
    AreaGraphShape MakeShape(AreaGraphFigure figure, double opacity) const;

    double _AreaWidth = 0.0;
    double _AreaHeight = 100.0;
    std::int32_t _RangeFactor = 144;
    std::shared_ptr<const SampleList> _DataSourceList;
    Color _ColorBrush = Color::Gray();

    bool _isUpdating = false;
    std::vector<AreaGraphShape> _children;
    std::optional<double> _width;
    std::optional<double> _height;
};

} // namespace Zandrell::Controls
