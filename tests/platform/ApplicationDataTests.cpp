/*
 * Checks where application data lives and how its folders and settings files come into being. The
 * root is worked out from environment variables at the moment of asking, so the tests switch
 * variables or temporary homes and ask again through Current(). Reading must leave the disk
 * untouched, while asking for a folder or inserting a setting creates what is needed for the owner
 * alone. Scoped helpers hold the environment and the umask, so their order of declaration decides
 * what is in force.
 */
#include "platform/storage/ApplicationData.h"

#include "support/ScopedUmask.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using Platform::Storage::ApplicationData;
using TestSupport::ScopedEnvironment;
using TestSupport::ScopedUmask;
using TestSupport::TempFolder;
using TestSupport::TempHome;

namespace {

// Keeps setuid, setgid and sticky along with the permission bits, so a stray special bit also
// fails a comparison. The status starts zeroed, so a failed stat is reported and yields 0.
unsigned Mode(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

// Reads the home folder from the account database, not from HOME, which gives the expected root
// for the case where HOME is unset.
std::filesystem::path AccountHome()
{
    const passwd* entry = ::getpwuid(::getuid());
    return entry == nullptr ? std::filesystem::path() : std::filesystem::path(entry->pw_dir);
}

} // namespace

TEST(ApplicationDataTest, RootComesFromTheFirstUsableVariable)
{
    const TempFolder scratch;
    const std::string own = (scratch.Path() / "own").string();
    const std::string xdg = (scratch.Path() / "xdg").string();
    const std::string home = (scratch.Path() / "home").string();
    struct RootCase {
        const char* name;
        std::optional<std::string> zandrellHome;
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> homeVariable;
        std::filesystem::path expected;
    };
    // The own variable is the root as it stands, while the other sources get a subfolder appended:
    // xdg becomes xdg/zandrell and home becomes home/.local/share/zandrell. An empty value counts
    // as unset and a relative XDG path is passed over.
    const RootCase cases[] = {
        {"own variable first", own, xdg, home, own},
        {"empty own variable", "", xdg, home, std::filesystem::path(xdg) / "zandrell"},
        {"XDG data home", std::nullopt, xdg, home, std::filesystem::path(xdg) / "zandrell"},
        {"relative XDG data home", std::nullopt, "relative/data", home,
         std::filesystem::path(home) / ".local/share/zandrell"},
        {"empty XDG data home", std::nullopt, "", home, std::filesystem::path(home) / ".local/share/zandrell"},
        {"no HOME", std::nullopt, std::nullopt, std::nullopt, AccountHome() / ".local/share/zandrell"},
    };
    for (const RootCase& c : cases) {
        const ScopedEnvironment zandrellHome("ZANDRELL_HOME", c.zandrellHome);
        const ScopedEnvironment xdgDataHome("XDG_DATA_HOME", c.xdgDataHome);
        const ScopedEnvironment homeVariable("HOME", c.homeVariable);
        EXPECT_EQ(ApplicationData::Current().Root(), c.expected) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path())) << "finding the root creates nothing";
}

TEST(ApplicationDataTest, RootIsReadAfreshEachTime)
{
    const TempHome first;
    const std::filesystem::path firstRoot = ApplicationData::Current().Root();
    // The second home takes over the environment while the first still exists, so a root cached by
    // the earlier call would show up here as first.Path().
    const TempHome second;
    EXPECT_EQ(firstRoot, first.Path());
    EXPECT_EQ(ApplicationData::Current().Root(), second.Path());
}

// The store keeps connections between calls; a new root must still mean new files.
TEST(ApplicationDataTest, SettingsFollowTheRootOfTheMoment)
{
    const TempHome first;
    ApplicationData::Current().LocalSettings().Insert("Key", std::int32_t{1});
    {
        const TempHome second;
        EXPECT_FALSE(ApplicationData::Current().LocalSettings().HasKey("Key"));
        ApplicationData::Current().LocalSettings().Insert("Key", std::int32_t{2});
        EXPECT_EQ(ApplicationData::Current().LocalSettings().Lookup("Key"), Platform::Object(std::int32_t{2}));
    }
    // The first home is in force again once the inner block ends. Finding 1 and not 2 shows that
    // the inner insert went to the other root's file.
    EXPECT_EQ(ApplicationData::Current().LocalSettings().Lookup("Key"), Platform::Object(std::int32_t{1}));
    EXPECT_EQ(ApplicationData::Current().LocalSettings().Keys(), std::vector<std::string>{"Key"});
}

TEST(ApplicationDataTest, FoldersAndSettingsFilesAreOwnerOnlyWhateverTheUmask)
{
    // 0277 also takes the owner's write bit: a plain mkdir with 0700 would give 0500 and a file
    // asked for with 0600 would give 0400, so the exact modes below need more than the mode passed
    // at creation.
    for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}, mode_t{0277}}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        const TempFolder scratch;
        const std::filesystem::path root = scratch.Path() / "made" / "home";
        const ScopedEnvironment zandrellHome("ZANDRELL_HOME", root.string());
        // Set after the scratch folder exists and undone before it is removed, as locals are
        // destroyed in reverse order, so the scratch folder itself is not made under the mask.
        const ScopedUmask umask(mask);
        const ApplicationData data = ApplicationData::Current();

        EXPECT_EQ(data.LocalFolder(), root / "LocalState");
        EXPECT_EQ(data.PlatformFolder(), root / "Platform");
        data.LocalSettings().Insert("Key", true);
        data.RoamingSettings().Insert("Key", true);

        for (const auto& folder : {scratch.Path() / "made", root, root / "LocalState", root / "Settings",
                                   root / "Platform", data.SettingsFolder()}) {
            EXPECT_EQ(Mode(folder), 0700u) << folder;
        }
        EXPECT_EQ(data.LocalSettings().File(), root / "Settings" / "local.sqlite");
        EXPECT_EQ(data.RoamingSettings().File(), root / "Settings" / "roaming.sqlite");
        EXPECT_EQ(Mode(data.LocalSettings().File()), 0600u);
        EXPECT_EQ(Mode(data.RoamingSettings().File()), 0600u);
    }
}

TEST(ApplicationDataTest, ExistingFoldersLoseOnlyTheirGroupAndOtherBits)
{
    const TempHome home;
    std::filesystem::create_directory(home.Path() / "LocalState");
    std::filesystem::permissions(home.Path() / "LocalState", std::filesystem::perms(0750));
    std::filesystem::create_directory(home.Path() / "Platform");
    std::filesystem::permissions(home.Path() / "Platform", std::filesystem::perms(0500));
    EXPECT_EQ(ApplicationData::Current().LocalFolder(), home.Path() / "LocalState");
    EXPECT_EQ(ApplicationData::Current().PlatformFolder(), home.Path() / "Platform");
    EXPECT_EQ(Mode(home.Path() / "LocalState"), 0700u);
    EXPECT_EQ(Mode(home.Path() / "Platform"), 0500u) << "the owner's own bits are not widened";
}

TEST(ApplicationDataTest, ReadingSettingsCreatesNothing)
{
    const TempHome home;
    const ApplicationData data = ApplicationData::Current();
    EXPECT_FALSE(data.LocalSettings().HasKey("Key"));
    EXPECT_FALSE(data.RoamingSettings().Lookup("Key").has_value());
    EXPECT_FALSE(data.LocalSettings().Remove("Key"));
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

TEST(ApplicationDataTest, AFileInTheWayOfAFolderIsAnError)
{
    const TempHome home;
    std::ofstream(home.Path() / "LocalState") << "not a folder";
    EXPECT_THROW(ApplicationData::Current().LocalFolder(), std::filesystem::filesystem_error);
    EXPECT_TRUE(std::filesystem::is_regular_file(home.Path() / "LocalState"));
}
