#pragma once

#include "platform/notifications/TileUpdater.h"

namespace Platform::Notifications {

class TileUpdateManager {
public:
    // The updater of the application's tile, under the package's Platform folder.
    static TileUpdater CreateTileUpdaterForApplication();
};

} // namespace Platform::Notifications
