#pragma once

#include "framework/controls/IFrameworkElement.h"
#include "framework/controls/IModalDialog.h"
#include "framework/navigation/INavigationService.h"

#include <functional>
#include <memory>

namespace Zandrell {

// The views that start-up makes, which are Qt classes this layer cannot name: the Qt program
// fills these in, tests put views without pixels in their place.
struct AppViews {
    std::function<std::shared_ptr<Framework::Controls::IFrameworkElement>()> Splash;
    std::function<std::shared_ptr<Framework::Controls::IModalDialog>()> ModalDialog;
    std::function<std::shared_ptr<Framework::Controls::IFrameworkElement>(Framework::Navigation::INavigationService&)>
        Shell;
    std::function<std::shared_ptr<Framework::Controls::IFrameworkElement>()> Busy;
};

} // namespace Zandrell
