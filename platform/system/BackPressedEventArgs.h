#pragma once

namespace Platform::System {

// One press of the hardware back button. A handler that sets Handled keeps the press from its
// usual effect, leaving the application at the root page.
struct BackPressedEventArgs {
    bool Handled = false;
};

} // namespace Platform::System
