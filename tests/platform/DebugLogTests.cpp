/*
 * Checks which categories DebugLog lets through and the lines it writes to standard error.
 * Configure takes a comma-separated setting that holds for the whole process, and IsEnabled,
 * Swallowed and Write are then judged against it. Output is read by capturing stderr around the
 * calls, so Configure comes before the calls whose output is compared.
 */
#include "platform/foundation/DebugLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class DebugLogTest : public ::testing::Test {
protected:
    // The setting outlives a test, so it is cleared here, which also happens after a failed
    // assertion.
    ~DebugLogTest() override { Platform::DebugLog::Configure(""); }
};

TEST_F(DebugLogTest, TheVariableNamesTheCategoriesThatWrite)
{
    struct Case {
        const char* setting;
        std::vector<std::string> on;
        std::vector<std::string> off;
    };
    // Names match whole and by case, so "databas" and "Database" stay off. Blanks round a name and
    // empty pieces are dropped: "power, database ," switches on two categories. "all" works from
    // any place in the list.
    const Case cases[] = {
        {"", {}, {"database", "all", ""}},
        {"database", {"database"}, {"power", "databas", "Database"}},
        {"power, database ,", {"power", "database"}, {"handoff"}},
        {"all", {"database", "power", "anything"}, {}},
        {"power,all", {"handoff"}, {}},
        {",,", {}, {"", "database"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Platform::DebugLog::Configure(c.setting);
        for (const std::string& category : c.on) {
            EXPECT_TRUE(Platform::DebugLog::IsEnabled(category)) << category;
        }
        for (const std::string& category : c.off) {
            EXPECT_FALSE(Platform::DebugLog::IsEnabled(category)) << category;
        }
    }
}

// The expected line contains this function's name and the file's, so renaming either breaks the
// test below. Swallowed gets no exception argument, so it has to be called inside the handler,
// while the exception is still the current one.
void FailAndSwallow(const char* category)
{
    try {
        throw std::runtime_error("the disk is full");
    } catch (...) {
        Platform::DebugLog::Swallowed(category);
    }
}

TEST_F(DebugLogTest, ASwallowedFailureNamesItsCategoryPlaceAndMessageOnlyWhenOn)
{
    Platform::DebugLog::Configure("database");
    testing::internal::CaptureStderr();
    FailAndSwallow("database");
    FailAndSwallow("power");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("zandrell.database: "), std::string::npos) << written;
    EXPECT_NE(written.find("FailAndSwallow"), std::string::npos) << written;
    EXPECT_NE(written.find("DebugLogTests.cpp:"), std::string::npos) << written;
    EXPECT_NE(written.find(": the disk is full\n"), std::string::npos) << written;
    EXPECT_EQ(written.find("power"), std::string::npos) << written;
    // One line for the one enabled category.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;

    Platform::DebugLog::Configure("");
    // Reading the captured text ended the first capture, so a new one is needed to show that the
    // cleared setting writes nothing.
    testing::internal::CaptureStderr();
    FailAndSwallow("database");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(DebugLogTest, AFailureWithoutAMessageStillLeavesALine)
{
    Platform::DebugLog::Configure("all");
    testing::internal::CaptureStderr();
    try {
        // An int carries no what() text, so the line must fall back to a fixed phrase instead of
        // being left out.
        throw 42;
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
    }
    Platform::DebugLog::Write("ui", "here", "what happened");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("zandrell.ui: "), std::string::npos) << written;
    EXPECT_NE(written.find(": an exception without a message\n"), std::string::npos) << written;
    EXPECT_NE(written.find("zandrell.ui: here: what happened\n"), std::string::npos) << written;
}

} // namespace
