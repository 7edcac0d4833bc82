#include "support/Process.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {

// The application ends without a shutdown step, and tests end their processes normally while
// pool jobs may still run: the clock, the settings and the messenger must outlive every static
// destructor.
TEST(ExitTimeTest, TheClockSettingsAndMessengerStillServeWhileTheProcessExits)
{
    const TestSupport::TempHome home;
    const TestSupport::ProcessResult result = TestSupport::RunProcess(TestSupport::ToolPath("exit_time_tool"), {});
    EXPECT_EQ(result.exitCode, 0);
}

} // namespace
