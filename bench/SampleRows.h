#pragma once

#include "platform/foundation/DateTime.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/StringsConstant.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <cstdint>
#include <string>

namespace Bench {

// Stores `rows` samples one a minute back from now, oldest first, in the stored form and in
// one transaction, into the samples table of the current package root (which must exist):
// alternating runs of 100 charging and discharging samples.
inline void FillSampleRows(std::int64_t rows)
{
    using Platform::DateTime;
    using Shared::StringsConstant;
    SQLite::Database connection(StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(connection);
    SQLite::Statement insert(connection,
                             "INSERT INTO BatteryItem (DateTimeStamp, Date, Time, TimeRangeGroup, BatteryStatus,"
                             " DesignCapacityInMilliwattHours, FullChargeCapacityInMilliwattHours,"
                             " RemainingCapacityInMilliwattHours, ChargeRateInMilliwatts, Percentage)"
                             " VALUES (?, ?, ?, ?, ?, 57000, 51300, ?, ?, ?)");
    const auto& invariant = Platform::Globalization::CultureInfo::InvariantCulture();
    const DateTime now = DateTime::Now();
    for (std::int64_t i = rows; i-- > 0;) {
        const DateTime at = now.AddMinutes(-static_cast<double>(i) - 1);
        const std::int32_t time = StringsConstant::GetTimeInInt(at);
        const double percentage = static_cast<double>(i % 100);
        const bool discharging = i / 100 % 2 == 0;
        insert.bind(1, at.ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ss.fffffffZ", invariant));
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

} // namespace Bench
