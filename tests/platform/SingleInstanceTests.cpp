/*
 * Checks how starts of the program that share a data root settle which of them is the first. Claim
 * tries to take a lock file in the root. The holder goes on to listen on a channel whose name
 * comes from the canonical root and the user, while a later start sends its request there and
 * reports the answer. Most tests play both sides in one process, by holding the lock or the
 * channel themselves and then claiming. Objects that hold a lock or a channel must therefore stay
 * alive until the claim under test has returned.
 */
#include "platform/appmodel/SingleInstance.h"

#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

using Platform::ApplicationModel::InstanceChannel;
using Platform::ApplicationModel::InstanceLock;
using Platform::ApplicationModel::InstanceRequest;
using Platform::ApplicationModel::SingleInstance;
using TestSupport::TempFolder;
using namespace std::chrono_literals;

namespace {

// The mask keeps the permission, set-id and sticky bits and drops the file type. When stat fails
// the zeroed struct gives 0, so the caller's comparison fails as well.
mode_t Mode(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Options for a later start that never really sleeps: each pause runs `onPause` instead.
SingleInstance::Options Patient(int attempts, std::function<void()> onPause = {})
{
    // The zero timeout keeps a claim from waiting for an answer that nobody on this thread could
    // give in the meantime.
    SingleInstance::Options options;
    options.attempts = attempts;
    options.answerTimeout = 0ms;
    // The requested duration is ignored, so retries take no real time and a test can count them or
    // change the scene between two attempts. What onPause captures by reference has to outlive the
    // claim.
    options.sleep = [onPause = std::move(onPause)](std::chrono::milliseconds) {
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (onPause) {
            onPause();
        }
    };
    return options;
}

// Gives the paths at every depth but not their contents, so comparing two results shows entries
// added or removed, not files rewritten.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        entries.push_back(entry.path());
    }
    return entries;
}

} // namespace

TEST(SingleInstanceTest, TheFirstClaimMakesAMissingRootOwnerOnlyTakesItsLockAndListens)
{
    const TempFolder folder;
    // Neither of the two levels exists yet, so the claim has to create the parent as well.
    const auto root = folder.Path() / "data" / "zandrell";
    SingleInstance instance = SingleInstance::Claim(root, Patient(1));
    EXPECT_TRUE(instance.IsFirst());
    ASSERT_NE(instance.Channel(), nullptr) << instance.ListenError().message();
    EXPECT_EQ(instance.Root(), std::filesystem::canonical(root));
    EXPECT_EQ(Mode(root), 0700);
    EXPECT_EQ(Mode(root / SingleInstance::LockFileName), 0600);
    // The lock also conflicts within one process. That is what shows it is held here, and what
    // lets the other tests play both sides.
    EXPECT_FALSE(InstanceLock::TryTake(root / SingleInstance::LockFileName).has_value());
}

// The running copy serves requests on another thread, as its event loop would.
TEST(SingleInstanceTest, ALaterClaimAsksTheFirstServedOnAnotherThreadAndLeavesTheRootAsItWas)
{
    const TempFolder root;
    SingleInstance first = SingleInstance::Claim(root.Path());
    ASSERT_TRUE(first.IsFirst());
    InstanceChannel* channel = first.Channel();
    ASSERT_NE(channel, nullptr);
    // Taken after the first claim, so the lock file is already in the list and only what the later
    // claim leaves behind would make a difference.
    const auto before = Entries(root.Path());

    int raised = 0;
    std::thread loop([channel, &raised] {
        pollfd wait{channel->Handle(), POLLIN, 0};
        // The bound lets the thread end, and the join below return, even if no request ever
        // arrives.
        if (::poll(&wait, 1, 30'000) == 1) {
            channel->ServePending([&raised] { ++raised; });
        }
    });
    SingleInstance::Options options;
    // Here a real answer comes from the other thread, so the claim needs time to wait for it,
    // unlike with Patient.
    options.answerTimeout = 30s;
    const SingleInstance later = SingleInstance::Claim(root.Path(), options);
    // Joining comes before reading raised: the count is a plain int written on the other thread.
    loop.join();

    EXPECT_FALSE(later.IsFirst());
    EXPECT_EQ(later.Answer(), InstanceRequest::Answer::Raised);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Entries(root.Path()), before);
}

TEST(SingleInstanceTest, ALockHeldWithNoOneListeningStillMeansTheFirstRunsAfterBoundedRetries)
{
    const TempFolder root;
    const auto held = InstanceLock::TryTake(root.Path() / SingleInstance::LockFileName);
    ASSERT_TRUE(held.has_value());
    int pauses = 0;
    const SingleInstance later = SingleInstance::Claim(root.Path(), Patient(4, [&] { ++pauses; }));
    EXPECT_FALSE(later.IsFirst());
    EXPECT_EQ(later.Answer(), InstanceRequest::Answer::NoAnswer);
    // Pauses fall between attempts, with none after the last: four attempts make three pauses.
    EXPECT_EQ(pauses, 3);
}

// The first takes its lock a moment before it listens.
TEST(SingleInstanceTest, ALaterClaimReachesAChannelThatStartsListeningWhileItRetries)
{
    const TempFolder root;
    const auto held = InstanceLock::TryTake(root.Path() / SingleInstance::LockFileName);
    ASSERT_TRUE(held.has_value());
    // This has to be the name the claim works out for itself, hence the canonical path and the
    // same user.
    const std::string name = InstanceChannel::NameFor(std::filesystem::canonical(root.Path()), ::geteuid());
    std::optional<InstanceChannel> channel;
    int pauses = 0;
    const SingleInstance later = SingleInstance::Claim(root.Path(), Patient(50, [&] {
                                                           // The channel opens during the first pause, so the
                                                           // first attempt finds nobody and the second one gets
                                                           // through.
                                                           if (++pauses == 1) {
                                                               channel = InstanceChannel::Listen(name, ::geteuid());
                                                           }
                                                       }));
    EXPECT_FALSE(later.IsFirst());
    EXPECT_EQ(pauses, 1) << "it went on retrying after the channel listened";
    ASSERT_TRUE(channel.has_value());
    // Nothing served the channel during the claim, so the request has been waiting there since.
    // The returned count shows that exactly one arrived.
    EXPECT_EQ(channel->ServePending([] {}), 1) << "its request did not reach the channel";
}

// A first that is ending lets go of its lock: the later start takes over instead of leaving.
TEST(SingleInstanceTest, ALaterClaimBecomesTheFirstWhenTheLockComesFreeWhileItRetries)
{
    const TempFolder root;
    std::optional<InstanceLock> held = InstanceLock::TryTake(root.Path() / SingleInstance::LockFileName);
    ASSERT_TRUE(held.has_value());
    // The first pause frees the lock and the next attempt can take it. Resetting again on a
    // further pause would do nothing.
    SingleInstance later = SingleInstance::Claim(root.Path(), Patient(50, [&] { held.reset(); }));
    EXPECT_TRUE(later.IsFirst());
    EXPECT_NE(later.Channel(), nullptr);
}

TEST(SingleInstanceTest, EverySpellingOfOneRootIsOneRoot)
{
    const TempFolder folder;
    const auto root = folder.Path() / "root";
    // The folder sub has to exist for the spelling through sub and back up to resolve.
    std::filesystem::create_directories(root / "sub");
    std::filesystem::create_directory_symlink(root, folder.Path() / "link");
    const SingleInstance first = SingleInstance::Claim(root, Patient(1));
    ASSERT_TRUE(first.IsFirst());
    // The spellings go through a symbolic link, a parent step, a trailing separator and a dot. If
    // one were taken for another root, its claim would get a lock of its own and be first.
    for (const auto& spelling :
         {folder.Path() / "link", root / "sub" / "..", root / "", folder.Path() / "." / "root"}) {
        SCOPED_TRACE(spelling);
        EXPECT_FALSE(SingleInstance::Claim(spelling, Patient(1)).IsFirst());
    }
}

// No socket path could name such a root; the channel's name does not depend on its length.
TEST(SingleInstanceTest, ARootDeeperThanAnySocketPathHasItsChannel)
{
    const TempFolder folder;
    // Two folder names of 120 characters pass the 108 bytes that a Linux socket address has for
    // its path, while each stays within the usual limit of 255 for a single name.
    const auto root = folder.Path() / std::string(120, 'd') / std::string(120, 'e') / "zandrell";
    ASSERT_GT(root.native().size(), 108U);
    SingleInstance first = SingleInstance::Claim(root, Patient(1));
    ASSERT_TRUE(first.IsFirst());
    ASSERT_NE(first.Channel(), nullptr) << first.ListenError().message();
    const SingleInstance later = SingleInstance::Claim(root, Patient(1));
    EXPECT_FALSE(later.IsFirst());
    EXPECT_EQ(first.Channel()->ServePending([] {}), 1) << "the later start did not reach the first";
}

// Both claims are alive at once in one process, so the lock and the channel name have to depend on
// the root and not on the process or the user alone.
TEST(SingleInstanceTest, TwoRootsEachHaveTheirFirst)
{
    const TempFolder one;
    const TempFolder other;
    SingleInstance onOne = SingleInstance::Claim(one.Path(), Patient(1));
    SingleInstance onOther = SingleInstance::Claim(other.Path(), Patient(1));
    EXPECT_TRUE(onOne.IsFirst());
    EXPECT_TRUE(onOther.IsFirst());
    EXPECT_NE(onOne.Channel(), nullptr);
    EXPECT_NE(onOther.Channel(), nullptr);
}

// Abstract names carry no permissions: another program may hold the root's name.
TEST(SingleInstanceTest, TheFirstRunsEvenWhenItsChannelNameIsTaken)
{
    const TempFolder root;
    // Kept in a variable because the name has to stay taken while the claim runs.
    const InstanceChannel squatter = InstanceChannel::Listen(
        InstanceChannel::NameFor(std::filesystem::canonical(root.Path()), ::geteuid()), ::geteuid());
    const SingleInstance first = SingleInstance::Claim(root.Path(), Patient(1));
    EXPECT_TRUE(first.IsFirst());
    // Failing to listen is reported here and not thrown; being first rests on the lock alone.
    EXPECT_EQ(first.ListenError(), std::errc::address_in_use);
}

TEST(SingleInstanceTest, ALaterClaimDoesNotAskAChannelOfAnotherUser)
{
    const TempFolder root;
    const auto held = InstanceLock::TryTake(root.Path() / SingleInstance::LockFileName);
    ASSERT_TRUE(held.has_value());
    // This process listens; the claim is made as if by another user, so the listener is not its own.
    SingleInstance::Options options = Patient(1);
    options.user = ::geteuid() + 1;
    // The name is made for the pretended user, so the claim finds this channel, but the process
    // behind it runs as the real one. That mismatch has to give NotOurs, which is distinct from
    // finding nobody.
    const InstanceChannel channel = InstanceChannel::Listen(
        InstanceChannel::NameFor(std::filesystem::canonical(root.Path()), options.user), ::geteuid());
    const SingleInstance later = SingleInstance::Claim(root.Path(), options);
    EXPECT_FALSE(later.IsFirst());
    EXPECT_EQ(later.Answer(), InstanceRequest::Answer::NotOurs);
}

TEST(SingleInstanceTest, ARootThatIsAFileCannotBeClaimed)
{
    const TempFolder folder;
    const auto root = folder.Path() / "root";
    // The temporary stream closes at the end of the statement, so the empty file exists before the
    // claim. The claim then has to throw, not report itself as a later start.
    std::ofstream(root) << "";
    EXPECT_THROW(SingleInstance::Claim(root, Patient(1)), std::filesystem::filesystem_error);
}
