/*
 * Checks what a toast leaves behind when no desktop server can be reached: one log entry with its
 * time, tag, group and content, and no id file. The fixture supplies a temporary home, a blocked
 * session bus and a fixed clock. Each test shows toasts through a notifier and reads the log back,
 * so the log is the evidence for nearly all checks.
 */
#include "platform/foundation/ScopedClockOverride.h"
#include "platform/notifications/ToastNotification.h"
#include "platform/notifications/ToastNotificationManager.h"
#include "platform/notifications/ToastNotifier.h"
#include "support/ScopedEnvironment.h"
#include "support/TempHome.h"
#include "testing/platform/FakeClock.h"
#include "tests/platform/NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using NotificationTestSupport::ReadToastLog;
using NotificationTestSupport::Xml;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Notifications::ToastNotification;
using Platform::Notifications::ToastNotificationManager;

namespace {

// Builds equal content for equal arguments, so a test can call it again to get the value it
// expects from the log.
ToastNotification Toast(const std::string& tag, const std::string& group, const std::string& title)
{
    auto content = Xml("<toast launch='conversationId=5555'><visual><binding template='ToastGeneric'>"
                       "<text/><text>second line</text></binding></visual></toast>");
    content.GetElementsByTagName("text").at(0).SetInnerText(title);
    ToastNotification toast(content);
    toast.SetTag(tag);
    toast.SetGroup(group);
    return toast;
}

class ToastNotifierTest : public ::testing::Test {
protected:
    std::filesystem::path PlatformFolder() const { return home_.Path() / "Platform"; }

    // Must stay above `noBus_`, whose initializer uses its path.
    TestSupport::TempHome home_;
    NotificationTestSupport::NoSessionBus noBus_{home_.Path()};
    // Fixes the time at 14:30:15 and 250 milliseconds, which the log shows with seven digits as
    // 15.2500000.
    Platform::ScopedClockOverride clock_{
        std::make_shared<Platform::FakeClock>(DateTime(2027, 3, 5, 14, 30, 15, 250, DateTimeKind::Utc))};
};

TEST_F(ToastNotifierTest, WithoutASessionBusEveryToastIsRecordedInOrder)
{
    auto notifier = ToastNotificationManager::CreateToastNotifier();
    EXPECT_EQ(notifier.LogFile(), PlatformFolder() / "notifications.log");
    notifier.Show(Toast("1", "wallPosts", "first"));
    // A second notifier must append to the same log, not start it again.
    ToastNotificationManager::CreateToastNotifier().Show(Toast("2", "other", "second"));

    const auto entries = ReadToastLog(notifier.LogFile());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].time, "2027-03-05T14:30:15.2500000Z");
    EXPECT_EQ(entries[0].tag, "1");
    EXPECT_EQ(entries[0].group, "wallPosts");
    EXPECT_EQ(entries[0].notificationId, 0u);
    EXPECT_EQ(entries[0].content, Toast("1", "wallPosts", "first").Content());
    EXPECT_EQ(entries[1].tag, "2");
    EXPECT_EQ(entries[1].group, "other");
    EXPECT_EQ(entries[1].content, Toast("2", "other", "second").Content());
    // Nothing was shown, so no id is kept for a later replacement.
    EXPECT_FALSE(std::filesystem::exists(notifier.IdFile()));
}

TEST_F(ToastNotifierTest, NoBusAddressAnywhereIsNoFailure)
{
    // An empty runtime folder, so that the default socket, `bus` under XDG_RUNTIME_DIR, is not
    // found either. With the address variable unset as well, there is nowhere to connect.
    TestSupport::TempFolder runtime;
    TestSupport::ScopedEnvironment noAddress("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    TestSupport::ScopedEnvironment emptyRuntime("XDG_RUNTIME_DIR", runtime.Path().string());
    auto notifier = ToastNotificationManager::CreateToastNotifier();
    EXPECT_NO_THROW(notifier.Show(Toast("1", "wallPosts", "alone")));
    EXPECT_EQ(ReadToastLog(notifier.LogFile()).size(), 1u);
}

TEST_F(ToastNotifierTest, TextThatLooksLikeMarkupStaysOneWholeEntry)
{
    // Quotes, line breaks, a tab, a backslash and a piece of JSON: each could end a field or an
    // entry early if written unescaped.
    const std::string title = "say \"hi\"\nnext\tline \\ end {\"tag\":\"x\"}";
    auto notifier = ToastNotificationManager::CreateToastNotifier();
    notifier.Show(Toast("quote\"tag", "new\nline\r\x01", title));

    std::ifstream log(notifier.LogFile());
    std::string line;
    int lines = 0;
    // Counts raw lines before parsing, since a line break that got through unescaped would show
    // here as a second line.
    while (std::getline(log, line)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1);
    const auto entries = ReadToastLog(notifier.LogFile());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].tag, "quote\"tag");
    EXPECT_EQ(entries[0].group, "new\nline\r\x01");
    EXPECT_EQ(entries[0].content.GetElementsByTagName("text").at(0).InnerText(), title);
}

TEST_F(ToastNotifierTest, ALogThatCannotBeWrittenIsAClearError)
{
    // A folder in the log's place makes opening it fail even for root, whom file permissions would
    // not stop.
    std::filesystem::create_directories(PlatformFolder() / "notifications.log");
    auto notifier = ToastNotificationManager::CreateToastNotifier();
    EXPECT_THROW(notifier.Show(Toast("1", "wallPosts", "lost")), std::filesystem::filesystem_error);
}

} // namespace
