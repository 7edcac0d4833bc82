#pragma once

#include "support/ScopedEnvironment.h"

#include <string>

namespace BackgroundTaskTests {

// The environment of background runs under test, in this process and in the ones it starts:
// the culture from LANG alone, the battery from sysfs, and no session bus, so that no toast
// reaches the desktop of whoever runs the tests.
class RunEnvironment {
public:
    explicit RunEnvironment(const std::string& lang = "en_US.UTF-8");

private:
    TestSupport::ScopedEnvironment lcAll_;
    TestSupport::ScopedEnvironment lcTime_;
    TestSupport::ScopedEnvironment lang_;
    TestSupport::ScopedEnvironment bus_;
    TestSupport::ScopedEnvironment runtime_;
    TestSupport::ScopedEnvironment simulated_;
};

} // namespace BackgroundTaskTests
