/*
 * Serves the markup with converted values, colours and file URLs, out of two tables that the
 * constructor fills and the lookups only read. A conversion finds its converter by name, wraps the
 * QVariants as platform objects, converts them and unwraps the result; text builds on convert. A
 * name that is not in its table gives a fallback value instead of an exception.
 */
#include "app/Views/ViewResources.h"

#include "app/converters/BooleanToVisibilityConverter.h"
#include "app/converters/ChargeRateToStringConvertor.h"
#include "app/converters/DateTimeToStringConvertor.h"
#include "app/converters/DoubleToPercentStringConvertors.h"
#include "app/converters/IntDateToStringDateConvertor.h"
#include "app/converters/IntToPercentStringConvertors.h"
#include "app/converters/MinutesToTimeStringConvertor.h"
#include "app/converters/PercentToAngleConvertor.h"
#include "framework/qt/QtValueConverter.h"
#include "platform/globalization/CultureInfo.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtDebug>

#include <exception>

namespace Zandrell::Views {

ViewResources::ViewResources(QObject* parent) : QObject(parent)
{
    // These keys are the exact, case-sensitive names that callers pass to convert and text, so
    // renaming one here means renaming it in the markup too.
    converters_["BooleanToVisibilityConverter"] = std::make_shared<Converters::BooleanToVisibilityConverter>();
    converters_["ChargeRateToStringConvertor"] = std::make_shared<Converters::ChargeRateToStringConvertor>();
    converters_["DateTimeToStringConvertor"] = std::make_shared<Converters::DateTimeToStringConvertor>();
    converters_["DoubleToPercentStringConvertors"] = std::make_shared<Converters::DoubleToPercentStringConvertors>();
    converters_["IntDateToStringDateConvertor"] = std::make_shared<Converters::IntDateToStringDateConvertor>();
    converters_["IntToPercentStringConvertors"] = std::make_shared<Converters::IntToPercentStringConvertors>();
    converters_["MinutesToTimeStringConvertor"] = std::make_shared<Converters::MinutesToTimeStringConvertor>();
    converters_["PercentToAngleConvertor"] = std::make_shared<Converters::PercentToAngleConvertor>();

    // Level 1 goes with a full or healthy battery, level 4 with an almost empty or worn one.
    brushes_[QStringLiteral("BrushBatteryLevel1")] = QColor(0x2e, 0xcc, 0x71);
    brushes_[QStringLiteral("BrushBatteryLevel2")] = QColor(0xa4, 0xc6, 0x39);
    brushes_[QStringLiteral("BrushBatteryLevel3")] = QColor(0xf3, 0x9c, 0x12);
    brushes_[QStringLiteral("BrushBatteryLevel4")] = QColor(0xe7, 0x4c, 0x3c);
    brushes_[QStringLiteral("Acent_Brush")] = QColor(0x00, 0x63, 0xb1);
    // The fourth argument is the alpha: 0x33 is 51 of 255, so this is the Acent_Brush colour at 20
    // percent opacity.
    brushes_[QStringLiteral("Acent_BrushTrans")] = QColor(0x00, 0x63, 0xb1, 0x33);
    brushes_[QStringLiteral("White_Brush")] = QColor(Qt::white);
}

QVariant ViewResources::convert(const QString& converter, const QVariant& value, const QVariant& parameter) const
{
    const auto found = converters_.find(converter.toStdString());
    if (found == converters_.end()) {
        qWarning("No converter named %s", qPrintable(converter));
        return {};
    }
    // The QML engine calls this method, so a standard exception from wrapping, converting or
    // unwrapping ends here as a warning and an invalid QVariant.
    try {
        // The target type passed is "String" for every converter, and the culture is read anew on
        // each call, so a later change of culture shows at the next conversion.
        const Platform::Object converted =
            found->second->Convert(Framework::Qt::QtValueConverter::ToObject(value), "String",
                                   Framework::Qt::QtValueConverter::ToObject(parameter),
                                   Platform::Globalization::CultureInfo::CurrentCulture().Name());
        return Framework::Qt::QtValueConverter::ToVariant(converted, nullptr);
    } catch (const std::exception& error) {
        qWarning("The converter %s failed: %s", qPrintable(converter), error.what());
        return {};
    }
}

QString ViewResources::text(const QString& converter, const QVariant& value) const
{
    const QVariant converted = convert(converter, value);
    // Only an invalid result becomes "..."; a valid but empty string stays empty.
    return converted.isValid() ? converted.toString() : QStringLiteral("...");
}

QColor ViewResources::brush(const QString& key) const
{
    // The map is const here, so the lookup uses find, which also keeps unknown keys from being
    // added.
    const auto found = brushes_.find(key);
    return found == brushes_.end() ? QColor(Qt::transparent) : found->second;
}

QUrl ViewResources::asset(const QString& path) const
{
    QString relative = path;
    relative.remove(QRegularExpression(QStringLiteral("^ms-appx:///")));
    // applicationDirPath needs an existing application object. The result is an absolute file URL,
    // so QML does not resolve it against the markup's own location.
    return QUrl::fromLocalFile(QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative);
}

} // namespace Zandrell::Views
