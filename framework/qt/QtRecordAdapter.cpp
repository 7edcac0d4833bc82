/*
 * Copies a record's fields into the map once, at construction, and answers a later write from QML
 * with a warning and the old value.
 */
#include "framework/qt/QtRecordAdapter.h"

#include <QtDebug>

#include <utility>

namespace Framework::Qt {

QtRecordAdapter::QtRecordAdapter(const QVariantMap& fields, Platform::Object source, QObject* parent)
    : QQmlPropertyMap(this, parent), source_(std::move(source))
{
    for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
        insert(field.key(), field.value());
    }
    // No key can be added after this, so the fields go in first.
    freeze();
}

QVariant QtRecordAdapter::updateValue(const QString& key, const QVariant& /*input*/)
{
    qWarning("The record field \"%s\" is read-only", qPrintable(key));
    return value(key);
}

} // namespace Framework::Qt
