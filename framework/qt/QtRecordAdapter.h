#pragma once

#include "platform/foundation/Object.h"

#include <QQmlPropertyMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace Framework::Qt {

// A plain record, one without change notification, as QML sees it: a read-only property map of
// the fields it was made with (item.intDate). Written to a bound property, it gives back the
// reference it was made from, so a pick list can hand its chosen record to the view model.
// Made and used on the GUI thread.
class QtRecordAdapter final : public QQmlPropertyMap {
    Q_OBJECT

public:
    QtRecordAdapter(const QVariantMap& fields, Platform::Object source, QObject* parent = nullptr);

    const Platform::Object& Source() const { return source_; }

protected:
    // The record does not change: every write keeps the field's value.
    QVariant updateValue(const QString& key, const QVariant& input) override;

private:
    Platform::Object source_;
};

} // namespace Framework::Qt
