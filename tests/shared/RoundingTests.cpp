#include "shared/helpers/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Shared::Helpers::Rounding;

namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

class RoundingTable : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingTable, RoundsHalvesToEven)
{
    const RoundCase& c = GetParam();
    // Exact: a result one step of the last bit off is another number.
    EXPECT_EQ(Rounding::Round(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundingTable,
                         ::testing::Values(RoundCase{86.42, 2, 86.42}, RoundCase{4321.0 / 5000.0 * 100, 2, 86.42},
                                           RoundCase{1234.5 / 40000 * 100, 2, 3.09},
                                           RoundCase{0.125, 2, 0.12}, // exact halves go to the even neighbour
                                           RoundCase{0.375, 2, 0.38}, RoundCase{-0.125, 2, -0.12},
                                           RoundCase{2.5, 0, 2.0}, RoundCase{3.5, 0, 4.0}, RoundCase{-2.5, 0, -2.0},
                                           RoundCase{-3.5, 0, -4.0}, RoundCase{0.05, 1, 0.0}, RoundCase{0.25, 1, 0.2},
                                           RoundCase{12.46, 1, 12.5}, RoundCase{-3.25, 1, -3.2},
                                           RoundCase{99.999, 2, 100.0}, RoundCase{0.0, 2, 0.0},
                                           // Still rounded just below the limit, where doubles have fractions left.
                                           RoundCase{1.5e15 + 0.5, 0, 1.5e15}, RoundCase{1.5e15 + 1.5, 0, 1.5e15 + 2},
                                           RoundCase{-1.5e15 - 0.25, 0, -1.5e15}, RoundCase{1e16, 2, 1e16},
                                           RoundCase{-1e16, 2, -1e16}, RoundCase{1.5e16 + 2, 0, 1.5e16 + 2}));

TEST(Rounding, LeavesNonFiniteValuesUnchanged)
{
    EXPECT_EQ(Rounding::Round(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Rounding::Round(-std::numeric_limits<double>::infinity(), 2), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Rounding::Round(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(Rounding, RejectsDecimalsOutsideTheSupportedRange)
{
    EXPECT_THROW(Rounding::Round(1.0, -1), std::out_of_range);
    EXPECT_THROW(Rounding::Round(1.0, 16), std::out_of_range);
}

} // namespace
