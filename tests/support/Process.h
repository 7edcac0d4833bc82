#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace TestSupport {

struct ProcessResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string output; // standard output
};

// Runs a program (no shell) with the current environment and waits for it.
ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);

// Starts a program without waiting; Wait collects its exit code.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ChildProcess(ChildProcess&& other) noexcept;

    int Wait();
    // Waits like Wait; the signal that ended it, 0 when it exited by itself.
    int WaitForSignal();
    // The exit code once it has ended (as Wait gives it), without waiting; nothing while it runs.
    std::optional<int> TryWait();
    // Asks it to end (SIGTERM); Wait still collects it.
    void Terminate() const;
    // Ends it at once (SIGKILL), as a crash would; Wait still collects it.
    void Kill() const;

private:
    int pid_ = -1;
};

} // namespace TestSupport
