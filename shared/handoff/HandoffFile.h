#pragma once

#include "platform/globalization/CultureInfo.h"
#include "shared/handoff/HandoffRecordFormat.h"

#include <filesystem>
#include <string_view>

namespace Shared::Handoff {

// The hand-off file on disk. Appenders in several processes never interleave: each record goes
// out in one write to a file opened for appending.
class HandoffFile {
public:
    // Creates the file owner-only when missing. Throws std::system_error when the file cannot
    // be opened or the whole text was not written in one go.
    static void Append(const std::filesystem::path& file, std::string_view text);

    // The valid records of the whole file; a missing file holds none. Throws std::system_error
    // when the file exists but cannot be read.
    static HandoffRecordFormat::ParsedText Read(const std::filesystem::path& file,
                                                const Platform::Globalization::CultureInfo& culture);
};

} // namespace Shared::Handoff
