#include "Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace TestSupport {

namespace {
std::vector<char*> Argv(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                        std::string& programText)
{
    programText = program.string();
    std::vector<char*> argv;
    argv.push_back(programText.data());
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

// The wait status; nothing when `options` has WNOHANG and the process still runs.
std::optional<int> WaitStatus(int pid, int options)
{
    int status = 0;
    pid_t waited = 0;
    while ((waited = ::waitpid(pid, &status, options)) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "waitpid");
        }
    }
    if (waited == 0) {
        return std::nullopt;
    }
    return status;
}

int WaitStatus(int pid)
{
    return *WaitStatus(pid, 0);
}

int ExitCode(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int WaitFor(int pid)
{
    return ExitCode(WaitStatus(pid));
}
} // namespace

ProcessResult RunProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::string programText;
    std::vector<char*> argv = Argv(program, arguments, programText);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, programText.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        throw std::system_error(spawned, std::generic_category(), "posix_spawn " + programText);
    }

    ProcessResult result;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(pipeFds[0], buffer, sizeof buffer);
        if (count > 0) {
            result.output.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeFds[0]);
    result.exitCode = WaitFor(pid);
    return result;
}

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    std::string programText;
    std::vector<char*> argv = Argv(program, arguments, programText);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, programText.c_str(), nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) {
        throw std::system_error(spawned, std::generic_category(), "posix_spawn " + programText);
    }
    pid_ = pid;
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_)
{
    other.pid_ = -1;
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0) {
        try {
            WaitFor(pid_);
        } catch (...) {
        }
    }
}

void ChildProcess::Terminate() const
{
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
    }
}

void ChildProcess::Kill() const
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
    }
}

std::optional<int> ChildProcess::TryWait()
{
    if (pid_ <= 0) {
        return std::nullopt;
    }
    const std::optional<int> status = WaitStatus(pid_, WNOHANG);
    if (!status) {
        return std::nullopt;
    }
    pid_ = -1;
    return ExitCode(*status);
}

int ChildProcess::Wait()
{
    const int code = WaitFor(pid_);
    pid_ = -1;
    return code;
}

int ChildProcess::WaitForSignal()
{
    const int status = WaitStatus(pid_);
    pid_ = -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

} // namespace TestSupport
