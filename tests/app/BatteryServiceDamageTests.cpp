#include "app/services/BatteryService/BatteryService.h"

#include "app/database/Battery/BatteryDatabase.h"
#include "framework/async/ThreadPool.h"
#include "platform/background/BackgroundTaskRegistry.h"
#include "platform/background/BackgroundTaskStore.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/ScopedClockOverride.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "testing/platform/FakeClock.h"
#include "tests/app/BatteryServiceScene.h"
#include "tests/app/SamplesDatabaseFixture.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

using AppTests::BatteryServiceScene;
using Platform::DateTime;
using Platform::DateTimeKind;
using Shared::StringsConstant;
using Zandrell::Database::Battery::BatteryDatabase;
using Zandrell::Services::BatteryService::BatteryService;
using Ids = std::vector<std::int32_t>;

const DateTime Today10 = DateTime(2027, 3, 20, 10, 0, 0, 0, DateTimeKind::Local);

// Into a folder that may not be there yet.
void Write(const std::filesystem::path& file, const std::string& bytes)
{
    std::filesystem::create_directories(file.parent_path());
    TestSupport::WriteBytes(file, bytes);
}

// A samples file of ours holding `rows` samples dated today, so that the start-up reads all of it.
void StoreToday(std::int32_t rows)
{
    BatteryDatabase database;
    database.Initialize();
    SQLite::Database file(StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE);
    file.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows) +
              ") INSERT INTO BatteryItem (DateTimeStamp, Date, Time, TimeRangeGroup, BatteryStatus,"
              " DesignCapacityInMilliwattHours, FullChargeCapacityInMilliwattHours,"
              " RemainingCapacityInMilliwattHours, ChargeRateInMilliwatts, Percentage)"
              " SELECT '2027-03-20T08:00:00.0000000Z', 20270320, 600, 60, 'Charging', 900000 + i, 1, 1, 1,"
              " 50 FROM n");
}

// The ways a samples file is found damaged. Each leaves the damaged file in place.
struct DamageCase {
    const char* name;
    std::function<void()> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out)
{
    *out << c.name;
}

const DamageCase DamageCases[] = {
    {"RandomBytes",
     [] {
         std::mt19937 random(7);
         std::string bytes(12'288, '\0');
         for (char& byte : bytes) {
             byte = static_cast<char>(random());
         }
         Write(StringsConstant::BattryDatabase(), bytes);
     }},
    {"Truncated",
     [] {
         StoreToday(2'000);
         const std::string whole = TestSupport::ReadBytes(StringsConstant::BattryDatabase());
         Write(StringsConstant::BattryDatabase(), whole.substr(0, whole.size() / 2));
     }},
    {"OneBadPage",
     [] {
         // The schema is whole; the rows read at start-up are not.
         StoreToday(2'000);
         std::string whole = TestSupport::ReadBytes(StringsConstant::BattryDatabase());
         const std::size_t page = 4'096;
         const std::size_t middle = whole.size() / 2 / page * page;
         std::mt19937 random(11);
         for (std::size_t i = middle; i < middle + page; ++i) {
             whole[i] = static_cast<char>(random());
         }
         Write(StringsConstant::BattryDatabase(), whole);
     }},
    {"TableOfAnotherLayout",
     [] {
         SQLite::Database file(StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         file.exec("CREATE TABLE BatteryItem (_id text primary key, Date integer, Reading blob not null)");
         file.exec("INSERT INTO BatteryItem VALUES ('a', 20270320, x'00')");
     }},
    {"ColumnOfAnotherType",
     [] {
         SQLite::Database file(StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         file.exec("CREATE TABLE BatteryItem (_id integer primary key autoincrement not null, Date text,"
                   " Percentage blob)");
         file.exec("INSERT INTO BatteryItem (Date, Percentage) VALUES ('today', x'01')");
     }},
    {"AViewOfThatName",
     [] {
         SQLite::Database file(StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
         file.exec("CREATE TABLE Other (x integer)");
         file.exec("CREATE VIEW BatteryItem AS SELECT x AS _id FROM Other");
     }},
};

// Every file in the local folder whose name marks it as set aside.
std::vector<std::filesystem::path> SetAside()
{
    std::vector<std::filesystem::path> kept;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(StringsConstant::BattryDatabase()).parent_path())) {
        if (entry.path().filename().string().starts_with("zandrell.sqlite.damaged-")) {
            kept.push_back(entry.path());
        }
    }
    return kept;
}

class BatteryServiceDamageTest : public ::testing::TestWithParam<std::tuple<DamageCase, bool>> {
protected:
    BatteryServiceDamageTest() { clock_->SetLocal(Today10); }

    BatteryServiceScene scene_;
    std::shared_ptr<Platform::FakeClock> clock_ = std::make_shared<Platform::FakeClock>();
    Platform::ScopedClockOverride clockOverride_{clock_};
};

// Whether on the first start of an installation or on a later one, a damaged file is kept byte
// for byte under another name, and the start goes on into a new one: the tasks are registered,
// the hand-off file is imported and a new sample is stored.
TEST_P(BatteryServiceDamageTest, ADamagedFileIsSetAsideAndTheStartGoesOnInANewOne)
{
    const auto& [c, earlierStart] = GetParam();
    if (earlierStart) {
        BatteryServiceScene::MarkEarlierStartOfThisVersion();
    }
    c.damage();
    const std::string damaged = TestSupport::ReadBytes(StringsConstant::BattryDatabase());
    BatteryServiceScene::Append(BatteryServiceScene::Record(1, Today10.AddHours(-2)) +
                                BatteryServiceScene::Record(2, Today10.AddHours(-1)));

    auto pool = std::make_unique<Framework::ThreadPool>(2);
    BatteryService service(*pool);
    scene_.Initialize(service);
    EXPECT_TRUE(service.IsAppInitDataLoded());
    EXPECT_EQ(BatteryServiceScene::Ids(service.OverAllBatteryItemsDescByDate()), (Ids{2, 1}));
    AsyncTests::GetWithin(service.Save_BatteryItem_IntoDatabase(AppTests::SamplesDatabaseFixture::Sample(20270320)));
    pool.reset();

    // The save may come between the import job's stores.
    Ids stored = BatteryServiceScene::StoredIds();
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (Ids{1, 2, 57'000}));
    EXPECT_EQ(BatteryServiceScene::FileText(), "");
    EXPECT_EQ(Platform::Background::BackgroundTaskStore(Platform::Background::BackgroundTaskRegistry::DefaultFile())
                  .Load()
                  .size(),
              3u)
        << "the tasks are registered";
    const std::vector<std::filesystem::path> kept = SetAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(
        std::regex_match(kept.front().filename().string(), std::regex(R"(zandrell\.sqlite\.damaged-\d{8}T\d{6}Z)")))
        << kept.front();
    EXPECT_TRUE(TestSupport::ReadBytes(kept.front()) == damaged) << "kept byte for byte";
}

INSTANTIATE_TEST_SUITE_P(Files, BatteryServiceDamageTest,
                         ::testing::Combine(::testing::ValuesIn(DamageCases), ::testing::Bool()),
                         [](const auto& tested) {
                             return std::string(std::get<0>(tested.param).name) +
                                    (std::get<1>(tested.param) ? "_LaterStart" : "_FirstStart");
                         });

// Busy is no damage: a file locked by another connection for longer than the wait is left
// where it is, and the start stops as before, to try again the next time.
TEST(BatteryServiceDamageOtherTest, AFileThatStaysLockedIsNotSetAside)
{
    BatteryServiceScene scene;
    BatteryServiceScene::MarkEarlierStartOfThisVersion();
    // A layout change is due, so the start must write.
    Shared::ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::DatabaseVersion,
                                                         Platform::Object(std::int32_t{6}));
    StoreToday(3);
    SQLite::Database blocker(StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE);
    blocker.exec("BEGIN EXCLUSIVE");

    auto pool = std::make_unique<Framework::ThreadPool>(2);
    BatteryService service(*pool);
    scene.Initialize(service);
    pool.reset();
    blocker.exec("ROLLBACK");

    EXPECT_FALSE(service.IsAppInitDataLoded());
    EXPECT_TRUE(SetAside().empty());
    EXPECT_EQ(SQLite::Database(StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY)
                  .execAndGet("SELECT count(*) FROM BatteryItem")
                  .getInt(),
              3);
}

// A sound file is never moved, even when asked.
TEST(BatteryServiceDamageOtherTest, SetAsideDamagedFileLeavesASoundFile)
{
    const TestSupport::TempHome home;
    StoreToday(3);
    BatteryDatabase database;
    EXPECT_FALSE(database.SetAsideDamagedFile());
    EXPECT_TRUE(SetAside().empty());
    EXPECT_FALSE(AppTests::SamplesDatabaseFixture::Await(database.IsEmpty()));
}

} // namespace
