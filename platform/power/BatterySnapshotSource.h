#pragma once

#include "platform/power/BatterySnapshot.h"

namespace Platform::Power {

// Where a battery and a power manager take their readings from. Safe to call from any thread.
class BatterySnapshotSource {
public:
    virtual ~BatterySnapshotSource() = default;
    // Never throws: what cannot be read is absent from the snapshot.
    virtual BatterySnapshot Read() const = 0;
};

} // namespace Platform::Power
