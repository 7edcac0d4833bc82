/*
 * Closes the held descriptor on destruction or when another is moved in. Both moves go through
 * Release, which leaves -1 behind, so two objects never close the same number.
 */
#include "platform/foundation/FileDescriptor.h"

#include <unistd.h>

#include <utility>

namespace Platform {

FileDescriptor::~FileDescriptor()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(other.Release()) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // Without this test a self-move would close the descriptor and keep its dead number.
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = other.Release();
    }
    return *this;
}

int FileDescriptor::Release()
{
    return std::exchange(descriptor_, -1);
}

} // namespace Platform
