/*
 * Translates a period button's parameter into a Models::TimeCollection value and starts the
 * statistics page's calculation with it.
 */
#include "app/commands/PageViews/StatisticsPage/TimePeriodClickCommand.h"

#include "app/commands/PageViews/PeriodParameter.h"
#include "app/models/TimeCollection.h"
#include "app/viewmodels/StatisticsPageViewModel.h"

namespace Zandrell::Commands::PageViews::StatisticsPage {

TimePeriodClickCommand::TimePeriodClickCommand(ViewModels::AppPage::StatisticsPageViewModel& viewModel)
    : viewModel_(viewModel)
{}

void TimePeriodClickCommand::Execute(const Platform::Object& parameter)
{
    // Button "3" arrives as the period with value 2; a refused parameter gives an empty optional,
    // and no calculation is started.
    if (const auto period = PeriodParameter::PeriodOf<Models::TimeCollection>(parameter)) {
        viewModel_.StartCalculating(*period);
    }
}

} // namespace Zandrell::Commands::PageViews::StatisticsPage
