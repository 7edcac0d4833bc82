/*
 * Runs the page-opening commands against a fake navigation service and checks which pages were
 * asked for. The fixture puts the fake into the global App::NavService, a command's Execute
 * reaches the fake through that pointer, and the tests read the recorded requests back. The same
 * commands are then looked up by name through the main page's view model. A last test needs no
 * fixture and checks that the page keys differ.
 */
#include "app/App.h"
#include "app/commands/Navigation/GoTo_AboutPage_Command.h"
#include "app/commands/Navigation/GoTo_GraphPage_Command.h"
#include "app/commands/Navigation/GoTo_NotificationPage_Command.h"
#include "app/commands/Navigation/GoTo_StatisticsPage_Command.h"
#include "app/commands/Navigation/GoTo_StatusPage_Command.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/PageTypes.h"
#include "framework/navigation/PageType.h"
#include "platform/foundation/Object.h"
#include "testing/framework/FakeNavigationService.h"
#include "testing/framework/TestDispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Framework::Navigation::PageType;
using Platform::Object;
using Zandrell::ViewModels::PageTypes;
namespace Navigation = Zandrell::Commands::Navigation;

// App::NavService for one test.
class NavigationCommandTest : public ::testing::Test {
protected:
    // The pointer is global, so the destructor clears it again; otherwise it would point at a
    // destroyed fake once the test ends.
    NavigationCommandTest() { Zandrell::App::NavService = &navigation_; }
    ~NavigationCommandTest() override { Zandrell::App::NavService = nullptr; }

    // Returns the pages of all requests since the fixture was built, oldest first, and on the way
    // fails the test for a request that carries a parameter.
    std::vector<PageType> Opened() const
    {
        std::vector<PageType> pages;
        for (const auto& request : navigation_.Requests()) {
            EXPECT_TRUE(request.parameter.IsEmpty()) << "no navigation parameter";
            pages.push_back(request.page);
        }
        return pages;
    }

    // Declared before navigation_, which is built from it and must be destroyed first.
    Framework::TestDispatcher ui_;
    Framework::Testing::FakeNavigationService navigation_{ui_};
};

struct CommandCase {
    const char* name;
    // A factory rather than a finished command: filling the vector from a braced list copies the
    // cases, and a unique_ptr could not be copied.
    std::function<std::unique_ptr<Framework::Commands::ICommand>()> make;
    PageType page;
};

std::vector<CommandCase> Commands()
{
    return {
        {"status", [] { return std::make_unique<Navigation::GoTo_StatusPage_Command>(); }, PageTypes::StatusPage()},
        {"statistics", [] { return std::make_unique<Navigation::GoTo_StatisticsPage_Command>(); },
         PageTypes::StatisticsPage()},
        {"graph", [] { return std::make_unique<Navigation::GoTo_GraphPage_Command>(); }, PageTypes::GraphPage()},
        {"notifications", [] { return std::make_unique<Navigation::GoTo_NotificationPage_Command>(); },
         PageTypes::Notifications()},
        {"about", [] { return std::make_unique<Navigation::GoTo_AboutPage_Command>(); }, PageTypes::AboutPage()},
    };
}

TEST_F(NavigationCommandTest, EachCommandOpensItsPageWhateverTheParameter)
{
    const Object parameters[] = {Object(), Object("1"), Object(std::int32_t{3})};
    for (const CommandCase& c : Commands()) {
        SCOPED_TRACE(c.name);
        // The fake keeps its requests across the loop, so each command is judged from here on. For
        // the second command before is 3, the size must become 6, and entries 3 to 5 are compared.
        const std::size_t before = navigation_.Requests().size();
        const auto command = c.make();
        for (const Object& parameter : parameters) {
            EXPECT_TRUE(command->CanExecute(parameter));
            command->Execute(parameter);
        }
        const std::vector<PageType> opened = Opened();
        ASSERT_EQ(opened.size(), before + 3);
        for (std::size_t i = before; i < opened.size(); ++i) {
            EXPECT_EQ(opened[i], c.page);
        }
    }
}

TEST_F(NavigationCommandTest, TheNavigationsAnswerIsDropped)
{
    // The service now reports a refused navigation; the request is recorded all the same and
    // Execute ends normally.
    navigation_.SetNavigateAnswer(false);
    Navigation::GoTo_GraphPage_Command command;
    command.Execute(Object());
    EXPECT_EQ(Opened(), std::vector<PageType>{PageTypes::GraphPage()});
}

TEST_F(NavigationCommandTest, WithoutANavigationServiceNothingHappens)
{
    // Replaces the pointer set by the fixture, so the command finds no service; the fake still
    // exists and shows that nothing reached it.
    Zandrell::App::NavService = nullptr;
    Navigation::GoTo_StatusPage_Command command;
    EXPECT_NO_THROW(command.Execute(Object()));
    EXPECT_TRUE(navigation_.Requests().empty());
}

TEST_F(NavigationCommandTest, TheMainPageBindsFourOfThem)
{
    Zandrell::ViewModels::MainPageViewModel vm;
    const struct {
        const char* name;
        PageType page;
    } bound[] = {
        {"GoTo_NotificationPage_Command", PageTypes::Notifications()},
        {"GoTo_StatusPage_Command", PageTypes::StatusPage()},
        {"GoTo_StatisticsPage_Command", PageTypes::StatisticsPage()},
        {"GoTo_GraphPage_Command", PageTypes::GraphPage()},
    };
    // Filled in the order of execution, so the comparison below checks the sequence of pages as
    // well as their number.
    std::vector<PageType> expected;
    for (const auto& b : bound) {
        Framework::Commands::ICommand* command = vm.Bindings().GetCommand(vm, b.name);
        ASSERT_NE(command, nullptr) << b.name;
        command->Execute(Object());
        expected.push_back(b.page);
    }
    EXPECT_EQ(Opened(), expected);
    // Compares addresses: the lookup by name must hand out the view model's own command object.
    EXPECT_EQ(vm.Bindings().GetCommand(vm, "GoTo_StatusPage_Command"), &vm.GoTo_StatusPage_Command());
}

TEST(PageTypesTest, EveryPageHasItsOwnKey)
{
    // A set drops duplicates, so two pages sharing a key would leave 5 entries instead of 6.
    const std::set<PageType> keys = {PageTypes::MainPage(),  PageTypes::StatusPage(),    PageTypes::StatisticsPage(),
                                     PageTypes::GraphPage(), PageTypes::Notifications(), PageTypes::AboutPage()};
    EXPECT_EQ(keys.size(), 6u);
    EXPECT_EQ(PageTypes::StatusPage(), PageTypes::StatusPage());
}

} // namespace
