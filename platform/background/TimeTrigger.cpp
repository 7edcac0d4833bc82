#include "platform/background/TimeTrigger.h"

#include <stdexcept>

namespace Platform::Background {

TimeTrigger::TimeTrigger(std::uint32_t freshnessTime, bool oneShot) : freshnessTime_(freshnessTime), oneShot_(oneShot)
{
    if (freshnessTime == 0) {
        throw std::invalid_argument("a time trigger needs a period of at least one minute");
    }
}

} // namespace Platform::Background
