#pragma once

#include "framework/async/Task.h"
#include "framework/controls/UICommand.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Controls {

// A message with a title and a row of command buttons, shown through the current
// IMessageDialogPresenter.
class MessageDialog {
public:
    explicit MessageDialog(std::string content, std::string title = {});

    const std::string& Title() const { return title_; }
    const std::string& Content() const { return content_; }
    std::vector<UICommand>& Commands() { return commands_; }
    const std::vector<UICommand>& Commands() const { return commands_; }

    // The command that Enter chooses; 0 by default.
    std::size_t DefaultCommandIndex() const { return defaultCommandIndex_; }
    void SetDefaultCommandIndex(std::size_t index) { defaultCommandIndex_ = index; }
    // The command that dismissing the dialog chooses; none by default.
    std::optional<std::size_t> CancelCommandIndex() const { return cancelCommandIndex_; }
    void SetCancelCommandIndex(std::optional<std::size_t> index) { cancelCommandIndex_ = index; }

    // The chosen command: the one clicked, or the cancel command when the dialog was
    // dismissed; an empty command (no label, no id) when that names none. On the
    // user-interface thread; the dialog outlives the task.
    Task<UICommand> ShowAsync() const;

private:
    std::string content_;
    std::string title_;
    std::vector<UICommand> commands_;
    std::size_t defaultCommandIndex_ = 0;
    std::optional<std::size_t> cancelCommandIndex_;
};

} // namespace Framework::Controls
