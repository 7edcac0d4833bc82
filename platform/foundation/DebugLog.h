#pragma once

#include <string_view>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace Platform {

// A trace for maintainers of the failures the system swallows, silent unless ZANDRELL_DEBUG
// names the category (ZANDRELL_DEBUG=database,power) or is "all". Lines go to standard error,
// one write each, from any thread. Off, a call costs a load of one flag: nothing is formatted.
class DebugLog {
public:
    static bool IsEnabled(std::string_view category);

    static void Write(std::string_view category, std::string_view where, std::string_view what) noexcept;

    // In a catch block that swallows: the category, the place and what the exception said.
#if defined(__cpp_lib_source_location)
    static void Swallowed(std::string_view category,
                          std::source_location where = std::source_location::current()) noexcept;
#else
    // Clang 14 lacks what std::source_location is built on; its older builtins give the place.
    static void Swallowed(std::string_view category, const char* function = __builtin_FUNCTION(),
                          const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) noexcept;
#endif

    // Reads the categories from a text such as the variable holds, in place of the variable.
    static void Configure(std::string_view categories);
};

} // namespace Platform
