#pragma once

#include "framework/mvvm/BindableBase.h"
#include "framework/mvvm/BindableViewModel.h"
#include "framework/mvvm/PropertyTable.h"
#include "platform/foundation/Object.h"

#include <QVariant>
#include <QVariantMap>

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

class QObject;

namespace Framework::Qt {

// Between boxed values and what QML sees. Plain kinds map to their Qt counterparts (bool,
// int, qint64, double, QString, QDateTime in UTC or local time as the date-time's kind says);
// a reference becomes an adapter (a QtBindingAdapter) when its type has been registered here,
// and a reference to a registered list a list of adapters.
//
// A reference is matched against the registered types one by one, since a boxed reference
// tells its type only to someone who asks for that type. Registration is for the whole
// process, once per type, before the first binding.
class QtValueConverter {
public:
    QtValueConverter() = delete;

    // New adapters are owned by owner. A value with no QML form, such as a reference of an
    // unregistered type, is undefined (an invalid QVariant), with a warning.
    static QVariant ToVariant(const Platform::Object& value, QObject* owner);
    // An adapter gives back the reference it was made from. Throws Platform::InvalidCastError
    // for a value that has no boxed form.
    static Platform::Object ToObject(const QVariant& value);

    // A view model binds through its own table.
    template <class T>
    requires std::derived_from<T, Mvvm::BindableViewModel>
    static void RegisterBindable()
    {
        AddReferenceAdapter(typeid(T), [](const Platform::Object& value, QObject* owner) -> std::optional<QVariant> {
            const std::shared_ptr<T> target = value.AsReference<T>();
            if (!target) {
                return std::nullopt;
            }
            return Adapt(*target, target->Bindings(), value, owner);
        });
    }

    // Any other bindable object binds through the table given here.
    template <class T>
    requires std::derived_from<T, Mvvm::BindableBase>
    static void RegisterBindable(Mvvm::PropertyTable table)
    {
        auto kept = std::make_shared<const Mvvm::PropertyTable>(std::move(table));
        AddReferenceAdapter(typeid(T),
                            [kept](const Platform::Object& value, QObject* owner) -> std::optional<QVariant> {
                                const std::shared_ptr<T> target = value.AsReference<T>();
                                if (!target) {
                                    return std::nullopt;
                                }
                                return Adapt(*target, *kept, value, owner);
                            });
    }

    // A boxed std::vector<std::shared_ptr<T>> becomes a list of T's adapters; T is registered
    // as bindable too.
    template <class T>
    static void RegisterList()
    {
        using List = std::vector<std::shared_ptr<T>>;
        AddReferenceAdapter(typeid(List), [](const Platform::Object& value, QObject* owner) -> std::optional<QVariant> {
            const std::shared_ptr<List> list = value.AsReference<List>();
            if (!list) {
                return std::nullopt;
            }
            QVariantList items;
            items.reserve(static_cast<qsizetype>(list->size()));
            for (const std::shared_ptr<T>& item : *list) {
                items.push_back(ToVariant(Platform::Object::FromReference(item), owner));
            }
            return items;
        });
    }

    // A boxed reference reaches QML as it is, a QVariant holding std::shared_ptr<const T>, for
    // items of C++ that take it so (a list that a drawing control holds by identity).
    template <class T>
    static void RegisterOpaque()
    {
        AddReferenceAdapter(typeid(T),
                            [](const Platform::Object& value, QObject* /*owner*/) -> std::optional<QVariant> {
                                std::shared_ptr<const T> target = value.AsReference<T>();
                                if (!target) {
                                    return std::nullopt;
                                }
                                return QVariant::fromValue(std::move(target));
                            });
    }

    // A plain record (no change notification) becomes a read-only map of the fields given, which
    // gives back the reference when written to a bound property.
    template <class T>
    static void RegisterRecord(std::function<QVariantMap(const T&)> fields)
    {
        AddReferenceAdapter(
            typeid(T),
            [fields = std::move(fields)](const Platform::Object& value, QObject* owner) -> std::optional<QVariant> {
                const std::shared_ptr<T> target = value.AsReference<T>();
                if (!target) {
                    return std::nullopt;
                }
                return AdaptRecord(fields(*target), value, owner);
            });
    }

private:
    using ReferenceAdapter = std::function<std::optional<QVariant>(const Platform::Object&, QObject*)>;
    struct Registry;

    static Registry& References();
    static void AddReferenceAdapter(std::type_index type, ReferenceAdapter adapter);
    static QVariant Adapt(Mvvm::BindableBase& target, const Mvvm::PropertyTable& table, const Platform::Object& source,
                          QObject* owner);
    static QVariant AdaptRecord(const QVariantMap& fields, const Platform::Object& source, QObject* owner);
};

} // namespace Framework::Qt
