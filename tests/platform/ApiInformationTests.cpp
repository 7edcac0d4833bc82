/*
 * Checks which types and contracts are reported as present, first with the desktop's defaults and
 * then with overrides in place. Overrides are set through static calls and outlast the test that
 * made them, so every test here runs in a fixture that clears them. Types and contracts are
 * separate sets: a name present in one says nothing about the other.
 */
#include "platform/system/ApiInformation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

using Platform::System::ApiInformation;

// Resets in the destructor, which googletest runs even when a failed ASSERT has left the test body
// early, so no override reaches the next test.
class ApiInformationTest : public ::testing::Test {
protected:
    ~ApiInformationTest() override { ApiInformation::Reset(); }
};

TEST_F(ApiInformationTest, TheDesktopOffersNoneOfThePhonesTypes)
{
    for (const char* type : {"Windows.Phone.UI.Input.HardwareButtons", "Windows.UI.ViewManagement.StatusBar", ""}) {
        EXPECT_FALSE(ApiInformation::IsTypePresent(type)) << type;
    }
}

TEST_F(ApiInformationTest, AnOverrideNamesExactlyThePresentTypesUntilReset)
{
    // The given list is the whole set and not an addition: the status bar, which it leaves out,
    // stays absent.
    ApiInformation::OverridePresentTypes({std::string(ApiInformation::HardwareButtonsType)});
    EXPECT_TRUE(ApiInformation::IsTypePresent("Windows.Phone.UI.Input.HardwareButtons"));
    // Type names are compared with their case.
    EXPECT_FALSE(ApiInformation::IsTypePresent("windows.phone.ui.input.hardwarebuttons"));
    EXPECT_FALSE(ApiInformation::IsTypePresent("Windows.UI.ViewManagement.StatusBar"));

    // Called here as well as by the fixture, since the effect of the reset is itself under test.
    ApiInformation::Reset();
    EXPECT_FALSE(ApiInformation::IsTypePresent("Windows.Phone.UI.Input.HardwareButtons"));
}

TEST_F(ApiInformationTest, TheDesktopHasNoPhoneContractInAnyVersion)
{
    // Even version 0.0 is refused: without the contract there is no version low enough to be
    // present.
    const std::pair<std::uint16_t, std::uint16_t> versions[] = {{1, 0}, {0, 0}, {2, 5}};
    for (const auto& [major, minor] : versions) {
        EXPECT_FALSE(ApiInformation::IsApiContractPresent(ApiInformation::PhoneContract, major, minor))
            << major << "." << minor;
    }
    EXPECT_FALSE(ApiInformation::IsApiContractPresent("", 0, 0));
}

struct ContractCase {
    const char* name;
    std::uint16_t major;
    std::uint16_t minor;
    bool present;
};

TEST_F(ApiInformationTest, AnOverriddenContractIsPresentInItsVersionAndEarlierOnesUntilReset)
{
    ApiInformation::OverridePresentContracts({{"Windows.Phone.PhoneContract", 1, 2}});
    const ContractCase cases[] = {
        {"Windows.Phone.PhoneContract", 1, 0, true},   {"Windows.Phone.PhoneContract", 1, 2, true},
        {"Windows.Phone.PhoneContract", 0, 9, true},   {"Windows.Phone.PhoneContract", 1, 3, false},
        {"Windows.Phone.PhoneContract", 2, 0, false},  {"windows.phone.phonecontract", 1, 0, false},
        {"Windows.Phone.PhoneContract.", 1, 0, false},
    };
    for (const ContractCase& c : cases) {
        EXPECT_EQ(ApiInformation::IsApiContractPresent(c.name, c.major, c.minor), c.present)
            << c.name << " " << c.major << "." << c.minor;
    }
    EXPECT_FALSE(ApiInformation::IsTypePresent("Windows.Phone.PhoneContract")) << "a contract is not a type";

    ApiInformation::Reset();
    EXPECT_FALSE(ApiInformation::IsApiContractPresent(ApiInformation::PhoneContract, 1, 0));
}

} // namespace
