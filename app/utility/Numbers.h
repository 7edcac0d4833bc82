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

    // What the stored schema version says about the samples table.
    enum class SchemaVersion {
        Current,    // DbVersion: the table is kept as it is
        Other,      // another version: the table is to be laid out anew
        Unreadable, // missing or of another kind: the table's version is not known
    };

    // The stored schema version's answer; unless it is Current, "DatabaseVersion" holds
    // DbVersion afterwards. Only a failure of that store reaches the caller.
    static SchemaVersion ReadSchemaVersion();
    // Whether the samples table must be laid out again (any answer but Current).
    static bool NeedsToDrop();
    // Whether this is the first start of the installation or of another package version.
    static bool NeedsToRestartBGService();
};

} // namespace Zandrell::Utility
