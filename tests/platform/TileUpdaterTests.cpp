/*
 * Checks how tile updates end up as XML files in a folder under the home directory. Each test gets
 * a temporary home, creates an updater through TileUpdateManager and compares the folder's
 * contents with what was sent. With the queue enabled there is one file per tag; without it only
 * the latest update stays. The files are the shared state, so a second updater can clear what the
 * first one wrote.
 */
#include "platform/notifications/NotificationFiles.h"
#include "platform/notifications/TileNotification.h"
#include "platform/notifications/TileUpdateManager.h"
#include "platform/notifications/TileUpdater.h"
#include "support/TempHome.h"
#include "tests/platform/NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using NotificationTestSupport::Xml;
using Platform::Notifications::NotificationFiles;
using Platform::Notifications::TileNotification;
using Platform::Notifications::TileUpdateManager;
using Platform::Notifications::TileUpdater;

namespace {

class TileUpdaterTest : public ::testing::Test {
protected:
    // The text is pasted into the XML as it stands, so it must not contain markup characters.
    static TileNotification Tagged(const std::string& tag, const std::string& text)
    {
        TileNotification notification(
            Xml("<tile><visual><binding template='TileMedium'><text>" + text + "</text></binding></visual></tile>"));
        notification.SetTag(tag);
        return notification;
    }

    std::filesystem::path TilesFolder() const { return home_.Path() / "Platform" / "tiles"; }

    // Throws when the folder does not exist, so it is only of use after an update has created it.
    std::set<std::string> FileNames() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(TilesFolder())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    TestSupport::TempHome home_;
};

TEST_F(TileUpdaterTest, QueuedDocumentsAreKeptByTagUnderThePlatformFolder)
{
    TileUpdater updater = TileUpdateManager::CreateTileUpdaterForApplication();
    EXPECT_EQ(updater.Folder(), TilesFolder());
    updater.EnableNotificationQueue(true);
    updater.Update(Tagged("1", "one"));
    updater.Update(Tagged("2", "two"));
    // Uses a tag already in the queue, so it replaces the first document: three updates leave two
    // files.
    updater.Update(Tagged("1", "one again"));

    EXPECT_EQ(FileNames(), (std::set<std::string>{"1.xml", "2.xml"}));
    // Both sides are compared as parsed documents, so the check does not depend on how the file's
    // text is laid out.
    EXPECT_EQ(Xml(*NotificationFiles::Read(TilesFolder() / "1.xml")), Tagged("1", "one again").Content());
    EXPECT_EQ(Xml(*NotificationFiles::Read(TilesFolder() / "2.xml")), Tagged("2", "two").Content());

    // Another process's updater sees the same tile.
    TileUpdater other = TileUpdateManager::CreateTileUpdaterForApplication();
    other.Clear();
    EXPECT_TRUE(FileNames().empty());
}

TEST_F(TileUpdaterTest, WithoutTheQueueOnlyTheLatestUpdateRemains)
{
    TileUpdater updater = TileUpdateManager::CreateTileUpdaterForApplication();
    updater.Update(Tagged("1", "one"));
    updater.Update(Tagged("2", "two"));
    EXPECT_EQ(FileNames(), (std::set<std::string>{"2.xml"}));
}

TEST_F(TileUpdaterTest, ClearingAnEmptyTileIsNoFailure)
{
    TileUpdater updater = TileUpdateManager::CreateTileUpdaterForApplication();
    // Nothing has been written in this home yet, so the first call has no tile to remove; the
    // second shows that clearing can be repeated.
    EXPECT_NO_THROW(updater.Clear());
    EXPECT_NO_THROW(updater.Clear());
}

TEST_F(TileUpdaterTest, EveryTagStaysInsideTheFolderUnderItsOwnFile)
{
    // These tags try to leave the folder, name the folder itself or give an empty name. The pair
    // a/b and a%2Fb would share a file if a slash were escaped as %2F and the percent sign left
    // alone.
    const std::string tags[] = {"../escape", "a/b", "a%2Fb", "", ".", "..", "1"};
    TileUpdater updater = TileUpdateManager::CreateTileUpdaterForApplication();
    updater.EnableNotificationQueue(true);
    for (const std::string& tag : tags) {
        SCOPED_TRACE(tag);
        EXPECT_EQ(updater.DocumentFile(tag).parent_path(), TilesFolder());
        updater.Update(Tagged(tag, "tagged"));
    }
    // Equal counts mean that no two tags fell on the same file and none was written elsewhere.
    EXPECT_EQ(FileNames().size(), std::size(tags));
    EXPECT_FALSE(std::filesystem::exists(home_.Path() / "Platform" / "escape.xml"));
}

TEST_F(TileUpdaterTest, AFolderThatCannotBeWrittenIsAClearError)
{
    std::filesystem::create_directories(TilesFolder().parent_path());
    // A plain file now stands where the folder should be, so neither creating the folder nor
    // listing it can work.
    std::ofstream(TilesFolder()) << "not a folder";
    TileUpdater updater = TileUpdateManager::CreateTileUpdaterForApplication();
    updater.EnableNotificationQueue(true);
    EXPECT_THROW(updater.Update(Tagged("1", "one")), std::filesystem::filesystem_error);
    EXPECT_THROW(updater.Clear(), std::filesystem::filesystem_error);
}

} // namespace
