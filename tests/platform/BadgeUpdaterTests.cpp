/*
 * Checks that badge updates end up as a single XML document on disk, which each update replaces
 * and Clear removes. The updaters come from the manager, and the tests look at the file itself to
 * see the effect.
 */
#include "platform/notifications/BadgeNotification.h"
#include "platform/notifications/BadgeTemplateType.h"
#include "platform/notifications/BadgeUpdateManager.h"
#include "platform/notifications/BadgeUpdater.h"
#include "platform/notifications/NotificationFiles.h"
#include "support/TempHome.h"
#include "tests/platform/NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using NotificationTestSupport::Xml;
using Platform::Notifications::BadgeNotification;
using Platform::Notifications::BadgeTemplateType;
using Platform::Notifications::BadgeUpdateManager;
using Platform::Notifications::BadgeUpdater;
using Platform::Notifications::NotificationFiles;

namespace {

class BadgeUpdaterTest : public ::testing::Test {
protected:
    // The tests work out this path on their own from the temporary home, which the fixture sets up
    // before each test body runs.
    std::filesystem::path BadgeFile() const { return home_.Path() / "Platform" / "badge.xml"; }

    TestSupport::TempHome home_;
};

TEST_F(BadgeUpdaterTest, BothTemplatesAreABadgeWithAnEmptyValue)
{
    EXPECT_EQ(BadgeUpdateManager::GetTemplateContent(BadgeTemplateType::BadgeNumber), Xml("<badge value=''/>"));
    EXPECT_EQ(BadgeUpdateManager::GetTemplateContent(BadgeTemplateType::BadgeGlyph), Xml("<badge value=''/>"));
}

TEST_F(BadgeUpdaterTest, TheBadgeDocumentIsReplacedAndCleared)
{
    BadgeUpdater updater = BadgeUpdateManager::CreateBadgeUpdaterForApplication();
    EXPECT_EQ(updater.File(), BadgeFile());
    updater.Update(BadgeNotification(Xml("<badge value='87'/>")));
    updater.Update(BadgeNotification(Xml("<badge value='9'/>")));
    EXPECT_EQ(Xml(*NotificationFiles::Read(BadgeFile())), Xml("<badge value='9'/>"));

    // A second updater clears what the first one wrote, so both must work on the same file. The
    // first then clears a file that is already gone, which must not throw.
    BadgeUpdateManager::CreateBadgeUpdaterForApplication().Clear();
    EXPECT_FALSE(std::filesystem::exists(BadgeFile()));
    EXPECT_NO_THROW(updater.Clear());
}

TEST_F(BadgeUpdaterTest, ABadgeThatCannotBeWrittenIsAClearError)
{
    // Creates a folder at the path of the badge file itself, so no document can be written there.
    // Clear must report it too, although std::filesystem::remove would delete an empty folder
    // without an error.
    std::filesystem::create_directories(BadgeFile());
    BadgeUpdater updater = BadgeUpdateManager::CreateBadgeUpdaterForApplication();
    EXPECT_THROW(updater.Update(BadgeNotification(Xml("<badge value='1'/>"))), std::filesystem::filesystem_error);
    EXPECT_THROW(updater.Clear(), std::filesystem::filesystem_error);
}

} // namespace
