#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace Framework::Qt {

// Brings work raised on any thread to a QObject's own thread while the object lives: at once
// when already there, otherwise queued to that thread's event loop, and never once the
// object has detached (or gone: the queue belongs to it). Copies share one link, so a handler
// that a pool thread may still be running after its unsubscription holds a copy instead of
// the object.
class QtThreadLink {
public:
    // On the object's thread; the object detaches before its destruction ends.
    explicit QtThreadLink(QObject& receiver);

    // From any thread; the work runs on the object's thread.
    void Invoke(std::function<void()> work) const;
    // On the object's thread, before the object goes: queued work not yet run is dropped too.
    void Detach() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace Framework::Qt
