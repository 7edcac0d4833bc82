#pragma once

#include <cstdint>

namespace Zandrell::Utility {

// The start-up's two questions about what changed since the last start, each answered from a
// marker in the raw settings that it renews when it answers true.
class Numbers {
public:
    Numbers() = delete;

    // The schema version of the samples table.
    static constexpr std::int32_t DbVersion = 7;

    // Whether the samples table must be dropped and laid out again; "DatabaseVersion" holds
    // DbVersion afterwards.
    static bool NeedsToDrop();
    // Whether this is the first start of the installation or of another package version.
    static bool NeedsToRestartBGService();
};

} // namespace Zandrell::Utility
