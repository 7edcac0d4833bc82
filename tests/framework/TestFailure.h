#pragma once

#include <stdexcept>

namespace AsyncTests {

// An exception type of the tests' own, so that a caught exception is surely the one thrown.
struct TestFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace AsyncTests
