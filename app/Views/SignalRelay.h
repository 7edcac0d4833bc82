#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace Zandrell::Views {

// Hands a signal of the markup (a QML signal, or a property's change signal) to C++ code: the
// markup's items are QML types that C++ cannot name, so they are connected by signature.
class SignalRelay final : public QObject {
    Q_OBJECT

public:
    // signal is a normalised signature without arguments, e.g. "checkedChanged()". The handler
    // runs for as long as context lives. Throws std::logic_error when the sender has no such
    // signal.
    static void Connect(QObject& sender, const char* signal, QObject& context, std::function<void()> handler);
    // For a signal with one argument, e.g. "itemClicked(QVariant)" (a QML signal's var
    // parameter), which the handler receives.
    static void Connect(QObject& sender, const char* signal, QObject& context,
                        std::function<void(const QVariant&)> handler);

private slots:
    void Fired();
    void FiredWith(const QVariant& argument);

private:
    SignalRelay(std::function<void()> handler, std::function<void(const QVariant&)> handlerWith, QObject& context);
    static void Link(QObject& sender, const char* signal, SignalRelay& relay, const char* slot);

    std::function<void()> handler_;
    std::function<void(const QVariant&)> handlerWith_;
};

} // namespace Zandrell::Views
