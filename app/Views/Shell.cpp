/*
 * Builds the window's frame: the hamburger menu, its buttons and the actions behind three of them.
 * Construction records the shell as the current one, wraps the markup's elements, hooks up the
 * taps and registers the menu; the destructor undoes the registration. The static accessors reach
 * the latest shell through a file-level pointer. The launcher, mail and status bar calls all go
 * through Quietly, so an exception they throw is logged and goes no further.
 */
#include "app/Views/Shell.h"

#include "app/services/SettingsServices/ShellMenuRegistry.h"
#include "framework/qt/QtHamburgerButton.h"
#include "framework/qt/QtHamburgerMenu.h"
#include "framework/qt/QtItemPlacement.h"
#include "platform/appmodel/Package.h"
#include "platform/email/EmailManager.h"
#include "platform/email/EmailMessage.h"
#include "platform/email/EmailRecipient.h"
#include "platform/foundation/DebugLog.h"
#include "platform/system/ApiInformation.h"
#include "platform/system/Launcher.h"
#include "platform/system/StatusBar.h"
#include "shared/StringsConstant.h"

#include <QQuickItem>

#include <stdexcept>

namespace Zandrell::Views {

namespace {

// Does not own the shell: the constructor sets it and the destructor clears it.
Shell* instance = nullptr;

// What the launcher or the mail application does is the user's business; a failure to start
// them shows nothing.
template <class Action>
void Quietly(Action action)
{
    try {
        action();
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
    }
}

} // namespace

Shell::Shell() : QtElement("ms-appx:///Views/Shell.xaml")
{
    instance = this;
    InitializeComponent();
    PhoneStatusBarUi();
}

// Delegating first means MyHamburgerMenu already exists when the navigation service is handed to
// it.
Shell::Shell(Framework::Navigation::INavigationService& navigationService) : Shell()
{
    SetNavigationService(navigationService);
}

Shell::~Shell()
{
    // The destructor's body runs before the members are destroyed, so the menu is still alive
    // while it is unregistered.
    Services::SettingsServices::ShellMenuRegistry::Unregister(*MyHamburgerMenu);
    // Only the current shell clears the pointer. If shell B is made while A lives, destroying A
    // leaves Instance() at B.
    if (instance == this) {
        instance = nullptr;
    }
}

Shell* Shell::Instance()
{
    return instance;
}

Framework::Qt::QtHamburgerMenu& Shell::HamburgerMenu()
{
    if (instance == nullptr) {
        throw std::logic_error("No shell has been made");
    }
    return *instance->MyHamburgerMenu;
}

void Shell::InitializeComponent()
{
    // These locals only carry the elements from ConnectNamed to the wrappers below, which are
    // built from them.
    QQuickItem* menu = nullptr;
    QObject* supportUs = nullptr;
    QObject* feedback = nullptr;
    QObject* rateAndReview = nullptr;
    QObject* settings = nullptr;
    ConnectNamed({{"MyHamburgerMenu", menu},
                  {"SupportUsButton", supportUs},
                  {"FeedbackButton", feedback},
                  {"RateAndReviewButton", rateAndReview},
                  {"SettingsButton", settings}});
    MyHamburgerMenu = std::make_unique<Framework::Qt::QtHamburgerMenu>(*menu);
    SupportUsButton = std::make_unique<Framework::Qt::QtHamburgerButton>(*supportUs);
    FeedbackButton = std::make_unique<Framework::Qt::QtHamburgerButton>(*feedback);
    RateAndReviewButton = std::make_unique<Framework::Qt::QtHamburgerButton>(*rateAndReview);
    // Wrapped like the others but given no Tapped handler here.
    SettingsButton = std::make_unique<Framework::Qt::QtHamburgerButton>(*settings);
    SupportUsButton->Tapped().Add([this] { Goto_ProVersion(); });
    FeedbackButton->Tapped().Add([this] { SendFeedback(); });
    RateAndReviewButton->Tapped().Add([this] { Launch_RateAndReview(); });
    // Registered last, once the menu and its buttons are complete.
    Services::SettingsServices::ShellMenuRegistry::Register(*MyHamburgerMenu);
}

void Shell::SetNavigationService(Framework::Navigation::INavigationService& navigationService)
{
    MyHamburgerMenu->SetNavigationService(&navigationService);
}

void Shell::Goto_ProVersion()
{
    Quietly([] {
        Platform::System::Launcher::LaunchUriAsync(Platform::ApplicationModel::Package::Current().PaidEditionUri);
    });
}

void Shell::Launch_RateAndReview()
{
    Quietly([] {
        Platform::System::Launcher::LaunchUriAsync("ms-windows-store:REVIEW?PFN=" +
                                                   Platform::ApplicationModel::Package::Current().Id.FamilyName);
    });
}

void Shell::SendFeedback()
{
    Quietly([] {
        Platform::Email::EmailMessage message;
        // With a display name of "Demo" and an app version of "1.2", the subject reads "Demo : ver
        // 1.2".
        message.Subject = Platform::ApplicationModel::Package::Current().DisplayName + " : ver " +
                          Shared::StringsConstant::GetAppVersion();
        message.To.push_back({Shared::StringsConstant::FeedbackEmailID(), ""});
        message.Body = "";
        Platform::Email::EmailManager::ShowComposeNewEmailAsync(message);
    });
}

void Shell::PhoneStatusBarUi()
{
    Quietly([] {
        // The status bar is touched only where the phone contract is present; elsewhere this does
        // nothing.
        if (Platform::System::ApiInformation::IsApiContractPresent("Windows.Phone.PhoneContract", 1, 0)) {
            Platform::System::StatusBar::GetForCurrentView().HideAsync();
        }
    });
}

} // namespace Zandrell::Views
