#pragma once

#include "app/utility/AlwaysExecutableCommand.h"
#include "platform/foundation/Object.h"

namespace Zandrell::ViewModels::AppPage {
class GraphPageViewModel;
}

namespace Zandrell::Commands::PageViews::GraphPage {

// The graph page's date list reports a new selection: the day graph shows the selected date.
class StringDateChangeCommand final : public Utility::AlwaysExecutableCommand {
public:
    // The view model that owns the command (the locator's one in the application); it must
    // outlive the command.
    explicit StringDateChangeCommand(ViewModels::AppPage::GraphPageViewModel& viewModel);

    // On the user-interface thread. The parameter is not used; nothing selected does nothing, and
    // a failure ends the command quietly.
    void Execute(const Platform::Object& parameter) override;

private:
    ViewModels::AppPage::GraphPageViewModel& viewModel_;
};

} // namespace Zandrell::Commands::PageViews::GraphPage
