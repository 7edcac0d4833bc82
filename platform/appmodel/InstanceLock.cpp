#include "platform/appmodel/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace Platform::ApplicationModel {

namespace {

constexpr mode_t OwnerOnlyFile = 0600;

[[noreturn]] void Fail(int error, const std::string& what, const std::filesystem::path& file)
{
    throw std::system_error(error, std::generic_category(), what + " " + file.string());
}

} // namespace

std::optional<InstanceLock> InstanceLock::TryTake(const std::filesystem::path& file)
{
    // Read-only is enough for flock, and works on a file that lost its write bit. O_NONBLOCK:
    // a pipe put in its place must not hang the start in open().
    FileDescriptor descriptor(
        ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, OwnerOnlyFile));
    if (!descriptor.IsOpen()) {
        Fail(errno, "cannot open the instance lock", file);
    }
    struct stat status {};
    if (::fstat(descriptor.Get(), &status) != 0) {
        Fail(errno, "cannot read the instance lock", file);
    }
    if (!S_ISREG(status.st_mode)) {
        Fail(EINVAL, "the instance lock is not a plain file:", file);
    }
    while (::flock(descriptor.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return std::nullopt;
        }
        if (errno != EINTR) {
            Fail(errno, "cannot lock", file);
        }
    }
    // The umask may have left out the owner's bits, or an earlier file may be open to others;
    // the holder alone may change it. A file of another owner stays as it is.
    if ((status.st_mode & 07777) != OwnerOnlyFile && status.st_uid == ::geteuid()) {
        static_cast<void>(::fchmod(descriptor.Get(), OwnerOnlyFile));
    }
    return InstanceLock(std::move(descriptor));
}

} // namespace Platform::ApplicationModel
