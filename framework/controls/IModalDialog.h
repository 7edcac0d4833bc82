#pragma once

#include "framework/controls/IFrameworkElement.h"

#include <memory>

namespace Framework::Controls {

// A window's root that shows its modal content over its content while modal. The element base
// is virtual, so that an implementation may also derive from its own element class.
class IModalDialog : public virtual IFrameworkElement {
public:
    virtual std::shared_ptr<IFrameworkElement> Content() const = 0;
    virtual void SetContent(std::shared_ptr<IFrameworkElement> content) = 0;
    virtual std::shared_ptr<IFrameworkElement> ModalContent() const = 0;
    virtual void SetModalContent(std::shared_ptr<IFrameworkElement> modalContent) = 0;

    virtual bool IsModal() const = 0;
    virtual void SetIsModal(bool isModal) = 0;
    // Whether the back button is disabled while modal.
    virtual bool DisableBackButtonWhenModal() const = 0;
    virtual void SetDisableBackButtonWhenModal(bool disable) = 0;
};

} // namespace Framework::Controls
