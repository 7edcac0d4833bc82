#pragma once

#include "framework/data/IValueConverter.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <string>

class QQmlEngine;

namespace Zandrell::Views {

// The application's resources as the markup sees them (the singleton Resources of the module
// Views, one per engine): the value converters by their resource names and the brushes by
// their keys. Converters run in the current culture, as bindings do.
class ViewResources final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Resources)
    QML_SINGLETON

public:
    explicit ViewResources(QObject* parent = nullptr);

    // The converted value; undefined, with a warning, for an unknown converter or a failure.
    Q_INVOKABLE QVariant convert(const QString& converter, const QVariant& value,
                                 const QVariant& parameter = QVariant()) const;
    // The converted value as shown text: "..." when there is none to show.
    Q_INVOKABLE QString text(const QString& converter, const QVariant& value) const;
    // The brush of that key; transparent for an unknown or empty key, so an unset brush shows
    // nothing instead of failing the binding.
    Q_INVOKABLE QColor brush(const QString& key) const;
    // A file of the package ("Assets/StoreLogo.png" or "ms-appx:///Assets/StoreLogo.png"),
    // which lies next to the program.
    Q_INVOKABLE QUrl asset(const QString& path) const;

    // Whether the markup may name them: a converter by its resource name, a brush by its key.
    bool HasConverter(const QString& converter) const { return converters_.contains(converter.toStdString()); }
    bool HasBrush(const QString& key) const { return brushes_.contains(key); }

private:
    std::map<std::string, std::shared_ptr<Framework::Data::IValueConverter>> converters_;
    std::map<QString, QColor> brushes_;
};

} // namespace Zandrell::Views
