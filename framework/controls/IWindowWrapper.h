#pragma once

#include "framework/controls/IFrameworkElement.h"
#include "framework/threading/DispatcherWrapper.h"

#include <memory>

namespace Framework::Controls {

// A window of the application: its root content and the dispatcher wrapper of its
// user-interface thread. Implementations register for their lifetime.
class IWindowWrapper {
public:
    virtual ~IWindowWrapper() = default;

    virtual const DispatcherWrapper& Dispatcher() const = 0;
    // Null until set. On the window's user-interface thread only.
    virtual std::shared_ptr<IFrameworkElement> Content() const = 0;
    virtual void SetContent(std::shared_ptr<IFrameworkElement> content) = 0;

    // The window whose user-interface thread is the calling thread; null elsewhere.
    static IWindowWrapper* Current();
    // The first window registered and still registered; null when there is none.
    static IWindowWrapper* Default();

protected:
    IWindowWrapper() = default;
    IWindowWrapper(const IWindowWrapper&) = default;
    IWindowWrapper& operator=(const IWindowWrapper&) = default;

    static void Register(IWindowWrapper& window);
    static void Unregister(IWindowWrapper& window);
};

} // namespace Framework::Controls
