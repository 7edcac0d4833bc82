#pragma once

#include "framework/navigation/INavigationService.h"
#include "framework/qt/QtElement.h"

#include <memory>

namespace Framework::Qt {
class QtHamburgerButton;
class QtHamburgerMenu;
} // namespace Framework::Qt

namespace Zandrell::Views {

// Frames every page: the hamburger menu over the root navigation service, with entries for
// the pages and three actions (the paid edition's page, a feedback e-mail, the review page).
// One lives for the whole window; on the GUI thread.
class Shell final : public Framework::Qt::QtElement {
public:
    Shell();
    explicit Shell(Framework::Navigation::INavigationService& navigationService);
    ~Shell() override;

    // The shell made last; null when none lives.
    static Shell* Instance();
    // The menu of Instance(); throws std::logic_error when no shell lives.
    static Framework::Qt::QtHamburgerMenu& HamburgerMenu();

    void SetNavigationService(Framework::Navigation::INavigationService& navigationService);

    // A declined launch and a failing launcher change nothing and are not reported.
    void Goto_ProVersion();
    void Launch_RateAndReview();
    void SendFeedback();

    // The named elements in connection order, for those who check the markup.
    std::unique_ptr<Framework::Qt::QtHamburgerMenu> MyHamburgerMenu;
    std::unique_ptr<Framework::Qt::QtHamburgerButton> SupportUsButton;
    std::unique_ptr<Framework::Qt::QtHamburgerButton> FeedbackButton;
    std::unique_ptr<Framework::Qt::QtHamburgerButton> RateAndReviewButton;
    std::unique_ptr<Framework::Qt::QtHamburgerButton> SettingsButton;

private:
    void InitializeComponent();
    void PhoneStatusBarUi();
};

} // namespace Zandrell::Views
