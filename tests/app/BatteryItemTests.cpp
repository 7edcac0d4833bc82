/*
 * Checks BatteryItem's setters through the change notifications they raise. The fixture subscribes
 * to the item's PropertyChanged event and collects the raised names in a vector. A test brings the
 * item to a starting value, clears the vector, calls setters and compares what was collected, so a
 * missing, repeated or misnamed notification fails it. Some values are picked to tell apart ways
 * of comparing old and new.
 */
#include "app/models/Battery/BatteryItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using Zandrell::Models::Battery::BatteryItem;

namespace {

class BatteryItemTest : public ::testing::Test {
protected:
    BatteryItemTest()
    {
        item_.PropertyChanged().Add([this](const std::string& name) { raised_.push_back(name); });
    }

    BatteryItem item_;
    std::vector<std::string> raised_;
};

TEST_F(BatteryItemTest, StartsAtZeroValues)
{
    EXPECT_EQ(item_.Id(), 0);
    EXPECT_EQ(item_.DateTimeStamp(), Platform::DateTime::MinValue());
    EXPECT_EQ(item_.Date(), 0);
    EXPECT_EQ(item_.BatteryStatus(), "");
    EXPECT_EQ(item_.Percentage(), 0.0);
}

// Each setter raises exactly one notification with the property's own name, and only on a change.
TEST_F(BatteryItemTest, NotifiesWithTheExactNameOnlyOnChange)
{
    // setNew must differ from the value a fresh item holds, or the first call would raise nothing;
    // setSame then repeats an equal value.
    struct Case {
        const char* name;
        std::function<void(BatteryItem&)> setNew;
        std::function<void(BatteryItem&)> setSame;
    };
    const Platform::DateTime stamp(2016, 11, 2, 14, 0, 0);
    // The second status is joined from two pieces at run time, so only a comparison of the text,
    // not of addresses, finds it equal.
    const Case cases[] = {
        {"DateTimeStamp", [&](BatteryItem& i) { i.SetDateTimeStamp(stamp); },
         [&](BatteryItem& i) { i.SetDateTimeStamp(stamp); }},
        {"Date", [](BatteryItem& i) { i.SetDate(20161102); }, [](BatteryItem& i) { i.SetDate(20161102); }},
        {"Time", [](BatteryItem& i) { i.SetTime(840); }, [](BatteryItem& i) { i.SetTime(840); }},
        {"TimeRangeGroup", [](BatteryItem& i) { i.SetTimeRangeGroup(84); },
         [](BatteryItem& i) { i.SetTimeRangeGroup(84); }},
        {"BatteryStatus", [](BatteryItem& i) { i.SetBatteryStatus("Charging"); },
         [](BatteryItem& i) { i.SetBatteryStatus(std::string("Charg") + "ing"); }},
        {"DesignCapacityInMilliwattHours", [](BatteryItem& i) { i.SetDesignCapacityInMilliwattHours(57000); },
         [](BatteryItem& i) { i.SetDesignCapacityInMilliwattHours(57000); }},
        {"FullChargeCapacityInMilliwattHours", [](BatteryItem& i) { i.SetFullChargeCapacityInMilliwattHours(51300); },
         [](BatteryItem& i) { i.SetFullChargeCapacityInMilliwattHours(51300); }},
        {"RemainingCapacityInMilliwattHours", [](BatteryItem& i) { i.SetRemainingCapacityInMilliwattHours(4321); },
         [](BatteryItem& i) { i.SetRemainingCapacityInMilliwattHours(4321); }},
        {"ChargeRateInMilliwatts", [](BatteryItem& i) { i.SetChargeRateInMilliwatts(1500); },
         [](BatteryItem& i) { i.SetChargeRateInMilliwatts(1500); }},
        {"Percentage", [](BatteryItem& i) { i.SetPercentage(86.42); }, [](BatteryItem& i) { i.SetPercentage(86.42); }},
    };
    for (const Case& c : cases) {
        // All cases share one item, so the names left by the case before have to go first.
        raised_.clear();
        c.setNew(item_);
        c.setSame(item_);
        EXPECT_EQ(raised_, std::vector<std::string>{c.name});
    }
}

TEST_F(BatteryItemTest, DateTimeStampComparesByTicks)
{
    item_.SetDateTimeStamp(Platform::DateTime(2016, 11, 2, 14, 0, 0));
    raised_.clear();
    // Same instant, other kind: the ticks are equal, so nothing changes.
    item_.SetDateTimeStamp(Platform::DateTime(2016, 11, 2, 14, 0, 0, 0, Platform::DateTimeKind::Local));
    EXPECT_TRUE(raised_.empty());
    // One tick is 100 nanoseconds, the smallest step a DateTime can hold, and it must already
    // count as a change.
    item_.SetDateTimeStamp(Platform::DateTime(2016, 11, 2, 14, 0, 0).AddTicks(1));
    EXPECT_EQ(raised_, std::vector<std::string>{"DateTimeStamp"});
}

TEST_F(BatteryItemTest, PercentageComparesByValue)
{
    // NaN is unequal to itself under ==, so a setter testing with plain != would raise again on
    // the second NaN.
    item_.SetPercentage(std::nan(""));
    raised_.clear();
    item_.SetPercentage(std::nan(""));
    EXPECT_TRUE(raised_.empty());
    // NaN to 0.0 is a change, 0.0 to -0.0 is not, so two calls leave one name.
    item_.SetPercentage(0.0);
    item_.SetPercentage(-0.0);
    EXPECT_EQ(raised_, std::vector<std::string>{"Percentage"});
}

TEST_F(BatteryItemTest, IdRaisesNothing)
{
    // Both calls change the value, 0 to 5 and 5 to 6, yet no name may arrive.
    item_.SetId(5);
    item_.SetId(6);
    EXPECT_EQ(item_.Id(), 6);
    EXPECT_TRUE(raised_.empty());
}

} // namespace
