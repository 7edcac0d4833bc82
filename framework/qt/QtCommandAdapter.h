#pragma once

#include "framework/commands/ICommand.h"
#include "framework/qt/QtThreadLink.h"
#include "platform/foundation/Event.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Framework::Qt {

// A view model's command as QML calls it: cmd.execute(parameter), cmd.canExecute(parameter),
// and the signal canExecuteChanged, which arrives on the GUI thread wherever the command
// raised it. The command outlives the adapter, or the adapter is detached first.
class QtCommandAdapter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A command comes from its view model")

public:
    QtCommandAdapter(Commands::ICommand& command, QObject* parent);
    ~QtCommandAdapter() override;
    QtCommandAdapter(const QtCommandAdapter&) = delete;
    QtCommandAdapter& operator=(const QtCommandAdapter&) = delete;

    // Null once detached.
    Commands::ICommand* Command() const { return command_; }
    // Lets go of the command, which may then go before the adapter; the adapter does nothing
    // from then on.
    void Detach();

    // A failure, a parameter without boxed form included, is reported as a warning and answers
    // false: nothing escapes into QML.
    Q_INVOKABLE bool canExecute(const QVariant& parameter = QVariant()) const;
    // Executes only when the command can execute with the parameter, as a bound button does.
    Q_INVOKABLE void execute(const QVariant& parameter = QVariant());

signals:
    void canExecuteChanged();

private:
    Commands::ICommand* command_;
    QtThreadLink link_;
    Platform::EventSubscription canExecuteChanged_;
};

} // namespace Framework::Qt
