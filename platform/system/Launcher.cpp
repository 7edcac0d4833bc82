/*
 * Hands a URI either to the overriding handler or to a newly spawned opener process, whose exit a
 * detached thread collects. The handler slot is shared between threads under a mutex; the spawning
 * path works on locals only.
 */
#include "platform/system/Launcher.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace Platform::System {

namespace {

std::mutex handlerMutex;
Launcher::Handler overridden;

// Nobody waits for the opener, but its exit must not leave a zombie for the process's life.
void ReapWhenDone(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so EINTR starts it again.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

bool Launcher::LaunchUriAsync(const std::string& uri)
{
    Handler handler;
    {
        // Copied under the lock but run after its release, so a handler may itself call Override
        // without deadlocking on this non-recursive mutex.
        std::lock_guard lock(handlerMutex);
        handler = overridden;
    }
    return handler ? handler(uri) : StartProgram(Opener, {uri});
}

bool Launcher::StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    // The array borrows the strings' own buffers, which stay alive through the spawn; the casts
    // only satisfy its char* signature.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The caller's blocked or ignored signals are no business of the opener.
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // Without these flags the spawn would ignore the mask and the default set stored above.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int failed = ::posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The error number comes back as the result, and pid names a child only when that is 0.
    if (failed != 0) {
        return false;
    }
    ReapWhenDone(pid);
    return true;
}

void Launcher::Override(Handler handler)
{
    std::lock_guard lock(handlerMutex);
    overridden = std::move(handler);
}

} // namespace Platform::System
