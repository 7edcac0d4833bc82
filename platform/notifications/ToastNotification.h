#pragma once

#include "platform/notifications/XmlDocument.h"

#include <string>
#include <utility>

namespace Platform::Notifications {

// One toast: its content document, and the tag and group that make a later toast with the
// same pair replace it.
class ToastNotification {
public:
    explicit ToastNotification(XmlDocument content) : content_(std::move(content)) {}

    const XmlDocument& Content() const { return content_; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& Group() const { return group_; }
    void SetGroup(std::string group) { group_ = std::move(group); }

private:
    XmlDocument content_;
    std::string tag_;
    std::string group_;
};

} // namespace Platform::Notifications
