#pragma once

#include "platform/appmodel/InstanceChannel.h"
#include "platform/appmodel/InstanceLock.h"
#include "platform/appmodel/InstanceRequest.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/types.h>
#include <system_error>
#include <unistd.h>

namespace Platform::ApplicationModel {

// One application per package root. The first start takes the root's lock and listens on the
// root's channel; a later start finds the lock taken, asks the running one to raise its window
// and should then leave without touching anything under the root. The lock may be taken a
// moment before the channel listens, or be let go by an application that is ending: a later
// start tries both again for a short while, and becomes the first if the lock comes free.
class SingleInstance {
public:
    static constexpr const char* LockFileName = "instance.lock";

    struct Options {
        int attempts = 100;                  // of taking the lock or reaching the channel
        std::chrono::milliseconds pause{20}; // between attempts: about two seconds in all
        std::chrono::milliseconds answerTimeout{5000};
        std::function<void(std::chrono::milliseconds)> sleep; // std::this_thread::sleep_for when empty
        uid_t user = ::geteuid();
    };

    // Creates the root (owner-only) when it is missing. Throws std::system_error or
    // std::filesystem::filesystem_error when the root or its lock cannot be used at all.
    static SingleInstance Claim(const std::filesystem::path& root);
    static SingleInstance Claim(const std::filesystem::path& root, const Options& options);

    bool IsFirst() const { return lock_.has_value(); }
    // The first's channel; null when it could not listen (see ListenError).
    InstanceChannel* Channel() { return channel_ ? &*channel_ : nullptr; }
    std::error_code ListenError() const { return listenError_; }
    // What a later start heard from the first.
    InstanceRequest::Answer Answer() const { return answer_; }
    // The canonical root.
    const std::filesystem::path& Root() const { return root_; }

private:
    SingleInstance() = default;

    std::filesystem::path root_;
    std::optional<InstanceLock> lock_;
    std::optional<InstanceChannel> channel_;
    std::error_code listenError_;
    InstanceRequest::Answer answer_ = InstanceRequest::Answer::NoAnswer;
};

} // namespace Platform::ApplicationModel
