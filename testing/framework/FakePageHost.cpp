#include "testing/framework/FakePageHost.h"

#include <algorithm>
#include <stdexcept>

namespace Framework::Testing {

void FakePageHost::Register(Navigation::PageType type, Navigation::INavigable* viewModel,
                            Navigation::NavigationCacheMode cacheMode)
{
    registrations_.insert_or_assign(type, Registration{viewModel, cacheMode});
}

std::shared_ptr<Navigation::IPage> FakePageHost::CreatePage(Navigation::PageType type)
{
    const auto found = registrations_.find(type);
    if (found == registrations_.end()) {
        return nullptr;
    }
    auto page = std::make_shared<FakePage>(type, found->second.viewModel, found->second.cacheMode);
    created_.push_back(page);
    return page;
}

void FakePageHost::ShowPage(Navigation::IPage& page)
{
    auto* fake = dynamic_cast<FakePage*>(&page);
    if (fake == nullptr) {
        throw std::logic_error("FakePageHost shows only its own pages");
    }
    shown_ = fake;
}

void FakePageHost::DestroyPage(std::shared_ptr<Navigation::IPage> page)
{
    if (IsDestroyed(dynamic_cast<const FakePage*>(page.get()))) {
        throw std::logic_error("FakePageHost was given a page to destroy twice");
    }
    destroyed_.push_back(page.get());
}

std::size_t FakePageHost::CreatedCount(Navigation::PageType type) const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(created_, [type](const auto& page) { return page->Type() == type; }));
}

bool FakePageHost::IsDestroyed(const FakePage* page) const
{
    return std::ranges::find(destroyed_, page) != destroyed_.end();
}

} // namespace Framework::Testing
