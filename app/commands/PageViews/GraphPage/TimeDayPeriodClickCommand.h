#pragma once

#include "app/utility/AlwaysExecutableCommand.h"
#include "platform/foundation/Object.h"

namespace Zandrell::ViewModels::AppPage {
class GraphPageViewModel;
}

namespace Zandrell::Commands::PageViews::GraphPage {

// The graph page's period buttons: "1" today, "2" yesterday and today, "3" the last three days.
class TimeDayPeriodClickCommand final : public Utility::AlwaysExecutableCommand {
public:
    // The view model that owns the command (the locator's one in the application); it must
    // outlive the command.
    explicit TimeDayPeriodClickCommand(ViewModels::AppPage::GraphPageViewModel& viewModel);

    // On the user-interface thread. The parameter's text is compared exactly; any other text,
    // another kind or none does nothing.
    void Execute(const Platform::Object& parameter) override;

private:
    ViewModels::AppPage::GraphPageViewModel& viewModel_;
};

} // namespace Zandrell::Commands::PageViews::GraphPage
