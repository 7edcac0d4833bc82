/*
 * Loads the battery data of the date that the view model holds as selected.
 */
#include "app/commands/PageViews/GraphPage/StringDateChangeCommand.h"

#include "app/viewmodels/GraphPageViewModel.h"
#include "platform/foundation/DebugLog.h"

namespace Zandrell::Commands::PageViews::GraphPage {

StringDateChangeCommand::StringDateChangeCommand(ViewModels::AppPage::GraphPageViewModel& viewModel)
    : viewModel_(viewModel)
{}

void StringDateChangeCommand::Execute(const Platform::Object& /*parameter*/)
{
    try {
        // The date comes from the view model and not from the parameter, so the selection must be
        // updated before the command runs; its intDate is the key for the database query.
        if (const auto selected = viewModel_.SelectedDate()) {
            viewModel_.GetSingleBatteryDataFromDatabase(selected->intDate);
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // The day graph keeps what it showed.
    }
}

} // namespace Zandrell::Commands::PageViews::GraphPage
