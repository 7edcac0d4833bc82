/*
 * Reads the system clock afresh on each call and converts it to a DateTime.
 */
#include "platform/foundation/SystemClock.h"

#include <chrono>

namespace Platform {

DateTime SystemClock::UtcNow() const
{
    return DateTime::FromSystemTime(std::chrono::system_clock::now());
}

} // namespace Platform
