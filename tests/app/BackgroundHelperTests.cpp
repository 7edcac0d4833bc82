/*
 * Checks that the helper registers three periodic tasks once each, in a fixed order, removes
 * exactly those, and swallows registry failures. The first tests hand it an in-memory registry
 * that logs its calls, then compare both the log and the entries left behind. The later ones call
 * the helper without a registry, so the outcome is read back from the stored file and the unit
 * folder. Environment overrides must be in place before the helper runs there.
 */
#include "app/helpers/BackgroundHelper.h"

#include "platform/background/BackgroundTaskRegistration.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "platform/background/BackgroundTaskStore.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using Platform::Background::BackgroundTaskEntry;
using Platform::Background::BackgroundTaskRegistration;
using Platform::Background::BackgroundTaskRegistry;
using Platform::Background::BackgroundTaskStore;
using Platform::Background::IBackgroundTaskRegistry;
using Platform::Background::TimeTrigger;
using TestSupport::ScopedEnvironment;
using TestSupport::TempFolder;
using TestSupport::TempHome;
using Zandrell::Helpers::BackgroundHelper;
using Names = std::vector<std::string>;

namespace {

// Expected entries, written out here instead of taken from the helper, so a changed name, entry
// point or interval in the helper fails these tests until it is changed here too.
const BackgroundTaskEntry In15{"GetBatteryInfo_In15_Task", "BackgroundTask.GetBatteryInfo_In15_Task",
                               TimeTrigger(15, false)};
const BackgroundTaskEntry In20{"GetBatteryInfo_In20_Task", "BackgroundTask.GetBatteryInfo_In20_Task",
                               TimeTrigger(20, false)};
const BackgroundTaskEntry In25{"GetBatteryInfo_In25_Task", "BackgroundTask.GetBatteryInfo_In25_Task",
                               TimeTrigger(25, false)};

// The one-hour trigger and foreign entry point keep such an entry unequal to the three expected
// ones, even where its name is nearly the same.
BackgroundTaskEntry Other(const std::string& name)
{
    return {name, "Other.Entry", TimeTrigger(60, true)};
}

// Holds registrations in memory, notes every call in order and fails where it is told to.
class FakeRegistry final : public IBackgroundTaskRegistry {
public:
    explicit FakeRegistry(std::vector<BackgroundTaskEntry> initial = {}) : entries(std::move(initial)) {}

    std::vector<BackgroundTaskEntry> entries;
    std::vector<std::string> calls;
    std::string refusedName; // Register and Unregister of this name throw
    bool listingFails = false;

    void RequestAccess() override { calls.push_back("RequestAccess"); }

    std::vector<BackgroundTaskRegistration> AllTasks() override
    {
        // Logged before the failure check, so a listing that throws still shows up in the call
        // log.
        calls.push_back("AllTasks");
        if (listingFails) {
            throw std::runtime_error("listing failed");
        }
        std::vector<BackgroundTaskRegistration> registrations;
        for (const BackgroundTaskEntry& entry : entries) {
            // Each registration is tied to this fake, so the fake has to outlive the list it
            // returns.
            registrations.emplace_back(*this, entry);
        }
        return registrations;
    }

    BackgroundTaskRegistration Register(const BackgroundTaskEntry& entry) override
    {
        // The attempt is noted before it can be refused. With In20 refused, the log holds Register
        // lines for In15 and In20 while only In15 reaches the entries.
        calls.push_back("Register " + entry.Name);
        if (entry.Name == refusedName) {
            throw std::runtime_error("refused");
        }
        entries.push_back(entry);
        return BackgroundTaskRegistration(*this, entry);
    }

    void Unregister(const std::string& name, bool cancelTask) override
    {
        // The cancel flag becomes part of the logged text, which lets a test tell removal with
        // cancellation from removal that lets a run finish.
        calls.push_back("Unregister " + name + (cancelTask ? " cancel" : " keep running"));
        if (name == refusedName) {
            throw std::runtime_error("refused");
        }
        // Matches the exact name and drops every entry that bears it; an unknown name changes
        // nothing and does not throw.
        std::erase_if(entries, [&](const BackgroundTaskEntry& entry) { return entry.Name == name; });
    }

    // Extracts the attempted registrations from the log in call order, refused ones included.
    // Because the log is never cleared, a second helper call on the same registry adds to the
    // result.
    Names Registered() const
    {
        Names names;
        for (const std::string& call : calls) {
            if (call.starts_with("Register ")) {
                // Nine is the length of "Register " with its space. Lines starting with
                // "Unregister " fail the prefix test, as the match is case-sensitive and anchored
                // at the start.
                names.push_back(call.substr(9));
            }
        }
        return names;
    }
};

} // namespace

TEST(BackgroundHelperTest, RegistersOnlyTheMissingTasksInOrder)
{
    struct RegisterCase {
        const char* name;
        std::vector<BackgroundTaskEntry> present;
        Names registered;
    };
    const RegisterCase cases[] = {
        {"none present", {}, {In15.Name, In20.Name, In25.Name}},
        {"all present", {In25, In15, In20}, {}},
        {"only the 20-minute task", {In20}, {In15.Name, In25.Name}},
        {"only the 25-minute task", {In25}, {In15.Name, In20.Name}},
        {"15 with another entry point and trigger counts as present",
         {{In15.Name, "Old.Entry", TimeTrigger(30, true)}},
         {In20.Name, In25.Name}},
        {"names differing in case or other names do not count",
         {Other("getbatteryinfo_in15_task"), Other("GetBatteryInfo_In20_Task "), Other("Unrelated")},
         {In15.Name, In20.Name, In25.Name}},
    };
    for (const RegisterCase& c : cases) {
        FakeRegistry registry(c.present);
        BackgroundHelper::RegisterBackgroundTask(registry);
        EXPECT_EQ(registry.Registered(), c.registered) << c.name;
        // One listing has to serve all three lookups; asking the registry again for each task
        // would give a count of 3.
        EXPECT_EQ(std::count(registry.calls.begin(), registry.calls.end(), "AllTasks"), 1) << c.name;
        for (const BackgroundTaskEntry& present : c.present) {
            // Looks for the whole entry, not just its name, so replacing the old 30-minute
            // registration with a new 15-minute one would fail here.
            EXPECT_NE(std::find(registry.entries.begin(), registry.entries.end(), present), registry.entries.end())
                << c.name << ": " << present.Name << " is left unchanged";
        }
    }
}

TEST(BackgroundHelperTest, RegistrationsCarryTheirEntryPointsAndRepeatingTriggers)
{
    FakeRegistry registry;
    BackgroundHelper::RegisterBackgroundTask(registry);
    EXPECT_EQ(registry.entries, (std::vector<BackgroundTaskEntry>{In15, In20, In25}));
}

TEST(BackgroundHelperTest, AsksForAccessFirstWithoutWaitingForAnAnswer)
{
    FakeRegistry registry;
    BackgroundHelper::RegisterBackgroundTask(registry);
    ASSERT_FALSE(registry.calls.empty());
    // Access has to be requested before the listing as well, not merely before the first
    // registration. RequestAccess returns void, so there is no answer to act on.
    EXPECT_EQ(registry.calls.front(), "RequestAccess");
    EXPECT_EQ(std::count(registry.calls.begin(), registry.calls.end(), "RequestAccess"), 1);
}

TEST(BackgroundHelperTest, ARefusedRegistrationEndsTheCallSilently)
{
    struct RefusalCase {
        std::string refused;
        Names attempted;
    };
    const RefusalCase cases[] = {
        {In15.Name, {In15.Name}},
        {In20.Name, {In15.Name, In20.Name}},
        {In25.Name, {In15.Name, In20.Name, In25.Name}},
    };
    for (const RefusalCase& c : cases) {
        FakeRegistry registry;
        registry.refusedName = c.refused;
        EXPECT_NO_THROW(BackgroundHelper::RegisterBackgroundTask(registry)) << c.refused;
        // The list ends with the refused name, which shows that later tasks are not tried:
        // refusing In15 leaves a single attempt.
        EXPECT_EQ(registry.Registered(), c.attempted) << c.refused;

        // The next start registers what is still missing.
        registry.refusedName.clear();
        BackgroundHelper::RegisterBackgroundTask(registry);
        // With In20 refused, the first call leaves one entry and the second adds two. A size of 3
        // also rules out a duplicate of In15.
        EXPECT_EQ(registry.entries.size(), 3u) << c.refused;
    }
}

TEST(BackgroundHelperTest, AFailedListingRegistersNothingAndDoesNotThrow)
{
    FakeRegistry registry;
    registry.listingFails = true;
    EXPECT_NO_THROW(BackgroundHelper::RegisterBackgroundTask(registry));
    EXPECT_TRUE(registry.Registered().empty());
    // Listing still fails at this point, so removal is held to the same no-throw rule.
    EXPECT_NO_THROW(BackgroundHelper::UnregisterBackgroundTask(registry));
}

TEST(BackgroundHelperTest, UnregisterRemovesTheThreeTasksCancellingRunsAndLeavesOthers)
{
    FakeRegistry registry({Other("Unrelated"), In20, Other("getbatteryinfo_in15_task"), In15, In25});
    BackgroundHelper::UnregisterBackgroundTask(registry);
    // Removal follows the order of the listing, In20 before In15, not the order of registration.
    // The exact match also shows that removal does not request access.
    EXPECT_EQ(registry.calls, (Names{"AllTasks", "Unregister " + In20.Name + " cancel",
                                     "Unregister " + In15.Name + " cancel", "Unregister " + In25.Name + " cancel"}));
    EXPECT_EQ(registry.entries,
              (std::vector<BackgroundTaskEntry>{Other("Unrelated"), Other("getbatteryinfo_in15_task")}));
}

TEST(BackgroundHelperTest, AFailedUnregisterEndsTheCallSilently)
{
    FakeRegistry registry({In15, In20, In25});
    registry.refusedName = In20.Name;
    EXPECT_NO_THROW(BackgroundHelper::UnregisterBackgroundTask(registry));
    // In15 was removed before the refusal and stays removed; In25 comes after it and is never
    // reached, so nothing is rolled back or skipped over.
    EXPECT_EQ(registry.entries, (std::vector<BackgroundTaskEntry>{In20, In25}));
}

// The current user's registry, with systemctl pointed at a stand-in program and the unit folder
// into a temporary one, so nothing reaches the machine's own systemd.
class BackgroundHelperCurrentUserTest : public ::testing::Test {
protected:
    // Builds a new store on each call, so the tests see what was written to the file. A file that
    // cannot be parsed makes this throw.
    static std::vector<BackgroundTaskEntry> Stored()
    {
        return BackgroundTaskStore(BackgroundTaskRegistry::DefaultFile()).Load();
    }

    std::vector<std::string> UnitFiles() const
    {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(units_.Path())) {
            names.push_back(item.path().filename().string());
        }
        // Directory iteration has no specified order; sorting makes the names comparable with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempHome home_;
    // Must stay declared above unitFolder_, whose initializer reads this folder's path; members
    // are initialized in declaration order.
    TempFolder units_;
    ScopedEnvironment unitFolder_{"ZANDRELL_SYSTEMD_USER_DIR", units_.Path().string()};
    ScopedEnvironment host_{"ZANDRELL_BGTASK", "/opt/zandrell/zandrell-bgtask"};
};

TEST_F(BackgroundHelperCurrentUserTest, WithoutUserSystemdTheRegistrationsPersistAndNothingIsInstalled)
{
    // This program ignores its arguments and exits with a failure status, which stands for a
    // machine without a usable user systemd. The override lasts until the test ends, so it covers
    // the unregister call too.
    const ScopedEnvironment systemctl("ZANDRELL_SYSTEMCTL", "/bin/false");
    BackgroundHelper::RegisterBackgroundTask();
    EXPECT_EQ(Stored(), (std::vector<BackgroundTaskEntry>{In15, In20, In25}));
    EXPECT_TRUE(UnitFiles().empty());

    BackgroundHelper::UnregisterBackgroundTask();
    EXPECT_TRUE(Stored().empty());
}

TEST_F(BackgroundHelperCurrentUserTest, WithUserSystemdEachTaskGetsATimerThatUnregisterRemoves)
{
    // Exits successfully whatever the arguments, so each systemctl call appears to work though no
    // timer is really started.
    const ScopedEnvironment systemctl("ZANDRELL_SYSTEMCTL", "/bin/true");
    BackgroundHelper::RegisterBackgroundTask();
    EXPECT_EQ(Stored(), (std::vector<BackgroundTaskEntry>{In15, In20, In25}));
    EXPECT_EQ(UnitFiles(),
              (Names{"zandrell-GetBatteryInfo_In15_Task.service", "zandrell-GetBatteryInfo_In15_Task.timer",
                     "zandrell-GetBatteryInfo_In20_Task.service", "zandrell-GetBatteryInfo_In20_Task.timer",
                     "zandrell-GetBatteryInfo_In25_Task.service", "zandrell-GetBatteryInfo_In25_Task.timer"}));

    BackgroundHelper::UnregisterBackgroundTask();
    EXPECT_TRUE(Stored().empty());
    EXPECT_TRUE(UnitFiles().empty());
}

TEST_F(BackgroundHelperCurrentUserTest, ACorruptRegistryFileDoesNotStopSampling)
{
    const ScopedEnvironment systemctl("ZANDRELL_SYSTEMCTL", "/bin/true");
    const std::filesystem::path file = BackgroundTaskRegistry::DefaultFile();
    std::ofstream(file) << "garbage\n";
    // Confirms that the garbage is really rejected on loading; otherwise the recovery checked
    // below would prove nothing.
    EXPECT_THROW(Stored(), BackgroundTaskStore::Corrupt);

    EXPECT_NO_THROW(BackgroundHelper::RegisterBackgroundTask());
    EXPECT_EQ(Stored(), (std::vector<BackgroundTaskEntry>{In15, In20, In25}));
    // Three tasks with a service and a timer file each.
    EXPECT_EQ(UnitFiles().size(), 6u);
}
