#pragma once

#include "framework/async/Task.h"
#include "framework/controls/IMessageDialogPresenter.h"
#include "framework/controls/MessageDialog.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Framework::Testing {

// Answers every dialog at once with the scripted choice and keeps a copy of each dialog
// shown. Becomes the current presenter for its lifetime.
class FakeMessageDialogPresenter final : public Controls::IMessageDialogPresenter {
public:
    FakeMessageDialogPresenter();
    ~FakeMessageDialogPresenter() override;
    FakeMessageDialogPresenter(const FakeMessageDialogPresenter&) = delete;
    FakeMessageDialogPresenter& operator=(const FakeMessageDialogPresenter&) = delete;

    // The index of the command to choose; nothing dismisses the dialog. Dismisses at first.
    void SetAnswer(std::optional<std::size_t> commandIndex) { answer_ = commandIndex; }

    Task<std::optional<std::size_t>> ShowAsync(const Controls::MessageDialog& dialog) override;

    const std::vector<Controls::MessageDialog>& ShownDialogs() const { return shown_; }

private:
    std::optional<std::size_t> answer_;
    std::vector<Controls::MessageDialog> shown_;
};

} // namespace Framework::Testing
