/*
 * Checks the file lock that keeps a single instance running. TryTake has three outcomes that the
 * tests keep apart: a lock that lasts as long as the returned object, an empty result when someone
 * else holds it, and a system_error when the path cannot serve as a lock file. Other processes are
 * brought in by fork and posix_spawn to show that the lock ends with its holder, neither outliving
 * a killed process nor passing to a started program.
 */
#include "platform/appmodel/InstanceLock.h"

#include "tests/support/ScopedUmask.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

using Platform::ApplicationModel::InstanceLock;
using TestSupport::ScopedUmask;
using TestSupport::TempFolder;

// POSIX leaves this declaration to the program; posix_spawn below needs it to hand on the
// environment.
extern char** environ;

namespace {

// Uses lstat so that a link would be reported as itself and not as its target. The mask drops the
// file type and keeps the permission, setuid, setgid and sticky bits, so the result compares
// directly with 0600.
mode_t Mode(const std::filesystem::path& file)
{
    struct stat status {};
    EXPECT_EQ(::lstat(file.c_str(), &status), 0) << file;
    return status.st_mode & 07777;
}

} // namespace

TEST(InstanceLockTest, TheLockFileIsOwnerOnlyWhateverTheUmaskOrAnEarlierFileSaid)
{
    struct Case {
        const char* name;
        mode_t umask;
        std::optional<mode_t> earlierFile;
    };
    // The umask 0277 shows why creating the file with 0600 is not enough: 0600 with those bits
    // cleared is 0400, which the owner cannot write. The earlier files show that existing
    // permissions must be tightened or widened to 0600 as well.
    const Case cases[] = {
        {"a new file, usual umask", 022, std::nullopt},
        {"a new file, umask without the owner's write bit", 0277, std::nullopt},
        {"an earlier file open to everyone", 022, 0666},
        {"an earlier file the owner could not write", 022, 0400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto file = folder.Path() / "instance.lock";
        if (c.earlierFile) {
            std::ofstream(file) << "";
            ::chmod(file.c_str(), *c.earlierFile);
        }
        // Set after the folder and the earlier file exist, so that it bears on TryTake alone.
        const ScopedUmask mask(c.umask);
        const auto lock = InstanceLock::TryTake(file);
        EXPECT_TRUE(lock.has_value());
        EXPECT_EQ(Mode(file), 0600);
    }
}

TEST(InstanceLockTest, OnlyOneHolderAtATimeAndTheLockIsFreeOnceLetGo)
{
    const TempFolder folder;
    const auto file = folder.Path() / "instance.lock";
    {
        const auto held = InstanceLock::TryTake(file);
        ASSERT_TRUE(held.has_value());
        // The same process asks twice, which plain per-process record locks would grant; the lock
        // has to tell its holders apart within one process too.
        EXPECT_FALSE(InstanceLock::TryTake(file).has_value()) << "taken twice";
    }
    EXPECT_TRUE(InstanceLock::TryTake(file).has_value()) << "still held after the holder let go";
}

TEST(InstanceLockTest, AHolderThatIsKilledLeavesNoStaleLock)
{
    const TempFolder folder;
    const auto file = folder.Path() / "instance.lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(ready[0]);
        // The child holds the lock and then sleeps in pause until SIGKILL, so no destructor gets
        // to release it.
        const auto lock = InstanceLock::TryTake(file);
        const char taken = lock ? 'y' : 'n';
        static_cast<void>(::write(ready[1], &taken, 1));
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char taken = 0;
    // Blocks until the child has tried the lock. The parent's write end is closed by now, so a
    // child that died early gives 0 bytes here and not an endless wait.
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(taken, 'y');
    EXPECT_FALSE(InstanceLock::TryTake(file).has_value()) << "the other process holds it";

    ::kill(holder, SIGKILL);
    int status = 0;
    // Waiting for the child first matters: once it is reaped, the kernel has closed its files and
    // the lock must be free.
    ASSERT_EQ(::waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(InstanceLock::TryTake(file).has_value()) << "a killed holder's lock stayed";
}

// A program started while the lock is held (a browser opened from a link, a task host) must
// not keep it after the application has gone.
TEST(InstanceLockTest, ProgramsStartedWhileHeldDoNotKeepIt)
{
    const TempFolder folder;
    const auto file = folder.Path() / "instance.lock";
    auto lock = InstanceLock::TryTake(file);
    ASSERT_TRUE(lock.has_value());

    std::string program = "/bin/sleep";
    std::string seconds = "60";
    char* argv[] = {program.data(), seconds.data(), nullptr};
    pid_t child = -1;
    // With no file actions or attributes, the child inherits every descriptor not marked
    // close-on-exec.
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ), 0);
    lock.reset();
    // Tried while the sleeping child is still alive, but checked only after it has been killed and
    // reaped, so a failure leaves no process behind.
    const bool free = InstanceLock::TryTake(file).has_value();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(free) << "the started program inherited the lock";
}

TEST(InstanceLockTest, SomethingElseInPlaceOfTheLockFileIsNeverTakenAsTheLock)
{
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        {"a link to a file",
         [](const std::filesystem::path& at) {
             std::ofstream(at.parent_path() / "elsewhere") << "";
             std::filesystem::create_symlink(at.parent_path() / "elsewhere", at);
         }},
        {"a dangling link",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink(at.parent_path() / "nowhere", at); }},
        // Opening a pipe for writing would wait for a reader, for good.
        {"a named pipe", [](const std::filesystem::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a socket",
         [](const std::filesystem::path& at) {
             const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // Strictly less, so the zeroed address keeps a terminating null after the copied
             // path.
             ASSERT_LT(at.native().size(), sizeof address.sun_path);
             at.native().copy(address.sun_path, at.native().size());
             // Binding creates the socket's file, which stays in place after the descriptor is
             // closed.
             ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             ::close(socket);
         }},
        {"a missing folder", [](const std::filesystem::path& at) { std::filesystem::remove(at.parent_path()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        // The extra "root" level lets the missing-folder case remove the lock's parent without
        // touching the temporary folder itself.
        const auto file = folder.Path() / "root" / "instance.lock";
        std::filesystem::create_directory(file.parent_path());
        c.make(file);
        EXPECT_THROW(InstanceLock::TryTake(file), std::system_error);
    }
}
