/*
 * Makes a uniquely named folder, fills and empties it on request, and removes it when the object
 * ends. Failing to make the folder, list it, clear it or write a file prints the reason and
 * aborts, so no input runs on a half-prepared folder. Only the final removal ignores errors.
 */
#include "fuzz/support/ScratchFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace Fuzz {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "scratch folder: %s\n", what.c_str());
    std::abort();
}

fs::path Base()
{
    std::error_code error;
    if (fs::is_directory("/dev/shm", error)) {
        return "/dev/shm";
    }
    return fs::temp_directory_path();
}

} // namespace

ScratchFolder::ScratchFolder(std::string_view name)
{
    // mkdtemp replaces the six X characters in this very string, so afterwards it holds the real
    // path.
    std::string pattern = (Base() / ("zandrell-fuzz-" + std::string(name) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        Fail("cannot make " + pattern);
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code error;
    fs::remove_all(path_, error);
}

void ScratchFolder::Empty() const
{
    std::error_code error;
    for (fs::directory_iterator it(path_, error); !error && it != fs::directory_iterator(); it.increment(error)) {
        // Kept apart from the listing's error, so that a successful removal does not clear it and
        // the check after the loop still sees it.
        std::error_code removal;
        fs::remove_all(it->path(), removal);
        if (removal) {
            Fail("cannot remove " + it->path().string());
        }
    }
    if (error) {
        Fail("cannot list " + path_.string());
    }
}

void ScratchFolder::Write(const fs::path& relative, std::string_view bytes) const
{
    const fs::path file = path_ / relative;
    std::error_code error;
    // The error is not looked at here: without the parent folder, the open below fails and reports
    // it.
    fs::create_directories(file.parent_path(), error);
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        Fail("cannot create " + file.string());
    }
    std::size_t written = 0;
    // write may take fewer bytes than asked: after 10 of 25, the next call starts at byte 10 with
    // 15 to go. Empty content skips the loop and leaves an empty file.
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count <= 0) {
            ::close(descriptor);
            Fail("cannot write " + file.string());
        }
        written += static_cast<std::size_t>(count);
    }
    ::close(descriptor);
}

} // namespace Fuzz
