#include "platform/background/SystemctlRunner.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace Platform::Background {

namespace {

// Short enough that a quick systemctl call is not held up much, long enough not to spin.
constexpr std::chrono::milliseconds PollInterval{5};

// False while the child runs; once it has ended, true with its exit status in `status`.
bool Reap(pid_t pid, int options, std::optional<int>& status)
{
    int raw = 0;
    pid_t reaped = 0;
    do {
        reaped = ::waitpid(pid, &raw, options);
    } while (reaped < 0 && errno == EINTR);
    if (reaped == 0) {
        return false;
    }
    status.reset();
    if (reaped > 0 && WIFEXITED(raw)) {
        status = WEXITSTATUS(raw);
    }
    return true;
}

class SpawnSetup {
public:
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions_);
        for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
        }
        posix_spawnattr_init(&attributes_);
        // A caller's blocked signals or ignored SIGPIPE must not leak into systemctl.
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    const posix_spawn_file_actions_t* Actions() const { return &actions_; }
    const posix_spawnattr_t* Attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

} // namespace

SystemctlRunner::SystemctlRunner(std::string program) : program_(std::move(program)) {}

std::string SystemctlRunner::DefaultProgram()
{
    const char* program = std::getenv("ZANDRELL_SYSTEMCTL");
    return program != nullptr && program[0] != '\0' ? std::string(program) : std::string("systemctl");
}

std::optional<int> SystemctlRunner::Run(const std::vector<std::string>& arguments, std::chrono::milliseconds timeout)
{
    std::vector<char*> argv;
    argv.push_back(program_.data());
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    const SpawnSetup setup;
    pid_t pid = -1;
    if (::posix_spawnp(&pid, program_.c_str(), setup.Actions(), setup.Attributes(), argv.data(), environ) != 0) {
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::optional<int> status;
    for (;;) {
        if (Reap(pid, WNOHANG, status)) {
            return status;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            Reap(pid, 0, status);
            return std::nullopt;
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

} // namespace Platform::Background
