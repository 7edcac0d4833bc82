#pragma once

#include "platform/foundation/DateTime.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/handoff/HandoffRecord.h"
#include "shared/models/BatteryReportItem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shared::Handoff {

// The text of the hand-off file: ten fields separated by "*", each record ended by "?", with
// numbers and the time stamp in one culture's default forms.
class HandoffRecordFormat {
public:
    static constexpr char FieldSeparator = '*';
    static constexpr char Terminator = '?';

    struct ParsedText {
        std::vector<HandoffRecord> Records; // file order, oldest first
        // Bytes up to and including the last terminator: what a reader may remove once it has
        // stored the records. A fragment after it may be an append still under way, so it stays.
        std::size_t ConsumedBytes = 0;
    };

    // One whole record of the reading, stamped with the local time of writing.
    static std::string Compose(const Models::BatteryReportItem& reading, const Platform::DateTime& localTime,
                               const Platform::Globalization::CultureInfo& culture);

    // Every valid record of the text; pieces that are no record are skipped. A byte-order mark
    // at the start is not part of the text but is counted in ConsumedBytes.
    static ParsedText Parse(std::string_view text, const Platform::Globalization::CultureInfo& culture);

    // One piece between terminators, or nothing when it is not a record: ten fields that parse,
    // with a real calendar date, a minute of the day (0 to 1439) and a slot (0 to 143).
    static std::optional<HandoffRecord> ParsePiece(std::string_view piece,
                                                   const Platform::Globalization::CultureInfo& culture);
};

} // namespace Shared::Handoff
