#pragma once

#include <cstdint>

namespace Platform::Background {

// Starts a task every FreshnessTime minutes, or once after that long when one-shot.
class TimeTrigger {
public:
    // Throws std::invalid_argument for 0 minutes: a timer that elapses at once and again
    // without pause is never what a caller means.
    TimeTrigger(std::uint32_t freshnessTime, bool oneShot);

    std::uint32_t FreshnessTime() const { return freshnessTime_; }
    bool OneShot() const { return oneShot_; }

    bool operator==(const TimeTrigger&) const = default;

private:
    std::uint32_t freshnessTime_;
    bool oneShot_;
};

} // namespace Platform::Background
