#pragma once

#include "platform/notifications/XmlDocument.h"
#include "platform/notifications/XmlElement.h"
#include "shared/models/LiveTileConfig.h"
#include "shared/models/LiveTileInfo.h"

#include <optional>
#include <string>

namespace Shared::Services {

// Turns one battery state into the application tile's two notifications (charge level, and
// remaining time with time since the last charge) and the badge.
class LiveTileUpdateService {
public:
    // The minute arguments are numbers in the current culture's form; absent, empty or not a
    // number counts as no value.
    static Models::LiveTileInfo CreateLiveTileInfo(double per, const std::string& BatStatus,
                                                   const std::optional<std::string>& TotalRemainigTime,
                                                   const std::optional<std::string>& TimeSinceLastChargeMinutes,
                                                   Models::LiveTileConfig LiveTilesConfig);
    // Replaces the tile's notifications and the badge; a failure stops the update quietly.
    static void UpdateLiveTile(const Models::LiveTileInfo& liveTileInfo);
    static void UpdateBadgeNumber(const std::string& per);

    static Platform::Notifications::XmlDocument GenerateTileContent_1(const Models::LiveTileInfo& liveTileInfo);
    static Platform::Notifications::XmlDocument GenerateTileContent_2(const Models::LiveTileInfo& liveTileInfo);

private:
    using XmlElement = Platform::Notifications::XmlElement;

    // Each builder appends its part to the given parent element.
    static void GenerateTileBindingMedium_1(XmlElement visual, const Models::LiveTileInfo& liveTileInfo);
    static void GenerateTileBindingWide_1(XmlElement visual, const Models::LiveTileInfo& liveTileInfo);
    static void GenerateSubgroup_1(XmlElement group, const std::string& timeStampStr, const std::string& percent,
                                   const std::string& status);
    static void GenerateImgSubgroup_1(XmlElement group, const std::string& imgSrc);
    static void GenerateTileBindingMedium_2(XmlElement visual, const Models::LiveTileInfo& liveTileInfo);
    static void GenerateTileBindingWide_2(XmlElement visual, const Models::LiveTileInfo& liveTileInfo);
};

} // namespace Shared::Services
