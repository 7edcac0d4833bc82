/*
 * Connects the graph to Qt Quick: converts QML values into samples and colours, hands them to the
 * graph, and paints the shapes it holds. Calls that may redraw are followed by Refresh, which
 * passes the graph's requested size on as implicit size and schedules a repaint. Height, range and
 * colour are only stored and notified, because the existing shapes keep their old look until the
 * graph redraws.
 */
#include "app/controls/qt/AreaGraphItem.h"

#include "platform/foundation/DateTime.h"

#include <QDateTime>
#include <QJSValue>
#include <QPainter>
#include <QPainterPath>
#include <QVariantList>
#include <QVariantMap>

#include <utility>

namespace Zandrell::Controls::Quick {

namespace {

using Models::Battery::BatteryItem;
using SampleList = AreaGraphItem::SampleList;

// Reads one field from either form of sample, a QObject or a map. A missing field gives an invalid
// QVariant, which the callers' conversions turn into 0 or an invalid date.
QVariant Field(const QVariant& sample, const char* name)
{
    if (auto* object = sample.value<QObject*>()) {
        return object->property(name);
    }
    return sample.toMap().value(QString::fromLatin1(name));
}

Platform::DateTime ToDateTime(const QVariant& value)
{
    // Converted to local time before it is split, because the graph counts days by calendar date:
    // a UTC stamp late in the evening may belong to the next local day.
    const QDateTime local = value.toDateTime().toLocalTime();
    if (!local.isValid()) {
        return Platform::DateTime();
    }
    const QDate date = local.date();
    const QTime time = local.time();
    return Platform::DateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                              time.msec(), Platform::DateTimeKind::Local);
}

std::shared_ptr<const SampleList> ToSampleList(QVariant value)
{
    // Script arrays can arrive wrapped in a QJSValue; they are unwrapped first so that the type
    // checks below see the content.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        value = value.value<QJSValue>().toVariant();
    }
    // A list that came from C++ passes through with its identity kept, so writing the same one
    // again counts as no change in the graph.
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<const SampleList>>()) {
        return value.value<std::shared_ptr<const SampleList>>();
    }
    // This is the type DataSourceListValue returns, so a value read from one graph can be written
    // to another.
    if (value.metaType() == QMetaType::fromType<std::shared_ptr<SampleList>>()) {
        return value.value<std::shared_ptr<SampleList>>();
    }
    // Anything that is not a list becomes null, which the graph stores without redrawing.
    if (value.metaType().id() != QMetaType::QVariantList && !value.canConvert<QVariantList>()) {
        return nullptr;
    }
    auto samples = std::make_shared<SampleList>();
    for (const QVariant& entry : value.toList()) {
        auto sample = std::make_shared<BatteryItem>();
        sample->SetDate(Field(entry, "Date").toInt());
        sample->SetDateTimeStamp(ToDateTime(Field(entry, "DateTimeStamp")));
        sample->SetTimeRangeGroup(Field(entry, "TimeRangeGroup").toInt());
        sample->SetPercentage(Field(entry, "Percentage").toDouble());
        samples->push_back(std::move(sample));
    }
    return samples;
}

QColor ToQColor(Color color)
{
    return QColor(color.R, color.G, color.B, color.A);
}

} // namespace

AreaGraphItem::AreaGraphItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AreaGraphItem::SetAreaWidth(double value)
{
    // There is no early return for an equal width: the graph itself decides whether to redraw, and
    // only the signal depends on a change.
    const double old = graph_.AreaWidth();
    graph_.SetAreaWidth(value);
    Refresh();
    if (old != value) {
        emit AreaWidthChanged();
    }
}

void AreaGraphItem::SetAreaHeight(double value)
{
    if (graph_.AreaHeight() == value) {
        return;
    }
    graph_.SetAreaHeight(value);
    emit AreaHeightChanged();
}

void AreaGraphItem::SetRangeFactor(int value)
{
    if (graph_.RangeFactor() == value) {
        return;
    }
    graph_.SetRangeFactor(value);
    emit RangeFactorChanged();
}

QColor AreaGraphItem::ColorBrush() const
{
    return ToQColor(graph_.ColorBrush());
}

void AreaGraphItem::SetColorBrush(const QColor& value)
{
    // Converted to RGB first, so that a colour given in another model such as HSV compares by the
    // same 8-bit channels the graph stores.
    const QColor rgb = value.toRgb();
    const Color color{static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                      static_cast<std::uint8_t>(rgb.blue()), static_cast<std::uint8_t>(rgb.alpha())};
    if (graph_.ColorBrush() == color) {
        return;
    }
    graph_.SetColorBrush(color);
    emit ColorBrushChanged();
}

void AreaGraphItem::SetDataSourceList(std::shared_ptr<const SampleList> value)
{
    graph_.SetDataSourceList(std::move(value));
    Refresh();
    emit DataSourceListChanged();
}

QVariant AreaGraphItem::DataSourceListValue() const
{
    // Each read returns a new copy, so writing the result back to the same graph counts as a
    // change.
    if (auto samples = graph_.DataSourceList()) {
        return QVariant::fromValue(samples);
    }
    return QVariant();
}

void AreaGraphItem::SetDataSourceListValue(const QVariant& value)
{
    SetDataSourceList(ToSampleList(value));
}

void AreaGraphItem::BeginUpdate()
{
    graph_.BeginUpdate();
}

void AreaGraphItem::EndUpdate()
{
    graph_.EndUpdate();
    Refresh();
}

void AreaGraphItem::FitTo(double width, double height)
{
    const bool newHeight = graph_.AreaHeight() != height;
    SetAreaHeight(height);
    // A new width makes the graph redraw by itself and picks up the height stored just before.
    // Going from 300 x 100 to 300 x 120 changes only the height, so that case needs the explicit
    // redraw.
    if (graph_.AreaWidth() != width) {
        SetAreaWidth(width);
    } else if (newHeight) {
        // The redraw that EndUpdate makes; nothing holds this graph's updates.
        EndUpdate();
    }
}

void AreaGraphItem::FollowSizeOf(QQuickItem& box)
{
    // The box is captured by reference. Both connections end when either the box or this item is
    // destroyed, so the lambda does not outlive what it uses.
    const auto fit = [this, &box] { FitTo(box.width(), box.height()); };
    connect(&box, &QQuickItem::widthChanged, this, fit);
    connect(&box, &QQuickItem::heightChanged, this, fit);
    fit();
}

void AreaGraphItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A mere move needs no redraw. The implicit size set by Refresh can itself resize the item and
    // come back here; that ends once the size no longer changes.
    if (newGeometry.size() != oldGeometry.size()) {
        graph_.OnSizeChanged(newGeometry.width(), newGeometry.height());
        Refresh();
    }
}

void AreaGraphItem::Refresh()
{
    // Empty until the graph's first redraw with a positive area; until then the implicit size is
    // left alone.
    if (const auto width = graph_.Width()) {
        setImplicitWidth(*width);
    }
    if (const auto height = graph_.Height()) {
        setImplicitHeight(*height);
    }
    update();
}

void AreaGraphItem::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    for (const AreaGraphShape& shape : graph_.Children()) {
        const AreaGraphFigure& figure = shape.Figure;
        // Graph units are used directly as item coordinates, without scaling to the item's actual
        // size.
        QPainterPath path(QPointF(figure.StartPoint.X, figure.StartPoint.Y));
        for (const Point& point : figure.Lines) {
            path.lineTo(point.X, point.Y);
        }
        path.closeSubpath();
        path.setFillRule(Qt::OddEvenFill);
        QColor fill = ToQColor(shape.Fill);
        // Multiplies the two opacities instead of replacing one: a brush at half alpha with the
        // tail's 0.4 paints at about 0.2.
        fill.setAlphaF(fill.alphaF() * static_cast<float>(shape.FillOpacity));
        // The outline is transparent and 0 thick: filling is all there is to draw.
        painter->fillPath(path, fill);
    }
}

} // namespace Zandrell::Controls::Quick
