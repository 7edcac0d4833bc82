#include "platform/system/ApiInformation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::System::ApiInformation;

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
    ApiInformation::OverridePresentTypes({std::string(ApiInformation::HardwareButtonsType)});
    EXPECT_TRUE(ApiInformation::IsTypePresent("Windows.Phone.UI.Input.HardwareButtons"));
    EXPECT_FALSE(ApiInformation::IsTypePresent("windows.phone.ui.input.hardwarebuttons"));
    EXPECT_FALSE(ApiInformation::IsTypePresent("Windows.UI.ViewManagement.StatusBar"));

    ApiInformation::Reset();
    EXPECT_FALSE(ApiInformation::IsTypePresent("Windows.Phone.UI.Input.HardwareButtons"));
}

} // namespace
