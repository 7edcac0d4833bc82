/*
 * Shows or lowers a busy overlay in a window's root dialog, making the overlay on first need.
 * SetBusy picks a window, moves to its thread and there reuses the overlay the dialog holds or
 * asks the registered factory for one. The setters then update it and notify a derived view
 * through the change hooks.
 */
#include "app/overlays/BusyOverlay.h"

#include "framework/controls/IModalDialog.h"
#include "framework/controls/IWindowWrapper.h"

#include <mutex>
#include <stdexcept>
#include <utility>

namespace Zandrell::Views {

namespace {

std::mutex factoryMutex;
BusyOverlay::Factory& FactorySlot()
{
    static BusyOverlay::Factory factory;
    return factory;
}

// Returns a copy, so the factory itself runs after the mutex is released and may even call
// SetFactory without deadlock.
BusyOverlay::Factory CurrentFactory()
{
    const std::lock_guard lock(factoryMutex);
    return FactorySlot();
}

} // namespace

void BusyOverlay::SetBusyText(std::string text)
{
    if (busyText_ != text) {
        busyText_ = std::move(text);
        OnBusyTextChanged();
    }
}

void BusyOverlay::SetIsBusy(bool busy)
{
    if (isBusy_ != busy) {
        isBusy_ = busy;
        OnIsBusyChanged();
    }
}

void BusyOverlay::SetBusy(bool busy, const std::string& text)
{
    auto* window = Framework::Controls::IWindowWrapper::Current();
    if (window == nullptr) {
        window = Framework::Controls::IWindowWrapper::Default();
    }
    if (window == nullptr) {
        throw std::logic_error("There is no window to show the busy overlay in");
    }
    // Capturing text by reference relies on RunAndWait blocking until the lambda has finished.
    window->Dispatcher().RunAndWait([window, busy, &text] {
        auto dialog = std::dynamic_pointer_cast<Framework::Controls::IModalDialog>(window->Content());
        if (dialog == nullptr) {
            throw std::logic_error("The window's content is not a modal dialog");
        }
        auto overlay = std::dynamic_pointer_cast<BusyOverlay>(dialog->ModalContent());
        // Also null when the dialog holds modal content of another type; the new overlay then
        // replaces that content.
        if (overlay == nullptr) {
            const Factory factory = CurrentFactory();
            if (!factory) {
                throw std::logic_error("No busy overlay can be made");
            }
            overlay = factory();
            if (overlay == nullptr) {
                throw std::logic_error("The busy overlay's factory made none");
            }
            dialog->SetModalContent(overlay);
        }
        overlay->SetIsBusy(busy);
        dialog->SetIsModal(busy);
        overlay->SetBusyText(text);
    });
}

void BusyOverlay::SetFactory(Factory factory)
{
    const std::lock_guard lock(factoryMutex);
    FactorySlot() = std::move(factory);
}

} // namespace Zandrell::Views
