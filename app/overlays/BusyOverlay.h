#pragma once

#include "framework/controls/IFrameworkElement.h"

#include <functional>
#include <memory>
#include <string>

namespace Zandrell::Views {

// The overlay that stands over the pages while the window's root dialog is modal: a busy text
// or the update notes. The Qt view (Busy) derives from it; what the Qt-free core needs of it,
// SetBusy included, is here. Its values are read and written on the user-interface thread.
class BusyOverlay : public virtual Framework::Controls::IFrameworkElement {
public:
    static constexpr const char* DefaultBusyText = "Please wait...";

    // Makes the overlay that SetBusy puts into a root dialog holding none.
    using Factory = std::function<std::shared_ptr<BusyOverlay>()>;

    const std::string& BusyText() const { return busyText_; }
    void SetBusyText(std::string text);
    bool IsBusy() const { return isBusy_; }
    void SetIsBusy(bool busy);

    // From any thread; returns once the change is made on the user-interface thread of the
    // current window (the default window off it). Shows or lowers the overlay of the window's
    // root dialog and sets its text as given, an empty one included. Throws std::logic_error
    // without a window or when the window's content is not a modal dialog, and rethrows what
    // the change raised.
    static void SetBusy(bool busy, const std::string& text);

    // Set once at start-up; empty: SetBusy fails on a dialog without an overlay.
    static void SetFactory(Factory factory);

protected:
    BusyOverlay() = default;

    // Called after the value changed, on the user-interface thread.
    virtual void OnBusyTextChanged() {}
    virtual void OnIsBusyChanged() {}

private:
    std::string busyText_ = DefaultBusyText;
    bool isBusy_ = false;
};

} // namespace Zandrell::Views
