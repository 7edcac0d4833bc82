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
struct UnknownPage {};

const Platform::TimeSpan CacheDuration = Platform::TimeSpan::FromMinutes(10);

// A page host and the navigation service over it; PageA's page cached or not, PageB's never.
struct Frame {
    Frame(TestDispatcher& ui, RecordingViewModel& a, RecordingViewModel& b, NavigationCacheMode cacheOfA)
        : navigation(host, ui, CacheDuration)
    {
        host.Register<PageA>(&a, cacheOfA);
        host.Register<PageB>(&b);
    }

    FakePageHost host;
    NavigationService navigation;
};

class NavigationServiceDispatcherTest : public ::testing::Test {
protected:
    NavigationServiceDispatcherTest() { ui.Start(); }

    // Starts the call on the user-interface thread and waits for its answer.
    bool OnUi(const std::function<Task<bool>()>& start) { return GetWithin(StartOn(ui, start)); }
    bool Navigate(Frame& target, PageType page, Platform::Object parameter = {})
    {
        return OnUi([&] { return target.navigation.Navigate(page, parameter); });
    }
    bool GoBack(Frame& target)
    {
        return OnUi([&] { return target.navigation.GoBack(); });
    }
    bool CanGoBack(Frame& target)
    {
        bool canGoBack = false;
        ui.PostAndWait(DispatcherPriority::Normal, [&] { canGoBack = target.navigation.CanGoBack(); });
        return canGoBack;
    }

    TestDispatcher ui;
    ThreadPool pool{2};
    std::shared_ptr<Platform::FakeClock> clock = std::make_shared<Platform::FakeClock>();
    Platform::ScopedClockOverride clockOverride{clock};
    Log log;
    RecordingViewModel a{"A", log};
    RecordingViewModel b{"B", log};
    Frame frame{ui, a, b, NavigationCacheMode::Enabled};
    FakePageHost& host = frame.host;
    NavigationService& navigation = frame.navigation;
};

TEST_F(NavigationServiceDispatcherTest, CallsTheCallbacksInOrderAndReusesTheCachedPage)
{
    ASSERT_TRUE(Navigate(frame, PageType::Of<PageA>()));
    FakePage* firstA = host.ShownPage();
    ASSERT_TRUE(Navigate(frame, PageType::Of<PageB>()));
    FakePage* firstB = host.ShownPage();
    ASSERT_TRUE(GoBack(frame));

    EXPECT_EQ(log, (Log{"A to New", "A leaving", "A from", "B to New", "B leaving", "B from", "A to Back"}));
    EXPECT_EQ(host.ShownPage(), firstA);
    EXPECT_EQ(host.CreatedCount(PageType::Of<PageA>()), 1U);
    EXPECT_FALSE(host.IsDestroyed(firstA));
    EXPECT_TRUE(host.IsDestroyed(firstB)) << "a page without cache is destroyed when left";
    ASSERT_EQ(firstA->Arrivals().size(), 2U);
    EXPECT_EQ(firstA->Arrivals()[1].mode, NavigationMode::Back);
    EXPECT_FALSE(CanGoBack(frame));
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
        Frame caseFrame(ui, a, b, NavigationCacheMode::Enabled);

        ASSERT_TRUE(Navigate(caseFrame, PageType::Of<PageA>())) << c.name;
        FakePage* firstA = caseFrame.host.ShownPage();
        ASSERT_TRUE(Navigate(caseFrame, PageType::Of<PageB>())) << c.name;
        clock->Advance(c.away);
        log.clear();
        ASSERT_TRUE(GoBack(caseFrame)) << c.name;

        EXPECT_EQ(caseFrame.host.ShownPage() != firstA, c.madeAnew) << c.name;
        EXPECT_EQ(caseFrame.host.CreatedCount(PageType::Of<PageA>()), c.madeAnew ? 2U : 1U) << c.name;
        EXPECT_EQ(caseFrame.host.IsDestroyed(firstA), c.madeAnew) << c.name;
        EXPECT_EQ(log, (Log{"B leaving", "B from", "A to Back"})) << c.name;
    }
}

TEST_F(NavigationServiceDispatcherTest, PageTheHostRefusesAnswersFalseAndChangesNothing)
{
    ASSERT_TRUE(Navigate(frame, PageType::Of<PageA>()));
    FakePage* shown = host.ShownPage();

    EXPECT_FALSE(Navigate(frame, PageType::Of<UnknownPage>()));

    EXPECT_EQ(log, (Log{"A to New"})) << "the shown page is not left for a page that cannot be made";
    EXPECT_EQ(host.ShownPage(), shown);
    EXPECT_FALSE(CanGoBack(frame));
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
        Frame caseFrame(ui, a, b, NavigationCacheMode::Disabled);
        a.cancelLeaving = false;
        a.failLeaving = false;
        ASSERT_TRUE(Navigate(caseFrame, PageType::Of<PageA>())) << c.name;
        FakePage* shown = caseFrame.host.ShownPage();
        a.cancelLeaving = c.cancel;
        a.failLeaving = c.fail;
        log.clear();

        std::optional<bool> answer;
        bool failed = false;
        try {
            answer = Navigate(caseFrame, PageType::Of<PageB>());
        } catch (const TestFailure&) {
            failed = true;
        }

        EXPECT_EQ(failed, c.fail) << c.name;
        EXPECT_EQ(answer, c.fail ? std::nullopt : std::optional<bool>(false)) << c.name;
        EXPECT_EQ(log, (Log{"A leaving"})) << c.name;
        EXPECT_EQ(caseFrame.host.ShownPage(), shown) << c.name;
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
        Frame caseFrame(ui, a, b, NavigationCacheMode::Disabled);
        const Platform::Object first = c.parameter.IsEmpty() ? Platform::Object() : Platform::Object("1");
        ASSERT_TRUE(Navigate(caseFrame, PageType::Of<PageB>(), first)) << c.name;
        log.clear();

        EXPECT_EQ(Navigate(caseFrame, PageType::Of<PageB>(), c.parameter), c.navigates) << c.name;

        EXPECT_EQ(log, (c.navigates ? Log{"B leaving", "B from", "B to New"} : Log{})) << c.name;
        EXPECT_EQ(caseFrame.host.CreatedCount(PageType::Of<PageB>()), c.navigates ? 2U : 1U) << c.name;
        EXPECT_EQ(b.parameters.back(), c.navigates ? c.parameter : first) << c.name;
    }
}

TEST_F(NavigationServiceDispatcherTest, FillsTheViewModelBeforeItsCallbackAndAfterThePageArrived)
{
    Framework::Navigation::INavigationService* seenService = nullptr;
    Framework::DispatcherWrapper* seenDispatcher = nullptr;
    bool stateIsTheOneGiven = false;
    std::size_t pageArrivalsSeen = 0;
    a.onNavigatedTo = [&](StateDictionary& state) -> Task<void> {
        seenService = a.NavigationService();
        seenDispatcher = a.Dispatcher();
        stateIsTheOneGiven = a.SessionState().get() == &state;
        pageArrivalsSeen = host.ShownPage()->Arrivals().size();
        co_return;
    };

    ASSERT_TRUE(Navigate(frame, PageType::Of<PageA>(), "go"));

    EXPECT_EQ(seenService, &navigation);
    EXPECT_EQ(seenDispatcher, &navigation.Dispatcher());
    EXPECT_TRUE(stateIsTheOneGiven);
    EXPECT_EQ(pageArrivalsSeen, 1U) << "the page's own arrival hook runs first";
    EXPECT_EQ(a.parameters.back(), Platform::Object("go"));
}

TEST_F(NavigationServiceDispatcherTest, GoingBackFindsTheStateOfThatVisitAndANewVisitStartsEmpty)
{
    std::vector<bool> markSeen;
    a.onNavigatedTo = [&](StateDictionary& state) -> Task<void> {
        markSeen.push_back(state.contains("mark"));
        state["mark"] = Platform::Object(true);
        co_return;
    };

    ASSERT_TRUE(Navigate(frame, PageType::Of<PageA>()));
    ASSERT_TRUE(Navigate(frame, PageType::Of<PageB>()));
    ASSERT_TRUE(GoBack(frame));
    ASSERT_TRUE(Navigate(frame, PageType::Of<PageB>()));
    ASSERT_TRUE(Navigate(frame, PageType::Of<PageA>()));

    EXPECT_EQ(markSeen, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(CanGoBack(frame));
}

TEST_F(NavigationServiceDispatcherTest, RefreshLeavesAndEntersTheSamePageObject)
{
    ASSERT_TRUE(Navigate(frame, PageType::Of<PageB>()));
    FakePage* shown = host.ShownPage();

    EXPECT_TRUE(OnUi([&] { return navigation.Refresh(); }));

    EXPECT_EQ(log, (Log{"B to New", "B leaving", "B from", "B to Refresh"}));
    EXPECT_EQ(host.ShownPage(), shown);
    EXPECT_FALSE(host.IsDestroyed(shown));
    EXPECT_EQ(host.CreatedCount(PageType::Of<PageB>()), 1U);
    EXPECT_FALSE(CanGoBack(frame));
}

TEST_F(NavigationServiceDispatcherTest, NothingToGoBackToOrRefreshAnswersFalse)
{
    EXPECT_FALSE(GoBack(frame));
    EXPECT_FALSE(OnUi([&] { return navigation.Refresh(); }));
    ASSERT_TRUE(Navigate(frame, PageType::Of<PageA>()));
    EXPECT_FALSE(GoBack(frame));
    EXPECT_EQ(log, (Log{"A to New"}));
}

TEST_F(NavigationServiceDispatcherTest, NavigationsAskedForMeanwhileRunAfterTheOneUnderWay)
{
    Signal release;
    a.onNavigatedTo = [&](StateDictionary&) -> Task<void> {
        co_await pool.Run([&] { return release.WaitFor(); });
        log.push_back("A entered");
    };
    std::optional<Task<bool>> second;

    Task<bool> first = StartOn(ui, [&] {
        Task<bool> started = navigation.Navigate<PageA>();
        second.emplace(navigation.Navigate<PageB>());
        return started;
    });
    EXPECT_FALSE(first.IsCompleted());
    release.Set();

    EXPECT_TRUE(GetWithin(first));
    EXPECT_TRUE(GetWithin(*second));
    EXPECT_EQ(log, (Log{"A to New", "A entered", "A leaving", "A from", "B to New"}));
}

TEST_F(NavigationServiceDispatcherTest, CallbackAwaitStartedOnTheUiThreadResumesThere)
{
    std::thread::id workedOn;
    std::thread::id resumedOn;
    a.onNavigatedTo = [&](StateDictionary&) -> Task<void> {
        workedOn = co_await pool.Run([] { return std::this_thread::get_id(); });
        resumedOn = std::this_thread::get_id();
    };

    ASSERT_TRUE(Navigate(frame, PageType::Of<PageA>()));

    EXPECT_NE(workedOn, ui.ThreadId());
    EXPECT_EQ(resumedOn, ui.ThreadId());
}

TEST_F(NavigationServiceDispatcherTest, ViewModelsDispatcherRunsAPoolThreadsActionOnTheUiThreadBeforeReturning)
{
    ASSERT_TRUE(Navigate(frame, PageType::Of<PageA>()));
    Framework::DispatcherWrapper* dispatcher = a.Dispatcher();
    ASSERT_NE(dispatcher, nullptr);
    std::thread::id ranOn;

    const bool ranBeforeReturn = GetWithin(pool.Run([&] {
        bool ran = false;
        dispatcher->RunAndWait([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
        return ran;
    }));

    EXPECT_TRUE(ranBeforeReturn);
    EXPECT_EQ(ranOn, ui.ThreadId());
}

TEST_F(NavigationServiceDispatcherTest, UseOffTheUiThreadIsRefused)
{
    EXPECT_THROW((void)navigation.Navigate<PageA>(), std::logic_error);
    EXPECT_THROW((void)navigation.GoBack(), std::logic_error);
    EXPECT_THROW((void)navigation.Refresh(), std::logic_error);
    EXPECT_THROW((void)navigation.CanGoBack(), std::logic_error);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host.CreatedPages().size(), 0U);
}

} // namespace
