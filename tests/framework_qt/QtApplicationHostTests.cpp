/*
 * Runs one whole application start through the real event loop: splash, navigation there and back,
 * work on a pool thread, a message dialog and the end of the loop. The test registers page
 * factories with the host and hands it a bootstrapper, whose coroutines drive the steps and write
 * what they see into a shared record. The checks on that record come after the loop has ended.
 * View models and bootstrapper append to one log, so its order shows how their steps interleave. A
 * guard timer ends the loop if a step gets stuck.
 */
#include "framework/qt/QtApplicationHost.h"

#include "framework/async/Task.h"
#include "framework/async/ThreadPool.h"
#include "framework/controls/IModalDialog.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/controls/MessageDialog.h"
#include "framework/controls/UICommand.h"
#include "framework/navigation/INavigationService.h"
#include "framework/navigation/NavigationCacheMode.h"
#include "framework/navigation/PageType.h"
#include "framework/qt/QtDispatcher.h"
#include "framework/qt/QtElement.h"
#include "framework/qt/QtFrame.h"
#include "framework/qt/QtHamburgerMenu.h"
#include "framework/qt/QtItemPlacement.h"
#include "framework/qt/QtMessageDialogPresenter.h"
#include "framework/qt/QtModalDialog.h"
#include "framework/qt/QtPage.h"
#include "framework/qt/QtWindow.h"
#include "framework/startup/ActivatedEventArgs.h"
#include "framework/startup/BackButton.h"
#include "framework/startup/Bootstrapper.h"
#include "framework/startup/ExistingContent.h"
#include "framework/startup/SplashScreen.h"
#include "framework/startup/StartKind.h"
#include "framework/threading/DispatcherPriority.h"
#include "framework/threading/IDispatcher.h"
#include "tests/framework_qt/QtTestSupport.h"
#include "tests/framework_qt/TestViewModel.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QTimer>

#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Framework::DispatcherPriority;
using Framework::IDispatcher;
using Framework::Task;
using Framework::ThreadPool;
using Framework::Controls::IModalDialog;
using Framework::Controls::IWindowWrapper;
using Framework::Controls::MessageDialog;
using Framework::Controls::UICommand;
using Framework::Navigation::INavigationService;
using Framework::Navigation::NavigationCacheMode;
using Framework::Navigation::PageType;
using Framework::Qt::QtApplicationHost;
using Framework::Qt::QtElement;
using Framework::Qt::QtFrame;
using Framework::Qt::QtHamburgerMenu;
using Framework::Qt::QtItemPlacement;
using Framework::Qt::QtModalDialog;
using Framework::Qt::QtPage;
using Framework::Startup::ActivatedEventArgs;
using Framework::Startup::BackButton;
using Framework::Startup::Bootstrapper;
using Framework::Startup::ExistingContent;
using Framework::Startup::SplashScreen;
using Framework::Startup::StartKind;
using QtTests::Markup;
using QtTests::TestViewModel;

// Reads the text from the markup's item and not from the view model, so a match shows that the
// binding carried the value across.
QString TitleShown(const QtPage& page)
{
    return QtItemPlacement::FindItem(page.Item(), "TitleText").property("text").toString();
}

// Lets everything already queued on the GUI thread run before going on.
struct YieldToTheLoop {
    // Reports not ready, so the coroutine really suspends and control goes back to the event loop.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        // Low priority puts the resumption behind the dispatcher's normal and high work. The
        // awaiting thread must have a current dispatcher, since the pointer is used unchecked.
        IDispatcher::Current()->Post(DispatcherPriority::Low, [handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

// Kept in the navigation cache; keeps two named elements of its markup.
class FirstPage final : public QtPage {
public:
    explicit FirstPage(TestViewModel& viewModel) : QtPage(Markup("FirstPage.qml"), &viewModel)
    {
        // Throws when a name is missing or of another type, so a page whose markup does not match
        // fails while it is built. The fields' null initializers have run by now and cannot
        // overwrite the result.
        ConnectNamed({{"TitleText", TitleText}, {"SB_StartingAnime", SB_StartingAnime}});
        SetNavigationCacheMode(NavigationCacheMode::Enabled);
    }

    QQuickItem* TitleText = nullptr;
    QObject* SB_StartingAnime = nullptr;
};

// Sets no cache mode, unlike FirstPage, so that the test can see it destroyed once it is left.
class SecondPage final : public QtPage {
public:
    explicit SecondPage(TestViewModel& viewModel) : QtPage(Markup("SecondPage.qml"), &viewModel) {}
};

class Shell final : public QtElement {
public:
    // The base class loads the markup before the members are built, which is why Item() can
    // already be searched for the menu here.
    explicit Shell(INavigationService& navigationService)
        : QtElement(Markup("TestShell.qml")), menu(QtItemPlacement::FindItem(Item(), "MyHamburgerMenu"))
    {
        menu.SetNavigationService(&navigationService);
    }

    QtHamburgerMenu menu;
};

// What the start saw, checked once the event loop has ended.
struct Observed {
    // The view models write here too, through the reference they are given.
    std::vector<std::string> log;
    bool splashShownWhileInitializing = false;
    bool rootKeptOnSecondInitialize = false;
    QString firstTitle;
    QString titleAfterPoolChange;
    bool resumedOnGui = false;
    bool ranAndWaitedOnGui = false;
    bool navigatedFirst = false;
    bool navigatedSecond = false;
    bool backShownOnSecond = false;
    bool backHiddenWhenSwitchedOff = false;
    bool firstPageKept = false;
    bool secondPageGone = false;
    bool backHiddenAfterBack = false;
    std::string chosen;
    // Weak, so that the record does not itself keep the page alive; it expires when the last owner
    // lets go.
    std::weak_ptr<QtPage> secondPage;
};

class SmokeBootstrapper final : public Bootstrapper {
public:
    SmokeBootstrapper(QtApplicationHost& host, TestViewModel& first, Observed& observed)
        : host_(host), first_(first), observed_(observed)
    {
        SetSplashFactory([](const SplashScreen&) { return std::make_shared<QtElement>(Markup("TestSplash.qml")); });
    }

    // Runs twice: first called by the host, then by OnStartAsync. The second call finds the modal
    // dialog in the window and returns early, so the root and the shell are built once.
    Task<void> OnInitializeAsync(const ActivatedEventArgs& /*args*/) override
    {
        observed_.log.push_back("initialize");
        // The second call writes this again, so the value checked at the end was seen during the
        // start, when the splash must still be up.
        observed_.splashShownWhileInitializing = host_.Window().Splash() != nullptr;
        IWindowWrapper* window = IWindowWrapper::Current();
        if (std::dynamic_pointer_cast<IModalDialog>(window->Content())) {
            co_return;
        }
        // The service has to exist before the shell, whose constructor hands it to the menu.
        INavigationService& navigation = NavigationServiceFactory(BackButton::Attach, ExistingContent::Include);
        auto root = std::make_shared<QtModalDialog>();
        root->SetDisableBackButtonWhenModal(true);
        shell_ = std::make_shared<Shell>(navigation);
        root->SetContent(shell_);
        window->SetContent(root);
    }

    Task<void> OnStartAsync(StartKind /*startKind*/, const ActivatedEventArgs& args) override
    {
        observed_.log.push_back("start");
        // Holds the root built by the first initialize, to compare with the content after the
        // second.
        const auto root = host_.Window().Content();
        co_await OnInitializeAsync(args);
        observed_.rootKeptOnSecondInitialize = host_.Window().Content() == root;
        INavigationService& navigation = *NavigationService();

        observed_.navigatedFirst = co_await navigation.Navigate(PageType::Of<FirstPage>());
        // Kept for comparison after going back. The page is cached, so it stays alive while the
        // second page is shown.
        auto* firstPage = dynamic_cast<FirstPage*>(ShownPage());
        observed_.firstTitle = TitleShown(*firstPage);

        // The title is set on the pool thread, so its change is raised there, while the awaiting
        // coroutine resumes on the GUI thread.
        co_await pool_.Run([this] { first_.SetTitle("Changed on a pool thread"); });
        observed_.resumedOnGui = host_.Dispatcher().HasThreadAccess();
        // The change reaches the markup in the GUI thread's turn, queued before this yield.
        co_await YieldToTheLoop{};
        observed_.titleAfterPoolChange = TitleShown(*firstPage);

        // The pool thread blocks in RunAndWait while this coroutine is suspended, which leaves the
        // GUI thread free to run the action. Blocking the GUI thread here instead would leave
        // nobody to run it. The log order "run and wait", "after run and wait" shows that the call
        // waited.
        co_await pool_.Run([this] {
            host_.Window().Dispatcher().RunAndWait([this] {
                observed_.ranAndWaitedOnGui = host_.Dispatcher().HasThreadAccess();
                observed_.log.push_back("run and wait");
            });
            observed_.log.push_back("after run and wait");
        });

        observed_.navigatedSecond = co_await navigation.Navigate(PageType::Of<SecondPage>());
        co_await YieldToTheLoop{};
        observed_.backShownOnSecond = host_.Window().IsBackButtonVisible();
        SetShowShellBackButton(false);
        UpdateShellBackButton();
        observed_.backHiddenWhenSwitchedOff = !host_.Window().IsBackButtonVisible();
        // Switched on again because the click below needs the button to be there.
        SetShowShellBackButton(true);
        UpdateShellBackButton();

        // Goes back through a real click. The search starts at the window's content item, since
        // the button belongs to the window and not to a page.
        QtTests::Click(host_.Window().Window(),
                       QtItemPlacement::FindItem(*host_.Window().Window().contentItem(), "BackButton"));
        co_await YieldToTheLoop{};
        observed_.firstPageKept = ShownPage() == firstPage;
        observed_.secondPageGone = observed_.secondPage.expired();
        observed_.backHiddenAfterBack = !host_.Window().IsBackButtonVisible();

        MessageDialog question("Keep the changes?", "A question");
        question.Commands().emplace_back("Keep", 1);
        question.Commands().emplace_back("Discard", 2);
        // Not awaited yet: the click that answers the dialog comes from this same coroutine, so
        // awaiting here would suspend it before it could click. The dialog is already among the
        // open ones when the call returns.
        Task<UICommand> answer = question.ShowAsync();
        QQuickItem* dialog = host_.MessageDialogs().OpenDialogs().back();
        // The buttons are numbered from 0: button 0 is "Keep" and button 1 is "Discard", the label
        // expected at the end.
        QtTests::Click(host_.Window().Window(), QtItemPlacement::FindItem(*dialog, "MessageDialogButton1"));
        observed_.chosen = (co_await answer).Label();

        // Ends the loop with exit code 0, which tells a finished start from the guard's 1.
        QCoreApplication::quit();
    }

private:
    QtPage* ShownPage() const { return QtFrame::Find(NavigationService())->ShownPage(); }

    QtApplicationHost& host_;
    TestViewModel& first_;
    Observed& observed_;
    ThreadPool pool_{1};
    std::shared_ptr<Shell> shell_;
};

// Uses a pool; not named as a concurrency suite for the reason given with
// QtBindingAdapterMarshallingTest.
TEST(QtApplicationHostTest, StartsNavigatesBindsWaitsAsksAndEndsCleanly)
{
    std::vector<std::string>* log = nullptr;
    Observed observed;
    log = &observed.log;
    // The pages keep pointers to these view models, so both are declared before the host and
    // outlive what it holds.
    TestViewModel first("First", *log);
    TestViewModel second("Second", *log);
    first.SetTitle("First title");
    // Qt needs argc and argv to stay valid as long as the application object, so they are locals
    // declared ahead of the host. The name is an array because argv takes writable characters.
    int argc = 1;
    char name[] = "framework_qt_tests";
    char* argv[] = {name, nullptr};
    QtApplicationHost host(argc, argv);
    host.Pages().Register(PageType::Of<FirstPage>(), "FirstPage", [&] { return std::make_shared<FirstPage>(first); });
    // Records the page weakly on its way out, so that its destruction can be seen later.
    host.Pages().Register(PageType::Of<SecondPage>(), "SecondPage", [&] {
        auto page = std::make_shared<SecondPage>(second);
        observed.secondPage = page;
        return page;
    });
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    // Fires from within the loop that Run drives, so a coroutine waiting for something that does
    // not come still lets the test end.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(std::chrono::milliseconds(QtTests::kGuard));
    int exitCode = -1;
    {
        SmokeBootstrapper bootstrapper(host, first, observed);
        exitCode = host.Run(bootstrapper);
        // Asked inside the block, while the bootstrapper still lives.
        EXPECT_EQ(bootstrapper.Host(), nullptr) << "the host lets go of the bootstrapper when it ends";
        EXPECT_EQ(host.Window().Splash(), nullptr) << "the splash goes once the start has ended";
        EXPECT_TRUE(std::dynamic_pointer_cast<QtModalDialog>(host.Window().Content()));
    }

    // Comes first because after a timeout the record is only partly filled and the other checks
    // would mislead.
    ASSERT_FALSE(timedOut);
    EXPECT_EQ(exitCode, 0);
    // The second "initialize" is the call made from the start. In each move the page being left
    // logs "leaving" and "from" before the page being entered logs "to", with New for a fresh
    // visit and Back for the return.
    EXPECT_EQ(observed.log,
              (std::vector<std::string>{"initialize", "start", "initialize", "First to New", "run and wait",
                                        "after run and wait", "First leaving", "First from", "Second to New",
                                        "Second leaving", "Second from", "First to Back"}));
    EXPECT_TRUE(observed.splashShownWhileInitializing);
    EXPECT_TRUE(observed.rootKeptOnSecondInitialize);
    EXPECT_TRUE(observed.navigatedFirst);
    EXPECT_TRUE(observed.navigatedSecond);
    EXPECT_EQ(observed.firstTitle, QStringLiteral("First title"));
    EXPECT_TRUE(observed.resumedOnGui);
    EXPECT_EQ(observed.titleAfterPoolChange, QStringLiteral("Changed on a pool thread"));
    EXPECT_TRUE(observed.ranAndWaitedOnGui);
    EXPECT_TRUE(observed.backShownOnSecond);
    EXPECT_TRUE(observed.backHiddenWhenSwitchedOff);
    EXPECT_TRUE(observed.firstPageKept) << "the cached page is shown again";
    EXPECT_TRUE(observed.secondPageGone) << "the page without cache is destroyed once left";
    EXPECT_TRUE(observed.backHiddenAfterBack);
    EXPECT_EQ(observed.chosen, "Discard");
}

} // namespace
