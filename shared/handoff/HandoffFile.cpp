#include "shared/handoff/HandoffFile.h"

#include "platform/background/AtomicFile.h"
#include "platform/foundation/DebugLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <string>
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
    struct stat opened {};
    struct stat current {};
    if (::fstat(descriptor, &opened) != 0) {
        Fail(errno, "cannot examine", file);
    }
    if (::lstat(file.c_str(), &current) != 0) {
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
        // A link planted at the path is refused (ELOOP), never followed to someone else's file.
        Descriptor descriptor(::open(file.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, OwnerOnlyFile));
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
void ReplaceWith(const std::filesystem::path& file, std::string_view text,
                 const Platform::Background::FileOperations& operations)
{
    Platform::Background::AtomicFile::Write(file, text, OwnerOnlyFile, operations);
    // Makes the rename itself durable. If this fails the text is already in place; a crash
    // could only bring the old file back, whose records are then imported twice.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) {
        ::fsync(directory.Get());
    }
}

void WriteAllAt(int descriptor, std::string_view text, off_t offset, const std::filesystem::path& file)
{
    while (!text.empty()) {
        const ssize_t written = ::pwrite(descriptor, text.data(), text.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "cannot cut", file);
        }
        if (written == 0) {
            Fail(ENOSPC, "cannot cut", file);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
}

off_t SizeOf(int descriptor, const std::filesystem::path& file)
{
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        Fail(errno, "cannot examine", file);
    }
    return status.st_size;
}

// The cut when no new file can be put in place, on the locked file itself. Each step leaves a
// file that loses no record and makes up none, wherever a crash or a failed write stops it:
// - nothing after the imported text: the file is emptied in one step;
// - otherwise the imported text first loses its field separators, which leaves no piece of it
//   with ten fields, and is then overwritten with blanks ending in a terminator, so that the
//   text after it never glues to a remnant. Readers skip both. The blanks go with the next cut
//   that can replace the file.
void CutInPlace(int descriptor, std::string_view leading, std::size_t read, const std::filesystem::path& file,
                const Platform::Background::FileOperations& operations)
{
    if (leading.empty()) {
        return;
    }
    const auto flush = [&] {
        if (operations.Fsync(descriptor) != 0) {
            Fail(errno, "cannot flush", file);
        }
    };
    if (leading.size() == read && SizeOf(descriptor, file) == static_cast<off_t>(read)) {
        if (::ftruncate(descriptor, 0) != 0) {
            Fail(errno, "cannot cut", file);
        }
        flush();
        return;
    }
    std::string unfielded(leading);
    std::replace(unfielded.begin(), unfielded.end(), HandoffRecordFormat::FieldSeparator, ' ');
    WriteAllAt(descriptor, unfielded, 0, file);
    flush();
    std::string blanks(leading.size(), ' ');
    blanks.back() = HandoffRecordFormat::Terminator;
    WriteAllAt(descriptor, blanks, 0, file);
    flush();
}

} // namespace

void HandoffFile::Append(const std::filesystem::path& file, std::string_view text, std::chrono::milliseconds patience)
{
    // Always a value: the flags create a missing file. Without the lock after the wait, see above.
    const std::optional<LockedFile> opened = OpenLocked(file, O_WRONLY | O_APPEND | O_CREAT, patience);
    const int descriptor = opened->descriptor.Get();
    const off_t before = SizeOf(descriptor, file);
    ssize_t written = 0;
    do {
        written = ::write(descriptor, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
        Fail(errno, "cannot append to", file);
    }
    // Writing the rest separately could land between another process's records; leaving the
    // part would glue the next record to it, and both would be lost at the import. Without the
    // lock the part is taken back only while nothing stands after it.
    if (static_cast<std::size_t>(written) != text.size()) {
        if (written > 0 && (opened->locked || SizeOf(descriptor, file) == before + written)) {
            static_cast<void>(::ftruncate(descriptor, before));
        }
        Fail(ENOSPC, "cannot append the whole record to", file);
    }
    // A background run's only sample: on the disk before the run is over. A failed sync leaves
    // the record written, for the import to find unless the power goes first.
    if (::fdatasync(descriptor) != 0) {
        Platform::DebugLog::Write("handoff", "HandoffFile::Append", std::strerror(errno));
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
                                std::chrono::milliseconds patience,
                                const Platform::Background::FileOperations& operations)
{
    // Writable for the cut in place.
    const std::optional<LockedFile> opened = OpenLocked(file, O_RDWR, patience);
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
    try {
        ReplaceWith(file, std::string_view(text).substr(leading.size()), operations);
    } catch (const std::exception&) {
        Platform::DebugLog::Swallowed("handoff");
        // Left for the next start, the whole import would come again. Still holding the lock, no
        // writer can append meanwhile; cut this file instead, unless the new one is in place after
        // all.
        if (IsStillAt(opened->descriptor.Get(), file)) {
            CutInPlace(opened->descriptor.Get(), leading, text.size(), file, operations);
        }
    }
    return true;
}

} // namespace Shared::Handoff
