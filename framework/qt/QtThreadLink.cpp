#include "framework/qt/QtThreadLink.h"

#include "framework/qt/QtActionEvent.h"

#include <QEvent>

#include <mutex>
#include <thread>
#include <utility>

namespace Framework::Qt {

namespace {

// Receives the queued work, on the receiver's thread; its posted events die with it.
class Mailbox final : public QObject {
public:
    explicit Mailbox(QObject& receiver) : QObject(&receiver) {}

protected:
    bool event(QEvent* event) override { return QtActionEvent::Run(*event) || QObject::event(event); }
};

} // namespace

struct QtThreadLink::State {
    std::mutex mutex;
    // Null once detached; written on the receiver's thread only, under the lock.
    QObject* mailbox = nullptr;
    std::thread::id threadId;
};

QtThreadLink::QtThreadLink(QObject& receiver) : state_(std::make_shared<State>())
{
    state_->mailbox = new Mailbox(receiver);
    state_->threadId = std::this_thread::get_id();
}

void QtThreadLink::Invoke(std::function<void()> work) const
{
    if (std::this_thread::get_id() == state_->threadId) {
        if (state_->mailbox != nullptr) {
            work();
        }
        return;
    }
    std::lock_guard lock(state_->mutex);
    if (state_->mailbox != nullptr) {
        QtActionEvent::Post(*state_->mailbox, std::move(work));
    }
}

void QtThreadLink::Detach() const
{
    QObject* mailbox = nullptr;
    {
        std::lock_guard lock(state_->mutex);
        mailbox = std::exchange(state_->mailbox, nullptr);
    }
    delete mailbox;
}

} // namespace Framework::Qt
