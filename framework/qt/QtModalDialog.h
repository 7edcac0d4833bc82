#pragma once

#include "framework/controls/IFrameworkElement.h"
#include "framework/controls/IModalDialog.h"
#include "framework/qt/QtElement.h"
#include "platform/foundation/Event.h"

#include <memory>

namespace Framework::Qt {

// The modal dialog of this framework, made of its own markup: the content fills it, and while
// modal the modal content lies over the content, which takes no input meanwhile. The contents
// are QtElements, which inherit the dialog's theme. On the GUI thread.
class QtModalDialog final : public QtElement, public Controls::IModalDialog {
public:
    QtModalDialog();
    ~QtModalDialog() override;

    std::shared_ptr<Controls::IFrameworkElement> Content() const override { return content_; }
    // QtElements or null; throws std::invalid_argument for another element.
    void SetContent(std::shared_ptr<Controls::IFrameworkElement> content) override;
    std::shared_ptr<Controls::IFrameworkElement> ModalContent() const override { return modalContent_; }
    void SetModalContent(std::shared_ptr<Controls::IFrameworkElement> modalContent) override;

    bool IsModal() const override { return isModal_; }
    void SetIsModal(bool isModal) override;
    bool DisableBackButtonWhenModal() const override { return disableBackButton_; }
    void SetDisableBackButtonWhenModal(bool disable) override;

    // Raised when IsModal or DisableBackButtonWhenModal changed.
    Platform::Event<>& ModalChanged() { return modalChanged_; }

private:
    void Replace(std::shared_ptr<Controls::IFrameworkElement>& slot,
                 std::shared_ptr<Controls::IFrameworkElement> element, const char* host);

    std::shared_ptr<Controls::IFrameworkElement> content_;
    std::shared_ptr<Controls::IFrameworkElement> modalContent_;
    bool isModal_ = false;
    bool disableBackButton_ = false;
    Platform::Event<> modalChanged_;
};

} // namespace Framework::Qt
