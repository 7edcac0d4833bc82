#pragma once

#include "framework/navigation/INavigationService.h"
#include "framework/qt/QtPageRegistry.h"
#include "framework/startup/ActivatedEventArgs.h"
#include "framework/startup/BackButton.h"
#include "framework/startup/Bootstrapper.h"
#include "framework/startup/ExistingContent.h"
#include "framework/startup/IBootstrapperHost.h"
#include "framework/startup/StartKind.h"
#include "platform/foundation/TimeSpan.h"

#include <memory>
#include <vector>

class QGuiApplication;

namespace Framework::Qt {

class QtDispatcher;
class QtFrame;
class QtMessageDialogPresenter;
class QtWindow;

// Runs a bootstrapper on Qt Quick, so that the application object stays free of Qt: the Qt
// application, the GUI thread's dispatcher, the window with its engine, the message dialogs,
// and the frames of the navigation services the bootstrapper asks for. Made and run on the
// main thread.
//
// Run shows the window with the splash from the bootstrapper's splash factory over it, then,
// inside the event loop, awaits OnInitializeAsync and OnStartAsync and removes the splash.
// A start that fails ends there, with a warning and without the splash; the loop goes on.
// The back button (the window's, and Alt+Left) goes back in the frame of the last
// navigation service made with BackButton::Attach; it is shown while the bootstrapper's
// ShowShellBackButton holds and that frame can go back.
class QtApplicationHost final : public Startup::IBootstrapperHost {
public:
    // Makes the Qt application unless the process has one already.
    QtApplicationHost(int& argc, char** argv);
    // Elements made for the window (the views the application keeps) go before the host.
    ~QtApplicationHost() override;
    QtApplicationHost(const QtApplicationHost&) = delete;
    QtApplicationHost& operator=(const QtApplicationHost&) = delete;

    // Register the pages before they are navigated to.
    QtPageRegistry& Pages() { return pages_; }
    QtDispatcher& Dispatcher() const { return *dispatcher_; }
    QtWindow& Window() const { return *window_; }
    QtMessageDialogPresenter& MessageDialogs() const { return *messageDialogs_; }

    // Returns the event loop's exit code once the window has closed or the application quit,
    // after the actions still queued have run. Once per host.
    int Run(Startup::Bootstrapper& bootstrapper, Startup::StartKind startKind = Startup::StartKind::Launch,
            Startup::ActivatedEventArgs args = {});

    // A frame's navigation service. This framework shows pages in frames only, so there is no
    // other content for a frame to take over: the existing content is left where it is.
    Navigation::INavigationService& CreateNavigationService(Startup::BackButton backButton,
                                                            Startup::ExistingContent existingContent,
                                                            Platform::TimeSpan cacheMaxDuration) override;
    void UpdateShellBackButton(bool show) override;

private:
    Task<void> Start(Startup::Bootstrapper& bootstrapper, Startup::StartKind startKind,
                     Startup::ActivatedEventArgs args);
    void UpdateBackButton();
    void GoBack();

    std::unique_ptr<QGuiApplication> application_;
    std::unique_ptr<QtDispatcher> dispatcher_;
    QtPageRegistry pages_;
    std::unique_ptr<QtWindow> window_;
    std::unique_ptr<QtMessageDialogPresenter> messageDialogs_;
    std::vector<std::unique_ptr<QtFrame>> frames_;
    QtFrame* backFrame_ = nullptr;
    bool showBackButton_ = true;
    bool ran_ = false;
};

} // namespace Framework::Qt
