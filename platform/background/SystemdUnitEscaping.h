#pragma once

#include <string>
#include <string_view>

namespace Platform::Background {

// Writes values into unit files so that systemd reads back exactly the given bytes: one
// double-quoted word with '\' and '"' escaped, '%' doubled (specifiers), every byte outside
// printable ASCII as \xNN (control characters and non-UTF-8 names survive), and in command
// arguments '$' doubled (systemd expands variables there, but not in the program's path).
class SystemdUnitEscaping {
public:
    SystemdUnitEscaping() = delete;

    // The program of ExecStart=. systemd refuses to run a path holding quotes, backslashes or
    // control characters however they are written, so such a path throws std::invalid_argument.
    static std::string QuoteExecutable(std::string_view path);
    // One argument of ExecStart= after the program.
    static std::string QuoteCommandArgument(std::string_view argument);
    // One NAME=value word of Environment=.
    static std::string QuoteEnvironmentAssignment(std::string_view name, std::string_view value);
};

} // namespace Platform::Background
