#pragma once

#include "framework/controls/ElementTheme.h"

namespace Framework::Controls {

// A view the framework places: a window's content, a dialog's content, a splash.
class IFrameworkElement {
public:
    virtual ~IFrameworkElement() = default;

    virtual ElementTheme RequestedTheme() const = 0;
    virtual void SetRequestedTheme(ElementTheme theme) = 0;

protected:
    IFrameworkElement() = default;
    IFrameworkElement(const IFrameworkElement&) = default;
    IFrameworkElement& operator=(const IFrameworkElement&) = default;
};

} // namespace Framework::Controls
