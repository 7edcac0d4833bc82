#pragma once

#include "platform/foundation/Event.h"

namespace Framework::Controls {

// An entry of the hamburger menu; Tapped is raised on the user-interface thread.
class IHamburgerButton {
public:
    virtual ~IHamburgerButton() = default;

    virtual Platform::Event<>& Tapped() = 0;

protected:
    IHamburgerButton() = default;
    IHamburgerButton(const IHamburgerButton&) = default;
    IHamburgerButton& operator=(const IHamburgerButton&) = default;
};

} // namespace Framework::Controls
