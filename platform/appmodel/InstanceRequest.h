#pragma once

#include "platform/foundation/FileDescriptor.h"

#include <chrono>
#include <sys/types.h>
#include <utility>

namespace Platform::ApplicationModel {

// A later start's request to the running application to raise its window: one connection to
// the running one's InstanceChannel (made by InstanceChannel::Connect), answered once.
class InstanceRequest {
public:
    enum class Answer {
        Raised,   // the running application raised its window
        NoAnswer, // it hung up or did not answer in time
        NotOurs,  // the listener belongs to another user: it was not asked
    };

    // Waits at most `timeout` for the answer. A listener of another user is not waited for.
    Answer AwaitAnswer(std::chrono::milliseconds timeout);

private:
    friend class InstanceChannel;
    InstanceRequest(FileDescriptor descriptor, bool peerIsOurs)
        : descriptor_(std::move(descriptor)), peerIsOurs_(peerIsOurs)
    {}

    FileDescriptor descriptor_;
    bool peerIsOurs_ = false;
};

} // namespace Platform::ApplicationModel
