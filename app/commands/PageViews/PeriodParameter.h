#pragma once

#include "platform/foundation/Object.h"

#include <optional>

namespace Zandrell::Commands::PageViews {

// The period buttons pass "1", "2" or "3"; a boxed whole number counts by its digits.
class PeriodParameter {
public:
    // 1, 2 or 3; nothing for any other parameter.
    static std::optional<int> ButtonNumber(const Platform::Object& parameter);

    // The period of that button: the periods are numbered from 0 in button order.
    template <class Period>
    static std::optional<Period> PeriodOf(const Platform::Object& parameter)
    {
        if (const std::optional<int> number = ButtonNumber(parameter)) {
            return static_cast<Period>(*number - 1);
        }
        return std::nullopt;
    }
};

} // namespace Zandrell::Commands::PageViews
