#pragma once

#include "platform/foundation/DateTime.h"

namespace Platform {

// The local time zone as it stands when this is made, for converting many instants: TZ and the
// zone file are looked at once, not per conversion. Make a new one to follow a changed zone.
class LocalZone {
public:
    LocalZone();

    // Same as time.ToLocalTime(), by the rules read when this was made.
    DateTime ToLocalTime(const DateTime& time) const;
};

} // namespace Platform
