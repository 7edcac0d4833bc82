/*
 * Keeps one process-wide event, made on first use, and reads a press's outcome from arguments its
 * handlers share by reference.
 */
#include "platform/system/HardwareButtons.h"

namespace Platform::System {

HardwareButtons::BackPressedEvent& HardwareButtons::BackPressed()
{
    static BackPressedEvent event;
    return event;
}

bool HardwareButtons::RaiseBackPressed()
{
    BackPressedEventArgs args;
    BackPressed().Invoke(Object(), args);
    return args.Handled;
}

} // namespace Platform::System
