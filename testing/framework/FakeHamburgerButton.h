#pragma once

#include "framework/controls/IHamburgerButton.h"
#include "platform/foundation/Event.h"

namespace Framework::Testing {

// A menu entry that a test taps.
class FakeHamburgerButton final : public Controls::IHamburgerButton {
public:
    Platform::Event<>& Tapped() override { return tapped_; }
    void Tap() const { tapped_.Invoke(); }

private:
    Platform::Event<> tapped_;
};

} // namespace Framework::Testing
