#pragma once

#include <stdexcept>

namespace Framework::Settings {

// Raised when a typed setting's entry is not in the stored form, or its JSON text does not
// convert to the type asked for.
class SettingsFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Framework::Settings
