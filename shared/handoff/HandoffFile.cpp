#include "shared/handoff/HandoffFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Shared::Handoff {

namespace {

constexpr mode_t OwnerOnlyFile = 0600;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor()
    {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

[[noreturn]] void Fail(int error, const std::string& what, const std::filesystem::path& file)
{
    throw std::system_error(error, std::generic_category(), what + " " + file.string());
}

} // namespace

void HandoffFile::Append(const std::filesystem::path& file, std::string_view text)
{
    const Descriptor descriptor(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, OwnerOnlyFile));
    if (descriptor.Get() < 0) {
        Fail(errno, "cannot open", file);
    }
    ssize_t written = 0;
    do {
        written = ::write(descriptor.Get(), text.data(), text.size());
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
    const Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (descriptor.Get() < 0) {
        if (errno == ENOENT) {
            return {};
        }
        Fail(errno, "cannot open", file);
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno, "cannot read", file);
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return HandoffRecordFormat::Parse(text, culture);
}

} // namespace Shared::Handoff
