/*
 * Checks how Launcher starts outside programs, with a small recorder tool standing in for the real
 * opener. The tool writes the arguments it received to the file named by an environment variable,
 * and RecordedArguments waits for that file and splits it. LaunchUriAsync looks up xdg-open on
 * PATH unless an override is set, in which case the override alone decides the result.
 */
#include "platform/system/Launcher.h"

#include "support/ScopedEnvironment.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::System::Launcher;
using TestSupport::ScopedEnvironment;
using TestSupport::TempFolder;

// Only a guard: the recorder is done within milliseconds of its start.
constexpr std::chrono::seconds Patience{30};

// The arguments the recorder received, once it has written them.
std::optional<std::vector<std::string>> RecordedArguments(const std::filesystem::path& record)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!std::filesystem::exists(record)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::ifstream in(record, std::ios::binary);
    std::vector<std::string> arguments;
    // Arguments are separated by null characters, so newlines and empty ones survive: the bytes
    // "a", null, null, "b", null read back as "a", "" and "b".
    for (std::string argument; std::getline(in, argument, '\0');) {
        arguments.push_back(argument);
    }
    return arguments;
}

class LauncherTest : public ::testing::Test {
protected:
    // The override is static and would otherwise reach into the next test.
    ~LauncherTest() override { Launcher::Override({}); }

    // A folder holding an "xdg-open" that records its arguments, first on PATH.
    void PutRecordingOpenerOnPath()
    {
        std::filesystem::create_symlink(TestSupport::ToolPath("launch_recorder_tool"), bin_.Path() / "xdg-open");
        // PATH becomes this folder alone, so an xdg-open installed on the machine cannot be picked
        // up.
        path_.emplace("PATH", bin_.Path().string());
    }

    TempFolder folder_;
    TempFolder bin_;
    // Built from folder_ above and used by recordVariable_ below, so these members must keep their
    // order.
    const std::filesystem::path record_ = folder_.Path() / "arguments";
    ScopedEnvironment recordVariable_{"ZANDRELL_LAUNCH_RECORD", record_.string()};
    std::optional<ScopedEnvironment> path_;
};

TEST_F(LauncherTest, EveryCharacterOfTheArgumentsReachesTheProgramWithoutAShell)
{
    // Shell operators, substitutions, both quotes, a wildcard, a backslash and a newline: a shell
    // in between would alter or run some of them. The empty argument and the leading dashes must
    // arrive untouched as well.
    const std::vector<std::string> arguments{"ms-windows-store:REVIEW?PFN=a b;c&d|e$(f)`g`'h'\"i\"*?<j>\\k\nl", "",
                                             "--x"};
    ASSERT_TRUE(Launcher::StartProgram(TestSupport::ToolPath("launch_recorder_tool").string(), arguments));
    EXPECT_EQ(RecordedArguments(record_), arguments);
}

TEST_F(LauncherTest, AProgramThatCannotStartIsADeclinedLaunch)
{
    EXPECT_FALSE(Launcher::StartProgram((folder_.Path() / "no-such-opener").string(), {"https://example.org"}));
    // A newly created file has no execute permission, so it exists but cannot be started.
    std::ofstream(folder_.Path() / "not-executable") << "#!/bin/sh\n";
    EXPECT_FALSE(Launcher::StartProgram((folder_.Path() / "not-executable").string(), {"https://example.org"}));
    EXPECT_FALSE(std::filesystem::exists(record_));
}

TEST_F(LauncherTest, LaunchesStartXdgOpenFromThePathWithTheAddressAlone)
{
    PutRecordingOpenerOnPath();
    EXPECT_TRUE(Launcher::LaunchUriAsync("ms-settings:lockscreen"));
    EXPECT_EQ(RecordedArguments(record_), (std::vector<std::string>{"ms-settings:lockscreen"}));
}

TEST_F(LauncherTest, WithoutXdgOpenALaunchIsDeclined)
{
    path_.emplace("PATH", bin_.Path().string());
    EXPECT_FALSE(Launcher::LaunchUriAsync("ms-settings:lockscreen"));
}

TEST_F(LauncherTest, AnOverrideTakesEveryLaunchUntilItIsCleared)
{
    PutRecordingOpenerOnPath();
    std::vector<std::string> taken;
    Launcher::Override([&taken](const std::string& uri) {
        taken.push_back(uri);
        // The refusal is passed on as the launch's result, with no fallback to the opener on PATH.
        return false;
    });
    EXPECT_FALSE(Launcher::LaunchUriAsync("first:"));
    EXPECT_EQ(taken, (std::vector<std::string>{"first:"}));

    Launcher::Override({});
    EXPECT_TRUE(Launcher::LaunchUriAsync("second:"));
    // The record holds the second address only, so the overridden launch started nothing.
    EXPECT_EQ(RecordedArguments(record_), (std::vector<std::string>{"second:"}));
    EXPECT_EQ(taken.size(), 1u);
}

} // namespace
