#pragma once

#include "framework/controls/IFrameworkElement.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/threading/DispatcherWrapper.h"
#include "framework/threading/IDispatcher.h"

#include <memory>
#include <utility>

namespace Framework::Testing {

// A window on a test's user-interface thread; registered for its lifetime.
class FakeWindow final : public Controls::IWindowWrapper {
public:
    explicit FakeWindow(IDispatcher& dispatcher) : dispatcher_(dispatcher) { Register(*this); }
    ~FakeWindow() override { Unregister(*this); }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    const DispatcherWrapper& Dispatcher() const override { return dispatcher_; }
    std::shared_ptr<Controls::IFrameworkElement> Content() const override { return content_; }
    void SetContent(std::shared_ptr<Controls::IFrameworkElement> content) override { content_ = std::move(content); }

private:
    DispatcherWrapper dispatcher_;
    std::shared_ptr<Controls::IFrameworkElement> content_;
};

} // namespace Framework::Testing
