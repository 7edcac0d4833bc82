/*
 * Gives the notification code its file primitives on top of POSIX calls. Documents are written to
 * a temporary file and renamed into place, while log entries go out in a single appending write.
 * Errors end in Fail, which turns a saved errno into an exception, so each path stores errno
 * before its cleanup calls can overwrite it.
 */
#include "platform/notifications/NotificationFiles.h"

#include "platform/foundation/FileText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Platform::Notifications {

namespace {

// Applies only when the log is created; a file that already exists keeps its mode.
constexpr mode_t OwnerOnlyFile = 0600;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& file, int error)
{
    throw std::filesystem::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

// Writes everything or fails; a regular file only writes short when the disk is full.
bool WriteAll(int fd, std::string_view content)
{
    // A short write moves the view forward: if 4 of 10 bytes go out, the next round offers the
    // remaining 6. An interrupted write is tried again with the same bytes.
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void NotificationFiles::WriteAtomically(const std::filesystem::path& file, std::string_view content)
{
    // The temporary file sits beside the target because rename is atomic only within one
    // filesystem. mkostemp replaces the X characters in this string, which then holds the real
    // name, and creates the file readable and writable by its owner only.
    std::string temporary = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot create a notification file", file, errno);
    }
    const bool written = WriteAll(fd, content);
    const int writeError = errno;
    // close runs even after a failed write, so the descriptor is not leaked, and it can itself
    // report a delayed write error. The first failure is the one passed on.
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        Fail("cannot write a notification file", file, error);
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace a notification file", file, error);
    }
}

void NotificationFiles::Append(const std::filesystem::path& file, std::string_view text)
{
    // A symlink planted in the log's place is refused, so nothing else is appended to.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, OwnerOnlyFile);
    if (fd < 0) {
        Fail("cannot open the notification log", file, errno);
    }
    // Only an interrupted write that put out nothing is repeated. A short write sets no errno, so
    // it is reported as ENOSPC.
    ssize_t written = -1;
    do {
        written = ::write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    const int error = written < 0 ? errno : ENOSPC;
    ::close(fd);
    // A partial entry cannot be completed by a second write without risking interleaving.
    if (written != static_cast<ssize_t>(text.size())) {
        Fail("cannot append to the notification log", file, error);
    }
}

std::optional<std::string> NotificationFiles::Read(const std::filesystem::path& file)
{
    return FileText::Read(file, "cannot read a notification file");
}

void NotificationFiles::Remove(const std::filesystem::path& file)
{
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        Fail("cannot remove a notification file", file, errno);
    }
}

} // namespace Platform::Notifications
