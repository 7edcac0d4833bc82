#include "app/commands/PageViews/GraphPage/TimeDayPeriodClickCommand.h"

#include "app/models/TimeDaysCollection.h"
#include "app/viewmodels/GraphPageViewModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zandrell::Commands::PageViews::GraphPage {

namespace {

using Models::TimeDaysCollection;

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

std::optional<TimeDaysCollection> PeriodOf(const std::string& text)
{
    if (text == "1") {
        return TimeDaysCollection::Today;
    }
    if (text == "2") {
        return TimeDaysCollection::Since24Hours;
    }
    if (text == "3") {
        return TimeDaysCollection::Since72Hours;
    }
    return std::nullopt;
}

} // namespace

TimeDayPeriodClickCommand::TimeDayPeriodClickCommand(ViewModels::AppPage::GraphPageViewModel& viewModel)
    : viewModel_(viewModel)
{
}

void TimeDayPeriodClickCommand::Execute(const Platform::Object& parameter)
{
    const std::optional<std::string> text = TextOf(parameter);
    if (!text) {
        return;
    }
    if (const std::optional<TimeDaysCollection> period = PeriodOf(*text)) {
        viewModel_.StartCalculating(*period);
    }
}

} // namespace Zandrell::Commands::PageViews::GraphPage
