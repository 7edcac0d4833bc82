#include "framework/qt/QtApplicationHost.h"

#include "framework/async/StartAndForget.h"
#include "framework/qt/QtDispatcher.h"
#include "framework/qt/QtFrame.h"
#include "framework/qt/QtMessageDialogPresenter.h"
#include "framework/qt/QtWindow.h"
#include "framework/startup/SplashScreen.h"
#include "framework/threading/DispatcherPriority.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtDebug>

#include <exception>
#include <stdexcept>
#include <utility>

namespace Framework::Qt {

QtApplicationHost::QtApplicationHost(int& argc, char** argv)
{
    if (QCoreApplication::instance() == nullptr) {
        application_ = std::make_unique<QGuiApplication>(argc, argv);
    } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::logic_error("The process's Qt application is not a GUI application");
    }
    dispatcher_ = std::make_unique<QtDispatcher>();
    window_ = std::make_unique<QtWindow>(*dispatcher_);
    messageDialogs_ = std::make_unique<QtMessageDialogPresenter>(*window_);
    window_->BackRequested().Add([this] { GoBack(); });
}

QtApplicationHost::~QtApplicationHost()
{
    // The window's content holds the frames' items: take it down first, then the frames and
    // their pages, then the window.
    window_->SetContent(nullptr);
    window_->SetSplash(nullptr);
    messageDialogs_.reset();
    backFrame_ = nullptr;
    frames_.clear();
    window_.reset();
    // A delay that is still running, or a pool thread, may post to the dispatcher after the
    // host has gone: it stays, stopped, so that such a post is dropped instead of reaching freed
    // memory.
    dispatcher_->Stop();
    static auto* stopped = new std::vector<std::unique_ptr<QtDispatcher>>();
    stopped->push_back(std::move(dispatcher_));
}

int QtApplicationHost::Run(Startup::Bootstrapper& bootstrapper, Startup::StartKind startKind,
                           Startup::ActivatedEventArgs args)
{
    if (std::exchange(ran_, true)) {
        throw std::logic_error("A QtApplicationHost runs once");
    }
    bootstrapper.SetHost(this);
    try {
        window_->SetApplicationTheme(bootstrapper.RequestedTheme());
        showBackButton_ = bootstrapper.ShowShellBackButton();
        if (const auto& splashFactory = bootstrapper.GetSplashFactory()) {
            window_->SetSplash(splashFactory(Startup::SplashScreen{}));
        }
        window_->Window().show();
        dispatcher_->Post(DispatcherPriority::Normal, [this, &bootstrapper, startKind, args = std::move(args)] {
            // Its failures end in a warning.
            StartAndForget(Start(bootstrapper, startKind, args));
        });
        const int exitCode = QGuiApplication::exec();
        dispatcher_->RunQueued();
        bootstrapper.SetHost(nullptr);
        return exitCode;
    } catch (...) {
        bootstrapper.SetHost(nullptr);
        throw;
    }
}

Navigation::INavigationService& QtApplicationHost::CreateNavigationService(Startup::BackButton backButton,
                                                                           Startup::ExistingContent /*existingContent*/,
                                                                           Platform::TimeSpan cacheMaxDuration)
{
    auto& frame = *frames_.emplace_back(std::make_unique<QtFrame>(pages_, *dispatcher_, cacheMaxDuration));
    // The history changes right after a page is shown: read it once that is done.
    frame.PageShown().Add([this] { dispatcher_->Post(DispatcherPriority::Normal, [this] { UpdateBackButton(); }); });
    if (backButton == Startup::BackButton::Attach) {
        backFrame_ = &frame;
        UpdateBackButton();
    }
    return frame.Navigation();
}

void QtApplicationHost::UpdateShellBackButton(bool show)
{
    showBackButton_ = show;
    UpdateBackButton();
}

Task<void> QtApplicationHost::Start(Startup::Bootstrapper& bootstrapper, Startup::StartKind startKind,
                                    Startup::ActivatedEventArgs args)
{
    try {
        co_await bootstrapper.OnInitializeAsync(args);
        co_await bootstrapper.OnStartAsync(startKind, args);
    } catch (const std::exception& error) {
        qWarning("The application's start failed: %s", error.what());
    } catch (...) {
        qWarning("The application's start failed");
    }
    window_->SetSplash(nullptr);
}

void QtApplicationHost::UpdateBackButton()
{
    window_->SetBackButtonVisible(showBackButton_ && backFrame_ != nullptr && backFrame_->Navigation().CanGoBack());
}

void QtApplicationHost::GoBack()
{
    if (backFrame_ != nullptr && backFrame_->Navigation().CanGoBack()) {
        // Nobody awaits the back button.
        StartAndForget(backFrame_->Navigation().GoBack());
    }
}

} // namespace Framework::Qt
