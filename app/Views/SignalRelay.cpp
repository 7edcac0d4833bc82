/*
 * Connects a signal known only by its signature text to a std::function. Each Connect overload
 * makes a relay object that stores the handler, and Link joins the signal to the slot with the
 * matching argument list through Qt's meta-object system.
 */
#include "app/Views/SignalRelay.h"

#include <QMetaMethod>
#include <QMetaObject>

#include <stdexcept>
#include <string>
#include <utility>

namespace Zandrell::Views {

// Just one of the two handlers is filled; the slot that Connect picks must be the one that calls
// it.
SignalRelay::SignalRelay(std::function<void()> handler, std::function<void(const QVariant&)> handlerWith,
                         QObject& context)
    : QObject(&context), handler_(std::move(handler)), handlerWith_(std::move(handlerWith))
{}

void SignalRelay::Connect(QObject& sender, const char* signal, QObject& context, std::function<void()> handler)
{
    // No owner is kept here: the context is the relay's QObject parent and deletes it.
    auto* relay = new SignalRelay(std::move(handler), {}, context);
    Link(sender, signal, *relay, "Fired()");
}

void SignalRelay::Connect(QObject& sender, const char* signal, QObject& context,
                          std::function<void(const QVariant&)> handler)
{
    auto* relay = new SignalRelay({}, std::move(handler), context);
    Link(sender, signal, *relay, "FiredWith(QVariant)");
}

void SignalRelay::Link(QObject& sender, const char* signal, SignalRelay& relay, const char* slot)
{
    const int signalIndex = sender.metaObject()->indexOfSignal(signal);
    const int slotIndex = relay.metaObject()->indexOfSlot(slot);
    // An unknown signature gives index -1, and the short circuit then skips the connect.
    if (signalIndex < 0 || !QObject::connect(&sender, sender.metaObject()->method(signalIndex), &relay,
                                             relay.metaObject()->method(slotIndex))) {
        const std::string name = sender.objectName().toStdString();
        // Without this the unconnected relay would stay until the context is destroyed.
        delete &relay;
        throw std::logic_error("The element " + name + " has no signal " + signal);
    }
}

void SignalRelay::Fired()
{
    handler_();
}

void SignalRelay::FiredWith(const QVariant& argument)
{
    handlerWith_(argument);
}

} // namespace Zandrell::Views
