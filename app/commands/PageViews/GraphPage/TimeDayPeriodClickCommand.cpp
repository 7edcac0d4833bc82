/*
 * Translates a period button's parameter into a Models::TimeDaysCollection value and starts the
 * graph page's calculation with it.
 */
#include "app/commands/PageViews/GraphPage/TimeDayPeriodClickCommand.h"

#include "app/commands/PageViews/PeriodParameter.h"
#include "app/models/TimeDaysCollection.h"
#include "app/viewmodels/GraphPageViewModel.h"

namespace Zandrell::Commands::PageViews::GraphPage {

TimeDayPeriodClickCommand::TimeDayPeriodClickCommand(ViewModels::AppPage::GraphPageViewModel& viewModel)
    : viewModel_(viewModel)
{}

void TimeDayPeriodClickCommand::Execute(const Platform::Object& parameter)
{
    // Button "2" arrives as the period with value 1, so renumbering the periods would change what
    // the buttons choose.
    if (const auto period = PeriodParameter::PeriodOf<Models::TimeDaysCollection>(parameter)) {
        viewModel_.StartCalculating(*period);
    }
}

} // namespace Zandrell::Commands::PageViews::GraphPage
