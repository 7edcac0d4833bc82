#pragma once

#include "framework/async/Task.h"

#include <cstddef>
#include <optional>

namespace Framework::Controls {

class MessageDialog;

// Shows message dialogs to the user: the Qt dialogs, or a test's scripted answers.
class IMessageDialogPresenter {
public:
    virtual ~IMessageDialogPresenter() = default;

    // Completes with the index of the chosen command, or nothing when the user dismissed the
    // dialog. Called on the user-interface thread; the dialog outlives the task.
    virtual Task<std::optional<std::size_t>> ShowAsync(const MessageDialog& dialog) = 0;

    // The presenter set last; throws std::logic_error when none is set.
    static IMessageDialogPresenter& Current();
    // Null clears it. The caller keeps the presenter alive while set.
    static void SetCurrent(IMessageDialogPresenter* presenter) noexcept;

protected:
    IMessageDialogPresenter() = default;
    IMessageDialogPresenter(const IMessageDialogPresenter&) = default;
    IMessageDialogPresenter& operator=(const IMessageDialogPresenter&) = default;
};

} // namespace Framework::Controls
