// The data folders are the user's alone, and a symlink planted inside them never makes the
// programs write to, replace, remove or loosen something else.
#include "NotificationTestSupport.h"

#include "platform/background/BackgroundTaskStore.h"
#include "platform/notifications/BadgeNotification.h"
#include "platform/notifications/BadgeUpdater.h"
#include "platform/notifications/TileNotification.h"
#include "platform/notifications/TileUpdater.h"
#include "platform/notifications/ToastIdStore.h"
#include "platform/notifications/ToastNotification.h"
#include "platform/notifications/ToastNotifier.h"
#include "platform/storage/ApplicationData.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using Platform::Background::BackgroundTaskEntry;
using Platform::Background::BackgroundTaskStore;
using Platform::Background::TimeTrigger;
using Platform::Notifications::BadgeNotification;
using Platform::Notifications::BadgeUpdater;
using Platform::Notifications::TileNotification;
using Platform::Notifications::TileUpdater;
using Platform::Notifications::ToastIdStore;
using Platform::Notifications::ToastNotification;
using Platform::Notifications::ToastNotifier;
using Platform::Storage::ApplicationData;
using TestSupport::TempFolder;

namespace {

// Uses lstat so that a path which is itself a symlink reports its own mode, not its target's. The
// mask 07777 keeps the set-ID and sticky bits beside the permissions, so 02700 does not pass for
// 0700.
unsigned Mode(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// The chmod after creation is needed because create_directories is subject to the umask: under 022
// a folder meant to be 0777 would come out as 0755. A failed ASSERT here leaves only this helper,
// and the calling test runs on.
void MakeFolder(const std::filesystem::path& folder, unsigned mode)
{
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::chmod(folder.c_str(), mode), 0) << folder;
}

// A file that cannot be opened gives an empty string, so a target that was removed fails the
// comparison with Precious just as a changed one does.
std::string Contents(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The results are dropped because the calls are made for what they do to the folders on disk,
// which the tests inspect afterwards.
void AskForEveryFolder(const ApplicationData& data)
{
    data.LocalFolder();
    data.SettingsFolder();
    data.PlatformFolder();
}

// The modes each folder is given before ApplicationData first sees it. They are set separately, so
// a case can mix tight and loose folders.
struct LooseCase {
    const char* name;
    unsigned root;
    unsigned local;
    unsigned settings;
    unsigned platform;
};

class LooseDataFolders : public ::testing::TestWithParam<LooseCase> {};

TEST_P(LooseDataFolders, AreTightenedToTheOwnerAlone)
{
    const TempFolder scratch;
    const std::filesystem::path root = scratch.Path() / "zandrell";
    const LooseCase& c = GetParam();
    MakeFolder(root, c.root);
    MakeFolder(root / "LocalState", c.local);
    MakeFolder(root / "Settings", c.settings);
    MakeFolder(root / "Platform", c.platform);
    AskForEveryFolder(ApplicationData(root));
    // The empty name makes root / "" stand for the root itself, so the root's mode is checked in
    // the same loop as its three subfolders.
    for (const char* folder : {"", "LocalState", "Settings", "Platform"}) {
        EXPECT_EQ(Mode(root / folder), 0700u) << folder;
    }
}

// SetGroupId starts at 02775 and must still end at exactly 0700, so the set-group-ID bit has to go
// along with the group and other permissions. The names become test name suffixes and must stay
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Modes, LooseDataFolders,
                         ::testing::Values(LooseCase{"ReadableByAll", 0755, 0755, 0755, 0755},
                                           LooseCase{"WritableByAll", 0777, 0777, 0777, 0777},
                                           LooseCase{"GroupOnly", 0750, 0770, 0740, 0710},
                                           LooseCase{"SomeAlreadyTight", 0700, 0705, 0700, 0701},
                                           LooseCase{"SetGroupId", 02775, 02770, 0700, 0700}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The root does not exist beforehand, so this also covers the mode of a freshly made root, while
// its parent has to keep 0755.
TEST(DataFolderSecurity, FoldersAboveTheRootAreNotTouched)
{
    const TempFolder scratch;
    const std::filesystem::path parent = scratch.Path() / "share";
    MakeFolder(parent, 0755);
    AskForEveryFolder(ApplicationData(parent / "zandrell"));
    EXPECT_EQ(Mode(parent), 0755u);
    EXPECT_EQ(Mode(parent / "zandrell"), 0700u);
}

// Two layouts are tried: a real root whose Platform is a link, and a root that is itself a link.
// In both, the folder at the far end must keep its 0755.
TEST(DataFolderSecurity, SymlinkedFoldersAreUsedButWhatTheyPointAtIsNotLoosenedOrTightened)
{
    const TempFolder scratch;
    const std::filesystem::path elsewhere = scratch.Path() / "elsewhere";
    const std::filesystem::path realRoot = scratch.Path() / "real-root";
    MakeFolder(elsewhere, 0755);
    MakeFolder(realRoot, 0755);
    const std::filesystem::path root = scratch.Path() / "zandrell";
    MakeFolder(root, 0700);
    std::filesystem::create_directory_symlink(elsewhere, root / "Platform");
    std::filesystem::create_directory_symlink(realRoot, scratch.Path() / "linked-root");

    AskForEveryFolder(ApplicationData(root));
    AskForEveryFolder(ApplicationData(scratch.Path() / "linked-root"));

    EXPECT_EQ(Mode(elsewhere), 0755u);
    EXPECT_EQ(Mode(realRoot), 0755u);
    // LocalState was reached through linked-root but is a real folder inside real-root, so it gets
    // 0700 although its parent stays at 0755.
    EXPECT_EQ(Mode(realRoot / "LocalState"), 0700u) << "a real folder under a linked root is ours";
}

TEST(DataFolderSecurity, AnotherUsersFolderIsNotChanged)
{
    const TempFolder scratch;
    const std::filesystem::path root = scratch.Path() / "zandrell";
    MakeFolder(root, 0700);
    MakeFolder(root / "LocalState", 0755);
    // Giving a folder away takes privilege, so an ordinary run skips the test at this point.
    if (::chown((root / "LocalState").c_str(), 65534, 65534) != 0) {
        GTEST_SKIP() << "giving a folder to another user needs root";
    }
    // Past the skip the process is privileged and a chmod on the folder would succeed, so a mode
    // still at 0755 means that none was made, not that one was refused.
    ApplicationData(root).LocalFolder();
    EXPECT_EQ(Mode(root / "LocalState"), 0755u);
}

// --- Files under Platform/ with a symlink planted in their place ---------------------------------

struct PlantedCase {
    const char* name;
    // Has to name the very file the operation works on. With another name the link would not be in
    // the way and the case would pass without testing anything.
    const char* planted; // relative to Platform/
    // Does one write or one clear below the given folder. It may throw filesystem_error, which the
    // test accepts.
    std::function<void(const std::filesystem::path& platform)> operation;
};

const char* const Precious = "precious, not the programs' own\n";

TileNotification Tile(const char* tag)
{
    TileNotification tile(NotificationTestSupport::Xml("<tile><visual/></tile>"));
    tile.SetTag(tag);
    return tile;
}

ToastNotification Toast()
{
    ToastNotification toast(NotificationTestSupport::Xml("<toast><visual/></toast>"));
    toast.SetTag("tag");
    toast.SetGroup("group");
    return toast;
}

const PlantedCase PlantedCases[] = {
    {"NotificationLog", "notifications.log",
     [](const std::filesystem::path& platform) { ToastNotifier(platform).Show(Toast()); }},
    {"ToastIds", "toast-ids.xml",
     [](const std::filesystem::path& platform) {
         ToastIdStore(platform / "toast-ids.xml").Save("t", "g", {":1.2", 7});
     }},
    {"Badge", "badge.xml",
     [](const std::filesystem::path& platform) {
         BadgeUpdater(platform / "badge.xml")
             .Update(BadgeNotification(NotificationTestSupport::Xml("<badge value=\"5\"/>")));
     }},
    {"BadgeCleared", "badge.xml",
     [](const std::filesystem::path& platform) { BadgeUpdater(platform / "badge.xml").Clear(); }},
    {"TileDocument", "tiles/one.xml",
     [](const std::filesystem::path& platform) {
         // The tag "one" goes with the planted name tiles/one.xml, so the two have to change
         // together.
         TileUpdater tiles(platform / "tiles");
         tiles.EnableNotificationQueue(true);
         tiles.Update(Tile("one"));
     }},
    {"TileDocumentCleared", "tiles/one.xml",
     [](const std::filesystem::path& platform) { TileUpdater(platform / "tiles").Clear(); }},
    {"Registrations", "background-tasks.txt",
     [](const std::filesystem::path& platform) {
         BackgroundTaskStore(platform / "background-tasks.txt")
             .Save({BackgroundTaskEntry{"Task", "BackgroundTask.Task", TimeTrigger(15, false)}});
     }},
};

class PlantedSymlink : public ::testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedSymlink, LeavesItsTargetUntouched)
{
    const TempFolder scratch;
    const NotificationTestSupport::NoSessionBus noBus(scratch.Path());
    const std::filesystem::path platform = scratch.Path() / "Platform";
    const std::filesystem::path planted = platform / GetParam().planted;
    // Makes Platform for a name such as badge.xml, and both Platform and tiles for tiles/one.xml,
    // because the link can only be created in an existing folder.
    MakeFolder(planted.parent_path(), 0700);
    const std::filesystem::path target = scratch.Path() / "target.xml";
    {
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the operation runs.
        std::ofstream(target, std::ios::binary) << Precious;
    }
    // Fixes the mode whatever the umask, so that loosening and tightening through the link would
    // both show.
    ASSERT_EQ(::chmod(target.c_str(), 0644), 0);
    std::filesystem::create_symlink(target, planted);

    // Only filesystem_error counts as a refusal. Any other exception leaves the test body and
    // fails the test.
    try {
        GetParam().operation(platform);
    } catch (const std::filesystem::filesystem_error&) {
        // Refusing is fine; writing through the link is not.
    }

    // Looks at the target and not at the link, so an operation may replace or remove the link
    // itself and still pass.
    EXPECT_EQ(Contents(target), Precious);
    EXPECT_EQ(Mode(target), 0644u);
}

INSTANTIATE_TEST_SUITE_P(Files, PlantedSymlink, ::testing::ValuesIn(PlantedCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A symlink in place of the tile folder would have the documents written and removed elsewhere.
TEST(PlantedSymlink, TileFolderLinkedElsewhereIsNotWrittenOrEmptied)
{
    const TempFolder scratch;
    const std::filesystem::path elsewhere = scratch.Path() / "elsewhere";
    MakeFolder(elsewhere, 0755);
    {
        std::ofstream(elsewhere / "other.xml", std::ios::binary) << Precious;
    }
    MakeFolder(scratch.Path() / "Platform", 0700);
    std::filesystem::create_directory_symlink(elsewhere, scratch.Path() / "Platform" / "tiles");

    TileUpdater tiles(scratch.Path() / "Platform" / "tiles");
    // Unlike the single-file cases, a refusal is required here: both calls must throw when the
    // tile folder itself is a link.
    EXPECT_THROW(tiles.Update(Tile("one")), std::filesystem::filesystem_error);
    EXPECT_THROW(tiles.Clear(), std::filesystem::filesystem_error);

    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(elsewhere)) {
        names.push_back(item.path().filename().string());
    }
    // The exact listing catches an added document or leftover file as well as the removal of
    // other.xml.
    EXPECT_EQ(names, std::vector<std::string>{"other.xml"});
    EXPECT_EQ(Contents(elsewhere / "other.xml"), Precious);
    EXPECT_EQ(Mode(elsewhere), 0755u);
}

} // namespace
