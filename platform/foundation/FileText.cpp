/*
 * Opens a file, reads it to the end in blocks of up to 8192 bytes and returns the bytes unchanged.
 * A missing file gives nothing, while other errors are thrown through Fail with the errno value
 * and the path.
 */
#include "platform/foundation/FileText.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Platform {

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& file, int error)
{
    throw std::filesystem::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

} // namespace

std::optional<std::string> FileText::Read(const std::filesystem::path& file, const char* what, Symlink symlink)
{
    const int flags = O_RDONLY | O_CLOEXEC | (symlink == Symlink::Absent ? O_NOFOLLOW : 0);
    const int fd = ::open(file.c_str(), flags);
    if (fd < 0) {
        // O_NOFOLLOW makes open fail with ELOOP on a symlink. When links are followed, ELOOP means
        // a real loop and is thrown.
        if (errno == ENOENT || (errno == ELOOP && symlink == Symlink::Absent)) {
            return std::nullopt;
        }
        Fail(what, file, errno);
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            Fail(what, file, error);
        }
    }
    ::close(fd);
    return text;
}

} // namespace Platform
