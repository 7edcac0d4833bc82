#include "framework/qt/QtBindingAdapter.h"

#include "framework/qt/QtCommandAdapter.h"
#include "framework/qt/QtValueConverter.h"

#include <QtDebug>

#include <exception>
#include <utility>

namespace Framework::Qt {

QtBindingAdapter::QtBindingAdapter(Mvvm::BindableViewModel& viewModel, QObject* parent)
    : QtBindingAdapter(viewModel, viewModel.Bindings(), {}, parent)
{}

QtBindingAdapter::QtBindingAdapter(Mvvm::BindableBase& target, const Mvvm::PropertyTable& table,
                                   Platform::Object source, QObject* parent)
    : QQmlPropertyMap(this, parent), target_(target), table_(table), source_(std::move(source)), link_(*this)
{
    // Subscribed before the first read, so that no change falls between the two.
    propertyChanged_ = target_.PropertyChanged().Subscribe(
        [link = link_, this](const std::string& name) { link.Invoke([this, name] { Refresh(name); }); });
    RefreshAll();
}

QtBindingAdapter::~QtBindingAdapter()
{
    Detach();
}

void QtBindingAdapter::Detach()
{
    if (std::exchange(detached_, true)) {
        return;
    }
    propertyChanged_.End();
    link_.Detach();
    for (const auto& [name, command] : commands_) {
        if (command != nullptr) {
            command->Detach();
        }
    }
}

QVariant QtBindingAdapter::updateValue(const QString& key, const QVariant& input)
{
    if (detached_) {
        return value(key);
    }
    const std::string name = key.toStdString();
    const Mvvm::PropertyTable::Property* property = table_.FindProperty(name);
    if (property == nullptr || !property->set) {
        qWarning("The bound property \"%s\" is read-only", qPrintable(key));
        return value(key);
    }
    try {
        writing_ = name;
        property->set(target_, QtValueConverter::ToObject(input));
    } catch (const std::exception& error) {
        qWarning("Writing the bound property \"%s\" failed: %s", qPrintable(key), error.what());
    }
    writing_.clear();
    const QVariant previous = value(key);
    QVariant shown;
    if (!Read(*property, shown)) {
        return previous;
    }
    Release(previous);
    return shown;
}

void QtBindingAdapter::Refresh(const std::string& name)
{
    if (name.empty()) {
        RefreshAll();
        return;
    }
    // The write in progress shows its outcome itself.
    if (name == writing_) {
        return;
    }
    if (const Mvvm::PropertyTable::Property* property = table_.FindProperty(name)) {
        RefreshProperty(*property);
    } else if (const Mvvm::PropertyTable::Command* command = table_.FindCommand(name)) {
        RefreshCommand(*command);
    }
}

void QtBindingAdapter::RefreshAll()
{
    for (const Mvvm::PropertyTable::Property& property : table_.Properties()) {
        RefreshProperty(property);
    }
    for (const Mvvm::PropertyTable::Command& command : table_.Commands()) {
        RefreshCommand(command);
    }
}

void QtBindingAdapter::RefreshProperty(const Mvvm::PropertyTable::Property& property)
{
    QVariant shown;
    if (!Read(property, shown)) {
        return;
    }
    const QString key = QString::fromStdString(property.name);
    const QVariant previous = value(key);
    insert(key, shown);
    Release(previous);
}

void QtBindingAdapter::RefreshCommand(const Mvvm::PropertyTable::Command& command)
{
    Commands::ICommand* current = nullptr;
    try {
        current = command.get(target_);
    } catch (const std::exception& error) {
        qWarning("Reading the bound command \"%s\" failed: %s", command.name.c_str(), error.what());
        return;
    }
    QtCommandAdapter*& shown = commands_[command.name];
    if (shown != nullptr && shown->Command() == current) {
        return;
    }
    if (shown == nullptr && current == nullptr && contains(QString::fromStdString(command.name))) {
        return;
    }
    QtCommandAdapter* previous = std::exchange(shown, current ? new QtCommandAdapter(*current, this) : nullptr);
    insert(QString::fromStdString(command.name), QVariant::fromValue(static_cast<QObject*>(shown)));
    if (previous != nullptr) {
        // The view model may free the command it replaced before the next turn.
        previous->Detach();
        previous->deleteLater();
    }
}

bool QtBindingAdapter::Read(const Mvvm::PropertyTable::Property& property, QVariant& shown)
{
    Platform::Object boxed;
    try {
        boxed = property.get(target_);
    } catch (const std::exception& error) {
        qWarning("Reading the bound property \"%s\" failed: %s", property.name.c_str(), error.what());
        return false;
    }
    const auto known = boxed_.find(property.name);
    if (known != boxed_.end() && known->second == boxed) {
        return false;
    }
    shown = QtValueConverter::ToVariant(boxed, this);
    boxed_.insert_or_assign(property.name, std::move(boxed));
    return true;
}

void QtBindingAdapter::Release(const QVariant& shown)
{
    // Only what this adapter made for the entry; QML may still hold it until the next turn.
    auto release = [this](const QVariant& item) {
        if (item.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
            QObject* object = item.value<QObject*>();
            if (object != nullptr && object->parent() == this) {
                object->deleteLater();
            }
        }
    };
    if (shown.metaType().id() == QMetaType::QVariantList) {
        for (const QVariant& item : shown.toList()) {
            release(item);
        }
    } else {
        release(shown);
    }
}

} // namespace Framework::Qt
