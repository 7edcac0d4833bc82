/*
 * Brings text and boxed whole numbers to one textual form, then accepts just the three button
 * numbers.
 */
#include "app/commands/PageViews/PeriodParameter.h"

#include <cstdint>
#include <string>

namespace Zandrell::Commands::PageViews {

std::optional<int> PeriodParameter::ButtonNumber(const Platform::Object& parameter)
{
    std::string text;
    if (parameter.Is<std::string>()) {
        text = parameter.As<std::string>();
    } else if (parameter.Is<std::int32_t>()) {
        text = std::to_string(parameter.As<std::int32_t>());
    } else if (parameter.Is<std::int64_t>()) {
        text = std::to_string(parameter.As<std::int64_t>());
    } else {
        return std::nullopt;
    }
    // Whole strings are compared, so "01", "12" and " 1" are refused, while a boxed 2 becomes "2"
    // and passes.
    if (text == "1" || text == "2" || text == "3") {
        // Digit characters are consecutive, so '3' - '0' gives 3.
        return text[0] - '0';
    }
    return std::nullopt;
}

} // namespace Zandrell::Commands::PageViews
