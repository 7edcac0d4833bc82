#pragma once

#include "app/converters/DoubleToPercentStringConvertors.h"

namespace Zandrell::Converters {

// The same conversion under the name that the markup uses for integer shares.
class IntToPercentStringConvertors : public DoubleToPercentStringConvertors {};

} // namespace Zandrell::Converters
