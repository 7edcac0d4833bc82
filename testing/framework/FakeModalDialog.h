#pragma once

#include "framework/controls/ElementTheme.h"
#include "framework/controls/IFrameworkElement.h"
#include "framework/controls/IModalDialog.h"

#include <memory>
#include <utility>

namespace Framework::Testing {

// A window root without pixels: plain values.
class FakeModalDialog final : public Controls::IModalDialog {
public:
    Controls::ElementTheme RequestedTheme() const override { return theme_; }
    void SetRequestedTheme(Controls::ElementTheme theme) override { theme_ = theme; }

    std::shared_ptr<Controls::IFrameworkElement> Content() const override { return content_; }
    void SetContent(std::shared_ptr<Controls::IFrameworkElement> content) override { content_ = std::move(content); }
    std::shared_ptr<Controls::IFrameworkElement> ModalContent() const override { return modalContent_; }
    void SetModalContent(std::shared_ptr<Controls::IFrameworkElement> modalContent) override
    {
        modalContent_ = std::move(modalContent);
    }

    bool IsModal() const override { return isModal_; }
    void SetIsModal(bool isModal) override { isModal_ = isModal; }
    bool DisableBackButtonWhenModal() const override { return disableBackButton_; }
    void SetDisableBackButtonWhenModal(bool disable) override { disableBackButton_ = disable; }

private:
    Controls::ElementTheme theme_ = Controls::ElementTheme::Default;
    std::shared_ptr<Controls::IFrameworkElement> content_;
    std::shared_ptr<Controls::IFrameworkElement> modalContent_;
    bool isModal_ = false;
    bool disableBackButton_ = false;
};

} // namespace Framework::Testing
