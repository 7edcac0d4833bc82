#pragma once

namespace Framework::Startup {

// Whether a new navigation service answers the platform's back button.
enum class BackButton {
    Attach,
    Ignore,
};

} // namespace Framework::Startup
