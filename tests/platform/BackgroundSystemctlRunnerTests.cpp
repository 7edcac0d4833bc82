/*
 * Checks how an outside program is run: its arguments, its exit status and the limit on its
 * running time. Small shell scripts in a temporary folder take the place of systemctl, so no
 * service manager is needed. Run gives the exit code when the program ended by itself in time, and
 * nothing when it was killed, could not be started or ran too long.
 */
#include "platform/background/SystemctlRunner.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using Platform::Background::SystemctlRunner;
using TestSupport::ScopedEnvironment;
using TestSupport::TempFolder;
using namespace std::chrono_literals;

namespace {

// A stand-in for systemctl: a shell script with the given body.
std::string Script(const TempFolder& folder, const std::string& name, const std::string& body)
{
    const std::filesystem::path path = folder.Path() / name;
    {
        // The block closes the stream before the script can run; Linux refuses to execute a file
        // that is open for writing.
        std::ofstream out(path);
        out << "#!/bin/sh\n" << body << '\n';
    }
    ::chmod(path.c_str(), 0700);
    return path.string();
}

std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(BackgroundSystemctlRunnerTest, ArgumentsArriveAsGivenWithoutAShell)
{
    const TempFolder folder;
    const std::filesystem::path log = folder.Path() / "arguments";
    const std::string program =
        Script(folder, "systemctl", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + log.string() + "'");
    // A shell in between would split "a b.timer", expand * and run touch; one line per argument in
    // the log shows each arriving whole.
    const std::vector<std::string> arguments = {"--user",     "enable",     "--now",    "a b.timer",
                                                "$(touch x)", "; rm -rf /", "'quoted'", "*"};
    EXPECT_EQ(SystemctlRunner(program).Run(arguments, 5s), 0);
    EXPECT_EQ(Lines(log), arguments);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
}

TEST(BackgroundSystemctlRunnerTest, GivesTheExitStatusOrNothing)
{
    const TempFolder folder;
    struct StatusCase {
        const char* name;
        std::string program;
        std::optional<int> expected;
    };
    const StatusCase cases[] = {
        {"success", Script(folder, "ok", "exit 0"), 0},
        {"failure", Script(folder, "fails", "exit 7"), 7},
        {"killed by a signal", Script(folder, "killed", "kill -9 $$"), std::nullopt},
        {"missing program", (folder.Path() / "missing").string(), std::nullopt},
        {"not executable", (folder.Path() / "arguments").string(), std::nullopt},
    };
    // Written without execute permission, so the last case finds an existing file that cannot be
    // run. The table holds only its path, so creating it before the loop is soon enough.
    std::ofstream(folder.Path() / "arguments") << "plain text\n";
    for (const StatusCase& c : cases) {
        EXPECT_EQ(SystemctlRunner(c.program).Run({"--user", "daemon-reload"}, 5s), c.expected) << c.name;
    }
}

TEST(BackgroundSystemctlRunnerTest, KillsAProgramThatOutlivesTheTimeout)
{
    const TempFolder folder;
    // exec turns the shell into sleep, so killing that one process leaves no child running for the
    // rest of the 30 seconds.
    const std::string program = Script(folder, "hangs", "exec sleep 30");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(SystemctlRunner(program).Run({"--user", "show-environment"}, 200ms), std::nullopt);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, 200ms);
    EXPECT_LT(elapsed, 5s);
}

TEST(BackgroundSystemctlRunnerTest, ProgramComesFromTheEnvironmentWhenGiven)
{
    struct ProgramCase {
        std::optional<std::string> variable;
        std::string expected;
    };
    const ProgramCase cases[] = {
        {std::nullopt, "systemctl"},
        {"", "systemctl"},
        {"/opt/fake/systemctl", "/opt/fake/systemctl"},
    };
    for (const ProgramCase& c : cases) {
        const ScopedEnvironment variable("ZANDRELL_SYSTEMCTL", c.variable);
        EXPECT_EQ(SystemctlRunner::DefaultProgram(), c.expected);
    }
}
