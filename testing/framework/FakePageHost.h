#pragma once

#include "framework/navigation/INavigable.h"
#include "framework/navigation/IPage.h"
#include "framework/navigation/IPageHost.h"
#include "framework/navigation/NavigationCacheMode.h"
#include "framework/navigation/PageType.h"
#include "testing/framework/FakePage.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace Framework::Testing {

// A page host without pixels: makes a FakePage for each registered page type and refuses the
// others, and remembers what it made, showed and destroyed.
class FakePageHost final : public Navigation::IPageHost {
public:
    // Pages of the type get this view model (null for none) and cache mode.
    void Register(Navigation::PageType type, Navigation::INavigable* viewModel,
                  Navigation::NavigationCacheMode cacheMode = Navigation::NavigationCacheMode::Disabled);
    template <class TPage>
    void Register(Navigation::INavigable* viewModel,
                  Navigation::NavigationCacheMode cacheMode = Navigation::NavigationCacheMode::Disabled)
    {
        Register(Navigation::PageType::Of<TPage>(), viewModel, cacheMode);
    }

    std::shared_ptr<Navigation::IPage> CreatePage(Navigation::PageType type) override;
    void ShowPage(Navigation::IPage& page) override;
    void DestroyPage(std::shared_ptr<Navigation::IPage> page) override;

    // The page shown last; null before the first.
    FakePage* ShownPage() const { return shown_; }
    // Every page made, in order; destroyed ones included.
    const std::vector<std::shared_ptr<FakePage>>& CreatedPages() const { return created_; }
    std::size_t CreatedCount(Navigation::PageType type) const;
    bool IsDestroyed(const FakePage* page) const;
    std::size_t DestroyedCount() const { return destroyed_.size(); }

private:
    struct Registration {
        Navigation::INavigable* viewModel;
        Navigation::NavigationCacheMode cacheMode;
    };

    std::map<Navigation::PageType, Registration> registrations_;
    std::vector<std::shared_ptr<FakePage>> created_;
    std::vector<const Navigation::IPage*> destroyed_;
    FakePage* shown_ = nullptr;
};

} // namespace Framework::Testing
