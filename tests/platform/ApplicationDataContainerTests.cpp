/*
 * Tests a settings container kept in an SQLite file from three sides: through its own interface,
 * through a tool running as another process, and by changing the file underneath it. Most calls
 * fetch the container anew, so what they see comes from the store and not from one object. The
 * failure tests keep two outcomes apart. A damaged or foreign database is set aside whole and a
 * new container starts, while a later schema, a busy file, refused access or one bad entry throws
 * SettingsStoreError and leaves the file in place.
 */
#include "platform/storage/ApplicationData.h"
#include "platform/storage/ApplicationDataContainer.h"

#include "support/FileBytes.h"
#include "support/SetAsideFiles.h"
#include "support/TempHome.h"
#include "tests/platform/SettingsToolProcess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

using Platform::CompositeValue;
using Platform::Object;
using Platform::Storage::ApplicationData;
using Platform::Storage::ApplicationDataContainer;
using Platform::Storage::SettingsStoreError;

using TestSupport::ReadBytes;
using TestSupport::SetAsideFiles;
using TestSupport::WriteBytes;

namespace {

// Changes a file behind the store's back, as another program or a damaged disk would.
void ExecuteSql(const std::filesystem::path& file, const std::string& sql)
{
    // A failed ASSERT returns from this helper only, and the calling test goes on. The statement
    // itself is checked with EXPECT so that the database is still closed after an error.
    sqlite3* database = nullptr;
    ASSERT_EQ(::sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(::sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << ::sqlite3_errmsg(database);
    ::sqlite3_close(database);
}

// Lets a case spell its members inline. The C++ type of each value picks its kind, which is why
// the cases write std::int32_t{3} or std::int64_t{2} instead of a bare number.
CompositeValue Composite(std::initializer_list<std::pair<const std::string, Object>> members)
{
    CompositeValue composite;
    for (const auto& [name, value] : members) {
        composite.Insert(name, value);
    }
    return composite;
}

class ApplicationDataContainerTest : public testing::Test {
protected:
    // Asks for the current container on each call. A test that makes a second TempHome therefore
    // gets the file under that home for as long as it lives.
    ApplicationDataContainer Local() const { return ApplicationData::Current().LocalSettings(); }
    ApplicationDataContainer Roaming() const { return ApplicationData::Current().RoamingSettings(); }

    // Exists before the test body starts and until after it ends, so no call to Local or Roaming
    // falls outside a temporary home.
    TestSupport::TempHome home_;
};

// The name labels a failure and, where a test stores many values at once, is also the key.
struct ValueCase {
    const char* name;
    Object value;
};

// Covers both ends of each integer range, and numbers that differ in kind alone: 40 appears as
// Int32 and as Int64, and 7.0 is a Double with a whole value. Not-a-number has a test of its own,
// since it never equals itself.
std::vector<ValueCase> StorableValues()
{
    // The text with a zero byte is built with its length, 3, because a string made from the bare
    // literal would end after the "a". The text with the quote would break a statement put
    // together by joining strings.
    return {
        {"true", Object(true)},
        {"false", Object(false)},
        {"int32 40", Object(std::int32_t{40})},
        {"int32 min", Object(std::numeric_limits<std::int32_t>::min())},
        {"int32 max", Object(std::numeric_limits<std::int32_t>::max())},
        {"int64 40", Object(std::int64_t{40})},
        {"int64 min", Object(std::numeric_limits<std::int64_t>::min())},
        {"int64 max", Object(std::numeric_limits<std::int64_t>::max())},
        {"double 7.0", Object(7.0)},
        {"double -0.1", Object(-0.1)},
        {"double infinity", Object(std::numeric_limits<double>::infinity())},
        {"double smallest", Object(std::numeric_limits<double>::denorm_min())},
        {"empty text", Object("")},
        {"text", Object("Grüße, 100 % ✓")},
        {"text with a zero byte", Object(std::string("a\0b", 3))},
        {"text like SQL", Object("'); DROP TABLE Entry; --")},
        {"empty composite", Object(CompositeValue())},
        {"composite", Object(Composite({{"Value", "\"True\""},
                                        {"Level", std::int32_t{3}},
                                        {"Big", std::int64_t{5'000'000'000}},
                                        {"Ratio", 0.25},
                                        {"On", true},
                                        {"", std::int32_t{0}}}))},
    };
}

} // namespace

TEST_F(ApplicationDataContainerTest, ValuesReadBackWithTheirKind)
{
    // All values are written before the first is read, so one that overwrote another would be
    // noticed.
    for (const ValueCase& c : StorableValues()) {
        Local().Insert(c.name, c.value);
    }
    for (const ValueCase& c : StorableValues()) {
        const std::optional<Object> read = Local().Lookup(c.name);
        // Must be an ASSERT, since the next lines dereference the optional.
        ASSERT_TRUE(read.has_value()) << c.name;
        // The kind is checked on its own, so the test does not rely on equality to tell an Int32
        // from an Int64 of the same value.
        EXPECT_EQ(read->GetKind(), c.value.GetKind()) << c.name;
        EXPECT_EQ(*read, c.value) << c.name;
    }
}

TEST_F(ApplicationDataContainerTest, NotANumberStaysADouble)
{
    // SQLite stores a bound not-a-number as NULL, so this value cannot simply come back from the
    // column as other doubles do. An equality check would fail even for the right answer, hence
    // isnan.
    Local().Insert("Rate", std::numeric_limits<double>::quiet_NaN());
    const std::optional<Object> read = Local().Lookup("Rate");
    ASSERT_TRUE(read && read->Is<double>());
    EXPECT_TRUE(std::isnan(read->As<double>()));
}

TEST_F(ApplicationDataContainerTest, KindsSurviveBetweenProcesses)
{
    struct ProcessCase {
        std::vector<std::string> written; // KIND VALUE as the tool takes them
        Object value;
        std::string printed; // what the tool prints for the value
    };
    // The tool prints a composite's members ordered by name, whatever order they were written in:
    // Value, Count, Wide, On, Ratio come out as Count, On, Ratio, Value, Wide.
    const ProcessCase cases[] = {
        {{"int32", "40"}, Object(std::int32_t{40}), "Int32 40\n"},
        {{"int64", "40"}, Object(std::int64_t{40}), "Int64 40\n"},
        {{"int64", "-9000000000"}, Object(std::int64_t{-9'000'000'000}), "Int64 -9000000000\n"},
        {{"double", "7"}, Object(7.0), "Double 7\n"},
        {{"double", "-1.5"}, Object(-1.5), "Double -1.5\n"},
        {{"bool", "true"}, Object(true), "Boolean true\n"},
        {{"bool", "false"}, Object(false), "Boolean false\n"},
        {{"string", "Medium"}, Object("Medium"), "String Medium\n"},
        {{"composite", "Value", "string", "\"15\"", "Count", "int32", "2", "Wide", "int64", "2", "On", "bool", "false",
          "Ratio", "double", "0.5"},
         Object(Composite({{"Value", "\"15\""},
                           {"Count", std::int32_t{2}},
                           {"Wide", std::int64_t{2}},
                           {"On", false},
                           {"Ratio", 0.5}})),
         "Composite\nCount Int32 2\nOn Boolean false\nRatio Double 0.5\nValue String \"15\"\nWide Int64 2\n"},
    };
    for (const ProcessCase& c : cases) {
        const std::string description = c.written[0] + " " + c.written[1];
        // The first case gives the arguments "write FromTool int32 40"; a composite goes on with
        // name, kind and value for each member.
        std::vector<std::string> write{"write", "FromTool"};
        write.insert(write.end(), c.written.begin(), c.written.end());
        SettingsToolProcess::Run(write);
        // The same key is rewritten by the tool in every round, so this process must see the
        // other's latest write and not a value it read before.
        const std::optional<Object> read = Local().Lookup("FromTool");
        ASSERT_TRUE(read.has_value()) << description;
        EXPECT_EQ(read->GetKind(), c.value.GetKind()) << description;
        EXPECT_EQ(*read, c.value) << description;

        // Now the other direction: this process writes and the tool reads.
        Local().Insert("FromTest", c.value);
        EXPECT_EQ(SettingsToolProcess::Run({"read", "FromTest"}), c.printed) << description;
    }
    EXPECT_EQ(SettingsToolProcess::Run({"read", "NeverWritten"}), "absent\n");
}

TEST_F(ApplicationDataContainerTest, SecondSaveWinsAndTheEntryExistsOnce)
{
    Local().Insert("BattGrtDisRateValue", std::int32_t{40});
    Local().Insert("Other", true);
    Local().Insert("BattGrtDisRateValue", std::int32_t{41});
    EXPECT_EQ(Local().Lookup("BattGrtDisRateValue"), Object(std::int32_t{41}));
    // The third write changes the kind as well, from Int32 to String, and must still reuse the one
    // entry.
    Local().Insert("BattGrtDisRateValue", "forty-two");
    EXPECT_EQ(Local().Lookup("BattGrtDisRateValue"), Object("forty-two"));
    EXPECT_EQ(Local().Keys(), (std::vector<std::string>{"BattGrtDisRateValue", "Other"}));
}

// A write that looks like the stored value but is not the same still replaces it.
TEST_F(ApplicationDataContainerTest, ANearlyEqualValueStillReplacesTheEntry)
{
    struct RewriteCase {
        const char* name;
        Object first;
        Object second;
    };
    // Each pair is one that a careless check for "unchanged" would take for equal. SQL finds 1
    // equal to 1.0, 0.0 compares equal to -0.0, and "a" equals "a" with a zero byte when read as a
    // C string. The composites differ by a single member, lost at either end, added, renamed or of
    // another kind.
    const RewriteCase cases[] = {
        {"Int32 to Int64", Object(std::int32_t{1}), Object(std::int64_t{1})},
        {"Boolean to Int32", Object(true), Object(std::int32_t{1})},
        {"Int64 to Double", Object(std::int64_t{1}), Object(1.0)},
        {"zero to negative zero", Object(0.0), Object(-0.0)},
        {"number to not-a-number", Object(1.0), Object(std::numeric_limits<double>::quiet_NaN())},
        {"text to longer text", Object("a"), Object(std::string("a\0", 2))},
        {"text to composite", Object(""), Object(CompositeValue())},
        {"member added", Object(Composite({{"A", std::int32_t{1}}})),
         Object(Composite({{"A", std::int32_t{1}}, {"B", std::int32_t{2}}}))},
        {"last member removed", Object(Composite({{"A", std::int32_t{1}}, {"B", std::int32_t{2}}})),
         Object(Composite({{"A", std::int32_t{1}}}))},
        {"first member removed", Object(Composite({{"A", std::int32_t{1}}, {"B", std::int32_t{2}}})),
         Object(Composite({{"B", std::int32_t{2}}}))},
        {"member of another kind", Object(Composite({{"A", std::int32_t{1}}})),
         Object(Composite({{"A", std::int64_t{1}}}))},
        {"member renamed", Object(Composite({{"A", true}})), Object(Composite({{"a", true}}))},
    };
    for (const RewriteCase& c : cases) {
        Local().Insert(c.name, c.first);
        Local().Insert(c.name, c.second);
        const std::optional<Object> read = Local().Lookup(c.name);
        ASSERT_TRUE(read.has_value()) << c.name;
        EXPECT_EQ(read->GetKind(), c.second.GetKind()) << c.name;
        // Equality cannot judge these doubles: -0.0 equals 0.0 although the sign was lost, and
        // not-a-number differs from itself. The sign bit and isnan tell them apart.
        if (c.second.Is<double>()) {
            const double expected = c.second.As<double>();
            EXPECT_EQ(std::signbit(read->As<double>()), std::signbit(expected)) << c.name;
            EXPECT_EQ(std::isnan(read->As<double>()), std::isnan(expected)) << c.name;
        } else {
            EXPECT_EQ(*read, c.second) << c.name;
        }
        // Now the stored and the new value really are the same, and the entry must keep its kind
        // whether or not the store writes again.
        Local().Insert(c.name, c.second);
        EXPECT_EQ(Local().Lookup(c.name)->GetKind(), c.second.GetKind()) << c.name << ", written twice";
    }
}

TEST_F(ApplicationDataContainerTest, AbsentKeyIsNothingWithoutError)
{
    // One entry is stored first so that the file exists; what is absent below is the key alone.
    // The next test covers the absent file.
    Local().Insert("Present", true);
    EXPECT_FALSE(Local().HasKey("Absent"));
    EXPECT_FALSE(Local().Lookup("Absent").has_value());
    EXPECT_FALSE(Local().Take("Absent").has_value());
    EXPECT_FALSE(Local().Remove("Absent"));
    EXPECT_EQ(Local().Keys(), std::vector<std::string>{"Present"});
}

TEST_F(ApplicationDataContainerTest, MissingFileIsAnEmptyContainerUntilTheFirstWrite)
{
    // Kept from before the file exists until after the first write, to show that a container
    // object does not hold on to its first finding that there is nothing.
    const ApplicationDataContainer container = Local();
    EXPECT_FALSE(container.HasKey("Key"));
    EXPECT_FALSE(container.Lookup("Key").has_value());
    EXPECT_TRUE(container.Keys().empty());
    EXPECT_FALSE(Local().Take("Key").has_value());
    // Neither the reads nor a Take with nothing to remove may create the file.
    EXPECT_FALSE(std::filesystem::exists(container.File()));
    Local().Insert("Key", std::int32_t{1});
    EXPECT_TRUE(std::filesystem::is_regular_file(container.File()));
    EXPECT_TRUE(container.HasKey("Key"));
}

TEST_F(ApplicationDataContainerTest, RemovedFileIsAnEmptyContainerAgain)
{
    // Opens the file in this process before it is deleted. An open file stays readable on Linux
    // after its name is gone, so the store has to look at the path again to notice the removal.
    Local().Insert("Before", true);
    const std::filesystem::path file = Local().File();
    std::filesystem::remove(file);
    EXPECT_FALSE(Local().HasKey("Before"));
    EXPECT_TRUE(Local().Keys().empty());
    EXPECT_FALSE(Local().Take("Before").has_value());
    EXPECT_FALSE(std::filesystem::exists(file)) << "reading made the file again";
    Local().Insert("After", std::int32_t{2});
    EXPECT_EQ(Local().Keys(), std::vector<std::string>{"After"});
    // Exactly these two bits: a file made with any access for the group or others fails here.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A file put in place of the container (a restored copy, say) is the one read from then on.
TEST_F(ApplicationDataContainerTest, FileMovedInPlaceOfTheContainerIsTheOneUsed)
{
    Local().Insert("Mine", std::int32_t{1});
    Local().Insert("Shared", "mine");
    // Taken before the second home is made, because inside the block Local() names the file under
    // that other home.
    const std::filesystem::path file = Local().File();
    {
        const TestSupport::TempHome other;
        // The tool does the writing, so these values reach the file without a write from this
        // process.
        SettingsToolProcess::Run({"write", "Theirs", "int32", "2"});
        SettingsToolProcess::Run({"write", "Shared", "string", "theirs"});
        std::filesystem::rename(Local().File(), file);
    }
    // "Theirs" was written before "Shared", so the keys come ordered by name and not by time.
    EXPECT_EQ(Local().Keys(), (std::vector<std::string>{"Shared", "Theirs"}));
    EXPECT_EQ(Local().Lookup("Shared"), Object("theirs"));
    Local().Insert("Mine", std::int32_t{3});
    // Read by another process, which opens the file by its path. A write that had gone to the
    // replaced file through an old connection would not be found there.
    EXPECT_EQ(SettingsToolProcess::Run({"read", "Mine"}), "Int32 3\n");
}

// This process keeps its connection to a file that is then damaged in place; another process
// meets the damage first and sets the file aside. This one then works on the new container.
TEST_F(ApplicationDataContainerTest, AKeptConnectionFollowsASetAsideByAnotherProcess)
{
    // Makes this process open its connection while the file is still whole.
    Local().Insert("Mine", std::int32_t{1});
    const std::filesystem::path file = Local().File();
    const std::string garbage(8192, 'x');
    WriteBytes(file, garbage); // the same inode, so the kept connection cannot tell by itself

    SettingsToolProcess::Run({"write", "Theirs", "int32", "2"});
    ASSERT_EQ(SetAsideFiles(file).size(), 1u) << "the other process set the file aside";

    // "Mine" went away with the damaged file; only what the other process wrote to the new
    // container is left.
    EXPECT_EQ(Local().Keys(), std::vector<std::string>{"Theirs"});
    Local().Insert("Mine", std::int32_t{3});
    EXPECT_EQ(SettingsToolProcess::Run({"read", "Mine"}), "Int32 3\n");
    // Still one: this process must not take the new, sound container for the damaged file and set
    // that aside too.
    const auto setAside = SetAsideFiles(file);
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_TRUE(ReadBytes(setAside.front()) == garbage);
}

// Each write reaches the database file itself before the call returns; nothing is left only in
// the log beside it, so a copy of the file alone (a backup) has every setting.
TEST_F(ApplicationDataContainerTest, WritesReachTheFileItself)
{
    // A plain value, a composite with its members and a removal each change the file in a
    // different way, and all three must have arrived in the copy.
    Local().Insert("Plain", 0.5);
    Local().Insert("Composite", Object(Composite({{"Value", "x"}, {"Level", std::int32_t{4}}})));
    Local().Insert("Gone", true);
    EXPECT_TRUE(Local().Remove("Gone"));
    const std::filesystem::path copy = home_.Path() / "copy.sqlite";
    // Copies the database alone. With changes still waiting in the log beside it, the copy would
    // lack an entry or still hold "Gone".
    std::filesystem::copy_file(Local().File(), copy);
    const ApplicationDataContainer copied(copy);
    EXPECT_EQ(copied.Keys(), (std::vector<std::string>{"Composite", "Plain"}));
    EXPECT_EQ(copied.Lookup("Plain"), Object(0.5));
    EXPECT_EQ(copied.Lookup("Composite"), Local().Lookup("Composite"));
}

TEST_F(ApplicationDataContainerTest, EmptyFileIsAnEmptyContainer)
{
    // No write through the container has come first to make the folder, so the test makes it.
    std::filesystem::create_directories(Local().File().parent_path());
    WriteBytes(Local().File(), "");
    EXPECT_TRUE(Local().Keys().empty());
    Local().Insert("Key", 2.5);
    EXPECT_EQ(Local().Lookup("Key"), Object(2.5));
}

TEST_F(ApplicationDataContainerTest, TakeReadsAndRemovesTheEntry)
{
    Local().Insert("DatabaseVersion", std::int32_t{3});
    Local().Insert("Kept", std::int32_t{4});
    // Take hands back the value and removes its entry in one call, so a second Take finds nothing
    // while the neighbouring key is untouched.
    EXPECT_EQ(Local().Take("DatabaseVersion"), Object(std::int32_t{3}));
    EXPECT_FALSE(Local().HasKey("DatabaseVersion"));
    EXPECT_FALSE(Local().Take("DatabaseVersion").has_value());
    EXPECT_TRUE(Local().HasKey("Kept"));
}

TEST_F(ApplicationDataContainerTest, RemoveTellsWhetherThereWasAnEntry)
{
    Local().Insert("Setting", Object(Composite({{"Value", "1"}})));
    EXPECT_TRUE(Local().Remove("Setting"));
    EXPECT_FALSE(Local().Remove("Setting"));
    EXPECT_FALSE(Local().HasKey("Setting"));
    // Members are stored in a table apart from the entries, so a removal has to clear both. If the
    // old row stayed behind, this composite would come back with "Value" in it.
    Local().Insert("Setting", Object(CompositeValue()));
    EXPECT_EQ(Local().Lookup("Setting"), Object(CompositeValue())) << "no members left over from before";
}

TEST_F(ApplicationDataContainerTest, CompositeIsReplacedAsAWholeNeverMerged)
{
    Local().Insert("Theme", Object(Composite({{"Value", "\"Dark\""}, {"Extra", std::int32_t{1}}})));
    // "Extra" must not survive, although the new composite does not mention it.
    Local().Insert("Theme", Object(Composite({{"Value", "\"Light\""}})));
    EXPECT_EQ(Local().Lookup("Theme"), Object(Composite({{"Value", "\"Light\""}})));
    // A plain value over a composite has to drop the members as well.
    Local().Insert("Theme", std::int32_t{5});
    EXPECT_EQ(Local().Lookup("Theme"), Object(std::int32_t{5}));
}

TEST_F(ApplicationDataContainerTest, KeysAreComparedExactly)
{
    Local().Insert("IsBadgeOn", true);
    Local().Insert("isbadgeon", false);
    // Differs from the first key only by a trailing space and still gets an entry of its own, as
    // does the lower-case spelling.
    Local().Insert("IsBadgeOn ", std::int32_t{1});
    EXPECT_EQ(Local().Lookup("IsBadgeOn"), Object(true));
    EXPECT_EQ(Local().Lookup("isbadgeon"), Object(false));
    EXPECT_FALSE(Local().HasKey("ISBADGEON"));
    EXPECT_EQ(Local().Keys().size(), 3u);
}

TEST_F(ApplicationDataContainerTest, LocalAndRoamingAreSeparateContainers)
{
    Local().Insert("OnlyLocal", true);
    Roaming().Insert("OnlyRoaming", true);
    EXPECT_FALSE(Roaming().HasKey("OnlyLocal"));
    EXPECT_FALSE(Local().HasKey("OnlyRoaming"));
    EXPECT_EQ(Roaming().Keys(), std::vector<std::string>{"OnlyRoaming"});
}

TEST_F(ApplicationDataContainerTest, UnsupportedKindsAreRefusedAndNothingIsWritten)
{
    // A composite may hold plain storable values but no further composite. In the case with "Fine"
    // and "Missing" a good member stands beside a bad one, so writing member by member without
    // undoing it would leave half a composite behind.
    const ValueCase refused[] = {
        {"empty", Object()},
        {"date-time", Object(Platform::DateTime())},
        {"time span", Object(Platform::TimeSpan(10))},
        {"reference", Object::FromReference(std::make_shared<int>(1))},
        {"nested composite", Object(Composite({{"Inner", Object(CompositeValue())}}))},
        {"composite with an empty member", Object(Composite({{"Fine", true}, {"Missing", Object()}}))},
        {"composite with a time span", Object(Composite({{"Span", Object(Platform::TimeSpan(1))}}))},
    };
    // With no file yet, a refused value must be noticed before anything is created on disk.
    for (const ValueCase& c : refused) {
        EXPECT_THROW(Local().Insert("Fresh", c.value), SettingsStoreError) << c.name;
        EXPECT_FALSE(std::filesystem::exists(Local().File())) << c.name << ": a file was created";
    }
    Local().Insert("Kept", std::int32_t{7});
    // The same values again over an existing entry: the refusal must also leave the old value
    // alone, so the new one has to be checked before the old is removed, or the change rolled
    // back.
    for (const ValueCase& c : refused) {
        EXPECT_THROW(Local().Insert("Kept", c.value), SettingsStoreError) << c.name;
        EXPECT_EQ(Local().Lookup("Kept"), Object(std::int32_t{7})) << c.name;
    }
    EXPECT_EQ(Local().Keys(), std::vector<std::string>{"Kept"});
}

namespace {

// The function gets the path of a filled container and spoils what is there, or puts something
// else in its place.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
};

std::vector<DamageCase> Damages()
{
    // Returns a function bound to the offset and value, to be run later on whichever file a round
    // has made. The checked at() throws if the file is shorter than the offset.
    const auto patchByte = [](std::size_t offset, char value) {
        return [offset, value](const std::filesystem::path& file) {
            std::string bytes = ReadBytes(file);
            bytes.at(offset) = value;
            WriteBytes(file, bytes);
        };
    };
    const auto truncateTo = [](std::size_t length) {
        return [length](const std::filesystem::path& file) { std::filesystem::resize_file(file, length); };
    };
    // The cuts follow SQLite's layout: its header takes the first 100 bytes, and 4096 bytes is one
    // page. The application id fills bytes 68 to 71, so changing byte 71 leaves a well-formed
    // database that no longer carries the container's mark.
    return {
        {"garbage", [](const std::filesystem::path& file) { WriteBytes(file, std::string(8192, 'x')); }},
        {"header only", truncateTo(100)},
        {"first page only", truncateTo(4096)},
        {"database of another kind", patchByte(71, '\0')}, // application id, last byte
        {"database of another program",
         [](const std::filesystem::path& file) {
             // Deleted first so that SQLite starts a new database here; otherwise the table would
             // merely be added to the container.
             std::filesystem::remove(file);
             ExecuteSql(file, "CREATE TABLE Samples (Time TEXT, Percentage REAL);"
                              "INSERT INTO Samples VALUES ('2017-03-05', 0.5);");
         }},
        // Made elsewhere and renamed over the file, so SQLite never saw it empty at this path:
        // a log left beside the file from before must not be taken for this file's.
        {"database of another program moved in",
         [](const std::filesystem::path& file) {
             // In the same folder, so that the rename stays within one file system and replaces
             // the container in a single step.
             const std::filesystem::path other = file.parent_path() / "other.sqlite";
             ExecuteSql(other, "CREATE TABLE Samples (Time TEXT, Percentage REAL);"
                               "INSERT INTO Samples VALUES ('2017-03-05', 0.5);");
             std::filesystem::rename(other, file);
         }},
    };
}

} // namespace

TEST_F(ApplicationDataContainerTest, DamagedFilesAreSetAsideWholeAndANewContainerStarts)
{
    // Each operation as the first to meet the damage; what it must answer on a new container.
    struct Operation {
        const char* name;
        std::function<void(const ApplicationDataContainer&)> run;
    };
    // The operations that write take the container by value, since the function hands them a const
    // reference and they need a copy they may change. "Key1" existed before the damage, so finding
    // it would mean old content was still being read.
    const Operation operations[] = {
        {"has key", [](const auto& local) { EXPECT_FALSE(local.HasKey("Key1")); }},
        {"lookup", [](const auto& local) { EXPECT_EQ(local.Lookup("Key1"), std::nullopt); }},
        {"keys", [](const auto& local) { EXPECT_TRUE(local.Keys().empty()); }},
        {"replace",
         [](auto local) {
             local.Insert("Key1", true);
             EXPECT_EQ(local.Keys(), std::vector<std::string>{"Key1"});
         }},
        {"insert",
         [](auto local) {
             local.Insert("New", true);
             EXPECT_EQ(local.Lookup("New"), Object(true));
         }},
        {"remove", [](auto local) { EXPECT_FALSE(local.Remove("Key1")); }},
        {"take", [](auto local) { EXPECT_EQ(local.Take("Key1"), std::nullopt); }},
    };
    for (const DamageCase& c : Damages()) {
        for (const Operation& operation : operations) {
            SCOPED_TRACE(std::string(c.name) + ", " + operation.name);
            // A new home for every pair of damage and operation: the first operation to meet the
            // damage clears it away, and a second one in the same home would find a sound
            // container.
            const TestSupport::TempHome home;
            // 50 texts of 200 bytes make 10,000 bytes, more than two pages of 4096, so cutting the
            // file to its first page really does lose content.
            for (int i = 0; i < 50; ++i) {
                Local().Insert("Key" + std::to_string(i), std::string(200, 'v'));
            }
            const std::filesystem::path file = Local().File();
            c.damage(file);
            // Read after the damage, as the file set aside must match the damaged state and not
            // the sound one.
            const std::string before = ReadBytes(file);

            try {
                operation.run(Local());
            } catch (const SettingsStoreError& error) {
                ADD_FAILURE() << error.what();
            }

            const auto setAside = SetAsideFiles(file);
            ASSERT_EQ(setAside.size(), 1u);
            EXPECT_TRUE(ReadBytes(setAside.front()) == before) << "the damaged file was changed";
            Local().Insert("Later", std::int32_t{3});
            EXPECT_EQ(Local().Lookup("Later"), Object(std::int32_t{3})) << "the new container stores";
            // Later calls must work on the new container without setting that aside in turn.
            EXPECT_EQ(SetAsideFiles(file).size(), 1u);
        }
    }
}

// A file of ours from a later version is not damage: it stays in place, unused by this one.
TEST_F(ApplicationDataContainerTest, UnknownSchemaVersionIsAnErrorAndStaysInPlace)
{
    Local().Insert("Key", true);
    const std::filesystem::path file = Local().File();
    std::string bytes = ReadBytes(file);
    // SQLite keeps the user version in bytes 60 to 63 with the highest byte first, so this changes
    // the lowest byte and makes a small version number end in 9.
    bytes.at(63) = '\x09'; // user version, last byte
    WriteBytes(file, bytes);

    EXPECT_THROW((void)Local().Lookup("Key"), SettingsStoreError);
    EXPECT_THROW(Local().Insert("Key", false), SettingsStoreError);

    // Compared byte for byte, because a refused call must not write to a file it does not
    // understand, not even to its header.
    EXPECT_TRUE(ReadBytes(file) == bytes);
    EXPECT_TRUE(SetAsideFiles(file).empty());
}

// Busy is never damage: a writer that cannot get the file in time fails and leaves it where it
// is (this waits out the busy timeout).
TEST_F(ApplicationDataContainerTest, FileHeldByAnotherConnectionIsNotSetAside)
{
    Local().Insert("Key", true);
    const std::filesystem::path file = Local().File();
    sqlite3* holder = nullptr;
    ASSERT_EQ(::sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first change, so the Insert
    // below surely finds it held.
    ASSERT_EQ(::sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
        << ::sqlite3_errmsg(holder);

    EXPECT_THROW(Local().Insert("Key", false), SettingsStoreError);

    ::sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    ::sqlite3_close(holder);
    EXPECT_TRUE(SetAsideFiles(file).empty());
    // With the lock gone the container works again, and the failed write has left the old value.
    EXPECT_EQ(Local().Lookup("Key"), Object(true));
}

TEST_F(ApplicationDataContainerTest, DamagedEntryIsAnErrorAndOthersStayReadable)
{
    struct DamagedEntryCase {
        const char* name;
        const char* key;
        const char* sql;
    };
    // Each statement leaves a sound database in which one row contradicts itself, its value not
    // fitting its kind. 5000000000, for instance, fits SQLite's integer but is above the Int32
    // limit of 2147483647.
    const DamagedEntryCase cases[] = {
        {"text in an Int32", "Plain", "UPDATE Entry SET Value = 'forty' WHERE Key = 'Plain'"},
        {"Int32 out of range", "Plain", "UPDATE Entry SET Value = 5000000000 WHERE Key = 'Plain'"},
        {"Boolean of 2", "Plain", "UPDATE Entry SET Kind = 'Boolean', Value = 2 WHERE Key = 'Plain'"},
        {"integer in a Double", "Plain", "UPDATE Entry SET Kind = 'Double', Value = 1 WHERE Key = 'Plain'"},
        {"number in a String", "Plain", "UPDATE Entry SET Kind = 'String', Value = 1.5 WHERE Key = 'Plain'"},
        {"unknown kind", "Plain", "UPDATE Entry SET Kind = 'Decimal' WHERE Key = 'Plain'"},
        {"composite member", "Composite", "UPDATE Member SET Kind = 'Composite' WHERE Key = 'Composite'"},
    };
    for (const DamagedEntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSupport::TempHome home;
        Local().Insert("Plain", std::int32_t{40});
        Local().Insert("Composite", Object(Composite({{"Value", "x"}})));
        Local().Insert("Sound", 0.5);
        // Runs on a connection of its own, so the store must read the changed row and not a
        // remembered value.
        ExecuteSql(Local().File(), c.sql);
        EXPECT_THROW((void)Local().Lookup(c.key), SettingsStoreError);
        EXPECT_THROW((void)Local().Take(c.key), SettingsStoreError);
        // Take has to read the value before it removes the entry for good; an entry it cannot read
        // must stay.
        EXPECT_TRUE(Local().HasKey(c.key)) << "a failed take removed the entry";
        EXPECT_EQ(Local().Lookup("Sound"), Object(0.5));
        // Replacing must not depend on reading the old value, or a damaged entry could never be
        // overwritten. In the composite case it also turns the entry into a plain one.
        Local().Insert(c.key, std::int32_t{41});
        EXPECT_EQ(Local().Lookup(c.key), Object(std::int32_t{41})) << "a write replaces a damaged entry";
    }
}

TEST_F(ApplicationDataContainerTest, FolderInPlaceOfTheFileIsAnError)
{
    // Creates a folder at the very path of the file. It is no damaged database, so it must be
    // neither moved away nor replaced.
    std::filesystem::create_directories(Local().File());
    EXPECT_THROW((void)Local().HasKey("Key"), SettingsStoreError);
    EXPECT_THROW((void)Local().Lookup("Key"), SettingsStoreError);
    EXPECT_THROW(Local().Insert("Key", true), SettingsStoreError);
    EXPECT_THROW((void)Local().Take("Key"), SettingsStoreError);
    EXPECT_TRUE(std::filesystem::is_directory(Local().File()));
    EXPECT_TRUE(SetAsideFiles(Local().File()).empty());
}

TEST_F(ApplicationDataContainerTest, FileWithoutReadPermissionIsAnError)
{
    Local().Insert("Key", true);
    const std::filesystem::path file = Local().File();
    // Read while it is still allowed; after the next step an ordinary user could not.
    const std::string before = ReadBytes(file);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    if (::geteuid() == 0) {
        // Permissions do not bind the superuser: ask as another user, who may pass the folders
        // and could rename the file, were a refused open taken for damage.
        const auto passable = std::filesystem::perms::owner_all | std::filesystem::perms::others_exec;
        std::filesystem::permissions(home_.Path(), passable);
        // Full access to the folder means the other user could move the file although it cannot
        // open it, so a wrong set-aside would really happen and be seen below.
        std::filesystem::permissions(file.parent_path(),
                                     std::filesystem::perms::owner_all | std::filesystem::perms::others_all);
        for (const char* operation : {"read", "write"}) {
            std::vector<std::string> arguments{"--uid", "65534", operation, "Key"};
            if (std::string(operation) == "write") {
                arguments.insert(arguments.end(), {"bool", "false"});
            }
            EXPECT_EQ(SettingsToolProcess(arguments).Wait(), 3) << operation;
        }
    } else {
        EXPECT_THROW((void)Local().Lookup("Key"), SettingsStoreError);
        EXPECT_THROW(Local().Insert("Key", false), SettingsStoreError);
    }
    // Access comes back before the checks, which need to read the file again.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(SetAsideFiles(file).empty());
    EXPECT_EQ(Local().Lookup("Key"), Object(true));
}
