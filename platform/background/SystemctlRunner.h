#pragma once

#include "platform/background/ISystemctlRunner.h"

#include <string>

namespace Platform::Background {

// Starts the program with posix_spawnp (searched on PATH when it has no '/'), standard input and
// output on /dev/null, and kills it when it has not ended within the timeout.
class SystemctlRunner final : public ISystemctlRunner {
public:
    explicit SystemctlRunner(std::string program = "systemctl");

    // $ZANDRELL_SYSTEMCTL when set, else "systemctl".
    static std::string DefaultProgram();

    std::optional<int> Run(const std::vector<std::string>& arguments, std::chrono::milliseconds timeout) override;

private:
    std::string program_;
};

} // namespace Platform::Background
