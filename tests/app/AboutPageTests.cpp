/*
 * Checks that the view model behind the about page takes its texts and addresses from the current
 * package at each read. The tests put a made-up package in force through Package::Override, read
 * the getters or the binding table, and compare with the values that package was given. The
 * override is process-wide, so the fixture clears it after each test.
 */
#include "app/viewmodels/AboutPartViewModel.h"

#include "framework/mvvm/PropertyTable.h"
#include "platform/appmodel/Package.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/Uri.h"
#include "shared/StringsConstant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Object;
using Platform::ApplicationModel::Package;
using Zandrell::ViewModels::AboutPartViewModel;

// Starts from the build's package, so that fields not replaced here keep real values. The tag and
// the revision make packages distinguishable: "First" and 1 give "First Battery" and version
// 3.1.4.1.
std::shared_ptr<const Package> PackageWith(const std::string& tag, std::uint16_t revision)
{
    auto package = std::make_shared<Package>(Package::FromBuildConfiguration());
    package->Logo = "Assets/" + tag + "Logo.png";
    package->DisplayName = tag + " Battery";
    package->PublisherDisplayName = tag + " Publisher";
    package->WebLink = "https://example.org/" + tag;
    package->Id.Version = {3, 1, 4, revision};
    return package;
}

class AboutPageTest : public ::testing::Test {
protected:
    // Without this the last package would stay in force, and TheBuildsPackageIsShownUnchanged
    // would depend on the order of the tests.
    ~AboutPageTest() override { Package::Override(nullptr); }

    AboutPartViewModel vm_;
};

TEST_F(AboutPageTest, EveryPropertyIsReadFromThePackageAtEachRead)
{
    Package::Override(PackageWith("First", 1));
    EXPECT_EQ(vm_.Logo()->AbsoluteUri(), "Assets/FirstLogo.png");
    EXPECT_EQ(vm_.DisplayName(), "First Battery");
    EXPECT_EQ(vm_.Publisher(), "First Publisher");
    EXPECT_EQ(vm_.Version(), "3.1.4.1");
    EXPECT_EQ(vm_.RateMe()->AbsoluteUri(), "https://example.org/First");

    // The same view model now meets another package; a value kept from the first reads would fail
    // below.
    Package::Override(PackageWith("Second", 2));
    EXPECT_EQ(vm_.Logo()->AbsoluteUri(), "Assets/SecondLogo.png");
    EXPECT_EQ(vm_.DisplayName(), "Second Battery");
    EXPECT_EQ(vm_.Publisher(), "Second Publisher");
    EXPECT_EQ(vm_.Version(), "3.1.4.2");
    EXPECT_EQ(vm_.RateMe()->AbsoluteUri(), "https://example.org/Second");
}

TEST_F(AboutPageTest, TwoReadsOfRateMeGiveTwoObjectsWithOneAddress)
{
    const std::shared_ptr<const Platform::Uri> first = vm_.RateMe();
    const std::shared_ptr<const Platform::Uri> second = vm_.RateMe();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The pointers differ while the values are equal: each read makes its own object.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(first->AbsoluteUri(), Package::Current().WebLink);
}

TEST_F(AboutPageTest, VersionIsTheApplicationsVersionText)
{
    // Compared first with the build's package in force, then with an override, so both sides must
    // follow the change.
    EXPECT_EQ(vm_.Version(), Shared::StringsConstant::GetAppVersion());
    Package::Override(PackageWith("Other", 9));
    EXPECT_EQ(vm_.Version(), Shared::StringsConstant::GetAppVersion());
    EXPECT_EQ(vm_.Version(), "3.1.4.9");
}

TEST_F(AboutPageTest, TheBuildsPackageIsShownUnchanged)
{
    const Package configured = Package::FromBuildConfiguration();
    EXPECT_EQ(vm_.DisplayName(), configured.DisplayName);
    EXPECT_EQ(vm_.Publisher(), configured.PublisherDisplayName);
    EXPECT_EQ(vm_.Logo()->AbsoluteUri(), configured.Logo);
}

TEST_F(AboutPageTest, BindsFiveReadOnlyPropertiesWithTheAddressesAsText)
{
    Package::Override(PackageWith("Bound", 5));
    const Framework::Mvvm::PropertyTable& table = vm_.Bindings();
    std::vector<std::string> names;
    for (const auto& property : table.Properties()) {
        names.push_back(property.name);
        EXPECT_FALSE(property.set) << property.name;
    }
    // Compares the order of the properties as well as their names.
    EXPECT_EQ(names, (std::vector<std::string>{"Logo", "DisplayName", "Publisher", "Version", "RateMe"}));
    // The getters give Uri objects for Logo and RateMe, but the table hands both out as plain
    // text.
    EXPECT_EQ(table.GetValue(vm_, "Logo"), Object("Assets/BoundLogo.png"));
    EXPECT_EQ(table.GetValue(vm_, "DisplayName"), Object("Bound Battery"));
    EXPECT_EQ(table.GetValue(vm_, "Publisher"), Object("Bound Publisher"));
    EXPECT_EQ(table.GetValue(vm_, "Version"), Object("3.1.4.5"));
    EXPECT_EQ(table.GetValue(vm_, "RateMe"), Object("https://example.org/Bound"));
}

} // namespace
