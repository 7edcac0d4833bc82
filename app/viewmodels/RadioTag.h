#pragma once

#include "platform/foundation/Object.h"

#include <cstdint>
#include <optional>

namespace Zandrell::ViewModels {

// A radio button's Tag as a whole number, as the settings pages read it: a boxed 32- or 64-bit
// integer, a double without fraction, or a text of decimal digits with an optional sign
// (surrounding spaces allowed, as the markup's "1"), each within the 32-bit range. Nothing for
// anything else, the empty value included.
std::optional<std::int32_t> RadioTagNumber(const Platform::Object& tag);

} // namespace Zandrell::ViewModels
