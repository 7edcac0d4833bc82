#include "platform/notifications/BadgeUpdateManager.h"

#include "platform/storage/ApplicationData.h"

namespace Platform::Notifications {

BadgeUpdater BadgeUpdateManager::CreateBadgeUpdaterForApplication()
{
    return BadgeUpdater(Storage::ApplicationData::Current().PlatformFolder() / "badge.xml");
}

// Numbers and glyphs share one template; only the value differs.
XmlDocument BadgeUpdateManager::GetTemplateContent(BadgeTemplateType)
{
    XmlDocument document;
    document.CreateDocumentElement("badge").SetAttribute("value", "");
    return document;
}

} // namespace Platform::Notifications
