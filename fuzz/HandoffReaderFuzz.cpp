// The hand-off file's text as a damaged or hand-edited file may hold it, read in each culture.
#include "fuzz/support/Check.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/handoff/HandoffRecordFormat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

using Platform::Globalization::CultureInfo;
using Shared::Handoff::HandoffRecord;
using Shared::Handoff::HandoffRecordFormat;

namespace {

// Field for field; a percentage read as not-a-number counts as the same as itself.
bool SameRecords(const std::vector<HandoffRecord>& left, const std::vector<HandoffRecord>& right)
{
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](HandoffRecord a, HandoffRecord b) {
        if (std::isnan(a.Percentage) && std::isnan(b.Percentage)) {
            a.Percentage = b.Percentage = 0;
        }
        return a == b;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"", "en-US", "de-DE"}) {
        const CultureInfo& culture = *CultureInfo::GetCulture(name);
        const HandoffRecordFormat::ParsedText parsed = HandoffRecordFormat::Parse(text, culture);

        // What a reader may cut ends right after a terminator, or is nothing at all.
        FUZZ_CHECK(parsed.ConsumedBytes <= text.size());
        FUZZ_CHECK(parsed.ConsumedBytes == 0 || text[parsed.ConsumedBytes - 1] == HandoffRecordFormat::Terminator);
        FUZZ_CHECK(parsed.ConsumedBytes != 0 || text.find(HandoffRecordFormat::Terminator) == std::string_view::npos);
        // The fragment after the cut holds no record, and the cut part alone reads the same.
        FUZZ_CHECK(text.find(HandoffRecordFormat::Terminator, parsed.ConsumedBytes) == std::string_view::npos);
        const HandoffRecordFormat::ParsedText again =
            HandoffRecordFormat::Parse(text.substr(0, parsed.ConsumedBytes), culture);
        FUZZ_CHECK(SameRecords(again.Records, parsed.Records));
        FUZZ_CHECK(again.ConsumedBytes == parsed.ConsumedBytes);
        FUZZ_CHECK(parsed.Records.size() <= static_cast<std::size_t>(std::count(text.begin(), text.end(), '?')));
    }
    return 0;
}
