#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Background {

// Runs systemctl with an argument vector (no shell). Tests put a recorder in its place.
class ISystemctlRunner {
public:
    virtual ~ISystemctlRunner() = default;

    // The exit status; nothing when systemctl could not be started, was killed on reaching the
    // timeout, or ended by a signal.
    virtual std::optional<int> Run(const std::vector<std::string>& arguments, std::chrono::milliseconds timeout) = 0;
};

} // namespace Platform::Background
