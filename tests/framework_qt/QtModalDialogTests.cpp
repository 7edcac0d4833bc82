/*
 * Places a modal dialog as the root content of a window and checks how its two contents and the
 * window's back button react to modality. The fixture loads one markup file as the content and
 * another as the modal content, and counts the window's back requests in backRequests_. Setters on
 * the dialog change the state, and the effects are read from the Qt items themselves or from the
 * count after a synthetic click.
 */
#include "framework/qt/QtModalDialog.h"

#include "framework/qt/QtElement.h"
#include "framework/qt/QtItemPlacement.h"
#include "testing/framework/FakeModalDialog.h"
#include "tests/framework_qt/QtTestSupport.h"
#include "tests/framework_qt/WindowFixture.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using Framework::Qt::QtElement;
using Framework::Qt::QtItemPlacement;
using Framework::Qt::QtModalDialog;
using Framework::Testing::FakeModalDialog;
using QtTests::Markup;

class QtModalDialogTest : public QtTests::WindowFixture {
protected:
    QtModalDialogTest()
    {
        dialog_->SetContent(content_);
        dialog_->SetModalContent(modalContent_);
        window_->SetContent(dialog_);
        window_->Window().show();
        backRequests_ = 0;
        window_->BackRequested().Add([this] { ++backRequests_; });
    }

    // Searches below the dialog's own item, so it finds the hosts for the contents but not the
    // window's back button.
    QQuickItem& Host(const char* name) const { return QtItemPlacement::FindItem(dialog_->Item(), name); }

    std::shared_ptr<QtModalDialog> dialog_ = std::make_shared<QtModalDialog>();
    std::shared_ptr<QtElement> content_ = std::make_shared<QtElement>(Markup("FirstPage.qml"));
    std::shared_ptr<QtElement> modalContent_ = std::make_shared<QtElement>(Markup("SecondPage.qml"));
    int backRequests_ = 0;
};

TEST_F(QtModalDialogTest, ShowsTheModalContentOverTheContentOnlyWhileModal)
{
    EXPECT_EQ(content_->Item().parentItem(), &Host("ContentHost"));
    // The modal content sits in its host from the start; modality changes its visibility, not its
    // parent.
    EXPECT_EQ(modalContent_->Item().parentItem(), &Host("ModalContentHost"));
    EXPECT_FALSE(modalContent_->Item().isVisible());
    EXPECT_TRUE(Host("ContentHost").isEnabled());

    dialog_->SetIsModal(true);
    EXPECT_TRUE(modalContent_->Item().isVisible());
    EXPECT_TRUE(content_->Item().isVisible()) << "the content stays under the modal content";
    // isEnabled and isVisible give the effective state, which includes that of the parent items,
    // so a change made on the host shows up here too.
    EXPECT_FALSE(content_->Item().isEnabled()) << "but takes no input meanwhile";

    dialog_->SetIsModal(false);
    EXPECT_FALSE(modalContent_->Item().isVisible());
    EXPECT_TRUE(content_->Item().isEnabled());
}

TEST_F(QtModalDialogTest, ReplacingAContentTakesTheOldOneOut)
{
    auto replacement = std::make_shared<QtElement>(Markup("SecondPage.qml"));
    dialog_->SetContent(replacement);

    // Without this the old item would stay in the scene together with its replacement.
    EXPECT_EQ(content_->Item().parentItem(), nullptr);
    EXPECT_EQ(replacement->Item().parentItem(), &Host("ContentHost"));
    EXPECT_EQ(dialog_->Content(), replacement);
}

TEST_F(QtModalDialogTest, HoldsOnlyViewsOfThisFramework)
{
    EXPECT_THROW(dialog_->SetContent(std::make_shared<FakeModalDialog>()), std::invalid_argument);
    // A refused content must leave the earlier one in place; the window is held to the same rule
    // below.
    EXPECT_EQ(dialog_->Content(), content_);
    EXPECT_THROW(window_->SetContent(std::make_shared<FakeModalDialog>()), std::invalid_argument);
    EXPECT_EQ(window_->Content(), dialog_);
}

TEST_F(QtModalDialogTest, TheBackButtonIsDisabledWhileModalWhenTheDialogAsks)
{
    window_->SetBackButtonVisible(true);
    // The back button belongs to the window, hence the search from the window's content item.
    QQuickItem& back = QtItemPlacement::FindItem(*window_->Window().contentItem(), "BackButton");
    ASSERT_TRUE(QtTests::SpinUntil([&] { return back.width() > 0 && back.isVisible(); }));

    QtTests::Click(window_->Window(), back);
    EXPECT_EQ(backRequests_, 1);

    dialog_->SetIsModal(true);
    QtTests::Click(window_->Window(), back);
    EXPECT_EQ(backRequests_, 2) << "modal alone leaves the back button working";

    // Set while the dialog is already modal, so the window has to react to this flag as well as to
    // a change of modality.
    dialog_->SetDisableBackButtonWhenModal(true);
    EXPECT_FALSE(window_->IsBackButtonEnabled());
    EXPECT_FALSE(back.isEnabled());
    QtTests::Click(window_->Window(), back);
    // The click on the disabled button raises no request, so the count stays at 2.
    EXPECT_EQ(backRequests_, 2);

    // The flag stays set; leaving the modal state alone is enough to enable the button again.
    dialog_->SetIsModal(false);
    EXPECT_TRUE(back.isEnabled());
    QtTests::Click(window_->Window(), back);
    EXPECT_EQ(backRequests_, 3);
}

} // namespace
