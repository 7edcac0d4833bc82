/*
 * Checks two start-up gates that compare a marker in the local settings with the current value,
 * one for the database schema version and one for the package version. Each case gets a fresh
 * temporary home, seeds the marker or leaves it absent, asks the gate, and then reads the marker
 * back. A probe on a second database connection shows whether the gate wrote at all, which the
 * value alone cannot show. The package version is global state and is overridden for the length of
 * a scope.
 */
#include "app/utility/Numbers.h"

#include "platform/appmodel/Package.h"
#include "platform/foundation/Object.h"
#include "platform/storage/ApplicationData.h"
#include "platform/storage/ApplicationDataContainer.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

using Platform::CompositeValue;
using Platform::Object;
using Platform::ApplicationModel::Package;
using Platform::Storage::ApplicationData;
using Platform::Storage::SettingsStoreError;
using Shared::ApplicationSettingsHelper;
using Shared::StringsConstant;
using Zandrell::Utility::Numbers;

namespace {

// Tells whether anyone committed a change to the local settings file while it watched.
class SettingsWriteProbe {
public:
    // Opens the file without the create flag, so the settings file must exist already. The start
    // value comes from the same connection that SawWrite asks later, because SQLite's data_version
    // can only be compared within one connection and changes when another connection commits.
    SettingsWriteProbe()
        : connection_(ApplicationData::Current().LocalSettings().File(), SQLite::OPEN_READWRITE), start_(DataVersion())
    {}
    bool SawWrite() { return DataVersion() != start_; }

private:
    std::int64_t DataVersion() { return connection_.execAndGet("PRAGMA data_version").getInt64(); }

    // Declared before start_, whose initial value is read through this connection.
    SQLite::Database connection_;
    std::int64_t start_;
};

// Overrides the global package with one of the given version. The destructor clears the override
// instead of bringing back an earlier one, so these scopes should not be nested.
class ScopedPackageVersion {
public:
    explicit ScopedPackageVersion(Platform::ApplicationModel::PackageVersion version)
    {
        // Starts from the build's own package, so that everything except the version keeps its
        // usual value.
        auto package = std::make_shared<Package>(Package::FromBuildConfiguration());
        package->Id.Version = version;
        Package::Override(std::move(package));
    }
    ~ScopedPackageVersion() { Package::Override(nullptr); }
    ScopedPackageVersion(const ScopedPackageVersion&) = delete;
    ScopedPackageVersion& operator=(const ScopedPackageVersion&) = delete;
};

struct GateCase {
    const char* name;
    std::optional<Object> stored; // nothing: the key is absent
    bool answer;
    // The marker expected after the gate ran, whether the gate stored it or left it alone.
    Object after;
};

// Runs the gate on a fresh home holding the case's marker; a seeded marker is stored again
// exactly when the gate answers true.
template <class Gate>
void CheckGate(const GateCase& c, std::string_view key, Gate gate)
{
    SCOPED_TRACE(c.name);
    const TestSupport::TempHome home;
    std::optional<SettingsWriteProbe> probe;
    if (c.stored) {
        ApplicationSettingsHelper::SaveSettingsValue(key, *c.stored);
        // Created after seeding, so that the seeding itself is not counted as a write and the file
        // is there to open. The absent case has no probe and is judged by the value read back.
        probe.emplace();
    }
    EXPECT_EQ(gate(), c.answer);
    EXPECT_EQ(ApplicationSettingsHelper::ReadSettingsValue(key), c.after);
    if (probe) {
        EXPECT_EQ(probe->SawWrite(), c.answer) << "stored when it should not, or the other way round";
    }
}

TEST(NumbersTest, SchemaVersionIsSeven)
{
    EXPECT_EQ(Numbers::DbVersion, 7);
}

TEST(NumbersTest, NeedsToDropAnswersFromTheStoredSchemaVersion)
{
    const Object seven(std::int32_t{7});
    // Holds the right number, but inside a composite, which must not pass for a stored version.
    CompositeValue composite;
    composite.Insert("Value", seven);
    // Only an Int32 of exactly 7 answers false. The newer version 8 is dropped like the older 6,
    // and a 7 stored as text, Int64 or double counts as no match.
    const GateCase cases[] = {
        {"absent", std::nullopt, true, seven},
        {"Int32 7", seven, false, seven},
        {"Int32 6", Object(std::int32_t{6}), true, seven},
        {"Int32 8", Object(std::int32_t{8}), true, seven},
        {"text 7", Object("7"), true, seven},
        {"Int64 7", Object(std::int64_t{7}), true, seven},
        {"double 7.0", Object(7.0), true, seven},
        {"boolean", Object(true), true, seven},
        {"composite holding 7", Object(composite), true, seven},
    };
    for (const GateCase& c : cases) {
        CheckGate(c, StringsConstant::DatabaseVersion, [] { return Numbers::NeedsToDrop(); });
    }
}

// The caller keeps a table whose version is unknown and throws away one of another version.
TEST(NumbersTest, ReadSchemaVersionTellsAnotherVersionFromAnUnreadableOne)
{
    using Answer = Numbers::SchemaVersion;
    struct Case {
        const char* name;
        std::optional<Object> stored;
        Answer answer;
    };
    const Case cases[] = {
        {"absent", std::nullopt, Answer::Unreadable},        {"Int32 7", Object(std::int32_t{7}), Answer::Current},
        {"Int32 6", Object(std::int32_t{6}), Answer::Other}, {"Int32 8", Object(std::int32_t{8}), Answer::Other},
        {"text 7", Object("7"), Answer::Unreadable},         {"Int64 7", Object(std::int64_t{7}), Answer::Unreadable},
        {"double 7.0", Object(7.0), Answer::Unreadable},     {"boolean", Object(true), Answer::Unreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSupport::TempHome home;
        if (c.stored) {
            ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::DatabaseVersion, *c.stored);
        }
        EXPECT_EQ(Numbers::ReadSchemaVersion(), c.answer);
        // Reading also writes: whatever was stored, the marker is 7 afterwards. Other or
        // Unreadable is therefore reported once, and the second read answers Current.
        EXPECT_EQ(ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::DatabaseVersion),
                  Object(std::int32_t{7}));
        EXPECT_EQ(Numbers::ReadSchemaVersion(), Answer::Current) << "the next start";
    }
}

TEST(NumbersTest, NeedsToRestartBGServiceAnswersFromThePreviousVersion)
{
    const ScopedPackageVersion current({1, 2, 4, 0});
    const Object now("1.2.4.0");
    // The versions are compared for equality, not order, so a higher stored version answers true
    // just like a lower one, and a difference in the fourth number is enough. Empty text is the
    // exception: it answers false and stays as it is.
    const GateCase cases[] = {
        {"absent", std::nullopt, true, now},
        {"equal", now, false, now},
        {"stored lower", Object("1.2.3.0"), true, now},
        {"stored higher", Object("1.2.5.0"), true, now},
        {"a revision apart", Object("1.2.4.1"), true, now},
        {"empty text", Object(""), false, Object("")},
        {"a number", Object(std::int32_t{124}), true, now},
    };
    for (const GateCase& c : cases) {
        CheckGate(c, StringsConstant::PreviousVersion, [] { return Numbers::NeedsToRestartBGService(); });
    }
}

TEST(NumbersTest, FirstStartAnswersTrueOnceThenFalse)
{
    const TestSupport::TempHome home;
    const ScopedPackageVersion current({1, 2, 2, 0});
    // The first two calls find no marker and store one each; the next two find those markers and
    // answer false. Both gates share one home without disturbing each other.
    EXPECT_TRUE(Numbers::NeedsToDrop());
    EXPECT_TRUE(Numbers::NeedsToRestartBGService());
    EXPECT_FALSE(Numbers::NeedsToDrop());
    EXPECT_FALSE(Numbers::NeedsToRestartBGService());
    EXPECT_EQ(ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::DatabaseVersion), Object(std::int32_t{7}));
    EXPECT_EQ(ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::PreviousVersion), Object("1.2.2.0"));
}

TEST(NumbersTest, StoredEmptyVersionAnswersFalseOnEveryStart)
{
    const TestSupport::TempHome home;
    ApplicationSettingsHelper::SaveSettingsValue(StringsConstant::PreviousVersion, Object(""));
    // The empty marker is never replaced, so the second round meets the same state as the first.
    // The probe is new in each round and watches that call alone.
    for (int start = 0; start < 2; ++start) {
        SettingsWriteProbe probe;
        EXPECT_FALSE(Numbers::NeedsToRestartBGService()) << "start " << start;
        EXPECT_FALSE(probe.SawWrite()) << "start " << start;
    }
    EXPECT_EQ(ApplicationSettingsHelper::ReadSettingsValue(StringsConstant::PreviousVersion), Object(""));
}

// A container that fails on every access fails the reading and then the store, which passes.
TEST(NumbersTest, StoreThatFailsReachesTheCaller)
{
    const TestSupport::TempHome home;
    // A folder where the file should be cannot be opened; a damaged file would be set aside.
    std::filesystem::create_directories(ApplicationData::Current().LocalSettings().File());
    // The error must come out of the gate rather than turn into an answer of true or false.
    EXPECT_THROW(Numbers::NeedsToDrop(), SettingsStoreError);
    EXPECT_THROW(Numbers::NeedsToRestartBGService(), SettingsStoreError);
}

} // namespace
