#pragma once

#include <string>

namespace Shared::Models {

// The texts and images of one live-tile update.
struct LiveTileInfo {
    std::string TimeStamp;
    std::string Percent;
    std::string Status;
    std::string TotalRemainigTime;
    std::string TimeSinceLastCharge;
    std::string AppMediumImageSource;
    std::string AppWideImageSource;
    std::string Caller;
    bool IsBadgeNotificationOn = false;
};

} // namespace Shared::Models
