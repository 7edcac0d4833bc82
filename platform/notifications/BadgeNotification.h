/*
 * Wraps the XML document of one badge update, which can be read but not changed once wrapped.
 */
#pragma once

#include "platform/notifications/XmlDocument.h"

#include <utility>

namespace Platform::Notifications {

class BadgeNotification {
public:
    explicit BadgeNotification(XmlDocument content) : content_(std::move(content)) {}

    const XmlDocument& Content() const { return content_; }

private:
    XmlDocument content_;
};

} // namespace Platform::Notifications
