/*
 * Looks up windows by the calling thread and by registration, using fake windows over test
 * dispatchers. The lookups are static, so the tests share one registry and rely on a window
 * leaving it when destroyed. Dispatchers are declared before their windows and so outlive them.
 */
#include "framework/controls/IWindowWrapper.h"

#include "framework/async/ThreadPool.h"
#include "framework/threading/DispatcherPriority.h"
#include "testing/framework/FakeModalDialog.h"
#include "testing/framework/FakeWindow.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/framework/AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using AsyncTests::GetWithin;
using Framework::DispatcherPriority;
using Framework::TestDispatcher;
using Framework::ThreadPool;
using Framework::Controls::IWindowWrapper;
using Framework::Testing::FakeModalDialog;
using Framework::Testing::FakeWindow;

TEST(WindowWrapperDispatcherTest, CurrentIsTheWindowOfTheCallingUiThreadAndDefaultTheFirst)
{
    TestDispatcher firstUi;
    TestDispatcher secondUi;
    firstUi.Start();
    secondUi.Start();
    ThreadPool pool(1);
    // Held in an optional so that it can be destroyed while the second window lives on.
    std::optional<FakeWindow> first(std::in_place, firstUi);
    FakeWindow second(secondUi);
    IWindowWrapper* currentOnFirst = nullptr;
    IWindowWrapper* currentOnSecond = nullptr;

    // PostAndWait returns after the action has run, so the captured local can be written there and
    // read here without a lock.
    firstUi.PostAndWait(DispatcherPriority::Normal, [&] { currentOnFirst = IWindowWrapper::Current(); });
    secondUi.PostAndWait(DispatcherPriority::Normal, [&] { currentOnSecond = IWindowWrapper::Current(); });
    // A pool thread has no window of its own, so the lookup gives null there instead of falling
    // back to the default.
    IWindowWrapper* currentOnPool = GetWithin(pool.Run([] { return IWindowWrapper::Current(); }));

    EXPECT_EQ(currentOnFirst, &*first);
    EXPECT_EQ(currentOnSecond, &second);
    EXPECT_EQ(currentOnPool, nullptr);
    EXPECT_EQ(IWindowWrapper::Default(), &*first);
    first.reset();
    EXPECT_EQ(IWindowWrapper::Default(), &second) << "a destroyed window is no longer registered";
}

TEST(WindowWrapperDispatcherTest, NoWindowNoDefault)
{
    EXPECT_EQ(IWindowWrapper::Default(), nullptr);
    EXPECT_EQ(IWindowWrapper::Current(), nullptr);
}

TEST(WindowWrapperDispatcherTest, KeepsItsContent)
{
    TestDispatcher ui;
    FakeWindow window(ui);
    auto root = std::make_shared<FakeModalDialog>();

    window.SetContent(root);

    EXPECT_EQ(window.Content(), root);
    EXPECT_EQ(&window.Dispatcher().Dispatcher(), &ui);
}

} // namespace
