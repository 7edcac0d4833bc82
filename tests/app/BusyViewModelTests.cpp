/*
 * Checks the texts a busy view shows about an update, both through the view model's getters and
 * through the binding table a view uses. The fixture overrides the current package with a chosen
 * version and signature, and the texts are expected to follow whatever package is in force when
 * they are read. The override is static state shared by the whole process, so the fixture removes
 * it at the end.
 */
#include "app/viewmodels/BusyViewModel.h"

#include "framework/commands/ICommand.h"
#include "framework/mvvm/PropertyTable.h"
#include "platform/appmodel/Package.h"
#include "platform/foundation/Object.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::ApplicationModel::Package;
using Platform::ApplicationModel::PackageVersion;
using Zandrell::ViewModels::BusyViewModel;

class BusyViewModelTest : public ::testing::Test {
protected:
    // The view model member is built before this body runs, so the package is installed after it.
    // That works because the texts are read from the package on each read.
    BusyViewModelTest() { UsePackage({1, 4, 2, 0}, "Signed, the team"); }
    ~BusyViewModelTest() override { Package::Override(nullptr); }

    // Starts from the build's own package, so everything but the version and the signature keeps
    // its configured value.
    static void UsePackage(PackageVersion version, std::string signature)
    {
        auto package = std::make_shared<Package>(Package::FromBuildConfiguration());
        package->Id.Version = version;
        package->UpdateNotesSignature = std::move(signature);
        Package::Override(std::move(package));
    }

    // Looks the value up by name in the binding table; the name must match a listed property and
    // hold a string.
    std::string Text(const char* name) const
    {
        return viewModel_.Bindings().GetValue(viewModel_, name).As<std::string>();
    }

    BusyViewModel viewModel_;
};

TEST_F(BusyViewModelTest, TheNotesForVersion1420)
{
    EXPECT_EQ(viewModel_.Version(), "1.4.2.0") << "a revision of 0 is kept";
    EXPECT_EQ(viewModel_.MainTitleStr(), "Zandrell update to 1.4.2.0");
    EXPECT_EQ(viewModel_.GreetignStr(), "Hi guys,");
    EXPECT_EQ(viewModel_.UpdateSubjectStr(), "Zandrell has been update to version 1.4.2.0");
    EXPECT_EQ(viewModel_.Content1Str(),
              "This is a minor update which optimize total plugged in count and time since last charge. Also App "
              "startup speed is improved with new loading UI, and some other minor UI tweaks. (note:- if app take "
              "long time to load please uninstall and re-install the app. )");
    EXPECT_EQ(viewModel_.EndCommentStr(), "That's all for today!");
    EXPECT_EQ(viewModel_.MsgEndStr(), "Cheers,");
    EXPECT_EQ(viewModel_.MyName(), "Signed, the team");
}

TEST_F(BusyViewModelTest, TheVersionIsReadOnEveryRead)
{
    EXPECT_EQ(viewModel_.MainTitleStr(), "Zandrell update to 1.4.2.0");

    // Swaps the package under a view model that has already handed out the old version, which
    // would expose a stored text.
    UsePackage({2, 10, 0, 7}, "Later");

    EXPECT_EQ(viewModel_.Version(), "2.10.0.7");
    EXPECT_EQ(viewModel_.MainTitleStr(), "Zandrell update to 2.10.0.7");
    EXPECT_EQ(viewModel_.UpdateSubjectStr(), "Zandrell has been update to version 2.10.0.7");
    EXPECT_EQ(Text("MainTitleStr"), "Zandrell update to 2.10.0.7") << "through the bindings too";
    EXPECT_EQ(viewModel_.MyName(), "Later");
}

TEST_F(BusyViewModelTest, TheViewBindsTheReadOnlyTextsInOrderAndTheKeptCommand)
{
    const Framework::Mvvm::PropertyTable& table = viewModel_.Bindings();
    std::vector<std::string> names;
    for (const auto& property : table.Properties()) {
        names.push_back(property.name);
        // A read-only property has no setter, so its set member tests as false.
        EXPECT_FALSE(property.set) << property.name << " is read-only";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Version", "MainTitleStr", "GreetignStr", "UpdateSubjectStr",
                                               "Content1Str", "EndCommentStr", "MsgEndStr", "MyName"}));
    EXPECT_EQ(Text("Version"), "1.4.2.0");
    EXPECT_EQ(Text("UpdateSubjectStr"), viewModel_.UpdateSubjectStr());
    EXPECT_EQ(Text("MyName"), "Signed, the team");

    // Compares addresses: the table must hand out the very command the view model holds, on the
    // first lookup and the second.
    Framework::Commands::ICommand* command = table.GetCommand(viewModel_, "CloseBusyCommand");
    EXPECT_EQ(command, &viewModel_.CloseBusyCommand());
    EXPECT_EQ(table.GetCommand(viewModel_, "CloseBusyCommand"), command) << "made once and kept";
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->CanExecute(Platform::Object()));
}

// Reads the build's package directly, without an override, so an empty signature in the build
// configuration fails here.
TEST(BusyViewModelSignatureTest, TheBuildConfiguresASignature)
{
    EXPECT_FALSE(Package::FromBuildConfiguration().UpdateNotesSignature.empty());
}

} // namespace
