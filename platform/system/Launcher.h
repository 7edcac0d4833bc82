#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform::System {

// Opens addresses with the desktop's handler: xdg-open, started without a shell with the address
// as its one argument, so no character of the address is ever interpreted. A failed start is a
// declined launch. Starting does not wait for the opener to end (a handler may stay in the
// foreground for as long as the user keeps it open), so it is safe on the user-interface thread;
// the opener is reaped when it exits.
class Launcher {
public:
    Launcher() = delete;

    // Takes every launch in place of xdg-open, for tests: answers whether it "launched".
    using Handler = std::function<bool(const std::string& uri)>;

    static constexpr const char* Opener = "xdg-open";

    // Whether the handler started. The answer is ready at once: the start is the whole operation.
    static bool LaunchUriAsync(const std::string& uri);

    // Starts the program (looked up on PATH when it has no slash) with the arguments and
    // standard input from /dev/null; whether it started.
    static bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);

    // An empty handler puts xdg-open back.
    static void Override(Handler handler);
};

} // namespace Platform::System
