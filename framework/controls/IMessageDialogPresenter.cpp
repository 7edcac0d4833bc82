/*
 * Keeps one process-wide, non-owning presenter pointer that any thread may read or replace without
 * a lock.
 */
#include "framework/controls/IMessageDialogPresenter.h"

#include <atomic>
#include <stdexcept>

namespace Framework::Controls {

namespace {

std::atomic<IMessageDialogPresenter*> currentPresenter{nullptr};

} // namespace

IMessageDialogPresenter& IMessageDialogPresenter::Current()
{
    // Pairs with the release store in SetCurrent, so a reader sees everything written to the
    // presenter before it was set.
    IMessageDialogPresenter* presenter = currentPresenter.load(std::memory_order_acquire);
    if (presenter == nullptr) {
        throw std::logic_error("No message dialog presenter is set");
    }
    return *presenter;
}

void IMessageDialogPresenter::SetCurrent(IMessageDialogPresenter* presenter) noexcept
{
    currentPresenter.store(presenter, std::memory_order_release);
}

} // namespace Framework::Controls
