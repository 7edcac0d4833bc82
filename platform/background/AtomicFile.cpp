#include "platform/background/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Platform::Background {

namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& file, int error)
{
    throw std::filesystem::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

void WriteAll(int fd, std::string_view text, const std::filesystem::path& file)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("cannot write", file, errno);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& file, std::string_view text, mode_t mode,
                       const FileOperations& operations)
{
    // Hidden, short (the file's own name may already be as long as a name can be) and without
    // a unit suffix, so systemd never loads a half-written unit.
    std::string temporary = (file.parent_path() / ".zandrell-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail("cannot create a temporary file beside", file, errno);
    }
    try {
        if (::fchmod(fd, mode) != 0) {
            Fail("cannot set the mode of", temporary, errno);
        }
        WriteAll(fd, text, temporary);
        // Without the flush a crash after the rename could leave an empty file in its place.
        if (operations.Fsync(fd) != 0) {
            Fail("cannot flush", temporary, errno);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot close", temporary, error);
    }
    if (operations.Rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot replace", file, error);
    }
}

} // namespace Platform::Background
