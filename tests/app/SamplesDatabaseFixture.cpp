/*
 * Builds battery samples with fixed capacity and rate figures, stores them through the database
 * under test, and opens the same file over a separate SQLite connection so that tests can check
 * what was written.
 */
#include "tests/app/SamplesDatabaseFixture.h"

#include "platform/foundation/DateTime.h"
#include "shared/StringsConstant.h"

#include <algorithm>
#include <memory>

namespace AppTests {

using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Models::Battery::BatteryItemList;
using Zandrell::Models::Battery::BatteryItemPtr;

SamplesDatabaseFixture::SamplesDatabaseFixture()
{
    database_.Initialize();
}

BatteryItemPtr SamplesDatabaseFixture::Sample(std::int32_t date, std::int32_t time, double percentage)
{
    auto item = std::make_shared<BatteryItem>();
    // Integer division splits the packed date: 20240315 gives 2024, 3 and 15, while time 615 gives
    // 10:15.
    item->SetDateTimeStamp(Platform::DateTime(date / 10000, date / 100 % 100, date % 100, time / 60, time % 60, 0, 0,
                                              Platform::DateTimeKind::Local));
    item->SetDate(date);
    item->SetTime(time);
    // Ten-minute groups: minute 609 falls in group 60, minute 610 in group 61.
    item->SetTimeRangeGroup(time / 10);
    item->SetBatteryStatus("Discharging");
    item->SetDesignCapacityInMilliwattHours(57'000);
    item->SetFullChargeCapacityInMilliwattHours(51'300);
    // The cast drops any fraction; the default 50 percent gives 25650.
    item->SetRemainingCapacityInMilliwattHours(static_cast<std::int32_t>(51'300 * percentage / 100));
    item->SetChargeRateInMilliwatts(7'250);
    item->SetPercentage(percentage);
    return item;
}

BatteryItemPtr SamplesDatabaseFixture::AddSample(std::int32_t date, std::int32_t time)
{
    BatteryItemPtr item = Sample(date, time);
    Await(database_.Add(item));
    return item;
}

SQLite::Database SamplesDatabaseFixture::OpenFile()
{
    // Without OPEN_CREATE a missing file throws instead of yielding an empty database. The 5000 ms
    // busy timeout waits out a lock held by database_.
    return SQLite::Database(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE, 5'000);
}

std::int64_t SamplesDatabaseFixture::RowCount()
{
    return OpenFile().execAndGet("SELECT count(*) FROM BatteryItem").getInt64();
}

std::vector<std::int32_t> SamplesDatabaseFixture::SortedIds(const BatteryItemList& items)
{
    std::vector<std::int32_t> ids;
    for (const BatteryItemPtr& item : items) {
        ids.push_back(item->Id());
    }
    // Sorted so that tests need not depend on the order of the list.
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace AppTests
