/*
 * Checks the table through which a view model's properties and commands are read and set by name
 * with boxed values. SampleViewModel supplies one member for each kind the table handles, and its
 * Bindings() builds the table that the tests use. The table holds no object, so the view model is
 * passed along with each call. The fixture collects the names from PropertyChanged, which lets the
 * tests see both that a set was announced and that a refused one was not.
 */
#include "framework/mvvm/PropertyTable.h"

#include "framework/commands/DelegateCommand.h"
#include "framework/commands/ICommand.h"
#include "framework/mvvm/BindableViewModel.h"
#include "framework/mvvm/BindingError.h"
#include "framework/mvvm/PropertyTableBuilder.h"
#include "platform/foundation/Object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Framework::Commands::DelegateCommand;
using Framework::Commands::ICommand;
using Framework::Mvvm::BindingError;
using Framework::Mvvm::PropertyTable;
using Framework::Mvvm::PropertyTableBuilder;
using Platform::InvalidCastError;
using Platform::Object;

// Boxed as its number in a 32-bit integer: Light is 0, Dark 1 and Black 2.
enum class Shade { Light, Dark, Black };

struct Item {
    int id = 0;
};

class SampleViewModel : public Framework::Mvvm::BindableViewModel {
public:
    std::int32_t Count() const { return count_; }
    // The name given to Set is the one raised, so it has to match the name in Bindings(); the
    // tests compare the two.
    void SetCount(std::int32_t value) { Set(count_, value, "Count"); }
    std::int64_t Ticks() const { return ticks_; }
    void SetTicks(std::int64_t value) { Set(ticks_, value, "Ticks"); }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& value) { Set(title_, value, "Title"); }
    double Level() const { return level_; }
    void SetLevel(double value) { Set(level_, value, "Level"); }
    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(isOn_, value, "IsOn"); }
    Shade Theme() const { return theme_; }
    void SetTheme(Shade value) { Set(theme_, value, "Theme"); }
    std::shared_ptr<Item> Selected() const { return selected_; }
    void SetSelected(std::shared_ptr<Item> value) { Set(selected_, std::move(value), "Selected"); }
    std::string Version() const { return "1.4.2.0"; }

    // The three command getters differ in what they return, a reference, a plain pointer and a
    // shared pointer, and the table has to take them all.
    DelegateCommand& SaveCommand() { return save_; }
    ICommand* OpenCommand() { return &open_; }
    // Made on first read, as a view model may do.
    const std::shared_ptr<DelegateCommand>& ShowCommand()
    {
        if (!show_) {
            show_ = std::make_shared<DelegateCommand>([this] { ++shown; });
            // Counts how often the command is made, so a test can tell that repeated reads share
            // one object.
            ++showMade;
        }
        return show_;
    }

    const PropertyTable& Bindings() const override
    {
        // Built once, on the first call, and then shared by all instances. That works because it
        // holds member pointers and a lambda without captures, nothing of a single view model.
        static const PropertyTable table =
            PropertyTableBuilder<SampleViewModel>()
                .Property("Count", &SampleViewModel::Count, &SampleViewModel::SetCount)
                .Property("Ticks", &SampleViewModel::Ticks, &SampleViewModel::SetTicks)
                .Property("Title", &SampleViewModel::Title, &SampleViewModel::SetTitle)
                .Property("Level", &SampleViewModel::Level, &SampleViewModel::SetLevel)
                .Property("IsOn", &SampleViewModel::IsOn, &SampleViewModel::SetIsOn)
                .Property("Theme", &SampleViewModel::Theme, &SampleViewModel::SetTheme)
                .Property("Selected", &SampleViewModel::Selected, &SampleViewModel::SetSelected)
                .Property("Version", &SampleViewModel::Version)
                .Property("Caption", [](const SampleViewModel& vm) { return Object(vm.Title() + " " + vm.Version()); })
                .Command("SaveCommand", &SampleViewModel::SaveCommand)
                .Command("OpenCommand", &SampleViewModel::OpenCommand)
                .Command("ShowCommand", &SampleViewModel::ShowCommand)
                .Build();
        return table;
    }

    // Each counter goes up when its command runs, showMade when the show command is made.
    int saved = 0;
    int opened = 0;
    int shown = 0;
    int showMade = 0;

private:
    std::int32_t count_ = 0;
    std::int64_t ticks_ = 0;
    std::string title_;
    double level_ = 0;
    bool isOn_ = false;
    Shade theme_ = Shade::Light;
    std::shared_ptr<Item> selected_;
    // The actions of the commands capture this, so the view model must stay where it was built.
    DelegateCommand save_{[this] { ++saved; }};
    DelegateCommand open_{[this] { ++opened; }};
    std::shared_ptr<DelegateCommand> show_;
};

// Does not override Bindings(), so it has the base class's table, which has no entries.
class OtherViewModel : public Framework::Mvvm::BindableViewModel {};

class PropertyTableTest : public ::testing::Test {
protected:
    PropertyTableTest()
    {
        // Subscribed in the constructor body, when raised_ already exists to take the names.
        viewModel_.PropertyChanged().Add([this](const std::string& name) { raised_.push_back(name); });
    }

    const PropertyTable& Table() const { return viewModel_.Bindings(); }

    SampleViewModel viewModel_;
    std::vector<std::string> raised_;
};

TEST_F(PropertyTableTest, ListsTheMembersInDeclarationOrder)
{
    std::vector<std::string> properties;
    for (const auto& property : Table().Properties()) {
        // An empty setter is what marks a property as read-only, as for Version and Caption, which
        // are declared with a getter alone.
        properties.push_back(property.name + (property.set ? "" : " (read-only)"));
    }
    std::vector<std::string> commands;
    for (const auto& command : Table().Commands()) {
        commands.push_back(command.name);
    }

    EXPECT_EQ(properties, (std::vector<std::string>{"Count", "Ticks", "Title", "Level", "IsOn", "Theme", "Selected",
                                                    "Version (read-only)", "Caption (read-only)"}));
    EXPECT_EQ(commands, (std::vector<std::string>{"SaveCommand", "OpenCommand", "ShowCommand"}));
}

TEST_F(PropertyTableTest, SetsAndGetsThroughBoxedValuesRaisingTheNameOnce)
{
    const auto item = std::make_shared<Item>();
    struct Case {
        const char* name;
        Object value;
    };
    // Each value differs from the one the member starts with, so each set is a real change. The
    // Ticks value, 2 to the power of 40, needs more than 32 bits, and Theme is set by its number.
    const Case cases[] = {
        {"Count", Object(std::int32_t{42})},
        {"Ticks", Object(std::int64_t{1} << 40)},
        {"Title", Object("Battery")},
        {"Level", Object(86.42)},
        {"IsOn", Object(true)},
        {"Theme", Object(std::int32_t{2})},
        {"Selected", Object::FromReference(item)},
    };
    for (const Case& c : cases) {
        raised_.clear();

        Table().SetValue(viewModel_, c.name, c.value);

        EXPECT_EQ(Table().GetValue(viewModel_, c.name), c.value) << c.name;
        // Comparing the whole list also catches a name raised twice or a second property raised
        // along with it.
        EXPECT_EQ(raised_, (std::vector<std::string>{c.name})) << c.name;
    }
    // Read through the typed getters as well, which shows that the number 2 became Black and that
    // the same Item is held.
    EXPECT_EQ(viewModel_.Theme(), Shade::Black);
    EXPECT_EQ(viewModel_.Selected(), item);
    EXPECT_EQ(Table().GetValue(viewModel_, "Version"), Object("1.4.2.0"));
    EXPECT_EQ(Table().GetValue(viewModel_, "Caption"), Object("Battery 1.4.2.0"));
}

TEST_F(PropertyTableTest, NumbersOfAnotherKindAreTakenWhenNothingIsLost)
{
    struct Case {
        const char* name;
        Object value;
        Object stored;
    };
    // The stored column shows the property's own type: 3.0 becomes the 32-bit 3, and 20 becomes
    // the double 20.0. An empty object stands for an empty string or a null reference.
    const Case cases[] = {
        {"Count", Object(3.0), Object(std::int32_t{3})},
        {"Count", Object(std::int64_t{-5}), Object(std::int32_t{-5})},
        {"Ticks", Object(std::int32_t{7}), Object(std::int64_t{7})},
        {"Level", Object(std::int32_t{20}), Object(20.0)},
        {"Theme", Object(1.0), Object(std::int32_t{1})},
        {"Title", Object(), Object("")},
        {"Selected", Object(), Object()},
    };
    for (const Case& c : cases) {
        Table().SetValue(viewModel_, c.name, c.value);
        EXPECT_EQ(Table().GetValue(viewModel_, c.name), c.stored) << c.name;
    }
}

TEST_F(PropertyTableTest, ValueThatDoesNotFitIsRefusedAndChangesNothing)
{
    // Gives Count a value other than its default, so the check at the end can tell an untouched
    // value from one that was reset.
    viewModel_.SetCount(1);
    struct Case {
        const char* name;
        Object value;
    };
    // 2.5 would lose its fraction and 2 to the power of 40 is above 2147483647. Text is not parsed
    // into a number, a number is taken neither as a bool nor as text, and a reference must point
    // to the property's own type.
    const Case cases[] = {
        {"Count", Object(2.5)},
        {"Count", Object(std::int64_t{1} << 40)},
        {"Count", Object("3")},
        {"IsOn", Object(std::int32_t{1})},
        {"Title", Object(std::int32_t{1})},
        {"Selected", Object::FromReference(std::make_shared<std::string>("not an item"))},
    };
    // SetCount above has raised a name of its own, which must not count here.
    raised_.clear();
    for (const Case& c : cases) {
        EXPECT_THROW(Table().SetValue(viewModel_, c.name, c.value), InvalidCastError) << c.name;
    }
    EXPECT_TRUE(raised_.empty());
    EXPECT_EQ(viewModel_.Count(), 1);
}

TEST_F(PropertyTableTest, UnknownNamesAndReadOnlyPropertiesAreRefused)
{
    // The Find methods answer null for a missing name, while the Get and Set methods below throw.
    EXPECT_EQ(Table().FindProperty("Nope"), nullptr);
    // Properties and commands are looked up separately, so a property's name finds no command.
    EXPECT_EQ(Table().FindCommand("Count"), nullptr);
    EXPECT_THROW((void)Table().GetValue(viewModel_, "Nope"), BindingError);
    EXPECT_THROW(Table().SetValue(viewModel_, "Nope", Object(1)), BindingError);
    EXPECT_THROW(Table().SetValue(viewModel_, "Version", Object("2.0.0.0")), BindingError);
    EXPECT_THROW((void)Table().GetCommand(viewModel_, "Nope"), BindingError);
    EXPECT_THROW((void)Table().GetValue(viewModel_, "count"), BindingError) << "names are exact";
}

TEST_F(PropertyTableTest, CommandsAreTheViewModelsOwnWhateverTheGetterGives)
{
    // Whichever form the getter returns, the table hands out a plain pointer to the command that
    // the view model still owns.
    ICommand* save = Table().GetCommand(viewModel_, "SaveCommand");
    ICommand* open = Table().GetCommand(viewModel_, "OpenCommand");
    ICommand* show = Table().GetCommand(viewModel_, "ShowCommand");
    ICommand* showAgain = Table().GetCommand(viewModel_, "ShowCommand");

    EXPECT_EQ(save, &viewModel_.SaveCommand());
    EXPECT_EQ(open, viewModel_.OpenCommand());
    EXPECT_EQ(show, viewModel_.ShowCommand().get());
    EXPECT_EQ(showAgain, show);
    // The getter has run three times by now, twice through the table and once directly, yet the
    // command was made once.
    EXPECT_EQ(viewModel_.showMade, 1);
    save->Execute(Object());
    open->Execute(Object("p"));
    show->Execute(Object());
    // Each command goes to a counter of its own, so three calls add up to 3.
    EXPECT_EQ(viewModel_.saved + viewModel_.opened + viewModel_.shown, 3);
}

TEST_F(PropertyTableTest, TableOfOneClassIsNotAppliedToAnother)
{
    OtherViewModel other;
    // The name is in the table; it is the object that is of another class, and the cast to
    // SampleViewModel fails.
    EXPECT_THROW((void)Table().GetValue(other, "Count"), std::bad_cast);
    EXPECT_TRUE(other.Bindings().Properties().empty());
    EXPECT_TRUE(other.Bindings().Commands().empty());
}

} // namespace
