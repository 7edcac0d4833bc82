#pragma once

namespace Framework::Startup {

// Whether a new navigation service takes over what the window already shows.
enum class ExistingContent {
    Include,
    Exclude,
};

} // namespace Framework::Startup
