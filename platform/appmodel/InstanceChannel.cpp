/*
 * Carries a later start's request to the running application over an abstract unix socket. Both
 * sides derive the same name from root and user; the first listens on it, and a later one connects
 * and gets an InstanceRequest on which to await the answer. The listening side calls ServePending
 * when its handle turns readable. Each side asks the kernel for the other's user: the listener
 * before raising, the connecting side before it waits.
 */
#include "platform/appmodel/InstanceChannel.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

namespace Platform::ApplicationModel {

namespace {

// The abstract address: a leading NUL, then the name, not NUL-terminated.
socklen_t AbstractAddress(const std::string& name, sockaddr_un& address)
{
    // Clearing the structure also sets the leading NUL that marks the address as abstract.
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // One byte of sun_path goes to that NUL. On Linux the field has 108 bytes, so a name may have
    // up to 107.
    if (name.empty() || name.size() > sizeof address.sun_path - 1) {
        throw std::system_error(ENAMETOOLONG, std::generic_category(), "instance channel name");
    }
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    // The length has to stop at the name's end, since every byte it covers is part of an abstract
    // name, trailing zeros included. For "abc" on Linux it is 2 + 1 + 3 = 6.
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

// A failed query counts as a different user.
bool PeerIs(int socket, uid_t user)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer && peer.uid == user;
}

} // namespace

std::string InstanceChannel::NameFor(const std::filesystem::path& root, uid_t user)
{
    // FNV-1a: stable across builds and runs, which std::hash is not bound to be.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : root.native()) {
        // Without the cast, a byte of 0x80 or more could be sign-extended and flip the upper bits
        // of the hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    // Sixteen hex digits and the closing NUL. With a ten-digit user number the whole name has 45
    // characters, well within the address limit.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return "zandrell-instance-" + std::to_string(user) + "-" + digits;
}

InstanceChannel InstanceChannel::Listen(const std::string& name, uid_t owner)
{
    sockaddr_un address{};
    const socklen_t size = AbstractAddress(name, address);
    // Non-blocking, so that accept4 in ServePending reports an empty queue instead of waiting for
    // the next request.
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Get() < 0) {
        throw std::system_error(errno, std::generic_category(), "instance channel socket");
    }
    if (::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), size) != 0) {
        throw std::system_error(errno, std::generic_category(), "instance channel " + name);
    }
    if (::listen(socket.Get(), 16) != 0) {
        throw std::system_error(errno, std::generic_category(), "instance channel " + name);
    }
    return InstanceChannel(std::move(socket), owner);
}

std::optional<InstanceRequest> InstanceChannel::Connect(const std::string& name, uid_t owner,
                                                        std::chrono::milliseconds patience)
{
    sockaddr_un address{};
    const socklen_t size = AbstractAddress(name, address);
    // Left blocking, unlike the listener's: the send timeout set below bounds connect only on a
    // blocking socket.
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.Get() < 0) {
        return std::nullopt;
    }
    // A listener that stopped taking requests keeps its queue full; connect() then waits this
    // long instead of for good.
    const auto milliseconds = patience.count() < 1 ? 1 : patience.count();
    // 1500 ms becomes 1 s and 500000 µs. The floor of 1 ms above matters because a timeval of zero
    // means no time limit at all.
    const timeval timeout{static_cast<time_t>(milliseconds / 1000),
                          static_cast<suseconds_t>(milliseconds % 1000 * 1000)};
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    while (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), size) != 0) {
        if (errno != EINTR) {
            return std::nullopt;
        }
    }
    // A listener of another user still yields a request, marked as such, so the caller can tell it
    // from nobody listening.
    const bool ours = PeerIs(socket.Get(), owner);
    return InstanceRequest(std::move(socket), ours);
}

int InstanceChannel::ServePending(const std::function<void()>& raise)
{
    int answered = 0;
    for (;;) {
        FileDescriptor peer(::accept4(descriptor_.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (peer.Get() < 0) {
            // An interrupted call, or a peer that gave up while queued, says nothing about the
            // rest of the queue.
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return answered; // EAGAIN: none left; anything else waits for the next turn
        }
        if (!PeerIs(peer.Get(), owner_)) {
            continue;
        }
        // Comes before the answer, so the peer is never told of a raise that threw.
        raise();
        // A peer that has hung up already gets nothing, and no SIGPIPE either.
        static_cast<void>(::send(peer.Get(), RaisedAnswer.data(), RaisedAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT));
        // Counts raises, whether or not the answer reached the peer.
        ++answered;
    }
}

} // namespace Platform::ApplicationModel
