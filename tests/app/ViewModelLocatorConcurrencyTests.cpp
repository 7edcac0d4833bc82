/*
 * Checks that a locator hands out one battery service on repeated reads, that two locators do not
 * share it, and that one instance results when first reads race. The race test takes a new locator
 * for each round, because a locator has just one first read to race for.
 */
#include "app/viewmodels/ViewModelLocator.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <latch>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

using Zandrell::Services::BatteryService::BatteryService;
using Zandrell::ViewModels::ViewModelLocator;

class ViewModelLocatorConcurrencyTest : public ::testing::Test {
private:
    TestSupport::TempHome home_;
};

TEST_F(ViewModelLocatorConcurrencyTest, EveryReadGivesTheSameBatteryService)
{
    ViewModelLocator locator;

    BatteryService& first = locator.BatteryService();
    BatteryService& second = locator.BatteryService();

    EXPECT_EQ(&first, &second);
    EXPECT_FALSE(first.IsAppInitialize()) << "made with its default constructor and left alone";
}

TEST_F(ViewModelLocatorConcurrencyTest, EachLocatorHasItsOwnBatteryService)
{
    ViewModelLocator one;
    ViewModelLocator other;

    EXPECT_NE(&one.BatteryService(), &other.BatteryService());
}

TEST_F(ViewModelLocatorConcurrencyTest, FirstReadsAtTheSameMomentGetOneBatteryService)
{
    constexpr std::size_t Rounds = 50;
    constexpr std::size_t Readers = 8;
    for (std::size_t round = 0; round < Rounds; ++round) {
        ViewModelLocator locator;
        std::vector<const BatteryService*> seen(Readers, nullptr);
        std::latch start(Readers);
        {
            // Leaving this block destroys the jthreads, which joins them, so all slots of seen are
            // written before they are read below.
            std::vector<std::jthread> readers;
            for (std::size_t reader = 0; reader < Readers; ++reader) {
                readers.emplace_back([&, reader] {
                    start.arrive_and_wait();
                    seen[reader] = &locator.BatteryService();
                });
            }
        }

        // A set of one means the eight pointers are equal; the next check rules out that they are
        // all null.
        EXPECT_EQ(std::set<const BatteryService*>(seen.begin(), seen.end()).size(), 1U) << "round " << round;
        EXPECT_EQ(seen.front(), &locator.BatteryService()) << "round " << round;
    }
}

} // namespace
