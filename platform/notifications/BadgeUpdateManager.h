#pragma once

#include "platform/notifications/BadgeTemplateType.h"
#include "platform/notifications/BadgeUpdater.h"
#include "platform/notifications/XmlDocument.h"

namespace Platform::Notifications {

class BadgeUpdateManager {
public:
    // The updater of the application's badge, under the package's Platform folder.
    static BadgeUpdater CreateBadgeUpdaterForApplication();
    // A badge document whose value is still to be set: <badge value=""/>.
    static XmlDocument GetTemplateContent(BadgeTemplateType type);
};

} // namespace Platform::Notifications
