/*
 * Exercises the channel through which a second copy of the program asks the running one to raise
 * its window. Listen takes a name, Connect queues a request on it, ServePending runs the raise
 * callback for each waiting request and then answers it, and AwaitAnswer reads the outcome on the
 * asking side. Both ends live in one thread here, so a test must connect first, serve next and
 * wait for the answer last. Both sides also compare the other's user with the one they were given.
 */
#include "platform/appmodel/InstanceChannel.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

using Platform::ApplicationModel::InstanceChannel;
using Platform::ApplicationModel::InstanceRequest;
using TestSupport::TempFolder;
using namespace std::chrono_literals;

namespace {

const uid_t Me = ::geteuid();
// Differs from the user this process runs as, so it can play a foreign user without a second
// account.
const uid_t SomeoneElse = Me + 1;

// A name no other test process uses.
class InstanceChannelTest : public ::testing::Test {
protected:
    // Must stay above name_, whose initializer reads this folder's path; members are initialized
    // in the order they are declared.
    const TempFolder root_;
    const std::string name_ = InstanceChannel::NameFor(root_.Path(), Me);
};

} // namespace

TEST(InstanceChannelNameTest, OneNamePerRootAndUserThatFitsAnyPath)
{
    // Far longer than a socket address can hold. The case below appends one "x" to it, so a name
    // made by merely cutting the root short would come out equal for both and fail.
    const std::string longRoot = "/" + std::string(4000, 'r');
    struct Case {
        const char* name;
        std::filesystem::path root;
        uid_t user;
        std::filesystem::path otherRoot;
        uid_t otherUser;
        bool same;
    };
    const Case cases[] = {
        {"the same root and user", "/home/a/.local/share/zandrell", 1000, "/home/a/.local/share/zandrell", 1000, true},
        {"another root", "/home/a/.local/share/zandrell", 1000, "/home/a/.local/share/zandrelL", 1000, false},
        {"another user", "/srv/shared", 1000, "/srv/shared", 1001, false},
        {"roots longer than any socket path", longRoot, 0, longRoot + "x", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string one = InstanceChannel::NameFor(c.root, c.user);
        const std::string other = InstanceChannel::NameFor(c.otherRoot, c.otherUser);
        EXPECT_EQ(one == other, c.same) << one << " / " << other;
        EXPECT_LE(one.size(), 100U);
    }
}

// Copies of different builds must find each other: the name may not depend on the build.
TEST(InstanceChannelNameTest, TheNameIsTheSameInEveryBuild)
{
    EXPECT_EQ(InstanceChannel::NameFor("/", 0), "zandrell-instance-0-af63a24c860189fe");
    EXPECT_EQ(InstanceChannel::NameFor("/home/user/.local/share/zandrell", 1000),
              "zandrell-instance-1000-9d978c54a313fb6e");
}

TEST_F(InstanceChannelTest, ARequestRaisesTheWindowAndIsAnsweredOnlyAfterwards)
{
    InstanceChannel channel = InstanceChannel::Listen(name_, Me);
    // Succeeds although nobody has served yet: the connection waits in the listener's queue until
    // ServePending runs.
    std::optional<InstanceRequest> request = InstanceChannel::Connect(name_, Me, 1s);
    ASSERT_TRUE(request.has_value());

    int raised = 0;
    const int answered = channel.ServePending([&] {
        ++raised;
        // Runs inside the raise, when the answer must not have been sent. The zero timeout only
        // looks, since waiting here would hold up the very call that has to answer.
        EXPECT_EQ(request->AwaitAnswer(0ms), InstanceRequest::Answer::NoAnswer) << "answered before the raise";
    });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(request->AwaitAnswer(10s), InstanceRequest::Answer::Raised);
}

TEST_F(InstanceChannelTest, EveryWaitingRequestIsServedAndNothingWaitingReturnsAtOnce)
{
    InstanceChannel channel = InstanceChannel::Listen(name_, Me);
    int raised = 0;
    EXPECT_EQ(channel.ServePending([&] { ++raised; }), 0);

    // All three connect before any is served, so the single ServePending below must drain the
    // whole queue and return 3.
    std::vector<InstanceRequest> requests;
    for (int i = 0; i < 3; ++i) {
        auto request = InstanceChannel::Connect(name_, Me, 1s);
        ASSERT_TRUE(request.has_value());
        requests.push_back(std::move(*request));
    }
    EXPECT_EQ(channel.ServePending([&] { ++raised; }), 3);
    EXPECT_EQ(raised, 3);
    for (InstanceRequest& request : requests) {
        EXPECT_EQ(request.AwaitAnswer(10s), InstanceRequest::Answer::Raised);
    }
    EXPECT_EQ(channel.ServePending([&] { ++raised; }), 0);
}

TEST_F(InstanceChannelTest, NoOneListeningIsNoConnection)
{
    EXPECT_FALSE(InstanceChannel::Connect(name_, Me, 1s).has_value()) << "before it listens";
    {
        // The inner scope ends the listener's life, after which the name must refuse connections
        // again.
        const InstanceChannel channel = InstanceChannel::Listen(name_, Me);
        EXPECT_TRUE(InstanceChannel::Connect(name_, Me, 1s).has_value());
    }
    EXPECT_FALSE(InstanceChannel::Connect(name_, Me, 1s).has_value()) << "after it has gone";
}

TEST_F(InstanceChannelTest, ANameThatIsTakenCannotBeListenedOn)
{
    const InstanceChannel channel = InstanceChannel::Listen(name_, Me);
    try {
        InstanceChannel::Listen(name_, Me);
        FAIL() << "listened twice on one name";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::address_in_use);
    }
}

TEST_F(InstanceChannelTest, ARequestFromAnotherUserIsHungUpOnWithoutRaising)
{
    // The listener expects SomeoneElse, but the request comes from this process, which runs as Me.
    // It is dropped without a raise and left out of the returned count.
    InstanceChannel channel = InstanceChannel::Listen(name_, SomeoneElse);
    auto request = InstanceChannel::Connect(name_, Me, 1s);
    ASSERT_TRUE(request.has_value());
    int raised = 0;
    EXPECT_EQ(channel.ServePending([&] { ++raised; }), 0);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(request->AwaitAnswer(10s), InstanceRequest::Answer::NoAnswer);
}

TEST_F(InstanceChannelTest, AListenerOfAnotherUserIsNotAsked)
{
    InstanceChannel channel = InstanceChannel::Listen(name_, Me);
    auto request = InstanceChannel::Connect(name_, SomeoneElse, 1s);
    ASSERT_TRUE(request.has_value());
    // Connecting works whoever listens; the mismatch shows only here. ServePending is never
    // called, so NotOurs comes from the asking side's own check of the listener.
    EXPECT_EQ(request->AwaitAnswer(10s), InstanceRequest::Answer::NotOurs);
}

TEST_F(InstanceChannelTest, ARequesterThatHungUpFirstDoesNotHurtTheListener)
{
    InstanceChannel channel = InstanceChannel::Listen(name_, Me);
    // Destroying the request closes its end while it still sits in the listener's queue.
    InstanceChannel::Connect(name_, Me, 1s).reset();
    int raised = 0;
    // The request still counts and still raises the window; only the answer has nowhere to go.
    EXPECT_EQ(channel.ServePending([&] { ++raised; }), 1); // no SIGPIPE ends the process
    auto next = InstanceChannel::Connect(name_, Me, 1s);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(channel.ServePending([&] { ++raised; }), 1);
    EXPECT_EQ(next->AwaitAnswer(10s), InstanceRequest::Answer::Raised);
}

TEST_F(InstanceChannelTest, ARaiseThatFailsLeavesItsRequestUnansweredAndTheRestForLater)
{
    InstanceChannel channel = InstanceChannel::Listen(name_, Me);
    auto first = InstanceChannel::Connect(name_, Me, 1s);
    auto second = InstanceChannel::Connect(name_, Me, 1s);
    ASSERT_TRUE(first.has_value() && second.has_value());

    // The exception leaves ServePending during the first request, so the second stays queued. That
    // is why the next call returns 1 and answers the second, while the first gets NoAnswer.
    EXPECT_THROW(channel.ServePending([] { throw std::runtime_error("no window"); }), std::runtime_error);
    EXPECT_EQ(first->AwaitAnswer(10s), InstanceRequest::Answer::NoAnswer);
    EXPECT_EQ(channel.ServePending([] {}), 1);
    EXPECT_EQ(second->AwaitAnswer(10s), InstanceRequest::Answer::Raised);
}

TEST_F(InstanceChannelTest, AnUnansweredRequestGivesUpAfterItsTimeout)
{
    const InstanceChannel channel = InstanceChannel::Listen(name_, Me);
    auto request = InstanceChannel::Connect(name_, Me, 1s);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->AwaitAnswer(0ms), InstanceRequest::Answer::NoAnswer);
}
