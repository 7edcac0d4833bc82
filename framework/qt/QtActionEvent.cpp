#include "framework/qt/QtActionEvent.h"

#include "platform/foundation/DebugLog.h"

#include <QCoreApplication>

#include <utility>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace Framework::Qt {

namespace {

void HandOver(void* event)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(event);
#else
    static_cast<void>(event);
#endif
}

void TakeOver(void* event)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(event);
#else
    static_cast<void>(event);
#endif
}

} // namespace

QtActionEvent::QtActionEvent(std::function<void()> action) : QEvent(Type()), action_(std::move(action)) {}

QtActionEvent::~QtActionEvent()
{
    // Also freed unrun, when its receiver goes first.
    TakeOver(this);
}

void QtActionEvent::Post(QObject& receiver, std::function<void()> action, int priority)
{
    auto* event = new QtActionEvent(std::move(action));
    HandOver(event);
    QCoreApplication::postEvent(&receiver, event, priority);
}

bool QtActionEvent::Run(QEvent& event)
{
    // Before even its type is read; for an event that was not handed over, this does nothing.
    TakeOver(&event);
    if (event.type() != Type()) {
        return false;
    }
    auto& action = static_cast<QtActionEvent&>(event);
    // An escaping exception would cross Qt's event loop.
    try {
        action.action_();
    } catch (...) {
        Platform::DebugLog::Swallowed("threading");
    }
    return true;
}

QEvent::Type QtActionEvent::Type()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace Framework::Qt
