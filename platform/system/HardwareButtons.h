#pragma once

#include "platform/foundation/Event.h"
#include "platform/foundation/Object.h"
#include "platform/system/BackPressedEventArgs.h"

namespace Platform::System {

// The phone's hardware buttons. A Linux desktop has none, so nothing here raises BackPressed on
// its own: tests raise it as a phone would, on the user-interface thread. Whether the type counts
// as present is ApiInformation's answer.
class HardwareButtons {
public:
    HardwareButtons() = delete;

    // The sender is empty, as for the platform's static events.
    using BackPressedEvent = Event<const Object&, BackPressedEventArgs&>;
    static BackPressedEvent& BackPressed();

    // One press: runs the handlers on the calling thread and answers whether one of them marked
    // the press handled, which is what the platform reads when they have returned.
    static bool RaiseBackPressed();
};

} // namespace Platform::System
