#pragma once

#include "app/utility/AlwaysExecutableCommand.h"
#include "platform/foundation/Object.h"

namespace Zandrell::ViewModels::AppPage {
class StatisticsPageViewModel;
}

namespace Zandrell::Commands::PageViews::StatisticsPage {

// The statistics page's period buttons: "1" Today, "2" Weekly, "3" Overall.
class TimePeriodClickCommand final : public Utility::AlwaysExecutableCommand {
public:
    // The view model that owns the command and whose period it chooses (the locator's one in
    // the application); it must outlive the command.
    explicit TimePeriodClickCommand(ViewModels::AppPage::StatisticsPageViewModel& viewModel);

    // On the user-interface thread. The parameter's text is compared exactly; any other text,
    // another kind or none does nothing.
    void Execute(const Platform::Object& parameter) override;

private:
    ViewModels::AppPage::StatisticsPageViewModel& viewModel_;
};

} // namespace Zandrell::Commands::PageViews::StatisticsPage
