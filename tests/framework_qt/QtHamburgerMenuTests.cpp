/*
 * Drives the menu inside a shell shown in a real window: it hosts the frame of its navigation
 * service, opens pages from its entries, raises taps and colours itself from the accent. The
 * fixture registers two pages, places the shell in the window and wraps the menu item found in it.
 * Tests attach the frame's service when they need navigation, then click or refresh and read the
 * result from the items. Clicks need a finished layout and navigation ends later, so both are
 * awaited by spinning the loop.
 */
#include "framework/qt/QtHamburgerMenu.h"

#include "framework/controls/ApplicationTheme.h"
#include "framework/navigation/PageType.h"
#include "framework/qt/QtElement.h"
#include "framework/qt/QtFrame.h"
#include "framework/qt/QtHamburgerButton.h"
#include "framework/qt/QtItemPlacement.h"
#include "framework/qt/QtPage.h"
#include "framework/qt/QtPageRegistry.h"
#include "platform/foundation/TimeSpan.h"
#include "testing/framework/FakeNavigationService.h"
#include "tests/framework_qt/QtTestSupport.h"
#include "tests/framework_qt/TestViewModel.h"
#include "tests/framework_qt/WindowFixture.h"

#include <QColor>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Framework::Controls::ApplicationTheme;
using Framework::Navigation::PageType;
using Framework::Qt::QtElement;
using Framework::Qt::QtFrame;
using Framework::Qt::QtHamburgerButton;
using Framework::Qt::QtHamburgerMenu;
using Framework::Qt::QtItemPlacement;
using Framework::Qt::QtPage;
using Framework::Qt::QtPageRegistry;
using Framework::Testing::FakeNavigationService;
using QtTests::Markup;
using QtTests::TestViewModel;

// Empty types that serve as keys for the registry; the pages themselves are plain QtPage objects
// made by the factories.
struct FirstPage {};
struct SecondPage {};

class QtHamburgerMenuTest : public QtTests::WindowFixture {
protected:
    QtHamburgerMenuTest()
    {
        // The factories run later, when a page is opened, and reach the view models through the
        // captured fixture.
        pages_.Register(PageType::Of<FirstPage>(), "FirstPage",
                        [this] { return std::make_shared<QtPage>(Markup("FirstPage.qml"), &first_); });
        pages_.Register(PageType::Of<SecondPage>(), "SecondPage",
                        [this] { return std::make_shared<QtPage>(Markup("SecondPage.qml"), &second_); });
        window_->SetContent(shell_);
        // The window has to be shown for its items to be laid out and take clicks.
        window_->Window().show();
    }

    QQuickItem& Find(const char* name) const { return QtItemPlacement::FindItem(shell_->Item(), name); }
    // A brush that is not set gives an invalid colour, which is how a test tells unset from set.
    QColor Brush(const char* name) const { return menu_.Item().property(name).value<QColor>(); }
    QColor Accent() const { return Brush("accentColor"); }

    std::vector<std::string> log_;
    TestViewModel first_{"First", log_};
    TestViewModel second_{"Second", log_};
    QtPageRegistry pages_;
    QtFrame frame_{pages_, dispatcher_, Platform::TimeSpan::FromMinutes(10)};
    // Must stay ahead of the menu: the menu's initializer searches this shell through Find, and
    // members are built in the order they are declared.
    std::shared_ptr<QtElement> shell_ = std::make_shared<QtElement>(Markup("TestShell.qml"));
    QtHamburgerMenu menu_{Find("MyHamburgerMenu")};
};

TEST_F(QtHamburgerMenuTest, ShowsTheFrameOfItsNavigationServiceBesideItsPane)
{
    EXPECT_EQ(menu_.NavigationService(), nullptr);

    menu_.SetNavigationService(&frame_.Navigation());
    EXPECT_EQ(menu_.NavigationService(), &frame_.Navigation());
    // Showing the frame means giving its item a new parent, the content area beside the pane.
    EXPECT_EQ(frame_.Item().parentItem(), &Find("HamburgerContent"));

    FakeNavigationService other(dispatcher_);
    // The fake service has no frame, so the menu must let go of the old item and not leave it on
    // show.
    menu_.SetNavigationService(&other);
    EXPECT_EQ(menu_.NavigationService(), &other);
    EXPECT_EQ(frame_.Item().parentItem(), nullptr) << "a service without a frame shows nothing here";
}

TEST_F(QtHamburgerMenuTest, APageEntryOpensItsPageThroughTheNavigationService)
{
    menu_.SetNavigationService(&frame_.Navigation());
    // Until the first layout the button has no width, and a click aimed at it would miss.
    ASSERT_TRUE(QtTests::SpinUntil([&] { return Find("SecondButton").width() > 0; }));

    QtTests::Click(window_->Window(), Find("SecondButton"));

    ASSERT_TRUE(QtTests::SpinUntil([&] { return frame_.ShownPage() != nullptr; }));
    EXPECT_EQ(frame_.ShownPage()->BoundViewModel(), &second_);
    EXPECT_EQ(frame_.ShownPage()->Item().parentItem(), &frame_.Item());
    // A single entry shows that the second page was entered once and that the first was not opened
    // on the way.
    EXPECT_EQ(log_, (std::vector<std::string>{"Second to New"}));
}

TEST_F(QtHamburgerMenuTest, AnEntryRaisesTappedOnEachClick)
{
    // Wraps the existing item in the markup, so its event follows clicks on that same item.
    QtHamburgerButton feedback(Find("FeedbackButton"));
    int taps = 0;
    feedback.Tapped().Add([&] { ++taps; });
    ASSERT_TRUE(QtTests::SpinUntil([&] { return Find("FeedbackButton").width() > 0; }));

    QtTests::Click(window_->Window(), Find("FeedbackButton"));
    QtTests::Click(window_->Window(), Find("FeedbackButton"));

    EXPECT_EQ(taps, 2);
    EXPECT_EQ(frame_.ShownPage(), nullptr) << "an entry without a page opens none";
}

TEST_F(QtHamburgerMenuTest, ARefreshSetsTheUnsetBrushesFromTheAccentForTheTheme)
{
    EXPECT_FALSE(Brush("paneBackground").isValid());

    // The flag says whether brushes set by an earlier refresh are cleared first. Light fills the
    // unset pane background with the accent; Dark without clearing leaves that colour; Dark with
    // clearing replaces it with the accent at half brightness, darker(200).
    menu_.RefreshStyles(ApplicationTheme::Light, false);
    const QColor light = Brush("paneBackground");
    EXPECT_EQ(light, Accent());
    EXPECT_EQ(Brush("paneForeground"), QColor("#123456")) << "a brush the markup sets is kept";
    EXPECT_FALSE(menu_.Theme().IsDark());

    menu_.RefreshStyles(ApplicationTheme::Dark, false);
    EXPECT_EQ(Brush("paneBackground"), light) << "without clearing, the brushes set before stay";
    // The theme changes even though the brushes were kept, so the two are separate.
    EXPECT_TRUE(menu_.Theme().IsDark());

    menu_.RefreshStyles(ApplicationTheme::Dark, true);
    EXPECT_NE(Brush("paneBackground"), light);
    EXPECT_EQ(Brush("paneBackground"), Accent().darker(200));
    EXPECT_EQ(Brush("paneForeground"), QColor("#123456")) << "clearing removes only what the refresh set";
}

TEST_F(QtHamburgerMenuTest, ThePagesOfItsFrameTakeTheMenusTheme)
{
    menu_.SetNavigationService(&frame_.Navigation());

    menu_.RefreshStyles(ApplicationTheme::Dark, true);
    EXPECT_TRUE(frame_.Theme().IsDark());
    // Switched back as well, so that a frame which merely stayed dark after the first refresh
    // would fail.
    menu_.RefreshStyles(ApplicationTheme::Light, true);
    EXPECT_FALSE(frame_.Theme().IsDark());
}

TEST_F(QtHamburgerMenuTest, AnItemThatIsNotAMenuIsRefused)
{
    // The constructors check the item they are given: the shell's root is no menu and the pane is
    // no button, so both throw at once and leave no half-working wrapper.
    EXPECT_THROW(QtHamburgerMenu notAMenu(shell_->Item()), std::invalid_argument);
    EXPECT_THROW(QtHamburgerButton notAButton(Find("HamburgerPane")), std::invalid_argument);
}

} // namespace
