#include <cstdlib>

namespace {

// Every test process starts away from the machine's own battery: no simulated battery and a
// power-supply folder that does not exist. Tests that want either set it themselves. Set
// before main, so that nothing reads the battery first. The debug trace stays off, so that a
// maintainer's own setting does not show on the standard error that tests read.
const bool environmentSet = [] {
    ::unsetenv("ZANDRELL_DEBUG");
    ::setenv("ZANDRELL_BATTERY", "", 1);
    ::setenv("ZANDRELL_POWER_SUPPLY", "/nonexistent-power-supply", 1);
    return true;
}();

} // namespace
