/*
 * Checks which command a message dialog answers with, using a fake presenter that replies from a
 * preset index. The presenter is the current one for as long as it lives, and ShowAsync goes
 * through it, so a test must create it before showing a dialog. Without one, both the lookup and
 * showing fail with a logic_error.
 */
#include "framework/controls/MessageDialog.h"

#include "framework/controls/IMessageDialogPresenter.h"
#include "framework/controls/UICommand.h"
#include "platform/foundation/Object.h"
#include "testing/framework/FakeMessageDialogPresenter.h"
#include "tests/framework/AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using AsyncTests::GetWithin;
using Framework::Controls::IMessageDialogPresenter;
using Framework::Controls::MessageDialog;
using Framework::Controls::UICommand;
using Framework::Testing::FakeMessageDialogPresenter;
using Platform::Object;

// The dialog takes its content first and its title second, as the checks on the shown dialog
// confirm. The ids 0 and 1 equal the positions of the commands.
MessageDialog TwoChoices(std::optional<std::size_t> cancelIndex)
{
    MessageDialog dialog("Showing us some love", "Do you like our App?");
    dialog.Commands().emplace_back("Rate Us!", Object(std::int32_t{0}));
    dialog.Commands().emplace_back("No Thanks!", Object(std::int32_t{1}));
    dialog.SetCancelCommandIndex(cancelIndex);
    return dialog;
}

TEST(MessageDialogTest, AnswersTheChosenCommandOrOnDismissalTheCancelCommand)
{
    struct Case {
        const char* name;
        std::optional<std::size_t> answer;
        std::optional<std::size_t> cancelIndex;
        std::string label;
        Object id;
    };
    // An answer of nullopt stands for dismissal. It gives the command at the cancel index, or an
    // empty command when there is no such index. An answer of 5 with two commands also gives an
    // empty one, not the cancel command.
    const Case cases[] = {
        {"first chosen", 0, 1, "Rate Us!", Object(std::int32_t{0})},
        {"second chosen", 1, 1, "No Thanks!", Object(std::int32_t{1})},
        {"dismissed", std::nullopt, 1, "No Thanks!", Object(std::int32_t{1})},
        {"dismissed without cancel command", std::nullopt, std::nullopt, "", Object()},
        {"answer beyond the commands", 5, 1, "", Object()},
    };
    for (const Case& c : cases) {
        // A new presenter for each case starts with an empty list of shown dialogs, so the size
        // check below can expect exactly one.
        FakeMessageDialogPresenter presenter;
        presenter.SetAnswer(c.answer);
        const MessageDialog dialog = TwoChoices(c.cancelIndex);

        const UICommand chosen = GetWithin(dialog.ShowAsync());

        EXPECT_EQ(chosen.Label(), c.label) << c.name;
        EXPECT_EQ(chosen.Id(), c.id) << c.name;
        // Stops the test here if nothing was shown, because the lines below index the first
        // element.
        ASSERT_EQ(presenter.ShownDialogs().size(), 1U) << c.name;
        EXPECT_EQ(presenter.ShownDialogs()[0].Title(), "Do you like our App?") << c.name;
        EXPECT_EQ(presenter.ShownDialogs()[0].Content(), "Showing us some love") << c.name;
        EXPECT_EQ(presenter.ShownDialogs()[0].Commands().size(), 2U) << c.name;
    }
}

TEST(MessageDialogTest, WithoutAPresenterShowingFails)
{
    {
        FakeMessageDialogPresenter presenter;
        EXPECT_EQ(&IMessageDialogPresenter::Current(), &presenter);
    }
    // The presenter's destructor has withdrawn it by now, so there is no current one left.
    EXPECT_THROW((void)IMessageDialogPresenter::Current(), std::logic_error);
    // The expression covers both ShowAsync and the wait, so the check holds whether the error is
    // thrown at once or delivered by the task.
    EXPECT_THROW((void)GetWithin(TwoChoices(1).ShowAsync()), std::logic_error);
}

} // namespace
