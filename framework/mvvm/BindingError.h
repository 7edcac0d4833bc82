#pragma once

#include <stdexcept>

namespace Framework::Mvvm {

// Raised when a view asks for a member that a property table does not list, or sets a
// read-only one.
class BindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Framework::Mvvm
