/*
 * Checks how the application decides its device family and what state a new process starts in. The
 * family is kept in a static field, so the fixture saves and restores it around each test. The
 * decision is tested with a supplied reader function and with the value from the environment; the
 * initial state is read from a separate program.
 */
#include "app/App.h"

#include "app/models/CurrentDeviceFamily.h"
#include "tests/support/Process.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Zandrell::App;
using Zandrell::Models::CurrentDeviceFamily;

// Puts the process-wide field back, so that no test sees another's device family.
class AppTest : public ::testing::Test {
protected:
    ~AppTest() override { App::CurrDeviceFamily = saved_; }

private:
    // Initialized when the fixture is constructed, thus before the test body changes the field.
    CurrentDeviceFamily saved_ = App::CurrDeviceFamily;
};

struct FamilyCase {
    const char* name;
    // A function and not a text, so that a case can also fail by throwing.
    std::function<std::string()> read;
    CurrentDeviceFamily expected;
};

TEST_F(AppTest, OnlyTheDesktopFamilyTextGivesDesktop)
{
    // Only the exact text gives Desktop; another case, a trailing blank, an empty text or an
    // exception gives Mobile. The thrown 42 is not a std::exception, so a handler for that type
    // alone would let it through.
    const std::vector<FamilyCase> cases{
        {"desktop", [] { return std::string("Windows.Desktop"); }, CurrentDeviceFamily::Desktop},
        {"mobile", [] { return std::string("Windows.Mobile"); }, CurrentDeviceFamily::Mobile},
        {"other text", [] { return std::string("Windows.Xbox"); }, CurrentDeviceFamily::Mobile},
        {"other case", [] { return std::string("windows.desktop"); }, CurrentDeviceFamily::Mobile},
        {"trailing blank", [] { return std::string("Windows.Desktop "); }, CurrentDeviceFamily::Mobile},
        {"empty", [] { return std::string(); }, CurrentDeviceFamily::Mobile},
        {"failure", []() -> std::string { throw std::runtime_error("no profile"); }, CurrentDeviceFamily::Mobile},
        {"odd failure", []() -> std::string { throw 42; }, CurrentDeviceFamily::Mobile},
    };
    // Starting from both values shows that the field is really written: from Mobile alone, a call
    // that did nothing would pass all the Mobile cases.
    for (const CurrentDeviceFamily before : {CurrentDeviceFamily::Desktop, CurrentDeviceFamily::Mobile}) {
        for (const FamilyCase& c : cases) {
            App::CurrDeviceFamily = before;

            EXPECT_NO_THROW(App::DecideCurrDeviceFamily(c.read)) << c.name;

            EXPECT_EQ(App::CurrDeviceFamily, c.expected) << c.name;
        }
    }
}

TEST_F(AppTest, ThePlatformsFamilyDecides)
{
    for (const auto& [family, expected] : std::vector<std::pair<std::string, CurrentDeviceFamily>>{
             {"Windows.Desktop", CurrentDeviceFamily::Desktop},
             {"Windows.Mobile", CurrentDeviceFamily::Mobile},
         }) {
        TestSupport::ScopedEnvironment environment("ZANDRELL_DEVICE_FAMILY", family);

        App::DecideCurrDeviceFamily();

        EXPECT_EQ(App::CurrDeviceFamily, expected) << family;
    }
}

TEST_F(AppTest, ANewProcessCannotExitYetAndHasNoServices)
{
    // These fields are static and other tests in this process may have changed them, so only a new
    // process shows their initial values.
    const TestSupport::ProcessResult result = TestSupport::RunProcess(TestSupport::ToolPath("app_state_tool"), {});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output, "CanAppExit=false NavService=null Locator=null\n");
}

} // namespace
