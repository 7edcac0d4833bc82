#pragma once

namespace Framework::Controls {

// The theme an element asks for; Default follows the application's.
enum class ElementTheme {
    Default,
    Light,
    Dark,
};

} // namespace Framework::Controls
