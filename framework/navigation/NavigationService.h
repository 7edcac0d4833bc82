#pragma once

#include "framework/async/AsyncSemaphore.h"
#include "framework/async/Task.h"
#include "framework/navigation/INavigable.h"
#include "framework/navigation/INavigationService.h"
#include "framework/navigation/IPage.h"
#include "framework/navigation/IPageHost.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/PageType.h"
#include "framework/navigation/StateDictionary.h"
#include "framework/threading/DispatcherWrapper.h"
#include "framework/threading/IDispatcher.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Framework::Navigation {

// The navigation service of one frame, over a page host. All of it runs on the dispatcher's
// user-interface thread; a call from another thread throws std::logic_error.
//
// A navigation, in this order: the target page object is taken from the cache or made by the
// host (none: the answer is false and nothing else happens); the left page's view model gets
// OnNavigatingFromAsync (a cancel keeps everything as it was: false); the host shows the new
// page; the left page is cached or destroyed and its view model gets OnNavigatedFromAsync; the
// entered view model's NavigationService, Dispatcher and SessionState are filled; the
// page's OnNavigatedTo runs, then the view model's OnNavigatedToAsync.
//
// - Navigations run one after another, in the order they were asked for: a callback may start
//   a navigation, which runs after the current one, but must not await it.
// - Navigating to the page type being shown with an equal parameter changes nothing and
//   answers false; Refresh enters the shown page again.
// - A page whose cache mode is Enabled is kept when left and shown again by a later visit of
//   its type, unless it was left longer than the page-cache duration ago: then it is destroyed
//   and a new one made. One page object is kept per type. Time is Platform::Clock's.
// - Every visit has its own state dictionary, which going back finds again.
// - A callback's failure ends the navigation with that failure; once the new page is shown,
//   the switch stands.
class NavigationService final : public INavigationService {
public:
    NavigationService(IPageHost& host, IDispatcher& dispatcher, Platform::TimeSpan cacheMaxDuration);
    NavigationService(const NavigationService&) = delete;
    NavigationService& operator=(const NavigationService&) = delete;

    using INavigationService::Navigate;
    Task<bool> Navigate(PageType page, Platform::Object parameter) override;
    bool CanGoBack() const override;
    Task<bool> GoBack() override;
    Task<bool> Refresh() override;
    DispatcherWrapper& Dispatcher() override { return dispatcher_; }

    Platform::TimeSpan CacheMaxDuration() const;
    void SetCacheMaxDuration(Platform::TimeSpan duration);

private:
    struct Visit {
        PageType page;
        Platform::Object parameter;
        std::shared_ptr<StateDictionary> state;
    };
    struct CachedPage {
        std::shared_ptr<IPage> page;
        Platform::DateTime leftAt;
    };

    // New takes the requested visit; Back and Refresh choose theirs once it is their turn.
    Task<bool> Go(NavigationMode mode, std::optional<Visit> requested);
    std::optional<Visit> Target(NavigationMode mode, std::optional<Visit> requested) const;
    std::shared_ptr<IPage> FindOrCreatePage(PageType type);
    bool IsCached(PageType type, const std::shared_ptr<IPage>& page) const;
    void PutAway(PageType type, std::shared_ptr<IPage> page);
    void DropExpiredPages();
    void CheckThread() const;

    IPageHost& host_;
    DispatcherWrapper dispatcher_;
    Platform::TimeSpan cacheMaxDuration_;
    AsyncSemaphore turn_{1};
    std::optional<Visit> current_;
    std::shared_ptr<IPage> currentPage_;
    std::vector<Visit> backStack_;
    std::map<PageType, CachedPage> cache_;
};

} // namespace Framework::Navigation
