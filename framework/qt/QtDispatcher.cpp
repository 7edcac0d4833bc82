#include "framework/qt/QtDispatcher.h"

#include "framework/qt/QtActionEvent.h"

#include <QCoreApplication>
#include <QEvent>

#include <stdexcept>
#include <utility>

namespace Framework::Qt {

namespace {

int EventPriority(DispatcherPriority priority)
{
    switch (priority) {
    case DispatcherPriority::Low:
        return ::Qt::LowEventPriority;
    case DispatcherPriority::Normal:
        return ::Qt::NormalEventPriority;
    case DispatcherPriority::High:
        return ::Qt::HighEventPriority;
    }
    return ::Qt::NormalEventPriority;
}

} // namespace

QtDispatcher::QtDispatcher() : threadId_(std::this_thread::get_id())
{
    if (QCoreApplication::instance() == nullptr || QCoreApplication::instance()->thread() != thread()) {
        throw std::logic_error("QtDispatcher is made on the thread of the Qt application");
    }
    IDispatcher::SetCurrent(this);
}

QtDispatcher::~QtDispatcher()
{
    Stop();
}

void QtDispatcher::Stop()
{
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    // Here, not in ~QObject, so that the dropped actions are freed while this is still whole.
    QCoreApplication::removePostedEvents(this, QtActionEvent::Type());
    if (IDispatcher::Current() == this) {
        IDispatcher::SetCurrent(nullptr);
    }
}

bool QtDispatcher::HasThreadAccess() const
{
    return std::this_thread::get_id() == threadId_;
}

void QtDispatcher::Post(DispatcherPriority priority, std::function<void()> action)
{
    std::lock_guard lock(mutex_);
    if (stopped_) {
        return;
    }
    QtActionEvent::Post(*this, std::move(action), EventPriority(priority));
}

void QtDispatcher::RunQueued()
{
    if (!HasThreadAccess()) {
        throw std::logic_error("QtDispatcher runs its queue on its own thread only");
    }
    for (std::size_t before = ran_ + 1; before != ran_;) {
        before = ran_;
        QCoreApplication::sendPostedEvents(this, QtActionEvent::Type());
    }
}

bool QtDispatcher::event(QEvent* event)
{
    if (!QtActionEvent::Run(*event)) {
        return QObject::event(event);
    }
    ++ran_;
    return true;
}

} // namespace Framework::Qt
