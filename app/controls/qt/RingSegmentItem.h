#pragma once

#include "app/controls/PathGeometry.h"
#include "app/controls/RingSegment.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Zandrell::Controls::Quick {

// The ring segment on Qt Quick: the properties reach the Qt-free control, which decides when to
// redraw; this item only paints its geometry with the fill and the stroke, and takes its
// requested size as implicit size. In QML: `import Zandrell.Controls` and
// `RingSegment { radius: ... }`. center holds a point (Qt.point(x, y))
// or is undefined for none, the middle of the 2 × radius square.
class RingSegmentItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(RingSegment)
    Q_PROPERTY(double startAngle READ StartAngle WRITE SetStartAngle NOTIFY StartAngleChanged)
    Q_PROPERTY(double endAngle READ EndAngle WRITE SetEndAngle NOTIFY EndAngleChanged)
    Q_PROPERTY(double radius READ Radius WRITE SetRadius NOTIFY RadiusChanged)
    Q_PROPERTY(double innerRadius READ InnerRadius WRITE SetInnerRadius NOTIFY InnerRadiusChanged)
    Q_PROPERTY(QVariant center READ CenterValue WRITE SetCenterValue RESET ResetCenter NOTIFY CenterChanged)
    Q_PROPERTY(double strokeThickness READ StrokeThickness WRITE SetStrokeThickness NOTIFY StrokeThicknessChanged)
    Q_PROPERTY(QColor fill READ Fill WRITE SetFill NOTIFY FillChanged)
    Q_PROPERTY(QColor stroke READ Stroke WRITE SetStroke NOTIFY StrokeChanged)

public:
    explicit RingSegmentItem(QQuickItem* parent = nullptr);

    // The figures of a geometry as a painter path; arcs go from the current point as their
    // endpoints, radii, large-arc flag and sweep direction say.
    static QPainterPath ToPainterPath(const PathGeometry& geometry);

    double StartAngle() const { return ring_.StartAngle(); }
    void SetStartAngle(double value);
    double EndAngle() const { return ring_.EndAngle(); }
    void SetEndAngle(double value);
    double Radius() const { return ring_.Radius(); }
    void SetRadius(double value);
    double InnerRadius() const { return ring_.InnerRadius(); }
    // A negative value is refused with a warning; the previous value and drawing stay.
    void SetInnerRadius(double value);

    std::optional<QPointF> Center() const;
    void SetCenter(std::optional<QPointF> value);
    // From QML: a point, or undefined or null for none.
    QVariant CenterValue() const;
    void SetCenterValue(const QVariant& value);
    void ResetCenter() { SetCenter(std::nullopt); }

    double StrokeThickness() const { return ring_.StrokeThickness(); }
    void SetStrokeThickness(double value);
    QColor Fill() const { return fill_; }
    void SetFill(const QColor& value);
    QColor Stroke() const { return stroke_; }
    void SetStroke(const QColor& value);

    void BeginUpdate();
    void EndUpdate();

    const RingSegment& Ring() const { return ring_; }

    void paint(QPainter* painter) override;

signals:
    void StartAngleChanged();
    void EndAngleChanged();
    void RadiusChanged();
    void InnerRadiusChanged();
    void CenterChanged();
    void StrokeThicknessChanged();
    void FillChanged();
    void StrokeChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // After every call into the control: its requested size, then a repaint.
    void Refresh();

    RingSegment ring_;
    // The path shape's defaults: nothing filled, nothing stroked.
    QColor fill_ = Qt::transparent;
    QColor stroke_ = Qt::transparent;
};

} // namespace Zandrell::Controls::Quick
