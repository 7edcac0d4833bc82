// The desktop-notification path against a real bus: a private dbus-daemon (dbus-run-session with
// a configuration of the test's own, so nothing can be activated) and the test's own
// notification server, which records every Notify call.

#include "platform/appmodel/Package.h"
#include "platform/notifications/ToastNotification.h"
#include "platform/notifications/ToastNotificationManager.h"
#include "platform/notifications/ToastNotifier.h"
#include "support/Process.h"
#include "support/ScopedEnvironment.h"
#include "support/TempHome.h"
#include "tests/platform/NotificationTestSupport.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using NotificationTestSupport::ReadToastLog;
using NotificationTestSupport::Xml;
using Platform::ApplicationModel::Package;
using Platform::Notifications::ToastNotification;
using Platform::Notifications::ToastNotificationManager;
using Platform::Notifications::ToastNotifier;

namespace {

// The server takes this name last in every mode, so once it has an owner the server has finished
// setting up its other name as well.
constexpr const char* ControlName = "org.zandrell.TestNotificationServer";
// An upper limit for a slow machine, not a delay: polling ends as soon as the server is up.
constexpr auto StartGuard = std::chrono::seconds(20);

// Tries the PATH folders in order and returns the first executable match, or nullopt when there is
// none.
std::optional<std::filesystem::path> FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        // An empty PATH entry would leave the bare name as candidate, which access() would look up
        // in the working directory, so it is skipped.
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

// PrivateSessionBus dereferences the result of FindProgram unchecked, so this must hold before one
// is built; SetUp sees to it.
bool BusToolsPresent()
{
    return FindProgram("dbus-daemon") && FindProgram("dbus-run-session");
}

// A bus connection of the test's own, each call bounded; nullptr when the bus is not up.
std::unique_ptr<sd_bus, decltype(&sd_bus_close_unref)> Connect()
{
    sd_bus* bus = nullptr;
    // Each call opens a new connection to the address in DBUS_SESSION_BUS_ADDRESS at that moment,
    // so it reaches whichever PrivateSessionBus is alive.
    if (sd_bus_open_user(&bus) < 0) {
        return {nullptr, sd_bus_close_unref};
    }
    // The timeout is in microseconds: two seconds for each call.
    sd_bus_set_method_call_timeout(bus, 2'000'000);
    return {bus, sd_bus_close_unref};
}

// A session bus that lives as long as the object, with the notification server in `mode`
// (answer, silent, absent) answering from `firstId` on.
class PrivateSessionBus {
public:
    // Launches dbus-run-session, which starts the daemon and then the server inside its session.
    // Returning from here does not mean that either is ready; call WaitUntilServing before sending
    // a toast. The path in `address_` must be the one WriteConfig puts into the listen element.
    PrivateSessionBus(const std::string& mode, std::uint32_t firstId)
        : config_(WriteConfig(folder_.Path())),
          server_(*FindProgram("dbus-run-session"),
                  {"--config-file=" + config_.string(), "--", TestSupport::ToolPath("notification_server").string(),
                   mode, RecordFile().string(), std::to_string(firstId)}),
          address_("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (folder_.Path() / "bus").string())
    {}

    // The body runs before any member is destroyed, so the environment still names this bus when
    // Connect looks for it.
    ~PrivateSessionBus()
    {
        // The server exits on Stop, and dbus-run-session takes its daemon down with it.
        if (auto bus = Connect()) {
            // The result is ignored: if the server has already gone, there is nothing left to
            // stop.
            sd_bus_call_method(bus.get(), ControlName, "/org/zandrell/TestNotificationServer", ControlName, "Stop",
                               nullptr, nullptr, "");
        }
    }

    // Polls the bus until the server owns its names, within a generous guard.
    bool WaitUntilServing() const
    {
        const auto deadline = std::chrono::steady_clock::now() + StartGuard;
        while (std::chrono::steady_clock::now() < deadline) {
            // Connecting fails until the daemon has created its socket, so each round tries afresh
            // instead of giving up.
            if (auto bus = Connect()) {
                sd_bus_message* reply = nullptr;
                int owned = 0;
                // The bus daemon answers this call itself, and says false for a name without an
                // owner, so asking early is not an error.
                if (sd_bus_call_method(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", "NameHasOwner", nullptr, &reply, "s",
                                       ControlName) >= 0) {
                    // sd-bus stores a D-Bus boolean in an int, which is why `owned` is not a bool.
                    sd_bus_message_read(reply, "b", &owned);
                    sd_bus_message_unref(reply);
                }
                if (owned != 0) {
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // The Notify calls recorded so far, in order of arrival. The server closes the record before
    // it answers, so a call that got its answer is already in the file. When no call was made the
    // file does not exist, the stream yields no lines and the result is empty.
    std::vector<nlohmann::json> Calls() const
    {
        std::vector<nlohmann::json> calls;
        std::ifstream record(RecordFile());
        for (std::string line; std::getline(record, line);) {
            calls.push_back(nlohmann::json::parse(line));
        }
        return calls;
    }

private:
    std::filesystem::path RecordFile() const { return folder_.Path() / "calls.jsonl"; }

    // Static because it runs in the initializer list, before the object is complete.
    static std::filesystem::path WriteConfig(const std::filesystem::path& folder)
    {
        const std::filesystem::path config = folder / "bus.conf";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before dbus-run-session reads it. The policy has to allow owning names and sending,
        // because a bus without such rules refuses both.
        std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << (folder / "bus").string()
                              << "</listen><auth>EXTERNAL</auth><policy context='default'>"
                                 "<allow send_destination='*' eavesdrop='true'/><allow eavesdrop='true'/>"
                                 "<allow own='*'/></policy></busconfig>\n";
        return config;
    }

    // The order of these members matters, as they are initialized from top to bottom: the folder
    // must exist before the configuration is written, and the configuration before the server
    // starts. Destruction goes the other way, so the environment is restored first and the folder
    // goes last.
    TestSupport::TempFolder folder_;
    std::filesystem::path config_;
    TestSupport::ChildProcess server_;
    TestSupport::ScopedEnvironment address_;
};

ToastNotification Toast(const std::string& tag, const std::string& group, const std::string& title,
                        const std::string& body)
{
    auto content =
        Xml("<toast launch='conversationId=1111'><visual><binding template='ToastGeneric'><text/><text/>"
            "<image placement='appLogoOverride' src='ms-appx:///Assets/StoreLogo.png'/></binding></visual></toast>");
    auto texts = content.GetElementsByTagName("text");
    // Title and body are set on the parsed document rather than pasted into the XML literal, so
    // they need no escaping there. This happens before the toast is built from it.
    texts.at(0).SetInnerText(title);
    texts.at(1).SetInnerText(body);
    ToastNotification toast(content);
    toast.SetTag(tag);
    toast.SetGroup(group);
    return toast;
}

// Gives each test a home of its own and a known package name. The bus is left to the tests, since
// each needs another mode or first id.
class ToastNotifierSessionBusConcurrencyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!BusToolsPresent()) {
            // Skipping here keeps the test body from running, but TearDown still runs, so it has
            // to work when no package was overridden.
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        auto package = std::make_shared<Package>(Package::FromBuildConfiguration());
        package->DisplayName = "Battery Monitor Under Test";
        Package::Override(package);
    }
    void TearDown() override { Package::Override(nullptr); }

    // The ids in the order of the log. The tests expect 0 for a toast that no server answered.
    std::vector<std::uint32_t> LoggedIds() const
    {
        std::vector<std::uint32_t> ids;
        for (const auto& entry : ReadToastLog(home_.Path() / "Platform" / "notifications.log")) {
            ids.push_back(entry.notificationId);
        }
        return ids;
    }

    TestSupport::TempHome home_;
};

// Follows the ids through four toasts, with a server that counts up from 41. The first offers 0
// and gets 41; the second has the same tag and group, offers 41 and gets 42; the third is in
// another group, offers 0 and gets 43; the last comes from another process, offers 42 and gets 44.
// Each toast has a new notifier, so the id must be kept outside the object.
TEST_F(ToastNotifierSessionBusConcurrencyTest, ShowsToastsAndReplacesThemByTagAndGroup)
{
    PrivateSessionBus bus("answer", 41);
    ASSERT_TRUE(bus.WaitUntilServing());

    ToastNotificationManager::CreateToastNotifier().Show(
        Toast("1", "wallPosts", "Battery Low", "Battery Reached below 9.99%"));
    ToastNotificationManager::CreateToastNotifier().Show(
        Toast("1", "wallPosts", "Battery Fully Charged", "You can unplug charger now!"));
    ToastNotificationManager::CreateToastNotifier().Show(Toast("1", "otherGroup", "Other", "group"));
    // Every background run is a process of its own.
    ASSERT_EQ(TestSupport::RunProcess(TestSupport::ToolPath("toast_sender"),
                                      {"1", "wallPosts", "From another run", "body", "1"})
                  .exitCode,
              0);

    const auto calls = bus.Calls();
    ASSERT_EQ(calls.size(), 4u);
    const nlohmann::json& first = calls[0];
    EXPECT_EQ(first["app_name"], "Battery Monitor Under Test");
    EXPECT_EQ(first["replaces_id"], 0);
    // The ms-appx address is expected to resolve to the folder of the running executable, here the
    // test binary.
    const auto logo = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Assets" / "StoreLogo.png";
    EXPECT_EQ(first["app_icon"], logo.string());
    EXPECT_EQ(first["summary"], "Battery Low");
    EXPECT_EQ(first["body"], "Battery Reached below 9.99%");
    EXPECT_EQ(first["actions"], nlohmann::json::array());
    EXPECT_EQ(first["hints"]["x-canonical-private-synchronous"], "1/wallPosts");
    EXPECT_EQ(first["hints"]["x-dunst-stack-tag"], "1/wallPosts");
    EXPECT_EQ(first["expire_timeout"], -1);

    EXPECT_EQ(calls[1]["summary"], "Battery Fully Charged");
    EXPECT_EQ(calls[1]["body"], "You can unplug charger now!");
    EXPECT_EQ(calls[1]["replaces_id"], 41);
    EXPECT_EQ(calls[2]["replaces_id"], 0);
    EXPECT_EQ(calls[2]["hints"]["x-dunst-stack-tag"], "1/otherGroup");
    EXPECT_EQ(calls[3]["summary"], "From another run");
    EXPECT_EQ(calls[3]["replaces_id"], 42);

    EXPECT_EQ(LoggedIds(), (std::vector<std::uint32_t>{41, 42, 43, 44}));
}

// Both servers count from 7 and share one home, so an id kept from the first is still there when
// the second starts. Offering it would show up as a replaces_id of 7.
TEST_F(ToastNotifierSessionBusConcurrencyTest, AnIdIsNotOfferedToAnotherServer)
{
    {
        // The inner scope ends the first session before the second begins; two at once would also
        // nest their changes to the bus address.
        PrivateSessionBus bus("answer", 7);
        ASSERT_TRUE(bus.WaitUntilServing());
        ToastNotificationManager::CreateToastNotifier().Show(Toast("1", "wallPosts", "before", "restart"));
        ASSERT_EQ(bus.Calls().size(), 1u);
    }
    // A new session: id 7 there may belong to another application's notification.
    PrivateSessionBus bus("answer", 7);
    ASSERT_TRUE(bus.WaitUntilServing());
    ToastNotificationManager::CreateToastNotifier().Show(Toast("1", "wallPosts", "after", "restart"));
    const auto calls = bus.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["replaces_id"], 0);
    EXPECT_EQ(LoggedIds(), (std::vector<std::uint32_t>{7, 7}));
}

TEST_F(ToastNotifierSessionBusConcurrencyTest, AServerThatNeverAnswersDoesNotHoldTheToastUp)
{
    PrivateSessionBus bus("silent", 1);
    ASSERT_TRUE(bus.WaitUntilServing());
    // Built directly rather than through the manager in order to set a short timeout of 200
    // milliseconds.
    ToastNotifier notifier(home_.Path() / "Platform", std::chrono::milliseconds(200));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_NO_THROW(notifier.Show(Toast("1", "wallPosts", "unanswered", "call")));
    // The bound is loose for slow machines, yet below the 25 seconds that sd-bus waits by default,
    // so a timeout that is not applied still fails.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(bus.Calls().size(), 1u);
    EXPECT_EQ(LoggedIds(), (std::vector<std::uint32_t>{0}));
    // Without an answer there is no id to offer later, so no id file may appear.
    EXPECT_FALSE(std::filesystem::exists(notifier.IdFile()));
}

TEST_F(ToastNotifierSessionBusConcurrencyTest, ABusWithoutAServerOnlyRecordsTheToast)
{
    PrivateSessionBus bus("absent", 1);
    // This works in absent mode too, because the server still owns its control name.
    ASSERT_TRUE(bus.WaitUntilServing());
    EXPECT_NO_THROW(ToastNotificationManager::CreateToastNotifier().Show(Toast("1", "wallPosts", "nobody", "listens")));
    EXPECT_TRUE(bus.Calls().empty());
    EXPECT_EQ(LoggedIds(), (std::vector<std::uint32_t>{0}));
}

} // namespace
