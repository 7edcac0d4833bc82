#pragma once

#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/PageType.h"
#include "platform/foundation/Object.h"

#include <utility>

namespace Framework::Navigation {

// Given to the view model of the page being left, before anything changes; setting Cancel
// keeps the page and makes the navigation answer false.
class NavigatingEventArgs {
public:
    NavigatingEventArgs(NavigationMode mode, PageType targetPageType, Platform::Object parameter)
        : mode_(mode), targetPageType_(targetPageType), parameter_(std::move(parameter))
    {}

    NavigationMode Mode() const { return mode_; }
    PageType TargetPageType() const { return targetPageType_; }
    const Platform::Object& Parameter() const { return parameter_; }

    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }

private:
    NavigationMode mode_;
    PageType targetPageType_;
    Platform::Object parameter_;
    bool cancel_ = false;
};

} // namespace Framework::Navigation
