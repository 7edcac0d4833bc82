/*
 * Moves one frame between pages and keeps the history, the page cache and the host in step. The
 * navigation calls check the thread and pass to Go, which waits for its turn, asks Target for the
 * visit, gets a page object and runs the callbacks around the switch. Between navigations a page
 * object is either shown or cached, not both: Go takes it out of the cache and PutAway puts it
 * back.
 */
#include "framework/navigation/NavigationService.h"

#include "framework/async/SemaphoreGuard.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "platform/foundation/Clock.h"

#include <stdexcept>
#include <utility>

namespace Framework::Navigation {

NavigationService::NavigationService(IPageHost& host, IDispatcher& dispatcher, Platform::TimeSpan cacheMaxDuration)
    : host_(host), dispatcher_(dispatcher), cacheMaxDuration_(cacheMaxDuration)
{}

Task<bool> NavigationService::Navigate(PageType page, Platform::Object parameter)
{
    // This is no coroutine, so a call from the wrong thread throws straight to the caller, not
    // through the task.
    CheckThread();
    return Go(NavigationMode::New, Visit{page, std::move(parameter), std::make_shared<StateDictionary>()});
}

bool NavigationService::CanGoBack() const
{
    CheckThread();
    return !backStack_.empty();
}

Task<bool> NavigationService::GoBack()
{
    CheckThread();
    return Go(NavigationMode::Back, std::nullopt);
}

Task<bool> NavigationService::Refresh()
{
    CheckThread();
    return Go(NavigationMode::Refresh, std::nullopt);
}

Platform::TimeSpan NavigationService::CacheMaxDuration() const
{
    CheckThread();
    return cacheMaxDuration_;
}

void NavigationService::SetCacheMaxDuration(Platform::TimeSpan duration)
{
    CheckThread();
    cacheMaxDuration_ = duration;
}

std::optional<NavigationService::Visit> NavigationService::Target(NavigationMode mode,
                                                                  std::optional<Visit> requested) const
{
    switch (mode) {
    case NavigationMode::New:
        // Compared when the turn comes, not when asked: of two equal requests in quick succession,
        // the first enters the page and the second answers false.
        if (current_ && current_->page == requested->page && current_->parameter == requested->parameter) {
            return std::nullopt;
        }
        return requested;
    case NavigationMode::Back:
        if (backStack_.empty()) {
            return std::nullopt;
        }
        return backStack_.back();
    case NavigationMode::Refresh:
        return current_;
    }
    return std::nullopt;
}

Task<bool> NavigationService::Go(NavigationMode mode, std::optional<Visit> requested)
{
    // Held until the coroutine ends, across each await below, so no other navigation changes the
    // history or the cache meanwhile. A callback that awaited another navigation would wait for a
    // turn its own navigation holds.
    SemaphoreGuard turn = co_await turn_.LockAsync();
    const std::optional<Visit> target = Target(mode, std::move(requested));
    if (!target) {
        co_return false;
    }
    const bool refresh = mode == NavigationMode::Refresh;

    // Must come before the lookup, or an expired page could be found and shown again.
    DropExpiredPages();
    const std::shared_ptr<IPage> page = refresh ? currentPage_ : FindOrCreatePage(target->page);
    if (!page) {
        co_return false;
    }
    // A page made for a navigation that does not happen goes back to the host.
    auto abandon = [&] {
        if (!refresh && !IsCached(target->page, page)) {
            host_.DestroyPage(page);
        }
    };

    INavigable* const leaving = currentPage_ ? currentPage_->DataContext() : nullptr;
    if (leaving != nullptr) {
        NavigatingEventArgs args(mode, target->page, target->parameter);
        try {
            co_await leaving->OnNavigatingFromAsync(args);
        } catch (...) {
            abandon();
            throw;
        }
        if (args.Cancel()) {
            abandon();
            co_return false;
        }
    }

    if (!refresh) {
        host_.ShowPage(*page);
        // The shown page leaves the cache, or DropExpiredPages could later give it to the host for
        // destruction while on show.
        if (IsCached(target->page, page)) {
            cache_.erase(target->page);
        }
    }
    const std::optional<Visit> left = std::exchange(current_, target);
    const std::shared_ptr<IPage> leftPage = std::exchange(currentPage_, page);
    if (mode == NavigationMode::New && left) {
        backStack_.push_back(*left);
    } else if (mode == NavigationMode::Back) {
        // With A and B in the history and C shown, Back enters B and leaves only A. The target is
        // a copy, so it outlives the popped entry.
        backStack_.pop_back();
    }
    // On a refresh both pointers are the same object, and putting it away would cache or destroy
    // the page on show.
    if (leftPage && !refresh) {
        PutAway(left->page, leftPage);
    }
    if (leaving != nullptr) {
        co_await leaving->OnNavigatedFromAsync(*left->state, false);
    }

    INavigable* const entering = page->DataContext();
    if (entering != nullptr) {
        entering->SetNavigationService(this);
        entering->SetDispatcher(&dispatcher_);
        entering->SetSessionState(target->state);
    }
    page->OnNavigatedTo(target->parameter, mode);
    if (entering != nullptr) {
        co_await entering->OnNavigatedToAsync(target->parameter, mode, *target->state);
    }
    co_return true;
}

std::shared_ptr<IPage> NavigationService::FindOrCreatePage(PageType type)
{
    if (const auto cached = cache_.find(type); cached != cache_.end()) {
        return cached->second.page;
    }
    return host_.CreatePage(type);
}

bool NavigationService::IsCached(PageType type, const std::shared_ptr<IPage>& page) const
{
    const auto cached = cache_.find(type);
    return cached != cache_.end() && cached->second.page == page;
}

void NavigationService::PutAway(PageType type, std::shared_ptr<IPage> page)
{
    if (page->CacheMode() != NavigationCacheMode::Enabled) {
        host_.DestroyPage(std::move(page));
        return;
    }
    CachedPage& slot = cache_[type];
    // Happens when a cached type is shown twice in a row: A(1) to A(2) stores the first page, then
    // A(2) to B destroys it and keeps the second.
    if (slot.page && slot.page != page) {
        host_.DestroyPage(std::move(slot.page));
    }
    slot = CachedPage{std::move(page), Platform::Clock::Current().UtcNow()};
}

void NavigationService::DropExpiredPages()
{
    const Platform::DateTime now = Platform::Clock::Current().UtcNow();
    for (auto entry = cache_.begin(); entry != cache_.end();) {
        // Strictly longer: with a limit of ten minutes, a page left exactly ten minutes ago stays.
        // No timer runs, so an expired page is held until a later navigation gets here.
        if (now - entry->second.leftAt > cacheMaxDuration_) {
            host_.DestroyPage(std::move(entry->second.page));
            entry = cache_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void NavigationService::CheckThread() const
{
    if (!dispatcher_.Dispatcher().HasThreadAccess()) {
        throw std::logic_error("The navigation service is used only on its user-interface thread");
    }
}

} // namespace Framework::Navigation
