#pragma once

namespace Zandrell::Messages {

// Sent on the default messenger after each basic step of the main page's sampling cycle, on the
// cycle's thread; the main page receives it.
class ChargingDischargingAnimationMessage {};

} // namespace Zandrell::Messages
