#pragma once

#include "framework/async/Task.h"
#include "framework/navigation/INavigationService.h"
#include "framework/navigation/PageType.h"
#include "framework/threading/DispatcherWrapper.h"
#include "framework/threading/IDispatcher.h"
#include "platform/foundation/Object.h"

#include <cstddef>
#include <vector>

namespace Framework::Testing {

// A navigation service that opens nothing: it records what it was asked and gives the
// answers a test set. Thread-agnostic, unlike the real one.
class FakeNavigationService final : public Navigation::INavigationService {
public:
    struct Request {
        Navigation::PageType page;
        Platform::Object parameter;
    };

    explicit FakeNavigationService(IDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    using INavigationService::Navigate;
    Task<bool> Navigate(Navigation::PageType page, Platform::Object parameter) override;
    bool CanGoBack() const override { return canGoBack_; }
    Task<bool> GoBack() override;
    Task<bool> Refresh() override;
    DispatcherWrapper& Dispatcher() override { return dispatcher_; }

    void SetCanGoBack(bool canGoBack) { canGoBack_ = canGoBack; }
    // What Navigate answers; true at first.
    void SetNavigateAnswer(bool answer) { navigateAnswer_ = answer; }

    const std::vector<Request>& Requests() const { return requests_; }
    std::size_t GoBackCount() const { return goBackCount_; }
    std::size_t RefreshCount() const { return refreshCount_; }

private:
    DispatcherWrapper dispatcher_;
    bool canGoBack_ = false;
    bool navigateAnswer_ = true;
    std::vector<Request> requests_;
    std::size_t goBackCount_ = 0;
    std::size_t refreshCount_ = 0;
};

} // namespace Framework::Testing
