/*
 * Rounds doubles to a fixed number of decimals by scaling with a power of ten, rounding to a whole
 * number and scaling back.
 */
#include "shared/helpers/Rounding.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace Shared::Helpers {

namespace {
constexpr double RoundLimit = 1e16;
constexpr std::array<double, 16> PowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double RoundHalfToEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    // At an exact half the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3,
    // which is odd, so it gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}
} // namespace

double Rounding::Round(double value, int decimals)
{
    if (decimals < 0 || decimals >= static_cast<int>(PowersOfTen.size())) {
        throw std::out_of_range("decimals must be between 0 and 15");
    }
    // Negated so that not-a-number, which fails every ordering comparison, also takes this exit.
    if (!(std::fabs(value) < RoundLimit)) {
        return value; // also infinities and not-a-number
    }
    const double power = PowersOfTen[static_cast<std::size_t>(decimals)];
    return RoundHalfToEven(value * power) / power;
}

} // namespace Shared::Helpers
