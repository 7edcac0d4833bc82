#pragma once

#include <optional>
#include <string>

namespace TestSupport {

// Sets (or, with nothing, unsets) one environment variable for a scope and puts the old value
// back afterwards. Set it before any thread that reads the environment starts.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, std::optional<std::string> value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

} // namespace TestSupport
