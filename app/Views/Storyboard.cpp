#include "app/Views/Storyboard.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QVariant>

#include <stdexcept>
#include <utility>

namespace Zandrell::Views {

Storyboard::Storyboard(std::function<void()> handler, QObject& context)
    : QObject(&context), handler_(std::move(handler))
{
}

void Storyboard::Begin(QObject& storyboard)
{
    // A running animation would only go on from where it is.
    QMetaObject::invokeMethod(&storyboard, "stop");
    if (!QMetaObject::invokeMethod(&storyboard, "start")) {
        throw std::logic_error("The storyboard " + storyboard.objectName().toStdString() + " cannot start");
    }
}

void Storyboard::OnCompleted(QObject& storyboard, QObject& context, std::function<void()> handler)
{
    const int signal = storyboard.metaObject()->indexOfSignal("finished()");
    if (signal < 0) {
        throw std::logic_error("The storyboard " + storyboard.objectName().toStdString() + " has no completion");
    }
    auto* relay = new Storyboard(std::move(handler), context);
    const int slot = relay->metaObject()->indexOfSlot("Completed()");
    QObject::connect(&storyboard, storyboard.metaObject()->method(signal), relay, relay->metaObject()->method(slot));
}

void Storyboard::Completed()
{
    handler_();
}

void Storyboard::SetTranslateY(QObject& transform, double y)
{
    transform.setProperty("y", y);
}

void Storyboard::SetOpacity(QObject& item, double opacity)
{
    item.setProperty("opacity", opacity);
}

} // namespace Zandrell::Views
