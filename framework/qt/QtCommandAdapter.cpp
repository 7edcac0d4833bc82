#include "framework/qt/QtCommandAdapter.h"

#include "framework/qt/QtValueConverter.h"

#include <QtDebug>

#include <exception>

namespace Framework::Qt {

QtCommandAdapter::QtCommandAdapter(Commands::ICommand& command, QObject* parent)
    : QObject(parent), command_(&command), link_(*this)
{
    canExecuteChanged_ = command_->CanExecuteChanged().Subscribe(
        [link = link_, this] { link.Invoke([this] { emit canExecuteChanged(); }); });
}

QtCommandAdapter::~QtCommandAdapter()
{
    Detach();
}

void QtCommandAdapter::Detach()
{
    if (command_ != nullptr) {
        canExecuteChanged_.End();
        link_.Detach();
        command_ = nullptr;
    }
}

bool QtCommandAdapter::canExecute(const QVariant& parameter) const
{
    if (command_ == nullptr) {
        return false;
    }
    try {
        return command_->CanExecute(QtValueConverter::ToObject(parameter));
    } catch (const std::exception& error) {
        qWarning("A command's CanExecute failed: %s", error.what());
    }
    return false;
}

void QtCommandAdapter::execute(const QVariant& parameter)
{
    if (command_ == nullptr) {
        return;
    }
    try {
        const Platform::Object boxed = QtValueConverter::ToObject(parameter);
        if (command_->CanExecute(boxed)) {
            command_->Execute(boxed);
        }
    } catch (const std::exception& error) {
        qWarning("A command invoked from QML failed: %s", error.what());
    }
}

} // namespace Framework::Qt
