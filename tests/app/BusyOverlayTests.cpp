/*
 * Raises and lowers the busy overlay through the static SetBusy and the close command, then checks
 * the busy flag, the text and whether the root dialog is modal. The fixture puts a fake modal
 * dialog in a fake window and installs a factory that hands out one shared overlay. The window's
 * dispatcher runs its own thread, so a test can call SetBusy on that thread through OnUi or from
 * another one. The overlay logs the thread of each change, which the threading tests compare with
 * the dispatcher's. The factory is static state, so the fixture installs it and takes it away
 * again.
 */
#include "app/overlays/BusyOverlay.h"

#include "app/commands/Busy/CloseBusyCommand.h"
#include "framework/async/ThreadPool.h"
#include "framework/controls/ElementTheme.h"
#include "framework/controls/IFrameworkElement.h"
#include "framework/threading/DispatcherPriority.h"
#include "framework/threading/IDispatcher.h"
#include "platform/foundation/Object.h"
#include "testing/framework/FakeModalDialog.h"
#include "testing/framework/FakeWindow.h"
#include "testing/framework/TestDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Framework::DispatcherPriority;
using Framework::Controls::ElementTheme;
using Framework::Testing::FakeModalDialog;
using Framework::Testing::FakeWindow;
using Zandrell::Commands::Busy::CloseBusyCommand;
using Zandrell::Views::BusyOverlay;

// Only a guard against a hang: every wait here ends at once when things work.
constexpr std::chrono::seconds Guard{30};

// The overlay without a view: remembers on which threads its values changed.
class FakeOverlay final : public BusyOverlay {
public:
    ElementTheme RequestedTheme() const override { return theme_; }
    void SetRequestedTheme(ElementTheme theme) override { theme_ = theme; }

    // Filled without a lock on whichever thread makes the change, so a test may read it only after
    // the call that caused the change has finished.
    std::vector<std::thread::id> changedOn;
    // Runs at each change, on the thread making it.
    std::function<void()> onChange;

protected:
    void OnBusyTextChanged() override { Changed(); }
    void OnIsBusyChanged() override { Changed(); }

private:
    // Both hooks end here, so a raise that changes the text and the flag adds two entries. The
    // thread is logged before the callback runs.
    void Changed()
    {
        changedOn.push_back(std::this_thread::get_id());
        if (onChange) {
            onChange();
        }
    }

    ElementTheme theme_ = ElementTheme::Default;
};

// An element that is neither a dialog nor an overlay.
class PlainElement final : public Framework::Controls::IFrameworkElement {
public:
    ElementTheme RequestedTheme() const override { return ElementTheme::Default; }
    void SetRequestedTheme(ElementTheme /*theme*/) override {}
};

// The test's user-interface thread; tells when something was queued to it, so that a test can
// know that a caller elsewhere is waiting.
class SignallingDispatcher final : public Framework::IDispatcher {
public:
    SignallingDispatcher() { ui_.Start(); }
    ~SignallingDispatcher() override { ui_.Stop(); }
    SignallingDispatcher(const SignallingDispatcher&) = delete;
    SignallingDispatcher& operator=(const SignallingDispatcher&) = delete;

    bool HasThreadAccess() const override { return ui_.HasThreadAccess(); }
    void Post(DispatcherPriority priority, std::function<void()> action) override
    {
        // The action is queued before the count goes up, so a caller released by AwaitPosted knows
        // the action is already in the queue.
        ui_.Post(priority, std::move(action));
        ++posted_;
        posted_.notify_all();
    }

    // Blocks until that many actions have been queued in all.
    void AwaitPosted(int count) const
    {
        // The atomic wait returns once the value differs from the one seen, and at once if a post
        // slipped in after the load, so no wake-up is lost. The loop rechecks because one post may
        // not be enough: with count 2 and 0 seen, the first post wakes it, and it then waits on 1.
        for (int seen = posted_.load(); seen < count; seen = posted_.load()) {
            posted_.wait(seen);
        }
    }
    std::thread::id ThreadId() const { return ui_.ThreadId(); }

private:
    Framework::TestDispatcher ui_;
    std::atomic<int> posted_{0};
};

// The overlay's state and whether the dialog is modal.
struct Seen {
    bool isBusy;
    bool isModal;
    std::string text;
    // Compares all three members, so one EXPECT_EQ covers the whole state.
    bool operator==(const Seen&) const = default;
};

// GoogleTest prints a failed comparison through this operator. The flags appear as 0 or 1.
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << "{busy " << seen.isBusy << ", modal " << seen.isModal << ", \"" << seen.text << "\"}";
}

class BusyOverlayTest : public ::testing::Test {
protected:
    // The member initialisers have already run here, so the window, dialog and overlay exist
    // before they are joined up.
    BusyOverlayTest()
    {
        window_.SetContent(root_);
        UseFactory();
    }
    // The installed factory captures this fixture, so it must not stay behind once the fixture is
    // gone.
    ~BusyOverlayTest() override { BusyOverlay::SetFactory({}); }

    // Kept apart from the constructor because a test that removes the factory has to put it back
    // for its next case.
    void UseFactory()
    {
        // Hands out the same overlay each time, which lets a test inspect it directly; only the
        // counter tells how often the factory was asked.
        BusyOverlay::SetFactory([this] {
            ++made_;
            return overlay_;
        });
    }
    // Actions capture test locals by reference and the tests read the results right afterwards, so
    // this has to block until the action has run.
    void OnUi(const std::function<void()>& action) { ui_.PostAndWait(DispatcherPriority::Normal, action); }

    Seen Now() const { return {overlay_->IsBusy(), root_->IsModal(), overlay_->BusyText()}; }

    // Declared before the window, which is built on it; members are destroyed in reverse order, so
    // the window goes first and the dispatcher thread stops later.
    SignallingDispatcher ui_;
    FakeWindow window_{ui_};
    std::shared_ptr<FakeModalDialog> root_ = std::make_shared<FakeModalDialog>();
    std::shared_ptr<FakeOverlay> overlay_ = std::make_shared<FakeOverlay>();
    int made_ = 0;
};

struct Call {
    bool busy;
    const char* text;
    bool shown;
};

TEST_F(BusyOverlayTest, OnTheUiThreadEachCallHasTakenEffectWhenItReturns)
{
    // Covers a repeated raise that empties the text, and a lowering of an overlay already lowered,
    // which must still set "Lowered".
    const Call calls[] = {
        {true, "Working", true}, {true, "", true}, {false, "", false}, {false, "Lowered", false}, {true, "Again", true},
    };
    // All calls share one action on the dispatcher thread. A change that was merely queued could
    // not have run by the time the expectations are checked, so the test would fail.
    OnUi([&] {
        for (const Call& call : calls) {
            BusyOverlay::SetBusy(call.busy, call.text);
            EXPECT_EQ(overlay_->IsBusy(), call.shown) << call.text;
            EXPECT_EQ(root_->IsModal(), call.shown) << call.text;
            EXPECT_EQ(overlay_->BusyText(), call.text) << "the text is set as given, also when lowering";
        }
    });
    for (const std::thread::id thread : overlay_->changedOn) {
        EXPECT_EQ(thread, ui_.ThreadId());
    }
}

TEST_F(BusyOverlayTest, TheDefaultTextStandsOnlyUntilTheFirstCall)
{
    EXPECT_EQ(overlay_->BusyText(), "Please wait...");
    EXPECT_FALSE(overlay_->IsBusy());

    OnUi([] { BusyOverlay::SetBusy(false, ""); });

    EXPECT_EQ(overlay_->BusyText(), "") << "lowering with no text leaves no text";
    EXPECT_FALSE(overlay_->IsBusy());
    EXPECT_FALSE(root_->IsModal());
}

TEST_F(BusyOverlayTest, RaisedWithAnEmptyTextUntilTheCloseCommandLowersIt)
{
    CloseBusyCommand close;
    bool shown = false;
    // A starting value that differs from the expected empty text, so the check shows that the text
    // was really read.
    std::string shownText = "(unset)";
    OnUi([&] {
        BusyOverlay::SetBusy(true, "");
        // The raised state is copied within the action, because the close command has lowered the
        // overlay again before the test thread can look.
        shown = overlay_->IsBusy() && root_->IsModal();
        shownText = overlay_->BusyText();
        close.Execute(Platform::Object());
    });

    EXPECT_TRUE(shown);
    EXPECT_EQ(shownText, "");
    EXPECT_FALSE(overlay_->IsBusy());
    EXPECT_FALSE(root_->IsModal());
    EXPECT_EQ(overlay_->BusyText(), "");
    EXPECT_TRUE(close.CanExecute(Platform::Object("anything")));
}

TEST_F(BusyOverlayTest, ADialogWithoutAnOverlayGetsOneFromTheFactoryOnce)
{
    using Element = std::shared_ptr<Framework::Controls::IFrameworkElement>;
    const Element before[] = {nullptr, std::make_shared<PlainElement>()};
    for (const auto& modalContent : before) {
        // Both starting contents share one fixture, so the count starts afresh for each.
        made_ = 0;
        root_->SetModalContent(modalContent);

        // The first call replaces the content with the factory's overlay; the second finds it in
        // place, so the count stays at 1.
        OnUi([] { BusyOverlay::SetBusy(true, "Working"); });
        OnUi([] { BusyOverlay::SetBusy(false, "Done"); });

        EXPECT_EQ(root_->ModalContent(), overlay_);
        EXPECT_EQ(made_, 1) << "the overlay made by the first call is kept";
        EXPECT_EQ(Now(), (Seen{false, false, "Done"}));
    }
}

TEST_F(BusyOverlayTest, AnOverlayInPlaceIsUsedWithoutTheFactory)
{
    root_->SetModalContent(overlay_);
    // With no factory a missing overlay would make the call throw, so success shows that the one
    // in place was used.
    BusyOverlay::SetFactory({});

    OnUi([] { BusyOverlay::SetBusy(true, "Working"); });

    EXPECT_EQ(Now(), (Seen{true, true, "Working"}));
}

struct BadRoot {
    const char* what;
    std::function<void(FakeWindow&)> arrange;
};

TEST_F(BusyOverlayTest, WithoutARootDialogOrAWayToMakeAnOverlayItThrowsOnEitherThread)
{
    const BadRoot cases[] = {
        {"no content", [](FakeWindow& w) { w.SetContent(nullptr); }},
        {"content not a dialog", [](FakeWindow& w) { w.SetContent(std::make_shared<PlainElement>()); }},
        {"no factory", [](FakeWindow&) { BusyOverlay::SetFactory({}); }},
    };
    for (const BadRoot& c : cases) {
        // Undoes the previous case: "no content", for instance, leaves the window empty, and the
        // next case must fail for its own reason alone.
        window_.SetContent(root_);
        UseFactory();
        c.arrange(window_);
        bool threwOnUi = false;
        OnUi([&] {
            // Caught inside the action, so the exception does not travel through the dispatcher;
            // only the flag leaves.
            try {
                BusyOverlay::SetBusy(true, "Working");
            } catch (const std::logic_error&) {
                threwOnUi = true;
            }
        });
        EXPECT_TRUE(threwOnUi) << c.what;
        // This call comes from the test's own thread, and the error must still reach the caller.
        EXPECT_THROW(BusyOverlay::SetBusy(true, "Working"), std::logic_error) << c.what << ", from another thread";
        EXPECT_FALSE(root_->IsModal()) << c.what;
    }
}

// A plain TEST without the fixture, so no fake window is set up for it.
TEST(BusyOverlayNoWindowTest, WithoutAWindowItThrows)
{
    EXPECT_THROW(BusyOverlay::SetBusy(true, "Working"), std::logic_error);
    EXPECT_THROW(CloseBusyCommand().Execute(Platform::Object()), std::logic_error);
}

using BusyOverlayThreadTest = BusyOverlayTest;

TEST_F(BusyOverlayThreadTest, FromAPoolThreadItReturnsOnlyOnceTheUiThreadHasMadeTheChange)
{
    root_->SetModalContent(overlay_);
    std::atomic<bool> returned{false};
    std::vector<bool> returnedAtChange; // on the user-interface thread
    overlay_->onChange = [&] { returnedAtChange.push_back(returned.load()); };

    // Hold the user-interface thread, so the pool's call can only be waiting.
    std::promise<void> release;
    // std::function needs a copyable callable; a std::future can only be moved, so the lambda
    // holds a shared_future.
    ui_.Post(DispatcherPriority::Normal, [held = release.get_future().share()] { held.wait(); });
    Framework::ThreadPool pool(1);
    auto call = pool.Run([&] {
        BusyOverlay::SetBusy(true, "Working");
        // Set only after SetBusy has returned, so a change that reads true here happened too late.
        returned = true;
        return Seen{overlay_->IsBusy(), root_->IsModal(), overlay_->BusyText()};
    });
    // Two posts: the action holding the thread and the one SetBusy queues. From here on the pool's
    // call has handed over its change.
    ui_.AwaitPosted(2);
    // Must be read before the release, while the dispatcher thread is still held.
    const bool returnedWhileHeld = call.IsCompleted();
    release.set_value();
    if (!call.WaitFor(Guard)) {
        std::fprintf(stderr, "SetBusy did not return within the guard time\n");
        // The pool's lambda refers to locals of this test, so the test cannot simply return while
        // that call is still running.
        std::abort();
    }

    EXPECT_FALSE(returnedWhileHeld) << "returned while the user-interface thread could not have run the change";
    EXPECT_EQ(call.Get(), (Seen{true, true, "Working"})) << "what the caller sees once it returns";
    // One entry each for the text and the flag, both made before the caller went on.
    EXPECT_EQ(returnedAtChange, (std::vector<bool>{false, false}));
    ASSERT_EQ(overlay_->changedOn.size(), 2u);
    for (const std::thread::id thread : overlay_->changedOn) {
        EXPECT_EQ(thread, ui_.ThreadId()) << "changed off the user-interface thread";
    }
}

} // namespace
