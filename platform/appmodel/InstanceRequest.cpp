/*
 * Waits on the connection until the full answer has arrived, the peer hangs up or the time is
 * over. A peer of another user is turned down before any waiting.
 */
#include "platform/appmodel/InstanceRequest.h"

#include "platform/appmodel/InstanceChannel.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace Platform::ApplicationModel {

InstanceRequest::Answer InstanceRequest::AwaitAnswer(std::chrono::milliseconds timeout)
{
    if (!peerIsOurs_) {
        return Answer::NotOurs;
    }
    // One deadline for the whole wait: interruptions and partial reads use up the time left rather
    // than starting it anew.
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::string answer;
    // A stream may deliver the answer in pieces, such as "rai" and then "sed\n", so they are
    // collected.
    while (answer.size() < InstanceChannel::RaisedAnswer.size()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd wait{descriptor_.Get(), POLLIN, 0};
        // With no time left, poll still looks once without waiting, and so finds an answer that is
        // already there.
        const int ready = ::poll(&wait, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return Answer::NoAnswer;
        }
        char buffer[16];
        const ssize_t count = ::read(descriptor_.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return Answer::NoAnswer; // hung up
        }
        answer.append(buffer, static_cast<std::size_t>(count));
    }
    return answer.starts_with(InstanceChannel::RaisedAnswer) ? Answer::Raised : Answer::NoAnswer;
}

} // namespace Platform::ApplicationModel
