#pragma once

#include <string>

namespace Framework::Startup {

// What the start was given: the launch argument text, a toast's included.
struct ActivatedEventArgs {
    std::string Arguments;
};

} // namespace Framework::Startup
