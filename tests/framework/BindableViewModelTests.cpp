/*
 * Checks that setting a property reports and announces a change only when the value differs, and
 * that a view model hands back the messenger it was given. A small derived class opens up the
 * protected setters, and the fixture records every announced name so that a test can compare the
 * whole list.
 */
#include "framework/mvvm/BindableViewModel.h"

#include "framework/mvvm/Messenger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Framework::Mvvm::Messenger;

class PlainViewModel : public Framework::Mvvm::BindableViewModel {
public:
    PlainViewModel() = default;
    explicit PlainViewModel(Messenger& messenger) : BindableViewModel(messenger) {}

    bool SetNumber(int value) { return Set(number_, value, "Number"); }
    bool SetText(const std::string& value) { return Set(text_, value, "Text"); }
    bool SetLevel(double value) { return Set(level_, value, "Level"); }
    Messenger* UsedMessenger() const { return MessengerInstance(); }

private:
    int number_ = 0;
    std::string text_;
    // Starts as NaN so that a test can set NaN over NaN. A plain == would call those two different
    // and announce a change.
    double level_ = std::numeric_limits<double>::quiet_NaN();
};

class BindableViewModelTest : public ::testing::Test {
protected:
    BindableViewModelTest()
    {
        viewModel_.PropertyChanged().Add([this](const std::string& name) { raised_.push_back(name); });
    }

    PlainViewModel viewModel_;
    std::vector<std::string> raised_;
};

TEST_F(BindableViewModelTest, SetAnswersWhetherItChangedAndRaisesOnlyThen)
{
    struct Case {
        const char* name;
        std::function<bool(PlainViewModel&)> set;
        bool changes;
    };
    // The cases share one view model and depend on their order: the first 5 is a change from 0,
    // and the second 5 is not because the first one was stored.
    const Case cases[] = {
        {"Number", [](PlainViewModel& vm) { return vm.SetNumber(0); }, false},
        {"Number", [](PlainViewModel& vm) { return vm.SetNumber(5); }, true},
        {"Number", [](PlainViewModel& vm) { return vm.SetNumber(5); }, false},
        {"Text", [](PlainViewModel& vm) { return vm.SetText(""); }, false},
        {"Text", [](PlainViewModel& vm) { return vm.SetText("Charging"); }, true},
        {"Level", [](PlainViewModel& vm) { return vm.SetLevel(std::nan("")); }, false},
        {"Level", [](PlainViewModel& vm) { return vm.SetLevel(1.5); }, true},
    };
    for (const Case& c : cases) {
        raised_.clear();

        EXPECT_EQ(c.set(viewModel_), c.changes) << c.name;

        // Comparing the whole list also catches a name that was raised twice, or raised when
        // nothing changed.
        EXPECT_EQ(raised_, c.changes ? std::vector<std::string>{c.name} : std::vector<std::string>{}) << c.name;
    }
}

TEST_F(BindableViewModelTest, RaisesAGivenNameAsItIs)
{
    // No property of this name exists in the class, so the name must be passed on without any
    // lookup.
    viewModel_.RaisePropertyChanged("SS_BattGrtPercent");
    EXPECT_EQ(raised_, (std::vector<std::string>{"SS_BattGrtPercent"}));
}

TEST(BindableViewModelMessengerTest, DefaultConstructorGivesNoMessenger)
{
    Messenger messenger;
    EXPECT_EQ(PlainViewModel().UsedMessenger(), nullptr);
    EXPECT_EQ(PlainViewModel(messenger).UsedMessenger(), &messenger);
}

} // namespace
