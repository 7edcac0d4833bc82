/*
 * Checks that a command runs its action only when its test permits, tells its handlers about
 * changes, and refuses to be built without an action. The lambdas capture local counters and flags
 * by reference, so a test can change the permission between calls and count what ran.
 */
#include "framework/commands/DelegateCommand.h"

#include "platform/foundation/Object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Framework::Commands::DelegateCommand;
using Platform::Object;

TEST(DelegateCommandTest, ExecutesOnlyWhileTheTestAllowsWhateverTheParameter)
{
    bool allowed = true;
    int executed = 0;
    DelegateCommand command([&] { ++executed; }, [&] { return allowed; });
    // An empty, a text and a number parameter show that its content affects neither the test nor
    // the action.
    const Object parameters[] = {Object(), Object("text"), Object(std::int32_t{3})};

    for (const Object& parameter : parameters) {
        allowed = true;
        EXPECT_TRUE(command.CanExecute(parameter));
        command.Execute(parameter);
        allowed = false;
        EXPECT_FALSE(command.CanExecute(parameter));
        // Execute must consult the test itself. Of the six calls in the loop only the three
        // permitted ones count.
        command.Execute(parameter);
    }

    EXPECT_EQ(executed, 3);
}

TEST(DelegateCommandTest, WithoutATestItCanAlwaysExecute)
{
    int executed = 0;
    DelegateCommand command([&] { ++executed; });

    EXPECT_TRUE(command.CanExecute(Object()));
    command.Execute(Object());

    EXPECT_EQ(executed, 1);
}

TEST(DelegateCommandTest, RaiseCanExecuteChangedCallsEachHandlerOnce)
{
    DelegateCommand command([] {});
    int first = 0;
    int second = 0;
    command.CanExecuteChanged().Add([&] { ++first; });
    const auto token = command.CanExecuteChanged().Add([&] { ++second; });

    command.RaiseCanExecuteChanged();
    // Removing by token silences only the second handler, so the next raise brings first to 2 and
    // leaves second at 1.
    command.CanExecuteChanged().Remove(token);
    command.RaiseCanExecuteChanged();

    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST(DelegateCommandTest, NeedsAnAction)
{
    EXPECT_THROW(DelegateCommand(nullptr), std::invalid_argument);
}

} // namespace
