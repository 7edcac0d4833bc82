#pragma once

#include "framework/navigation/INavigable.h"
#include "framework/navigation/IPage.h"
#include "framework/navigation/NavigationCacheMode.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/PageType.h"
#include "platform/foundation/Object.h"

#include <utility>
#include <vector>

namespace Framework::Testing {

// A page object of a FakePageHost: its type, view model and cache mode, and the arrivals
// its own OnNavigatedTo saw.
class FakePage final : public Navigation::IPage {
public:
    struct Arrival {
        Platform::Object parameter;
        Navigation::NavigationMode mode;
    };

    FakePage(Navigation::PageType type, Navigation::INavigable* viewModel, Navigation::NavigationCacheMode cacheMode)
        : type_(type), viewModel_(viewModel), cacheMode_(cacheMode)
    {}

    Navigation::PageType Type() const { return type_; }
    Navigation::INavigable* DataContext() const override { return viewModel_; }
    Navigation::NavigationCacheMode CacheMode() const override { return cacheMode_; }
    void SetCacheMode(Navigation::NavigationCacheMode mode) { cacheMode_ = mode; }

    void OnNavigatedTo(const Platform::Object& parameter, Navigation::NavigationMode mode) override
    {
        arrivals_.push_back({parameter, mode});
    }
    const std::vector<Arrival>& Arrivals() const { return arrivals_; }

private:
    Navigation::PageType type_;
    Navigation::INavigable* viewModel_;
    Navigation::NavigationCacheMode cacheMode_;
    std::vector<Arrival> arrivals_;
};

} // namespace Framework::Testing
