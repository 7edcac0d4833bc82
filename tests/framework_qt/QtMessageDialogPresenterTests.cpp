/*
 * Opens message dialogs in a test window, drives them with synthetic clicks and key presses, and
 * checks what the returned tasks yield. The fixture holds the presenter and a dialog with three
 * commands. Tests open it through the presenter, whose task gives an optional command index, or
 * through the dialog itself, whose task gives the chosen command. The helpers look elements up by
 * name in the last entry of OpenDialogs, so they reach just the topmost dialog and need a live
 * presenter.
 */
#include "framework/qt/QtMessageDialogPresenter.h"

#include "framework/async/Task.h"
#include "framework/controls/IMessageDialogPresenter.h"
#include "framework/controls/MessageDialog.h"
#include "framework/controls/UICommand.h"
#include "framework/qt/QtItemPlacement.h"
#include "tests/framework_qt/QtTestSupport.h"
#include "tests/framework_qt/WindowFixture.h"

#include <QQuickItem>
#include <QString>

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

using Framework::Task;
using Framework::Controls::IMessageDialogPresenter;
using Framework::Controls::MessageDialog;
using Framework::Controls::UICommand;
using Framework::Qt::QtItemPlacement;
using Framework::Qt::QtMessageDialogPresenter;

class QtMessageDialogPresenterTest : public QtTests::WindowFixture {
protected:
    QtMessageDialogPresenterTest()
    {
        // Each id is one more than the command's index ("No" has index 1 and id 2), so a check on
        // one cannot pass by mixing it up with the other.
        for (const auto& [label, id] : {std::pair{"Yes", 1}, std::pair{"No", 2}, std::pair{"Later", 3}}) {
            dialog_.Commands().emplace_back(label, Platform::Object(id));
        }
        window_->Window().show();
    }

    // With no dialog open this throws logic_error, while the tests expect runtime_error for a name
    // the dialog lacks. The different types keep EXPECT_THROW from mistaking one case for the
    // other.
    QQuickItem& OnTop(const char* name) const
    {
        const auto open = presenter_->OpenDialogs();
        if (open.empty()) {
            throw std::logic_error("no dialog is open");
        }
        return QtItemPlacement::FindItem(*open.back(), name);
    }
    QString Text(const char* name) const { return OnTop(name).property("text").toString(); }
    void ClickOnTop(const char* name)
    {
        QQuickItem& button = OnTop(name);
        // The click aims at half the width and height, so the button must have been laid out
        // first. A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(QtTests::SpinUntil([&] { return button.width() > 0; }));
        QtTests::Click(window_->Window(), button);
    }
    // Processes events until the task completes. On a timeout it records a failure and returns a
    // default T instead of calling Get on an unfinished task, so T needs a default constructor.
    template <class T>
    static T Answer(Task<T>& task)
    {
        EXPECT_TRUE(QtTests::SpinUntil([&] { return task.IsCompleted(); }));
        return task.IsCompleted() ? task.Get() : T();
    }

    // Held by pointer so that a test can end the presenter early with reset(). As a member of the
    // derived fixture it is destroyed before window_, to which it was given a reference.
    std::unique_ptr<QtMessageDialogPresenter> presenter_ = std::make_unique<QtMessageDialogPresenter>(*window_);
    MessageDialog dialog_{"The content", "The title"};
};

TEST_F(QtMessageDialogPresenterTest, IsTheCurrentPresenterWhileItLives)
{
    EXPECT_EQ(&IMessageDialogPresenter::Current(), presenter_.get());
    presenter_.reset();
    EXPECT_THROW(IMessageDialogPresenter::Current(), std::logic_error);
}

TEST_F(QtMessageDialogPresenterTest, ShowsTheTitleTheContentAndTheCommandsInOrder)
{
    Task<std::optional<std::size_t>> shown = presenter_->ShowAsync(dialog_);

    EXPECT_EQ(presenter_->OpenDialogs().size(), 1U);
    EXPECT_EQ(Text("MessageDialogTitle"), QStringLiteral("The title"));
    EXPECT_EQ(Text("MessageDialogContent"), QStringLiteral("The content"));
    EXPECT_EQ(Text("MessageDialogButton0"), QStringLiteral("Yes"));
    EXPECT_EQ(Text("MessageDialogButton1"), QStringLiteral("No"));
    EXPECT_EQ(Text("MessageDialogButton2"), QStringLiteral("Later"));
    // Button names count from 0, so three commands end at MessageDialogButton2.
    EXPECT_THROW(OnTop("MessageDialogButton3"), std::runtime_error);
    EXPECT_FALSE(shown.IsCompleted());
    presenter_.reset();
}

TEST_F(QtMessageDialogPresenterTest, AClickAnswersWithThatCommandAndClosesTheDialog)
{
    Task<std::optional<std::size_t>> shown = presenter_->ShowAsync(dialog_);

    ClickOnTop("MessageDialogButton1");

    // The answer is the index of "No", not its id 2.
    EXPECT_EQ(Answer(shown), std::optional<std::size_t>(1));
    EXPECT_TRUE(presenter_->OpenDialogs().empty());
}

TEST_F(QtMessageDialogPresenterTest, EscapeDismissesSoTheDialogChoosesItsCancelCommand)
{
    dialog_.SetCancelCommandIndex(1);
    // No presenter is passed here: the dialog uses the current one, which the fixture created.
    Task<UICommand> chosen = dialog_.ShowAsync();

    QtTests::PressKey(window_->Window(), Qt::Key_Escape);

    // Escape picks no button; the answer comes from the cancel index, where 1 stands for "No".
    EXPECT_EQ(Answer(chosen).Label(), "No");
    EXPECT_TRUE(presenter_->OpenDialogs().empty());
}

TEST_F(QtMessageDialogPresenterTest, EnterChoosesTheDefaultCommand)
{
    dialog_.SetDefaultCommandIndex(2);
    Task<UICommand> chosen = dialog_.ShowAsync();

    QtTests::PressKey(window_->Window(), Qt::Key_Return);

    // Default index 2 is "Later", whose id is 3.
    EXPECT_EQ(Answer(chosen).Id(), Platform::Object(3));
}

TEST_F(QtMessageDialogPresenterTest, WithoutCommandsItsCloseButtonDismissesIt)
{
    MessageDialog plain("Just a message");
    Task<std::optional<std::size_t>> shown = presenter_->ShowAsync(plain);
    EXPECT_EQ(Text("MessageDialogButton0"), QStringLiteral("Close"));

    ClickOnTop("MessageDialogButton0");

    EXPECT_EQ(Answer(shown), std::nullopt);
}

TEST_F(QtMessageDialogPresenterTest, TheLastOpenedIsOnTopAndAnsweredFirst)
{
    MessageDialog second("Second", "Second title");
    // With "Yes" as its single command, the second dialog differs from the first in having no
    // MessageDialogButton1.
    second.Commands().push_back(dialog_.Commands().front());
    Task<std::optional<std::size_t>> below = presenter_->ShowAsync(dialog_);
    Task<std::optional<std::size_t>> above = presenter_->ShowAsync(second);
    EXPECT_EQ(Text("MessageDialogTitle"), QStringLiteral("Second title"));
    EXPECT_THROW(OnTop("MessageDialogButton1"), std::runtime_error) << "the dialog on top has one command";

    QtTests::PressKey(window_->Window(), Qt::Key_Return);
    // No default index was set on this dialog, and Enter still takes command 0.
    EXPECT_EQ(Answer(above), std::optional<std::size_t>(0));
    EXPECT_FALSE(below.IsCompleted());

    // With the upper dialog gone, the first is again the last entry of OpenDialogs, so the same
    // helper now reaches its third button.
    ClickOnTop("MessageDialogButton2");
    EXPECT_EQ(Answer(below), std::optional<std::size_t>(2));
}

TEST_F(QtMessageDialogPresenterTest, DialogsStillOpenWhenThePresenterGoesAreDismissed)
{
    Task<std::optional<std::size_t>> shown = presenter_->ShowAsync(dialog_);

    presenter_.reset();

    // There is no spinning here: the task must already be complete when reset() returns. The
    // assertion also keeps Get from being called on an unfinished task.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Get(), std::nullopt);
}

} // namespace
