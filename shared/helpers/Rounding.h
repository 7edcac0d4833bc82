#pragma once

namespace Shared::Helpers {

// Rounding of computed percentages and rates: to n decimals, an exact half going to the even
// neighbour. Magnitudes of 1e16 or more, infinities and not-a-number come back unchanged.
class Rounding {
public:
    static double Round(double value, int decimals);
};

} // namespace Shared::Helpers
