#include "app/commands/PageViews/StatisticsPage/TimePeriodClickCommand.h"

#include "app/models/TimeCollection.h"
#include "app/viewmodels/StatisticsPageViewModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zandrell::Commands::PageViews::StatisticsPage {

namespace {

using Models::TimeCollection;

std::optional<std::string> TextOf(const Platform::Object& parameter)
{
    if (parameter.Is<std::string>()) {
        return parameter.As<std::string>();
    }
    if (parameter.Is<std::int32_t>()) {
        return std::to_string(parameter.As<std::int32_t>());
    }
    if (parameter.Is<std::int64_t>()) {
        return std::to_string(parameter.As<std::int64_t>());
    }
    return std::nullopt;
}

std::optional<TimeCollection> PeriodOf(const std::string& text)
{
    if (text == "1") {
        return TimeCollection::Today;
    }
    if (text == "2") {
        return TimeCollection::Weekly;
    }
    if (text == "3") {
        return TimeCollection::Overall;
    }
    return std::nullopt;
}

} // namespace

TimePeriodClickCommand::TimePeriodClickCommand(ViewModels::AppPage::StatisticsPageViewModel& viewModel)
    : viewModel_(viewModel)
{
}

void TimePeriodClickCommand::Execute(const Platform::Object& parameter)
{
    const std::optional<std::string> text = TextOf(parameter);
    if (!text) {
        return;
    }
    if (const std::optional<TimeCollection> period = PeriodOf(*text)) {
        viewModel_.StartCalculating(*period);
    }
}

} // namespace Zandrell::Commands::PageViews::StatisticsPage
