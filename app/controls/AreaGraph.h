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

    double AreaWidth() const { return areaWidth_; }
    void SetAreaWidth(double value);

    double AreaHeight() const { return areaHeight_; }
    void SetAreaHeight(double value) { areaHeight_ = value; }

    std::int32_t RangeFactor() const { return rangeFactor_; }
    void SetRangeFactor(std::int32_t value) { rangeFactor_ = value; }

    // A fresh copy of the stored sequence; nothing when nothing is stored.
    std::shared_ptr<SampleList> DataSourceList() const;
    // The sequence is held, not copied: each redraw copies it again. Identity decides a change.
    void SetDataSourceList(std::shared_ptr<const SampleList> value);

    Color ColorBrush() const { return colorBrush_; }
    void SetColorBrush(Color value) { colorBrush_ = value; }

    void BeginUpdate();
    void EndUpdate();

    // The host layout reports every new size of the control here.
    void OnSizeChanged(double width, double height);

    // The drawing, in painting order: main, lead-in, tail.
    const std::vector<AreaGraphShape>& Children() const { return children_; }
    // The layout size the last redraw asked for; nothing until then (the layout decides).
    std::optional<double> Width() const { return width_; }
    std::optional<double> Height() const { return height_; }

private:
    void OnAreaWidthChanged(double oldValue, double newValue);
    void OnDataSourceListChanged(const std::shared_ptr<const SampleList>& oldValue,
                                 const std::shared_ptr<const SampleList>& newValue);
    void UpdatePath();
    AreaGraphShape MakeShape(AreaGraphFigure figure, double opacity) const;

    double areaWidth_ = 0.0;
    double areaHeight_ = 100.0;
    std::int32_t rangeFactor_ = 144;
    std::shared_ptr<const SampleList> dataSourceList_;
    Color colorBrush_ = Color::Gray();

    bool isUpdating_ = false;
    std::vector<AreaGraphShape> children_;
    std::optional<double> width_;
    std::optional<double> height_;
};

} // namespace Zandrell::Controls
