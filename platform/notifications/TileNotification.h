#pragma once

#include "platform/notifications/XmlDocument.h"

#include <string>
#include <utility>

namespace Platform::Notifications {

// One tile update: its content document and the tag that a later update with the same tag
// replaces.
class TileNotification {
public:
    explicit TileNotification(XmlDocument content) : content_(std::move(content)) {}

    const XmlDocument& Content() const { return content_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

private:
    XmlDocument content_;
    std::string tag_;
};

} // namespace Platform::Notifications
