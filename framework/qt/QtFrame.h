#pragma once

#include "framework/navigation/INavigationService.h"
#include "framework/navigation/IPage.h"
#include "framework/navigation/IPageHost.h"
#include "framework/navigation/NavigationService.h"
#include "framework/navigation/PageType.h"
#include "framework/qt/QtPageRegistry.h"
#include "framework/qt/QtTheme.h"
#include "framework/threading/IDispatcher.h"
#include "platform/foundation/Event.h"
#include "platform/foundation/TimeSpan.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

namespace Framework::Qt {

class QtPage;

// One frame of the window: the page host of its own navigation service. It makes pages from
// the registry, shows one at a time filling its item, and lets go of those the navigation
// service no longer keeps. Its item is placed by whatever holds the frame (the hamburger menu
// that is given the navigation service). On the GUI thread.
class QtFrame final : public Navigation::IPageHost {
public:
    QtFrame(const QtPageRegistry& pages, IDispatcher& dispatcher, Platform::TimeSpan cacheMaxDuration);
    ~QtFrame() override;
    QtFrame(const QtFrame&) = delete;
    QtFrame& operator=(const QtFrame&) = delete;

    Navigation::NavigationService& Navigation() { return navigation_; }
    const QtPageRegistry& Pages() const { return pages_; }
    QQuickItem& Item() const { return *item_; }
    // What the pages inherit their theme from; the holder of the frame links it to its own.
    QtTheme& Theme() const { return *theme_; }
    // Null before the first page.
    QtPage* ShownPage() const { return shown_; }
    // Raised when a page has been shown; the navigation service's history changes right after,
    // so a handler that reads it queues its reading.
    Platform::Event<>& PageShown() { return pageShown_; }

    // The frame whose navigation service that is; null for any other.
    static QtFrame* Find(const Navigation::INavigationService* navigationService);

    std::shared_ptr<Navigation::IPage> CreatePage(Navigation::PageType type) override;
    // Pages of this framework only (QtPage); throws std::logic_error for another.
    void ShowPage(Navigation::IPage& page) override;
    void DestroyPage(std::shared_ptr<Navigation::IPage> page) override;

private:
    const QtPageRegistry& pages_;
    QPointer<QQuickItem> item_;
    QPointer<QtTheme> theme_;
    QtPage* shown_ = nullptr;
    Platform::Event<> pageShown_;
    // Last, so that its pages go before the item they are shown in.
    Navigation::NavigationService navigation_;
};

} // namespace Framework::Qt
