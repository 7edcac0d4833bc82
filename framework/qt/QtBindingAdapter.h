#pragma once

#include "framework/mvvm/BindableBase.h"
#include "framework/mvvm/BindableViewModel.h"
#include "framework/mvvm/PropertyTable.h"
#include "framework/qt/QtThreadLink.h"
#include "platform/foundation/Event.h"
#include "platform/foundation/Object.h"

#include <QQmlPropertyMap>
#include <QString>
#include <QVariant>

#include <map>
#include <string>

namespace Framework::Qt {

class QtCommandAdapter;

// Any bindable object as QML sees it, through its property table: a property map with one
// entry per listed property, named exactly so (vm.BusyText), and per listed command a
// QtCommandAdapter (vm.CloseBusyCommand.execute("1")). A property map, rather than an object
// with properties of its own, because QML then binds to names known only at run time, with
// change notification, and hands writes back to updateValue.
//
// - Entries follow the object's PropertyChanged on the GUI thread: at once when raised there,
//   queued to it when raised on another thread (read there then, so it sees the latest value).
//   An empty name refreshes every entry; names the table does not list are ignored.
// - A write from QML goes to the property's setter; a read-only property, a value of a kind
//   the setter cannot take or a failing setter keeps the value and warns. The entry then shows
//   what the object holds.
// - References and lists become adapters owned by this one, replaced on change.
// Made and used on the GUI thread. The object outlives the adapter, unless the source (the
// boxed reference it came from) keeps it alive, or the adapter is detached first.
class QtBindingAdapter final : public QQmlPropertyMap {
    Q_OBJECT

public:
    // Through the view model's own table.
    explicit QtBindingAdapter(Mvvm::BindableViewModel& viewModel, QObject* parent = nullptr);
    QtBindingAdapter(Mvvm::BindableBase& target, const Mvvm::PropertyTable& table, Platform::Object source = {},
                     QObject* parent = nullptr);
    ~QtBindingAdapter() override;
    QtBindingAdapter(const QtBindingAdapter&) = delete;
    QtBindingAdapter& operator=(const QtBindingAdapter&) = delete;

    Mvvm::BindableBase& Target() const { return target_; }
    // Empty for an adapter made over an object directly.
    const Platform::Object& Source() const { return source_; }

    // Stops following and touching the object and its commands, which may then go before the
    // adapter: for an adapter that QML may still hold until it is freed on a later turn.
    void Detach();

protected:
    QVariant updateValue(const QString& key, const QVariant& input) override;

private:
    void Refresh(const std::string& name);
    void RefreshAll();
    void RefreshProperty(const Mvvm::PropertyTable::Property& property);
    void RefreshCommand(const Mvvm::PropertyTable::Command& command);
    // Reads the property into the cache; false when it failed or did not change.
    bool Read(const Mvvm::PropertyTable::Property& property, QVariant& shown);
    void Release(const QVariant& shown);

    Mvvm::BindableBase& target_;
    const Mvvm::PropertyTable& table_;
    Platform::Object source_;
    QtThreadLink link_;
    Platform::EventSubscription propertyChanged_;
    std::map<std::string, Platform::Object> boxed_;
    std::map<std::string, QtCommandAdapter*> commands_;
    std::string writing_;
    bool detached_ = false;
};

} // namespace Framework::Qt
