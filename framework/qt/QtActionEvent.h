#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

namespace Framework::Qt {

// An action carried to a QObject's thread as a posted Qt event, run there by the receiver's
// event handler. Qt hands a posted event over under a lock of its own, which ThreadSanitizer
// does not see in an uninstrumented Qt; the event tells it about the hand-over instead.
class QtActionEvent final : public QEvent {
public:
    ~QtActionEvent() override;
    QtActionEvent(const QtActionEvent&) = delete;
    QtActionEvent& operator=(const QtActionEvent&) = delete;

    // From any thread; a higher priority runs earlier (Qt::EventPriority).
    static void Post(QObject& receiver, std::function<void()> action, int priority = ::Qt::NormalEventPriority);
    // For the receiver's event handler: runs the action of such an event and answers true;
    // false for any other event. A failed action ends only itself.
    static bool Run(QEvent& event);
    static QEvent::Type Type();

private:
    explicit QtActionEvent(std::function<void()> action);

    std::function<void()> action_;
};

} // namespace Framework::Qt
