/*
 * Drives QML animations and transforms through Qt's meta-object system, naming methods, signals
 * and properties as strings, so this code needs no C++ type for the QML objects it is handed.
 */
#include "app/Views/Storyboard.h"

#include "app/Views/SignalRelay.h"

#include <QMetaObject>
#include <QVariant>

#include <stdexcept>
#include <utility>

namespace Zandrell::Views {

void Storyboard::Begin(QObject& storyboard)
{
    // A running animation would only go on from where it is.
    QMetaObject::invokeMethod(&storyboard, "stop");
    // invokeMethod returns false when the object has no such method to call, so an object that is
    // not an animation ends in an exception here.
    if (!QMetaObject::invokeMethod(&storyboard, "start")) {
        throw std::logic_error("The storyboard " + storyboard.objectName().toStdString() + " cannot start");
    }
}

void Storyboard::OnCompleted(QObject& storyboard, QObject& context, std::function<void()> handler)
{
    SignalRelay::Connect(storyboard, "finished()", context, std::move(handler));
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
