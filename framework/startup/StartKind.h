#pragma once

namespace Framework::Startup {

// How the process was started: launched, or activated by something else (a toast, a link).
enum class StartKind {
    Launch,
    Activate,
};

} // namespace Framework::Startup
