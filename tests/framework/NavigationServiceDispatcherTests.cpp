/*
 * Drives a NavigationService over a fake page host, with a dispatcher thread of its own as the
 * user-interface thread and a clock that the tests move by hand. The fixture's helpers start each
 * call on that thread and block the test thread until the answer is there. Two view models write
 * their callbacks into one shared log, so most checks compare that log, the shown page and the
 * host's record of created and destroyed pages. Callbacks that need more than logging are set as
 * coroutines on the view model before navigating.
 */
#include "framework/navigation/NavigationService.h"

#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "framework/navigation/NavigationCacheMode.h"
#include "framework/navigation/PageType.h"
#include "framework/threading/DispatcherPriority.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/foundation/TimeSpan.h"
#include "testing/framework/FakePage.h"
#include "testing/framework/FakePageHost.h"
#include "testing/framework/TestDispatcher.h"
#include "testing/platform/FakeClock.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/framework/RecordingViewModel.h"
#include "tests/framework/Signal.h"
#include "tests/framework/TestFailure.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using AsyncTests::GetWithin;
using AsyncTests::Signal;
using AsyncTests::StartOn;
using AsyncTests::TestFailure;
using Framework::DispatcherPriority;
using Framework::Task;
using Framework::TestDispatcher;
using Framework::ThreadPool;
using Framework::Navigation::NavigationCacheMode;
using Framework::Navigation::NavigationMode;
using Framework::Navigation::NavigationService;
using Framework::Navigation::PageType;
using Framework::Navigation::StateDictionary;
using Framework::Testing::FakePage;
using Framework::Testing::FakePageHost;
using NavigationTests::RecordingViewModel;
using Log = std::vector<std::string>;

struct PageA {};
struct PageB {};
// Frame registers no page for this type, so the host has none to make.
struct UnknownPage {};

// The limit itself still counts as cached: a page left exactly ten minutes ago is reused, one tick
// more and it is made anew.
const Platform::TimeSpan CacheDuration = Platform::TimeSpan::FromMinutes(10);

// A page host and the navigation service over it; PageA's page cached or not, PageB's never.
struct Frame {
    Frame(TestDispatcher& ui, RecordingViewModel& a, RecordingViewModel& b, NavigationCacheMode cacheOfA)
        : navigation(host, ui, CacheDuration)
    {
        host.Register<PageA>(&a, cacheOfA);
        host.Register<PageB>(&b);
    }

    // Declared before navigation, whose constructor takes it by reference; it is therefore also
    // destroyed after it.
    FakePageHost host;
    NavigationService navigation;
};

class NavigationServiceDispatcherTest : public ::testing::Test {
protected:
    // The constructor body runs after the members below are built, so the service and the clock
    // override are in place before the dispatcher starts.
    NavigationServiceDispatcherTest() { ui_.Start(); }

    // Starts the call on the user-interface thread and waits for its answer.
    bool OnUi(const std::function<Task<bool>()>& start) { return GetWithin(StartOn(ui_, start)); }
    bool Navigate(Frame& target, PageType page, Platform::Object parameter = {})
    {
        // The lambda borrows page and parameter from this call, which works because OnUi blocks
        // while the navigation is carried out.
        return OnUi([&] { return target.navigation.Navigate(page, parameter); });
    }
    bool GoBack(Frame& target)
    {
        return OnUi([&] { return target.navigation.GoBack(); });
    }
    bool CanGoBack(Frame& target)
    {
        bool canGoBack = false;
        // The service refuses to be asked from the test thread, so the question is posted.
        // PostAndWait returns after the action has run, so the local is written before it is read.
        ui_.PostAndWait(DispatcherPriority::Normal, [&] { canGoBack = target.navigation.CanGoBack(); });
        return canGoBack;
    }

    // The order of the members matters: ui_, log_ and the view models are handed by reference to
    // those declared after them, and frame_ needs them all. Destruction runs the other way round,
    // so the service goes before the things it refers to.
    TestDispatcher ui_;
    ThreadPool pool_{2};
    std::shared_ptr<Platform::FakeClock> clock_ = std::make_shared<Platform::FakeClock>();
    // Installed before frame_ is built, so the service works by the fake clock from the start.
    Platform::ScopedClockOverride clockOverride_{clock_};
    Log log_;
    RecordingViewModel a_{"A", log_};
    RecordingViewModel b_{"B", log_};
    Frame frame_{ui_, a_, b_, NavigationCacheMode::Enabled};
    FakePageHost& host_ = frame_.host;
    NavigationService& navigation_ = frame_.navigation;
};

TEST_F(NavigationServiceDispatcherTest, CallsTheCallbacksInOrderAndReusesTheCachedPage)
{
    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageA>()));
    // Kept as a raw pointer to recognise the page object later.
    FakePage* firstA = host_.ShownPage();
    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageB>()));
    FakePage* firstB = host_.ShownPage();
    ASSERT_TRUE(GoBack(frame_));

    // The page being left is called twice, "leaving" before the change and "from" after it is
    // settled, and only then is the new page's view model entered. The last entry says Back, not
    // New.
    EXPECT_EQ(log_, (Log{"A to New", "A leaving", "A from", "B to New", "B leaving", "B from", "A to Back"}));
    EXPECT_EQ(host_.ShownPage(), firstA);
    EXPECT_EQ(host_.CreatedCount(PageType::Of<PageA>()), 1U);
    EXPECT_FALSE(host_.IsDestroyed(firstA));
    EXPECT_TRUE(host_.IsDestroyed(firstB)) << "a page without cache is destroyed when left";
    // Asserted, because the next line reads the second arrival.
    ASSERT_EQ(firstA->Arrivals().size(), 2U);
    EXPECT_EQ(firstA->Arrivals()[1].mode, NavigationMode::Back);
    // Going back used up the only entry, so PageA is at the bottom of the history again.
    EXPECT_FALSE(CanGoBack(frame_));
}

TEST_F(NavigationServiceDispatcherTest, CachedPageIsKeptForTheCacheDurationOnly)
{
    struct Case {
        const char* name;
        Platform::TimeSpan away;
        bool madeAnew;
    };
    const Case cases[] = {
        {"left just now", Platform::TimeSpan::Zero(), false},
        {"left the whole duration ago", CacheDuration, false},
        {"left longer ago", CacheDuration + Platform::TimeSpan::FromTicks(1), true},
    };
    for (const Case& c : cases) {
        // A frame for each case keeps history and cached pages apart; the view models and the log
        // are shared, which is why the log is cleared below.
        Frame caseFrame(ui_, a_, b_, NavigationCacheMode::Enabled);

        ASSERT_TRUE(Navigate(caseFrame, PageType::Of<PageA>())) << c.name;
        FakePage* firstA = caseFrame.host.ShownPage();
        ASSERT_TRUE(Navigate(caseFrame, PageType::Of<PageB>())) << c.name;
        // The clock moves after PageA has been left, so the whole step counts as time away.
        clock_->Advance(c.away);
        log_.clear();
        ASSERT_TRUE(GoBack(caseFrame)) << c.name;

        EXPECT_EQ(caseFrame.host.ShownPage() != firstA, c.madeAnew) << c.name;
        EXPECT_EQ(caseFrame.host.CreatedCount(PageType::Of<PageA>()), c.madeAnew ? 2U : 1U) << c.name;
        EXPECT_EQ(caseFrame.host.IsDestroyed(firstA), c.madeAnew) << c.name;
        // The same for a reused page and for one made anew: to the view model both are a return
        // with mode Back.
        EXPECT_EQ(log_, (Log{"B leaving", "B from", "A to Back"})) << c.name;
    }
}

TEST_F(NavigationServiceDispatcherTest, PageTheHostRefusesAnswersFalseAndChangesNothing)
{
    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageA>()));
    FakePage* shown = host_.ShownPage();

    EXPECT_FALSE(Navigate(frame_, PageType::Of<UnknownPage>()));

    // The host is asked for the page before the shown one is told of leaving, so a refusal leaves
    // no "A leaving" behind.
    EXPECT_EQ(log_, (Log{"A to New"})) << "the shown page is not left for a page that cannot be made";
    EXPECT_EQ(host_.ShownPage(), shown);
    EXPECT_FALSE(CanGoBack(frame_));
}

TEST_F(NavigationServiceDispatcherTest, CancelledOrFailedLeavingKeepsTheShownPage)
{
    struct Case {
        const char* name;
        bool cancel;
        bool fail;
    };
    const Case cases[] = {{"cancelled", true, false}, {"failed", false, true}};
    for (const Case& c : cases) {
        Frame caseFrame(ui_, a_, b_, NavigationCacheMode::Disabled);
        // The view model is shared by the cases, so the flags of the case before are reset first.
        a_.cancelLeaving = false;
        a_.failLeaving = false;
        ASSERT_TRUE(Navigate(caseFrame, PageType::Of<PageA>())) << c.name;
        FakePage* shown = caseFrame.host.ShownPage();
        a_.cancelLeaving = c.cancel;
        a_.failLeaving = c.fail;
        log_.clear();

        // Stays empty when the call throws, which keeps a failure apart from the answer false.
        // Cancelled gives false with failed unset; failed gives an empty answer with failed set.
        std::optional<bool> answer;
        bool failed = false;
        try {
            // The TestFailure thrown in the leaving callback on the user-interface thread passes
            // through the returned task and comes out here on the test thread.
            answer = Navigate(caseFrame, PageType::Of<PageB>());
        } catch (const TestFailure&) {
            failed = true;
        }

        EXPECT_EQ(failed, c.fail) << c.name;
        EXPECT_EQ(answer, c.fail ? std::nullopt : std::optional<bool>(false)) << c.name;
        // There is no "A from": leaving was announced but not carried out.
        EXPECT_EQ(log_, (Log{"A leaving"})) << c.name;
        EXPECT_EQ(caseFrame.host.ShownPage(), shown) << c.name;
        // The new page is already made when the shown one is asked to leave. Asserted, since the
        // next check takes the last created page.
        ASSERT_EQ(caseFrame.host.CreatedCount(PageType::Of<PageB>()), 1U) << c.name;
        EXPECT_TRUE(caseFrame.host.IsDestroyed(caseFrame.host.CreatedPages().back().get()))
            << c.name << ": the page made for the navigation goes back to the host";
    }
}

TEST_F(NavigationServiceDispatcherTest, SamePageAgainNavigatesOnlyForAnotherParameter)
{
    struct Case {
        const char* name;
        Platform::Object parameter;
        bool navigates;
    };
    const Case cases[] = {
        {"no parameter again", Platform::Object(), false},
        {"equal parameter", Platform::Object("1"), false},
        {"other parameter", Platform::Object("2"), true},
    };
    for (const Case& c : cases) {
        Frame caseFrame(ui_, a_, b_, NavigationCacheMode::Disabled);
        // The parameter of the first visit: empty for the first case, "1" for the others. The
        // second visit thus compares empty with empty, "1" with "1" and "1" with "2".
        const Platform::Object first = c.parameter.IsEmpty() ? Platform::Object() : Platform::Object("1");
        ASSERT_TRUE(Navigate(caseFrame, PageType::Of<PageB>(), first)) << c.name;
        log_.clear();

        EXPECT_EQ(Navigate(caseFrame, PageType::Of<PageB>(), c.parameter), c.navigates) << c.name;

        // A refused repeat calls no callback, while an accepted one leaves the page and enters a
        // second object of the same type.
        EXPECT_EQ(log_, (c.navigates ? Log{"B leaving", "B from", "B to New"} : Log{})) << c.name;
        EXPECT_EQ(caseFrame.host.CreatedCount(PageType::Of<PageB>()), c.navigates ? 2U : 1U) << c.name;
        // The list grows over the cases, so only its last entry belongs to this one; without a
        // second navigation that is still the first parameter.
        EXPECT_EQ(b_.parameters.back(), c.navigates ? c.parameter : first) << c.name;
    }
}

TEST_F(NavigationServiceDispatcherTest, FillsTheViewModelBeforeItsCallbackAndAfterThePageArrived)
{
    Framework::Navigation::INavigationService* seenService = nullptr;
    Framework::DispatcherWrapper* seenDispatcher = nullptr;
    bool stateIsTheOneGiven = false;
    std::size_t pageArrivalsSeen = 0;
    // Runs on the user-interface thread during the navigation, so it only notes what it sees; the
    // checks follow on the test thread once Navigate has answered.
    a_.onNavigatedTo = [&](StateDictionary& state) -> Task<void> {
        seenService = a_.NavigationService();
        seenDispatcher = a_.Dispatcher();
        // Compares addresses: the session state has to be the very dictionary passed in, not an
        // equal copy.
        stateIsTheOneGiven = a_.SessionState().get() == &state;
        pageArrivalsSeen = host_.ShownPage()->Arrivals().size();
        co_return;
    };

    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageA>(), "go"));

    EXPECT_EQ(seenService, &navigation_);
    EXPECT_EQ(seenDispatcher, &navigation_.Dispatcher());
    EXPECT_TRUE(stateIsTheOneGiven);
    EXPECT_EQ(pageArrivalsSeen, 1U) << "the page's own arrival hook runs first";
    EXPECT_EQ(a_.parameters.back(), Platform::Object("go"));
}

TEST_F(NavigationServiceDispatcherTest, GoingBackFindsTheStateOfThatVisitAndANewVisitStartsEmpty)
{
    std::vector<bool> markSeen;
    a_.onNavigatedTo = [&](StateDictionary& state) -> Task<void> {
        // Looks before it writes, so each visit reports what an earlier one left behind.
        markSeen.push_back(state.contains("mark"));
        state["mark"] = Platform::Object(true);
        co_return;
    };

    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageA>()));
    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageB>()));
    ASSERT_TRUE(GoBack(frame_));
    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageB>()));
    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageA>()));

    // PageA is entered three times: first with nothing stored, then by going back to the visit
    // that stored the mark, then as a new visit with a dictionary of its own.
    EXPECT_EQ(markSeen, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(CanGoBack(frame_));
}

TEST_F(NavigationServiceDispatcherTest, RefreshLeavesAndEntersTheSamePageObject)
{
    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageB>()));
    FakePage* shown = host_.ShownPage();

    EXPECT_TRUE(OnUi([&] { return navigation_.Refresh(); }));

    // A refresh runs the full leaving sequence, although the page object stays and is not
    // destroyed even without a cache.
    EXPECT_EQ(log_, (Log{"B to New", "B leaving", "B from", "B to Refresh"}));
    EXPECT_EQ(host_.ShownPage(), shown);
    EXPECT_FALSE(host_.IsDestroyed(shown));
    EXPECT_EQ(host_.CreatedCount(PageType::Of<PageB>()), 1U);
    // Refreshing adds nothing to the history.
    EXPECT_FALSE(CanGoBack(frame_));
}

TEST_F(NavigationServiceDispatcherTest, NothingToGoBackToOrRefreshAnswersFalse)
{
    // Nothing has been shown yet, so there is neither a page to return to nor one to refresh.
    EXPECT_FALSE(GoBack(frame_));
    EXPECT_FALSE(OnUi([&] { return navigation_.Refresh(); }));
    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageA>()));
    // One page alone is not enough either; going back needs an earlier one.
    EXPECT_FALSE(GoBack(frame_));
    EXPECT_EQ(log_, (Log{"A to New"}));
}

TEST_F(NavigationServiceDispatcherTest, NavigationsAskedForMeanwhileRunAfterTheOneUnderWay)
{
    Signal release;
    a_.onNavigatedTo = [&](StateDictionary&) -> Task<void> {
        // Keeps the first navigation under way until the test releases it. The wait sits on a pool
        // thread, so the user-interface thread is free to take the second request.
        co_await pool_.Run([&] { return release.WaitFor(); });
        log_.push_back("A entered");
    };
    std::optional<Task<bool>> second;

    // Both calls are made in one action on the user-interface thread, so nothing can finish the
    // first before the second is asked for.
    Task<bool> first = StartOn(ui_, [&] {
        Task<bool> started = navigation_.Navigate<PageA>();
        second.emplace(navigation_.Navigate<PageB>());
        return started;
    });
    EXPECT_FALSE(first.IsCompleted());
    release.Set();

    EXPECT_TRUE(GetWithin(first));
    // Read only after the first task is done, by which time the action above has filled second.
    EXPECT_TRUE(GetWithin(*second));
    // "A entered" comes before "A leaving": the second navigation waits for the whole callback of
    // the first, not just for its first suspension.
    EXPECT_EQ(log_, (Log{"A to New", "A entered", "A leaving", "A from", "B to New"}));
}

TEST_F(NavigationServiceDispatcherTest, CallbackAwaitStartedOnTheUiThreadResumesThere)
{
    std::thread::id workedOn;
    std::thread::id resumedOn;
    a_.onNavigatedTo = [&](StateDictionary&) -> Task<void> {
        // The awaited work runs on a pool thread, and the line after it shows where the coroutine
        // goes on.
        workedOn = co_await pool_.Run([] { return std::this_thread::get_id(); });
        resumedOn = std::this_thread::get_id();
    };

    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageA>()));

    EXPECT_NE(workedOn, ui_.ThreadId());
    EXPECT_EQ(resumedOn, ui_.ThreadId());
}

TEST_F(NavigationServiceDispatcherTest, ViewModelsDispatcherRunsAPoolThreadsActionOnTheUiThreadBeforeReturning)
{
    ASSERT_TRUE(Navigate(frame_, PageType::Of<PageA>()));
    Framework::DispatcherWrapper* dispatcher = a_.Dispatcher();
    ASSERT_NE(dispatcher, nullptr);
    std::thread::id ranOn;

    // Called from a pool thread, since that is where a view model would need the dispatcher. The
    // flag is set on the user-interface thread and is read after RunAndWait, so true means that
    // the action finished first.
    const bool ranBeforeReturn = GetWithin(pool_.Run([&] {
        bool ran = false;
        dispatcher->RunAndWait([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
        return ran;
    }));

    EXPECT_TRUE(ranBeforeReturn);
    EXPECT_EQ(ranOn, ui_.ThreadId());
}

TEST_F(NavigationServiceDispatcherTest, UseOffTheUiThreadIsRefused)
{
    // Called straight from the test thread, without OnUi. The task is dropped unawaited, so the
    // exception has to come from the call itself and not from the task.
    EXPECT_THROW((void)navigation_.Navigate<PageA>(), std::logic_error);
    EXPECT_THROW((void)navigation_.GoBack(), std::logic_error);
    EXPECT_THROW((void)navigation_.Refresh(), std::logic_error);
    EXPECT_THROW((void)navigation_.CanGoBack(), std::logic_error);
    // The refusal comes before any callback is called or page is made.
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(host_.CreatedPages().size(), 0U);
}

} // namespace
