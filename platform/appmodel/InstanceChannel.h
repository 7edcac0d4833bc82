#pragma once

#include "platform/appmodel/InstanceRequest.h"
#include "platform/foundation/FileDescriptor.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>

namespace Platform::ApplicationModel {

// The running application's ear for later starts on its package root: a listening unix
// socket in the abstract namespace, so there is no socket file to go stale, and the name goes
// with the process. Abstract names carry no permissions: anyone may bind or connect, so each
// side checks the other's user (SO_PEERCRED) and trusts only its own. Descriptors are not
// inherited by programs the application starts.
class InstanceChannel {
public:
    // What the running application answers once it has raised its window.
    static constexpr std::string_view RaisedAnswer = "raised\n";

    // The channel's name for a package root (its canonical path) and a user: short whatever
    // the path's length, the same in every process.
    static std::string NameFor(const std::filesystem::path& root, uid_t user);

    // Listens on `name` for requests of `owner`'s processes. Throws std::system_error, with
    // EADDRINUSE when the name is taken.
    static InstanceChannel Listen(const std::string& name, uid_t owner);

    // Connects to the channel of `name`, expecting it to belong to `owner`; nothing when no one
    // listens there (yet), or the connection cannot be made.
    static std::optional<InstanceRequest> Connect(const std::string& name, uid_t owner,
                                                  std::chrono::milliseconds patience);

    // Readable while requests are waiting.
    int Handle() const { return descriptor_.Get(); }

    // Takes every waiting request without blocking. For each one from the owner's processes it
    // calls `raise` and then answers; others are hung up on unanswered. Returns how many were
    // answered. A failure of `raise` is passed on; that request is hung up on unanswered.
    int ServePending(const std::function<void()>& raise);

private:
    InstanceChannel(FileDescriptor descriptor, uid_t owner) : descriptor_(std::move(descriptor)), owner_(owner) {}

    FileDescriptor descriptor_;
    uid_t owner_ = 0;
};

} // namespace Platform::ApplicationModel
