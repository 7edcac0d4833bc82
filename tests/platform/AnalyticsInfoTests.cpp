/*
 * Checks how the name of the device family is chosen, one stage at a time: from a chassis number,
 * from the file that holds this number, and from an environment variable that goes before both.
 * The last test joins the stages and works out its expected answer on the machine it runs on.
 */
#include "platform/system/AnalyticsInfo.h"

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Platform::System::AnalyticsInfo;

// Of the listed numbers only 11 and 30 give the mobile family. Convertibles and detachables count
// as desktops, and so does a missing number. The case -30 shows that the sign is not dropped on
// the way to 30.
TEST(AnalyticsInfoTest, OnlyHandheldsAndTabletsAreMobile)
{
    // SMBIOS chassis types: 3 desktop, 8 portable, 9 laptop, 10 notebook, 11 hand held,
    // 13 all in one, 14 sub notebook, 30 tablet, 31 convertible, 32 detachable, 35 mini PC.
    const std::vector<std::pair<std::optional<int>, std::string_view>> cases{
        {std::nullopt, "Windows.Desktop"},
        {1, "Windows.Desktop"},
        {2, "Windows.Desktop"},
        {3, "Windows.Desktop"},
        {8, "Windows.Desktop"},
        {9, "Windows.Desktop"},
        {10, "Windows.Desktop"},
        {11, "Windows.Mobile"},
        {13, "Windows.Desktop"},
        {14, "Windows.Desktop"},
        {30, "Windows.Mobile"},
        {31, "Windows.Desktop"},
        {32, "Windows.Desktop"},
        {35, "Windows.Desktop"},
        {0, "Windows.Desktop"},
        {-30, "Windows.Desktop"},
    };
    for (const auto& [chassis, family] : cases) {
        // The -1 only labels a failure for the case without a number; it is not passed to the
        // function.
        EXPECT_EQ(AnalyticsInfo::DeviceFamilyOfChassis(chassis), family) << chassis.value_or(-1);
    }
}

TEST(AnalyticsInfoTest, ReadsTheChassisTypeFile)
{
    TestSupport::TempFolder folder;
    const auto file = folder.Path() / "chassis_type";
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"30\n", 30}, {"9", 9}, {"  11 \n", 11}, {"", std::nullopt}, {"tablet\n", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on file before
        // it is read. Truncating keeps the rest of a longer earlier case out of this one.
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_EQ(AnalyticsInfo::ReadChassisType(file), expected) << '"' << text << '"';
    }
    EXPECT_EQ(AnalyticsInfo::ReadChassisType(folder.Path() / "missing"), std::nullopt);
    // On Linux a folder can be opened for reading and fails only at the read itself, so a
    // successful open is not enough to go by.
    EXPECT_EQ(AnalyticsInfo::ReadChassisType(folder.Path()), std::nullopt) << "a folder";
}

TEST(AnalyticsInfoTest, TheEnvironmentGivesTheTextUnchanged)
{
    for (const char* family : {"Windows.Mobile", "Windows.Desktop", "Windows.Xbox"}) {
        TestSupport::ScopedEnvironment environment("ZANDRELL_DEVICE_FAMILY", family);
        EXPECT_EQ(AnalyticsInfo::DeviceFamily(), family);
    }
}

TEST(AnalyticsInfoTest, WithoutTheEnvironmentTheMachinesChassisDecides)
{
    for (const std::optional<std::string>& unset : {std::optional<std::string>(), std::optional<std::string>("")}) {
        TestSupport::ScopedEnvironment environment("ZANDRELL_DEVICE_FAMILY", unset);
        // The expected value comes from this machine's own chassis file, so the test holds on a
        // tablet as well as on a desktop.
        EXPECT_EQ(AnalyticsInfo::DeviceFamily(),
                  AnalyticsInfo::DeviceFamilyOfChassis(AnalyticsInfo::ReadChassisType(AnalyticsInfo::ChassisTypeFile)));
    }
}

} // namespace
