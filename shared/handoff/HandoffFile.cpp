#include "shared/handoff/HandoffFile.h"

#include "platform/background/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace Shared::Handoff {

namespace {

using Clock = std::chrono::steady_clock;

constexpr mode_t OwnerOnlyFile = 0600;
// Polling the lock: quick at first, since a writer holds it for microseconds.
constexpr std::chrono::microseconds FirstPause{100};
constexpr std::chrono::microseconds LongestPause{5'000};

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

// Closing the descriptor lets go of the lock.
struct LockedFile {
    Descriptor descriptor;
    bool locked;
};

[[noreturn]] void Fail(int error, const std::string& what, const std::filesystem::path& file)
{
    throw std::system_error(error, std::generic_category(), what + " " + file.string());
}

bool LockBefore(int descriptor, Clock::time_point deadline, const std::filesystem::path& file)
{
    std::chrono::microseconds pause = FirstPause;
    for (;;) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            Fail(errno, "cannot lock", file);
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, LongestPause);
    }
}

bool IsStillAt(int descriptor, const std::filesystem::path& file)
{
    struct stat opened{};
    struct stat current{};
    if (::fstat(descriptor, &opened) != 0) {
        Fail(errno, "cannot examine", file);
    }
    if (::stat(file.c_str(), &current) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        Fail(errno, "cannot examine", file);
    }
    return opened.st_dev == current.st_dev && opened.st_ino == current.st_ino;
}

// The file that is at the path once the lock is held (or the wait is over); nothing when it is
// missing and the flags do not create it.
std::optional<LockedFile> OpenLocked(const std::filesystem::path& file, int flags, std::chrono::milliseconds patience)
{
    const Clock::time_point deadline = Clock::now() + patience;
    for (;;) {
        Descriptor descriptor(::open(file.c_str(), flags | O_CLOEXEC, OwnerOnlyFile));
        if (descriptor.Get() < 0) {
            if (errno == ENOENT && (flags & O_CREAT) == 0) {
                return std::nullopt;
            }
            Fail(errno, "cannot open", file);
        }
        const bool locked = LockBefore(descriptor.Get(), deadline, file);
        if (IsStillAt(descriptor.Get(), file)) {
            return LockedFile{std::move(descriptor), locked};
        }
        // Replaced or removed while we waited: only the file at the path is read by the importer.
    }
}

std::string ReadAll(int descriptor, const std::filesystem::path& file)
{
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0) {
            return text;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "cannot read", file);
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

// The whole text under the lock; nothing when the file is missing and not to be created.
std::optional<std::string> ReadLocked(const std::filesystem::path& file, int flags, std::chrono::milliseconds patience)
{
    const std::optional<LockedFile> opened = OpenLocked(file, flags, patience);
    if (!opened) {
        return std::nullopt;
    }
    if (!opened->locked) {
        Fail(ETIMEDOUT, "cannot lock", file);
    }
    return ReadAll(opened->descriptor.Get(), file);
}

// Puts a file holding `text` in place of `file` in one step: readers and writers see either
// the old file or the whole new one, also after a crash.
void ReplaceWith(const std::filesystem::path& file, std::string_view text)
{
    Platform::Background::AtomicFile::Write(file, text, OwnerOnlyFile);
    // Makes the rename itself durable. If this fails the text is already in place; a crash
    // could only bring the old file back, whose records are then imported twice.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
}

} // namespace

void HandoffFile::Append(const std::filesystem::path& file, std::string_view text, std::chrono::milliseconds patience)
{
    // Always a value: the flags create a missing file. Without the lock after the wait, see above.
    const std::optional<LockedFile> opened = OpenLocked(file, O_WRONLY | O_APPEND | O_CREAT, patience);
    ssize_t written = 0;
    do {
        written = ::write(opened->descriptor.Get(), text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        Fail(errno, "cannot append to", file);
    }
    // Writing the rest separately could land between another process's records.
    if (static_cast<std::size_t>(written) != text.size()) {
        Fail(ENOSPC, "cannot append the whole record to", file);
    }
}

HandoffRecordFormat::ParsedText HandoffFile::Read(const std::filesystem::path& file,
                                                  const Platform::Globalization::CultureInfo& culture)
{
    const std::optional<std::string> text = ReadLocked(file, O_RDONLY, LockPatience);
    return text ? HandoffRecordFormat::Parse(*text, culture) : HandoffRecordFormat::ParsedText{};
}

std::string HandoffFile::ReadText(const std::filesystem::path& file, std::chrono::milliseconds patience)
{
    return *ReadLocked(file, O_RDONLY | O_CREAT, patience);
}

bool HandoffFile::RemoveLeading(const std::filesystem::path& file, std::string_view leading,
                                std::chrono::milliseconds patience)
{
    const std::optional<LockedFile> opened = OpenLocked(file, O_RDONLY, patience);
    if (!opened) {
        return false;
    }
    if (!opened->locked) {
        Fail(ETIMEDOUT, "cannot lock", file);
    }
    const std::string text = ReadAll(opened->descriptor.Get(), file);
    if (!text.starts_with(leading)) {
        return false;
    }
    ReplaceWith(file, std::string_view(text).substr(leading.size()));
    return true;
}

} // namespace Shared::Handoff
