/*
 * Two concrete themes, with no value that defers to another setting.
 */
#pragma once

namespace Framework::Controls {

enum class ApplicationTheme {
    Light,
    Dark,
};

} // namespace Framework::Controls
