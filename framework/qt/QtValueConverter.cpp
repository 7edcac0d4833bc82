/*
 * Converts by the kind of the boxed value in one direction and by the variant's metatype in the
 * other. References go through a process-wide registry of adapter functions, tried in turn until
 * one recognises the type. The adapters keep the boxed source, which is how ToObject gets a
 * reference back from a QML object. ToVariant answers a value it cannot express with a warning,
 * while ToObject throws.
 */
#include "framework/qt/QtValueConverter.h"

#include "framework/qt/QtBindingAdapter.h"
#include "framework/qt/QtRecordAdapter.h"
#include "platform/foundation/DateTime.h"

#include <QDateTime>
#include <QMetaType>
#include <QtDebug>

#include <cstdint>
#include <limits>
#include <map>
#include <mutex>
#include <string>

namespace Framework::Qt {

// The mutex guards the map, which holds one adapter per type.
struct QtValueConverter::Registry {
    std::mutex mutex;
    std::map<std::type_index, ReferenceAdapter> adapters;
};

namespace {

using Kind = Platform::Object::Kind;

QVariant FromDateTime(const Platform::DateTime& value)
{
    const QDate date(value.Year(), value.Month(), value.Day());
    const QTime time(value.Hour(), value.Minute(), value.Second(), value.Millisecond());
    // A kind other than Utc is taken as local time, so it comes back from ToDateTime as Local.
    return QDateTime(date, time, value.Kind() == Platform::DateTimeKind::Utc ? ::Qt::UTC : ::Qt::LocalTime);
}

Platform::Object ToDateTime(const QDateTime& value)
{
    if (!value.isValid()) {
        return {};
    }
    const bool utc = value.timeSpec() == ::Qt::UTC;
    // A time with another offset or zone is moved to the local clock: 12:00 at +02:00 becomes
    // 11:00 on a machine at +01:00. Milliseconds are the finest part carried over.
    const QDateTime clock = utc ? value : value.toLocalTime();
    const QDate date = clock.date();
    const QTime time = clock.time();
    return Platform::DateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second(),
                              time.msec(), utc ? Platform::DateTimeKind::Utc : Platform::DateTimeKind::Local);
}

Platform::Object FromQObject(QObject* object)
{
    if (object == nullptr) {
        return {};
    }
    if (const auto* adapter = qobject_cast<const QtBindingAdapter*>(object)) {
        return adapter->Source();
    }
    if (const auto* record = qobject_cast<const QtRecordAdapter*>(object)) {
        return record->Source();
    }
    throw Platform::InvalidCastError("a QML object other than a binding or record adapter has no boxed form");
}

} // namespace

QVariant QtValueConverter::ToVariant(const Platform::Object& value, QObject* owner)
{
    switch (value.GetKind()) {
    case Kind::Empty:
        return {};
    case Kind::Boolean:
        return value.As<bool>();
    case Kind::Int32:
        return static_cast<int>(value.As<std::int32_t>());
    case Kind::Int64:
        return static_cast<qint64>(value.As<std::int64_t>());
    case Kind::Double:
        return value.As<double>();
    case Kind::String:
        return QString::fromStdString(value.As<std::string>());
    case Kind::DateTime:
        return FromDateTime(value.As<Platform::DateTime>());
    case Kind::Reference: {
        Registry& registry = References();
        // The adapters run on a copy, outside the lock. A list's adapter calls ToVariant for its
        // items, which would lock this non-recursive mutex a second time on the same thread.
        std::map<std::type_index, ReferenceAdapter> adapters;
        {
            std::lock_guard lock(registry.mutex);
            adapters = registry.adapters;
        }
        for (const auto& entry : adapters) {
            // An empty optional means the reference is of another type and the search goes on. The
            // order is that of std::type_index, not of registration.
            if (std::optional<QVariant> adapted = entry.second(value, owner)) {
                return *adapted;
            }
        }
        qWarning("A reference of a type not registered with QtValueConverter has no QML form");
        return {};
    }
    case Kind::TimeSpan:
    case Kind::Composite:
        break;
    }
    qWarning("A boxed %s has no QML form", Platform::Object::KindName(value.GetKind()));
    return {};
}

Platform::Object QtValueConverter::ToObject(const QVariant& value)
{
    switch (value.metaType().id()) {
    // Both an undefined and a null value from QML become an empty object.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return static_cast<std::int32_t>(value.toInt());
    case QMetaType::UInt:
        // Widened because the upper half of the unsigned range, such as 4294967295, does not fit
        // 32 bits.
        return static_cast<std::int64_t>(value.toUInt());
    case QMetaType::LongLong:
        return static_cast<std::int64_t>(value.toLongLong());
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        // 9223372036854775807 still fits; one more would turn negative in the cast, so it throws.
        if (number > static_cast<qulonglong>(std::numeric_limits<std::int64_t>::max())) {
            throw Platform::InvalidCastError("the number is too large for a boxed integer");
        }
        return static_cast<std::int64_t>(number);
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString().toStdString();
    case QMetaType::QDateTime:
        return ToDateTime(value.toDateTime());
    default:
        break;
    }
    // This covers pointers to classes derived from QObject too; a null pointer gives an empty
    // object.
    if (value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        return FromQObject(value.value<QObject*>());
    }
    throw Platform::InvalidCastError(std::string("a QML value of type ") + value.metaType().name() +
                                     " has no boxed form");
}

QtValueConverter::Registry& QtValueConverter::References()
{
    // Built on first use, which C++ makes thread-safe, so a registration may run during static
    // initialisation.
    static Registry registry;
    return registry;
}

void QtValueConverter::AddReferenceAdapter(std::type_index type, ReferenceAdapter adapter)
{
    Registry& registry = References();
    std::lock_guard lock(registry.mutex);
    // Registering a type again replaces its adapter.
    registry.adapters.insert_or_assign(type, std::move(adapter));
}

QVariant QtValueConverter::Adapt(Mvvm::BindableBase& target, const Mvvm::PropertyTable& table,
                                 const Platform::Object& source, QObject* owner)
{
    // The cast makes the variant hold a plain QObject*, whatever the adapter's class.
    return QVariant::fromValue(static_cast<QObject*>(new QtBindingAdapter(target, table, source, owner)));
}

QVariant QtValueConverter::AdaptRecord(const QVariantMap& fields, const Platform::Object& source, QObject* owner)
{
    return QVariant::fromValue(static_cast<QObject*>(new QtRecordAdapter(fields, source, owner)));
}

} // namespace Framework::Qt
