/*
 * Keeps a process-wide list of the live frames beside the frames themselves, so that Find can lead
 * from a bare navigation service back to its frame. The navigation service is given the frame as
 * its host: CreatePage takes a page from the registry, ShowPage puts it into the frame's item, and
 * DestroyPage lets it go. shown_ links the last two and owns nothing.
 */
#include "framework/qt/QtFrame.h"

#include "framework/qt/QtPage.h"

#include <QQuickItem>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Framework::Qt {

namespace {

struct Frames {
    std::mutex mutex;
    std::vector<QtFrame*> frames;
};

Frames& AllFrames()
{
    static Frames frames;
    return frames;
}

} // namespace

QtFrame::QtFrame(const QtPageRegistry& pages, IDispatcher& dispatcher, Platform::TimeSpan cacheMaxDuration)
    : pages_(pages), item_(new QQuickItem()), theme_(new QtTheme(item_)),
      navigation_(*this, dispatcher, cacheMaxDuration)
{
    item_->setObjectName(QStringLiteral("Frame"));
    Frames& frames = AllFrames();
    std::lock_guard lock(frames.mutex);
    frames.frames.push_back(this);
}

QtFrame::~QtFrame()
{
    {
        Frames& frames = AllFrames();
        std::lock_guard lock(frames.mutex);
        std::erase(frames.frames, this);
    }
    if (item_) {
        item_->setParentItem(nullptr);
        // navigation_ is destroyed only after this body, so the item's deletion is deferred until
        // its pages are gone.
        item_->deleteLater();
    }
}

QtFrame* QtFrame::Find(const Navigation::INavigationService* navigationService)
{
    Frames& frames = AllFrames();
    std::lock_guard lock(frames.mutex);
    // Compares addresses only; null matches no frame.
    const auto found =
        std::ranges::find_if(frames.frames, [&](QtFrame* frame) { return &frame->navigation_ == navigationService; });
    return found == frames.frames.end() ? nullptr : *found;
}

std::shared_ptr<Navigation::IPage> QtFrame::CreatePage(Navigation::PageType type)
{
    return pages_.Create(type);
}

void QtFrame::ShowPage(Navigation::IPage& page)
{
    auto* shown = dynamic_cast<QtPage*>(&page);
    if (shown == nullptr) {
        throw std::logic_error("A QtFrame shows only QtPages");
    }
    // A page shown again is not taken out, only placed anew.
    if (shown_ != nullptr && shown_ != shown) {
        shown_->TakeOut();
    }
    shown->PlaceIn(*item_, *theme_);
    shown_ = shown;
    // Raised after shown_ is set, so that handlers already get the new page from ShownPage.
    pageShown_.Invoke();
}

void QtFrame::DestroyPage(std::shared_ptr<Navigation::IPage> page)
{
    if (page.get() == static_cast<Navigation::IPage*>(shown_)) {
        shown_->TakeOut();
        shown_ = nullptr;
    }
    // The last owner frees the page here; its item goes on the next turn.
    page.reset();
}

} // namespace Framework::Qt
