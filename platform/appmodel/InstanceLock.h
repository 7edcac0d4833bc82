#pragma once

#include "platform/foundation/FileDescriptor.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace Platform::ApplicationModel {

// The mark of the one application running on a package root: an flock on a lock file, held
// for the life of the process. The kernel lets go when the process ends, however it ends, so a
// crash leaves nothing stale behind. The descriptor is not inherited by programs the
// application starts (a browser opened from a link would otherwise keep the lock).
class InstanceLock {
public:
    // The lock on `file`, created owner-only (0600) when missing, or nothing while another open
    // of the file holds it. Throws std::system_error when the file cannot be opened or locked
    // for another reason: a folder, a link, a device or a pipe there is never taken as the lock.
    static std::optional<InstanceLock> TryTake(const std::filesystem::path& file);

private:
    explicit InstanceLock(FileDescriptor descriptor) : descriptor_(std::move(descriptor)) {}

    FileDescriptor descriptor_;
};

} // namespace Platform::ApplicationModel
