/*
 * Shows the dialog through the current presenter and turns the index it answers with into a copy
 * of a command.
 */
#include "framework/controls/MessageDialog.h"

#include "framework/controls/IMessageDialogPresenter.h"

#include <utility>

namespace Framework::Controls {

MessageDialog::MessageDialog(std::string content, std::string title)
    : content_(std::move(content)), title_(std::move(title))
{}

Task<UICommand> MessageDialog::ShowAsync() const
{
    IMessageDialogPresenter& presenter = IMessageDialogPresenter::Current();
    std::optional<std::size_t> chosen = co_await presenter.ShowAsync(*this);
    if (!chosen) {
        chosen = cancelCommandIndex_;
    }
    // Covers both a missing index and one past the end: with two commands, index 2 gives the empty
    // command.
    if (chosen && *chosen < commands_.size()) {
        co_return commands_[*chosen];
    }
    co_return UICommand();
}

} // namespace Framework::Controls
