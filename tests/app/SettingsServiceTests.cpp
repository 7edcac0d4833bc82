/*
 * Checks the exact form in which the settings service keeps its values and how its getters read
 * that form back. A setter writes a composite with JSON text under "Value" and, for some settings,
 * a second plain value under a raw key; the tests look at both directly in the container. For the
 * reading side, helpers write entries by hand, including sliced and malformed ones. Tables of
 * member pointers run the same checks over the bool and integer settings. The service object is
 * shared, so each test works in a temporary home of its own, and failures are provoked in the
 * storage file itself.
 */
#include "app/services/SettingsServices/SettingsService.h"

#include "framework/settings/SettingsFormatError.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/storage/ApplicationData.h"
#include "platform/storage/ApplicationDataContainer.h"
#include "shared/helpers/EnumNames.h"
#include "testing/framework/FakeBootstrapper.h"
#include "testing/framework/TestDispatcher.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Platform::CompositeValue;
using Platform::Object;
using Platform::TimeSpan;
using Platform::Storage::ApplicationData;
using Platform::Storage::ApplicationDataContainer;
using Platform::Storage::SettingsStoreError;
using Shared::Models::LiveTileConfig;
using Zandrell::Services::SettingsServices::SettingsService;
using Zandrell::Services::SettingsServices::Theme;

// Describes one setting so that a single helper can check any of them: the member pointers pick
// the getter and setter, and otherwise is what the getter gives while nothing is stored.
template <class T>
struct Setting {
    const char* key;
    T otherwise;
    const char* rawKey; // null: no raw copy
    T (SettingsService::*get)() const;
    void (SettingsService::*set)(T);
};

using BoolSetting = Setting<bool>;
using IntSetting = Setting<std::int32_t>;

// Raw keys are spelled out because they follow no single pattern: SS_IsBattRemDisTimeSet goes with
// "IsBattRemDisTimeNotifOn", but SS_IsBattRemCharTimeSet with "IsBattRemCharTimeSetNotifOn", and
// the badge setting's raw key has no "NotifOn" at all.
const std::vector<BoolSetting> BoolSettings{
    {"IsAppVerChanged", false, nullptr, &SettingsService::IsAppVerChanged, &SettingsService::SetIsAppVerChanged},
    {"IsRateAndReviewComplete", false, nullptr, &SettingsService::IsRateAndReviewComplete,
     &SettingsService::SetIsRateAndReviewComplete},
    {"SS_IsBattFullSet", true, "IsBattFullNotifOn", &SettingsService::SS_IsBattFullSet,
     &SettingsService::SetSS_IsBattFullSet},
    {"SS_IsBattLowSet", true, "IsBattLowNotifOn", &SettingsService::SS_IsBattLowSet,
     &SettingsService::SetSS_IsBattLowSet},
    {"SS_IsBattGrtPerSet", false, "IsBattGrtPerNotifOn", &SettingsService::SS_IsBattGrtPerSet,
     &SettingsService::SetSS_IsBattGrtPerSet},
    {"SS_IsBattLessPerSet", false, "IsBattLessPerNotifOn", &SettingsService::SS_IsBattLessPerSet,
     &SettingsService::SetSS_IsBattLessPerSet},
    {"SS_IsBattGrtDisRateSet", false, "IsBattGrtDisRateNotifOn", &SettingsService::SS_IsBattGrtDisRateSet,
     &SettingsService::SetSS_IsBattGrtDisRateSet},
    {"SS_IsBattRemDisTimeSet", false, "IsBattRemDisTimeNotifOn", &SettingsService::SS_IsBattRemDisTimeSet,
     &SettingsService::SetSS_IsBattRemDisTimeSet},
    {"SS_IsBattRemCharTimeSet", false, "IsBattRemCharTimeSetNotifOn", &SettingsService::SS_IsBattRemCharTimeSet,
     &SettingsService::SetSS_IsBattRemCharTimeSet},
    {"SS_IsBadgeNotificationOn", true, "IsBadgeNotificationOn", &SettingsService::SS_IsBadgeNotificationOn,
     &SettingsService::SetSS_IsBadgeNotificationOn},
};

const std::vector<IntSetting> IntSettings{
    {"AppRunCount", -1, nullptr, &SettingsService::AppRunCount, &SettingsService::SetAppRunCount},
    {"SS_BattGrtPercent", 98, "BattGrtPercentValue", &SettingsService::SS_BattGrtPercent,
     &SettingsService::SetSS_BattGrtPercent},
    {"SS_BattLessPercent", 21, "BattLessPercentValue", &SettingsService::SS_BattLessPercent,
     &SettingsService::SetSS_BattLessPercent},
    {"SS_BattGrtDisRate", 40, "BattGrtDisRateValue", &SettingsService::SS_BattGrtDisRate,
     &SettingsService::SetSS_BattGrtDisRate},
    {"SS_BattRemDisTimeValue", 30, "BattRemDisTimeValue", &SettingsService::SS_BattRemDisTimeValue,
     &SettingsService::SetSS_BattRemDisTimeValue},
    {"SS_BattRemCharTimeValue", 15, "BattRemCharTimeValue", &SettingsService::SS_BattRemCharTimeValue,
     &SettingsService::SetSS_BattRemCharTimeValue},
};

// Fetched anew on each call instead of being kept, because ExpectStoredAsText moves to a fresh
// home in the middle of a test.
ApplicationDataContainer Local()
{
    return ApplicationData::Current().LocalSettings();
}

// The JSON text under "Value", checking that the entry is a composite holding only that.
std::string StoredJson(const std::string& key)
{
    const std::optional<Object> entry = Local().Lookup(key);
    if (!entry) {
        // The ASSERT_ macros return without a value and so cannot be used in a function that
        // returns a string; the failure is recorded and the function returns by itself.
        ADD_FAILURE() << "no entry \"" << key << "\"";
        return {};
    }
    if (!entry->Is<CompositeValue>()) {
        ADD_FAILURE() << "the entry \"" << key << "\" is not a composite";
        return {};
    }
    const CompositeValue& composite = entry->AsComposite();
    EXPECT_EQ(composite.Size(), 1U) << key;
    const Object value = composite.Lookup("Value");
    if (!value.Is<std::string>()) {
        ADD_FAILURE() << "the entry \"" << key << "\" holds no text under \"Value\"";
        return {};
    }
    return value.As<std::string>();
}

// Writes an entry without going through the service. The text is not checked, so a test can store
// broken JSON, and the quotes of a JSON string have to be part of the argument.
void StoreJson(const std::string& key, const std::string& json)
{
    CompositeValue entry;
    entry.Insert("Value", json);
    Local().Insert(key, Object(std::move(entry)));
}

// Writes the form in which one JSON text is spread over several values. The parts "7 and 5" give
// Count = 2, Part0 = "7 and Part1 = 5", which read in index order make the JSON string "75".
void StoreSlices(const std::string& key, const std::vector<std::string>& parts)
{
    CompositeValue entry;
    entry.Insert("Count", static_cast<std::int32_t>(parts.size()));
    for (std::size_t index = 0; index < parts.size(); ++index) {
        entry.Insert("Part" + std::to_string(index), parts[index]);
    }
    Local().Insert(key, Object(std::move(entry)));
}

// Makes the container itself refuse any write under one key, the way a full disk or a locked
// file would refuse it, while every other key still takes writes.
void RefuseWritesUnder(const std::string& key)
{
    // Writing and removing an entry makes sure that the file and its table exist, since the open
    // below does not create a file, and leaves no extra key behind.
    Local().Insert("container made", Object(true));
    Local().Remove("container made");
    SQLite::Database database(Local().File(), SQLite::OPEN_READWRITE);
    database.setBusyTimeout(5000);
    // The names are collected before any trigger is created, so the schema does not change under
    // the running query. Looking for a Key column avoids fixing the table's name here.
    std::vector<std::string> tables;
    SQLite::Statement query(database, "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c"
                                      " WHERE m.type = 'table' AND c.name = 'Key'");
    while (query.executeStep()) {
        tables.push_back(query.getColumn(0).getString());
    }
    // Leaves only this helper, not the test that called it; the test goes on and then fails at its
    // own expectations.
    ASSERT_FALSE(tables.empty()) << "no table of the container has a Key column";
    for (const std::string& table : tables) {
        // A write may insert a new row or update an existing one, so both need a trigger. ABORT
        // undoes the statement and reports an error to the writer. The key is placed in the SQL
        // text as it is and must not contain a single quote.
        for (const char* operation : {"INSERT", "UPDATE"}) {
            database.exec("CREATE TRIGGER \"refuse " + table + " " + operation + "\" BEFORE " + operation + " ON \"" +
                          table + "\" WHEN NEW.Key = '" + key + "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        }
    }
}

// Sets the value in a fresh container and finds exactly the typed entry and its raw copy there.
template <class T>
void ExpectStoredAsText(SettingsService& service, const Setting<T>& setting, T value, const std::string& json)
{
    // Replaces the fixture's home until this function returns, so the key list below can hold
    // nothing from an earlier call.
    TestSupport::TempHome fresh;

    (service.*setting.set)(value);

    EXPECT_EQ(StoredJson(setting.key), json) << setting.key;
    EXPECT_EQ((service.*setting.get)(), value) << setting.key;
    std::vector<std::string> keys{setting.key};
    if (setting.rawKey != nullptr) {
        EXPECT_EQ(Local().Lookup(setting.rawKey), std::optional<Object>(value))
            << "kind and value of " << setting.rawKey;
        keys.emplace_back(setting.rawKey);
    }
    // Keys() is compared in order, so the expected names are sorted first: for SS_IsBattLowSet the
    // raw key "IsBattLowNotifOn" comes before the setting's own key.
    std::ranges::sort(keys);
    EXPECT_EQ(Local().Keys(), keys) << setting.key;
}

class SettingsServiceTest : public ::testing::Test {
protected:
    SettingsService& service_ = SettingsService::Instance();

private:
    TestSupport::TempHome home_;
};

TEST_F(SettingsServiceTest, InstanceIsOneObject)
{
    EXPECT_EQ(&SettingsService::Instance(), &service_);
}

TEST_F(SettingsServiceTest, EmptyContainerGivesEveryDefaultAndStaysEmpty)
{
    for (const BoolSetting& setting : BoolSettings) {
        EXPECT_EQ((service_.*setting.get)(), setting.otherwise) << setting.key;
    }
    for (const IntSetting& setting : IntSettings) {
        EXPECT_EQ((service_.*setting.get)(), setting.otherwise) << setting.key;
    }
    // These four settings are not in the tables and are checked one by one.
    EXPECT_EQ(service_.CacheMaxDuration(), TimeSpan(2, 0, 0, 0));
    EXPECT_TRUE(service_.UseShellBackButton());
    EXPECT_EQ(service_.AppTheme(), Theme::Light);
    EXPECT_EQ(service_.AppLiveTile(), LiveTileConfig::basic);
    EXPECT_TRUE(Local().Keys().empty()) << "a getter wrote to the container";
}

TEST_F(SettingsServiceTest, BoolSettingsAreStoredAsTextWithTheirRawCopyOnly)
{
    for (const BoolSetting& setting : BoolSettings) {
        // For a setting whose default is true, this stores false and expects "False", then the
        // next line stores true and expects "True". Setting the default must write an entry too,
        // rather than be skipped as no change.
        ExpectStoredAsText(service_, setting, !setting.otherwise, setting.otherwise ? "\"False\"" : "\"True\"");
        ExpectStoredAsText(service_, setting, setting.otherwise, setting.otherwise ? "\"True\"" : "\"False\"");
    }
}

TEST_F(SettingsServiceTest, IntSettingsAreStoredAsDigitsWithTheirRawCopyOnly)
{
    // The limits show that no digit or sign is lost at either end of the range. -1 and 98 are also
    // the defaults of two settings, so there the stored text, not the getter, proves the write.
    const std::vector<std::pair<std::int32_t, std::string>> values{
        {98, "\"98\""},
        {-1, "\"-1\""},
        {0, "\"0\""},
        {std::numeric_limits<std::int32_t>::max(), "\"2147483647\""},
        {std::numeric_limits<std::int32_t>::min(), "\"-2147483648\""},
    };
    for (const IntSetting& setting : IntSettings) {
        for (const auto& [value, json] : values) {
            ExpectStoredAsText(service_, setting, value, json);
        }
    }
}

TEST_F(SettingsServiceTest, ANewValueReplacesTheEntryAndTheRawCopy)
{
    // Neither value is the default of 21, so the 30 read at the end can only come from the second
    // write.
    service_.SetSS_BattLessPercent(25);
    service_.SetSS_BattLessPercent(30);

    EXPECT_EQ(StoredJson("SS_BattLessPercent"), "\"30\"");
    EXPECT_EQ(Local().Lookup("BattLessPercentValue"), Object(std::int32_t{30}));
    EXPECT_EQ(service_.SS_BattLessPercent(), 30);
}

TEST_F(SettingsServiceTest, LiveTileIsStoredByMemberName)
{
    for (const auto& [value, json] : std::vector<std::pair<LiveTileConfig, std::string>>{
             {LiveTileConfig::basic, "\"basic\""},
             {LiveTileConfig::basicWithColor, "\"basicWithColor\""},
             {LiveTileConfig::smily, "\"smily\""},
             {LiveTileConfig::smilyWithColor, "\"smilyWithColor\""},
         }) {
        service_.SetAppLiveTile(value);

        // basic is also the default, so for that row only the stored text shows that the setter
        // wrote something.
        EXPECT_EQ(StoredJson("AppLiveTile"), json);
        EXPECT_EQ(service_.AppLiveTile(), value) << json;
        EXPECT_EQ(Local().Keys(), std::vector<std::string>{"AppLiveTile"}) << "a raw key was written";
    }
}

TEST_F(SettingsServiceTest, CacheMaxDurationIsStoredInTheConstantFormAndSetOnTheBootstrapper)
{
    Framework::TestDispatcher ui;
    // Constructing it is enough for the service to find it; without a current bootstrapper the
    // setter throws. The dispatcher is declared first because the bootstrapper is given a
    // reference to it, and it is not started, as this effect happens on the calling thread.
    Framework::Testing::FakeBootstrapper bootstrapper(ui);
    // The arguments are days, hours, minutes, seconds and milliseconds. The day part is left out
    // when it is zero, and a fraction appears with seven digits only when there is one: 500 ms
    // becomes .5000000.
    for (const auto& [value, json] : std::vector<std::pair<TimeSpan, std::string>>{
             {TimeSpan(2, 0, 0, 0), "\"2.00:00:00\""},
             {TimeSpan(0, 1, 30, 0), "\"01:30:00\""},
             {TimeSpan(1, 2, 3, 4, 500), "\"1.02:03:04.5000000\""},
         }) {
        service_.SetCacheMaxDuration(value);

        EXPECT_EQ(StoredJson("CacheMaxDuration"), json);
        EXPECT_EQ(service_.CacheMaxDuration(), value) << json;
        EXPECT_EQ(bootstrapper.CacheMaxDuration(), value) << json;
    }
}

TEST_F(SettingsServiceTest, AnEffectThatFailsComesAfterTheValueIsStored)
{
    // The throws below depend on this: a bootstrapper left over from another test would take the
    // effects and nothing would fail.
    ASSERT_EQ(Framework::Startup::Bootstrapper::Current(), nullptr);

    EXPECT_THROW(service_.SetCacheMaxDuration(TimeSpan(0, 3, 0, 0)), std::logic_error);
    EXPECT_THROW(service_.SetUseShellBackButton(false), std::logic_error);

    EXPECT_EQ(StoredJson("CacheMaxDuration"), "\"03:00:00\"");
    // Stored as a bare JSON boolean, unlike the settings in the table, which are stored as the
    // strings "True" and "False".
    EXPECT_EQ(StoredJson("UseShellBackButton"), "false");
}

struct StoredCase {
    const char* key;
    std::string json;
    std::function<std::string(SettingsService&)> read; // the getter's answer as text
    std::string expected;
};

std::string Text(bool value)
{
    return value ? "true" : "false";
}

TEST_F(SettingsServiceTest, ReadsEveryJsonFormThatConverts)
{
    const auto runCount = [](SettingsService& s) { return std::to_string(s.AppRunCount()); };
    const auto lessPercent = [](SettingsService& s) { return std::to_string(s.SS_BattLessPercent()); };
    const auto battFull = [](SettingsService& s) { return Text(s.SS_IsBattFullSet()); };
    const auto verChanged = [](SettingsService& s) { return Text(s.IsAppVerChanged()); };
    const auto backButton = [](SettingsService& s) { return Text(s.UseShellBackButton()); };
    const auto duration = [](SettingsService& s) { return s.CacheMaxDuration().ToString(); };
    const auto theme = [](SettingsService& s) { return Shared::Helpers::EnumToName(s.AppTheme()); };
    const auto tile = [](SettingsService& s) { return Shared::Helpers::EnumToName(s.AppLiveTile()); };
    // Numbers and booleans are accepted bare or as strings, and boolean text in any case. Enum
    // names must match exactly: "dark", "Blue" and the empty string all give the default Light,
    // and "SmilyWithColor" gives basic, without an error.
    const std::vector<StoredCase> cases{
        {"SS_BattLessPercent", "25", lessPercent, "25"},
        {"SS_BattLessPercent", "\"25\"", lessPercent, "25"},
        {"AppRunCount", "-7", runCount, "-7"},
        {"AppRunCount", "\"-7\"", runCount, "-7"},
        {"SS_IsBattFullSet", "false", battFull, "false"},
        {"SS_IsBattFullSet", "\"false\"", battFull, "false"},
        {"SS_IsBattFullSet", "\"FALSE\"", battFull, "false"},
        {"IsAppVerChanged", "true", verChanged, "true"},
        {"IsAppVerChanged", "\"tRuE\"", verChanged, "true"},
        {"UseShellBackButton", "false", backButton, "false"},
        {"UseShellBackButton", "\"False\"", backButton, "false"},
        {"CacheMaxDuration", "\"2.00:00:00\"", duration, "2.00:00:00"},
        {"CacheMaxDuration", "\"00:10:00\"", duration, "00:10:00"},
        {"AppTheme", "\"Dark\"", theme, "Dark"},
        {"AppTheme", "\"Black\"", theme, "Black"},
        {"AppTheme", "\"dark\"", theme, "Light"},
        {"AppTheme", "\"Blue\"", theme, "Light"},
        {"AppTheme", "\"\"", theme, "Light"},
        {"AppLiveTile", "\"smily\"", tile, "smily"},
        {"AppLiveTile", "\"square\"", tile, "basic"},
        {"AppLiveTile", "\"SmilyWithColor\"", tile, "basic"},
    };
    for (const StoredCase& c : cases) {
        StoreJson(c.key, c.json);
        EXPECT_EQ(c.read(service_), c.expected) << c.key << " = " << c.json;
    }
}

TEST_F(SettingsServiceTest, ReadsTheSlicedForm)
{
    // The cuts fall inside the JSON string, and the first part is a lone quote, so no part is
    // valid JSON by itself. Joined, the second entry reads "1.02:03:04": 1 day, 2 hours, 3 minutes
    // and 4 seconds.
    StoreSlices("SS_BattGrtPercent", {"\"", "7", "5\""});
    StoreSlices("CacheMaxDuration", {"\"1.", "02:03", ":04\""});
    StoreSlices("AppTheme", {"\"Bla", "ck\""});

    EXPECT_EQ(service_.SS_BattGrtPercent(), 75);
    EXPECT_EQ(service_.CacheMaxDuration(), TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(service_.AppTheme(), Theme::Black);
}

TEST_F(SettingsServiceTest, AnEntryThatDoesNotConvertFailsTowardsTheCaller)
{
    const auto runCount = [](SettingsService& s) { s.AppRunCount(); };
    const auto battFull = [](SettingsService& s) { s.SS_IsBattFullSet(); };
    // Text that is no whole number, or does not fit, must fail instead of being rounded or
    // wrapped: 99999999999 is above the largest 32-bit value, 2147483647. An unknown enum name
    // falls back to the default, but a number or null in its place is an error.
    const std::vector<std::tuple<std::string, std::string, std::function<void(SettingsService&)>>> cases{
        {"AppRunCount", "\"abc\"", runCount},
        {"AppRunCount", "\"12.5\"", runCount},
        {"AppRunCount", "\"99999999999\"", runCount},
        {"AppRunCount", "true", runCount},
        {"SS_IsBattFullSet", "\"yes\"", battFull},
        {"SS_IsBattFullSet", "1", battFull},
        {"CacheMaxDuration", "\"two days\"", [](SettingsService& s) { s.CacheMaxDuration(); }},
        {"AppTheme", "1", [](SettingsService& s) { s.AppTheme(); }},
        {"AppLiveTile", "null", [](SettingsService& s) { s.AppLiveTile(); }},
        {"SS_BattGrtPercent", "not json", [](SettingsService& s) { s.SS_BattGrtPercent(); }},
    };
    for (const auto& [key, json, read] : cases) {
        StoreJson(key, json);
        EXPECT_THROW(read(service_), Framework::Settings::SettingsFormatError) << key << " = " << json;
    }
}

TEST_F(SettingsServiceTest, AnEntryThatIsNoCompositeFailsTowardsTheCaller)
{
    // Even a plain 25, the right kind for this setting, is refused when it is not wrapped in a
    // composite; the getter does not fall back to its default.
    Local().Insert("SS_BattLessPercent", Object(std::int32_t{25}));
    Local().Insert("AppTheme", Object("Dark"));

    EXPECT_THROW(service_.SS_BattLessPercent(), Framework::Settings::SettingsFormatError);
    EXPECT_THROW(service_.AppTheme(), Framework::Settings::SettingsFormatError);
}

TEST_F(SettingsServiceTest, AFailingContainerFailsTowardsTheCaller)
{
    // A folder where the file should be cannot be opened; a damaged file would be set aside.
    std::filesystem::create_directories(Local().File());

    // A getter must pass the storage error on: returning its default would look the same as a
    // setting that was never stored.
    EXPECT_THROW(service_.AppRunCount(), SettingsStoreError);
    EXPECT_THROW(service_.AppLiveTile(), SettingsStoreError);
    EXPECT_THROW(service_.SS_IsBadgeNotificationOn(), SettingsStoreError);
    EXPECT_THROW(service_.SetAppRunCount(3), SettingsStoreError);
    EXPECT_THROW(service_.SetSS_BattGrtDisRate(50), SettingsStoreError);
}

TEST_F(SettingsServiceTest, AFailedRawCopyLeavesTheTypedEntryStored)
{
    RefuseWritesUnder("BattLessPercentValue");

    // The refused write is the second of two: the typed entry is stored first and is not taken
    // back when the raw copy fails.
    EXPECT_THROW(service_.SetSS_BattLessPercent(25), SettingsStoreError);

    EXPECT_EQ(StoredJson("SS_BattLessPercent"), "\"25\"");
    EXPECT_FALSE(Local().HasKey("BattLessPercentValue"));
}

TEST_F(SettingsServiceTest, AFailedTypedWriteWritesNoRawCopy)
{
    // Stores a value other than the default, so that both entries exist and read false. Had the
    // refused setter still written its raw copy, that copy would now be true.
    service_.SetSS_IsBattLowSet(false);
    RefuseWritesUnder("SS_IsBattLowSet");

    EXPECT_THROW(service_.SetSS_IsBattLowSet(true), SettingsStoreError);

    EXPECT_EQ(StoredJson("SS_IsBattLowSet"), "\"False\"");
    EXPECT_EQ(Local().Lookup("IsBattLowNotifOn"), Object(false)) << "the raw copy was written after a failed write";
}

} // namespace
