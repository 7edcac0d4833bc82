/*
 * Runs several sender processes at once against one temporary home, then reads the toast log they
 * share. With 4 senders of 25 toasts it expects 100 entries, 25 for each tag, and every body
 * intact.
 */
#include "support/Process.h"
#include "support/TempHome.h"
#include "tests/platform/NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Several processes record toasts at once, as the application and the background runs do; a
// long body makes interleaved writes likely if an entry were written in pieces.
TEST(ToastNotifierConcurrencyTest, ProcessesAppendWholeEntries)
{
    TestSupport::TempHome home;
    NotificationTestSupport::NoSessionBus noBus(home.Path());
    constexpr int Senders = 4;
    constexpr int ToastsEach = 25;
    const std::string body(16 * 1024, 'x');

    std::vector<TestSupport::ChildProcess> senders;
    for (int sender = 0; sender < Senders; ++sender) {
        senders.emplace_back(TestSupport::ToolPath("toast_sender"),
                             std::vector<std::string>{"tag" + std::to_string(sender), "group", "title", body,
                                                      std::to_string(ToastsEach)});
    }
    // Waiting starts after all senders are launched; a wait inside the launching loop would run
    // them one after another.
    for (auto& sender : senders) {
        EXPECT_EQ(sender.Wait(), 0);
    }

    const auto entries = NotificationTestSupport::ReadToastLog(home.Path() / "Platform" / "notifications.log");
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(Senders * ToastsEach));
    std::map<std::string, int> perTag;
    for (const auto& entry : entries) {
        ++perTag[entry.tag];
        // The sender's text goes on after the body with " #", so this match proves that all 16 KiB
        // arrived unbroken.
        EXPECT_TRUE(entry.content.GetElementsByTagName("text").at(1).InnerText().starts_with(body + " #"));
    }
    for (int sender = 0; sender < Senders; ++sender) {
        // A tag without entries reads as 0 here, since operator[] adds it, and fails the
        // comparison.
        EXPECT_EQ(perTag["tag" + std::to_string(sender)], ToastsEach);
    }
}

} // namespace
