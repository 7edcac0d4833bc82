/*
 * Hands out a tile updater bound to the "tiles" folder inside the application's Platform folder.
 */
#include "platform/notifications/TileUpdateManager.h"

#include "platform/storage/ApplicationData.h"

namespace Platform::Notifications {

TileUpdater TileUpdateManager::CreateTileUpdaterForApplication()
{
    return TileUpdater(Storage::ApplicationData::Current().PlatformFolder() / "tiles");
}

} // namespace Platform::Notifications
