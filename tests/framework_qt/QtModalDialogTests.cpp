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
        dialog->SetContent(content);
        dialog->SetModalContent(modalContent);
        window->SetContent(dialog);
        window->Window().show();
        backRequests = 0;
        window->BackRequested().Add([this] { ++backRequests; });
    }

    QQuickItem& Host(const char* name) const { return QtItemPlacement::FindItem(dialog->Item(), name); }

    std::shared_ptr<QtModalDialog> dialog = std::make_shared<QtModalDialog>();
    std::shared_ptr<QtElement> content = std::make_shared<QtElement>(Markup("FirstPage.qml"));
    std::shared_ptr<QtElement> modalContent = std::make_shared<QtElement>(Markup("SecondPage.qml"));
    int backRequests = 0;
};

TEST_F(QtModalDialogTest, ShowsTheModalContentOverTheContentOnlyWhileModal)
{
    EXPECT_EQ(content->Item().parentItem(), &Host("ContentHost"));
    EXPECT_EQ(modalContent->Item().parentItem(), &Host("ModalContentHost"));
    EXPECT_FALSE(modalContent->Item().isVisible());
    EXPECT_TRUE(Host("ContentHost").isEnabled());

    dialog->SetIsModal(true);
    EXPECT_TRUE(modalContent->Item().isVisible());
    EXPECT_TRUE(content->Item().isVisible()) << "the content stays under the modal content";
    EXPECT_FALSE(content->Item().isEnabled()) << "but takes no input meanwhile";

    dialog->SetIsModal(false);
    EXPECT_FALSE(modalContent->Item().isVisible());
    EXPECT_TRUE(content->Item().isEnabled());
}

TEST_F(QtModalDialogTest, ReplacingAContentTakesTheOldOneOut)
{
    auto replacement = std::make_shared<QtElement>(Markup("SecondPage.qml"));
    dialog->SetContent(replacement);

    EXPECT_EQ(content->Item().parentItem(), nullptr);
    EXPECT_EQ(replacement->Item().parentItem(), &Host("ContentHost"));
    EXPECT_EQ(dialog->Content(), replacement);
}

TEST_F(QtModalDialogTest, HoldsOnlyViewsOfThisFramework)
{
    EXPECT_THROW(dialog->SetContent(std::make_shared<FakeModalDialog>()), std::invalid_argument);
    EXPECT_EQ(dialog->Content(), content);
    EXPECT_THROW(window->SetContent(std::make_shared<FakeModalDialog>()), std::invalid_argument);
    EXPECT_EQ(window->Content(), dialog);
}

TEST_F(QtModalDialogTest, TheBackButtonIsDisabledWhileModalWhenTheDialogAsks)
{
    window->SetBackButtonVisible(true);
    QQuickItem& back = QtItemPlacement::FindItem(*window->Window().contentItem(), "BackButton");
    ASSERT_TRUE(QtTests::SpinUntil([&] { return back.width() > 0 && back.isVisible(); }));

    QtTests::Click(window->Window(), back);
    EXPECT_EQ(backRequests, 1);

    dialog->SetIsModal(true);
    QtTests::Click(window->Window(), back);
    EXPECT_EQ(backRequests, 2) << "modal alone leaves the back button working";

    dialog->SetDisableBackButtonWhenModal(true);
    EXPECT_FALSE(window->IsBackButtonEnabled());
    EXPECT_FALSE(back.isEnabled());
    QtTests::Click(window->Window(), back);
    EXPECT_EQ(backRequests, 2);

    dialog->SetIsModal(false);
    EXPECT_TRUE(back.isEnabled());
    QtTests::Click(window->Window(), back);
    EXPECT_EQ(backRequests, 3);
}

} // namespace
