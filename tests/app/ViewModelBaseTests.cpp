/*
 * Exercises the view-model base class first on its own and then through a navigation. The
 * stand-alone tests call the three callbacks on an object that overrides nothing, and read its
 * properties before and after a set. The dispatcher test registers a view model with a page host,
 * navigates on the started dispatcher, waits for the task from the test thread, and then compares
 * what the view model points at.
 */
#include "app/mvvm/ViewModelBase.h"

#include "framework/async/Task.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationCacheMode.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/NavigationService.h"
#include "framework/navigation/PageType.h"
#include "framework/navigation/StateDictionary.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "testing/framework/FakePageHost.h"
#include "testing/framework/TestDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Framework::Task;
using Framework::TestDispatcher;
using Framework::Navigation::NavigatingEventArgs;
using Framework::Navigation::NavigationMode;
using Framework::Navigation::NavigationService;
using Framework::Navigation::PageType;
using Framework::Navigation::StateDictionary;
using Framework::Testing::FakePageHost;

// Overrides none of the callbacks.
class PlainViewModel : public Zandrell::Mvvm::ViewModelBase {};

struct PlainPage {};
struct OtherPage {};

TEST(ViewModelBaseTest, CallbacksThatAreNotOverriddenCompleteAtOnce)
{
    PlainViewModel viewModel;
    StateDictionary state;
    NavigatingEventArgs args(NavigationMode::New, PageType::Of<OtherPage>(), Platform::Object());
    struct Case {
        const char* name;
        std::function<Task<void>()> call;
    };
    // The lambdas capture by reference, so the calls work on the same state and args that are
    // checked after the loop; a default callback that stored a value or set the cancel flag would
    // show there.
    const Case cases[] = {
        {"OnNavigatedToAsync",
         [&] { return viewModel.OnNavigatedToAsync(Platform::Object("1"), NavigationMode::New, state); }},
        {"OnNavigatedFromAsync", [&] { return viewModel.OnNavigatedFromAsync(state, false); }},
        {"OnNavigatingFromAsync", [&] { return viewModel.OnNavigatingFromAsync(args); }},
    };
    for (const Case& c : cases) {
        Task<void> task = c.call();
        EXPECT_TRUE(task.IsCompleted()) << c.name;
        EXPECT_NO_THROW(task.Get()) << c.name;
    }
    EXPECT_TRUE(state.empty());
    EXPECT_FALSE(args.Cancel());
}

TEST(ViewModelBaseTest, NavigationPropertiesAreEmptyUntilSet)
{
    PlainViewModel viewModel;
    EXPECT_EQ(viewModel.NavigationService(), nullptr);
    EXPECT_EQ(viewModel.Dispatcher(), nullptr);
    EXPECT_EQ(viewModel.SessionState(), nullptr);

    auto state = std::make_shared<StateDictionary>();
    viewModel.SetSessionState(state);
    EXPECT_EQ(viewModel.SessionState(), state);
}

TEST(ViewModelBaseDispatcherTest, NavigationServiceFillsItsPropertiesWhenItEntersThePage)
{
    TestDispatcher ui;
    ui.Start();
    PlainViewModel viewModel;
    FakePageHost host;
    // The host is given the view model's address; the view model is declared earlier, so it is
    // destroyed after the host and the navigation service.
    host.Register<PlainPage>(&viewModel);
    NavigationService navigation(host, ui, Platform::TimeSpan::FromDays(2));

    // The task comes into being inside the posted lambda, so the optional gives it a place that
    // outlives the lambda and can be waited on here.
    std::optional<Task<bool>> navigated;
    ui.PostAndWait(Framework::DispatcherPriority::Normal, [&] { navigated.emplace(navigation.Navigate<PlainPage>()); });

    ASSERT_TRUE(navigated->WaitFor(std::chrono::seconds(30)));
    EXPECT_TRUE(navigated->Get());
    EXPECT_EQ(viewModel.NavigationService(), &navigation);
    EXPECT_EQ(viewModel.Dispatcher(), &navigation.Dispatcher());
    ASSERT_NE(viewModel.SessionState(), nullptr);
}

} // namespace
