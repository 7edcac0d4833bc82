#include "testing/framework/FakeNavigationService.h"

#include <utility>

namespace Framework::Testing {

namespace {

Task<bool> Answer(bool answer)
{
    co_return answer;
}

} // namespace

Task<bool> FakeNavigationService::Navigate(Navigation::PageType page, Platform::Object parameter)
{
    requests_.push_back({page, std::move(parameter)});
    return Answer(navigateAnswer_);
}

Task<bool> FakeNavigationService::GoBack()
{
    ++goBackCount_;
    return Answer(canGoBack_);
}

Task<bool> FakeNavigationService::Refresh()
{
    ++refreshCount_;
    return Answer(true);
}

} // namespace Framework::Testing
