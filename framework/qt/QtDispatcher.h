#pragma once

#include "framework/threading/IDispatcher.h"

#include <QObject>

#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>

class QEvent;

namespace Framework::Qt {

// The dispatcher of the Qt GUI thread: posted actions are Qt events, so they run in the GUI
// thread's event loop, higher priority first and in posting order within one priority. Made on
// the GUI thread, it is that thread's current dispatcher for its lifetime. Actions still queued
// when it is destroyed, or posted afterwards from a thread that has not yet seen that, are
// dropped without running (a waiting PostAndWait gets std::future_error).
class QtDispatcher final : public QObject, public IDispatcher {
    Q_OBJECT

public:
    QtDispatcher();
    ~QtDispatcher() override;
    QtDispatcher(const QtDispatcher&) = delete;
    QtDispatcher& operator=(const QtDispatcher&) = delete;

    bool HasThreadAccess() const override;
    void Post(DispatcherPriority priority, std::function<void()> action) override;

    // Runs every queued action, and every action those post, without the event loop: for after
    // the loop has ended, so that continuations still queued finish. On the GUI thread.
    void RunQueued();

    // Drops the queued actions and every later one, as destruction does, but stays a valid
    // target: for a dispatcher that a timer or a pool thread may still post to. On the GUI thread.
    void Stop();

protected:
    bool event(QEvent* event) override;

private:
    const std::thread::id threadId_;
    std::mutex mutex_;
    bool stopped_ = false;
    std::size_t ran_ = 0;
};

} // namespace Framework::Qt
