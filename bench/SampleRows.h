#pragma once

#include "platform/foundation/DateTime.h"
#include "platform/foundation/UtcStamp.h"
#include "shared/StringsConstant.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Bench {

// Stores a sample at each of `stamps` (newest first) into the samples table of `file`, which
// must exist: written oldest first, in the stored form and in one transaction, alternating runs
// of 100 discharging and charging samples counted from the newest.
inline void FillSampleRows(const std::string& file, const std::vector<Platform::DateTime>& stamps)
{
    using Platform::DateTime;
    using Shared::StringsConstant;
    SQLite::Database connection(file, SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(connection);
    SQLite::Statement insert(connection,
                             "INSERT INTO BatteryItem (DateTimeStamp, Date, Time, TimeRangeGroup, BatteryStatus,"
                             " DesignCapacityInMilliwattHours, FullChargeCapacityInMilliwattHours,"
                             " RemainingCapacityInMilliwattHours, ChargeRateInMilliwatts, Percentage)"
                             " VALUES (?, ?, ?, ?, ?, 57000, 51300, ?, ?, ?)");
    for (std::size_t i = stamps.size(); i-- > 0;) {
        const DateTime& at = stamps[i];
        const std::int32_t time = StringsConstant::GetTimeInInt(at);
        const double percentage = static_cast<double>(i % 100);
        const bool discharging = i / 100 % 2 == 0;
        insert.bind(1, Platform::UtcStamp::Text(at));
        insert.bind(2, StringsConstant::GetDateInInt(at));
        insert.bind(3, time);
        insert.bind(4, time / 10);
        insert.bind(5, discharging ? "Discharging" : "Charging");
        insert.bind(6, static_cast<std::int32_t>(513 * percentage));
        insert.bind(7, discharging ? -7'250 : 7'250);
        insert.bind(8, percentage);
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

// Stores `rows` samples `minutesApart` minutes apart back from now into the samples table of the
// current package root.
inline void FillSampleRows(std::int64_t rows, int minutesApart = 1)
{
    const Platform::DateTime now = Platform::DateTime::Now();
    std::vector<Platform::DateTime> stamps;
    stamps.reserve(static_cast<std::size_t>(std::max<std::int64_t>(rows, 0)));
    for (std::int64_t i = 0; i < rows; ++i) {
        stamps.push_back(now.AddMinutes(-static_cast<double>((i + 1) * minutesApart)));
    }
    FillSampleRows(Shared::StringsConstant::BattryDatabase(), stamps);
}

} // namespace Bench
