#pragma once

#include "app/controls/AreaGraph.h"
#include "app/models/Battery/BatteryItemList.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Zandrell::Controls::Quick {

// The area graph on Qt Quick: the properties reach the Qt-free control, which decides when to
// redraw; this item only paints its shapes and takes its requested size as implicit size.
// In QML: `import Zandrell.Controls` and `AreaGraph { areaWidth: ... }`. QML binds only to names with a lower-case
// first letter, hence areaWidth, areaHeight, rangeFactor, dataSourceList and colorBrush there.
class AreaGraphItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AreaGraph)
    Q_PROPERTY(double areaWidth READ AreaWidth WRITE SetAreaWidth NOTIFY AreaWidthChanged)
    Q_PROPERTY(double areaHeight READ AreaHeight WRITE SetAreaHeight NOTIFY AreaHeightChanged)
    Q_PROPERTY(int rangeFactor READ RangeFactor WRITE SetRangeFactor NOTIFY RangeFactorChanged)
    Q_PROPERTY(
        QVariant dataSourceList READ DataSourceListValue WRITE SetDataSourceListValue NOTIFY DataSourceListChanged)
    Q_PROPERTY(QColor colorBrush READ ColorBrush WRITE SetColorBrush NOTIFY ColorBrushChanged)

public:
    using SampleList = Models::Battery::BatteryItemList;

    explicit AreaGraphItem(QQuickItem* parent = nullptr);

    double AreaWidth() const { return graph_.AreaWidth(); }
    void SetAreaWidth(double value);
    double AreaHeight() const { return graph_.AreaHeight(); }
    void SetAreaHeight(double value);
    int RangeFactor() const { return graph_.RangeFactor(); }
    void SetRangeFactor(int value);
    QColor ColorBrush() const;
    void SetColorBrush(const QColor& value);

    // The samples from C++: the list is held by identity, as the control expects. Every write
    // notifies; whether it redraws is the control's decision.
    std::shared_ptr<SampleList> DataSourceList() const { return graph_.DataSourceList(); }
    void SetDataSourceList(std::shared_ptr<const SampleList> value);
    // From QML: a list held in a QVariant from C++, or an array of objects or maps with the
    // sample fields Date, DateTimeStamp, TimeRangeGroup and Percentage (a new list each time).
    QVariant DataSourceListValue() const;
    void SetDataSourceListValue(const QVariant& value);

    void BeginUpdate();
    void EndUpdate();

    // Takes the size of the box that holds the graph: the height first, since a new height
    // alone does not redraw, then the width; when only the height is new, redraws at once, so
    // that 100 % stays on the box's edge after every layout pass.
    void FitTo(double width, double height);
    // Fits to the box now and after each change of its width or height, while both live.
    void FollowSizeOf(QQuickItem& box);

    const AreaGraph& Graph() const { return graph_; }

    void paint(QPainter* painter) override;

signals:
    void AreaWidthChanged();
    void AreaHeightChanged();
    void RangeFactorChanged();
    void DataSourceListChanged();
    void ColorBrushChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // After every call into the control: its requested size, then a repaint.
    void Refresh();

    AreaGraph graph_;
};

} // namespace Zandrell::Controls::Quick
