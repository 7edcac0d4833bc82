/*
 * Checks how SettingsStore keeps typed values in a settings container: a value becomes JSON text,
 * and the text is stored in a composite, whole under "Value" or cut into numbered parts when it is
 * long. Tests of writing look at the raw entry through the container, and tests of reading plant
 * raw entries there and read them through the store. An absent key gives the caller's default,
 * whereas an entry that cannot be converted throws SettingsFormatError and a failing container
 * throws SettingsStoreError.
 */
#include "framework/settings/SettingsStore.h"

#include "framework/settings/SettingsConverter.h"
#include "framework/settings/SettingsFormatError.h"
#include "platform/foundation/Object.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/storage/ApplicationData.h"
#include "platform/storage/ApplicationDataContainer.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Framework::Settings::SettingsConverter;
using Framework::Settings::SettingsFormatError;
using Framework::Settings::SettingsStore;
using Platform::CompositeValue;
using Platform::Object;
using Platform::TimeSpan;
using Platform::Storage::ApplicationData;
using Platform::Storage::ApplicationDataContainer;
using Platform::Storage::SettingsStoreError;

// Builds the entries to plant and those to expect. Whole composites are compared, so a surplus
// member fails a test just as a missing one does.
CompositeValue Composite(std::initializer_list<std::pair<const std::string, Object>> members)
{
    CompositeValue composite;
    for (const auto& [name, value] : members) {
        composite.Insert(name, value);
    }
    return composite;
}

// Writes a bool as the JSON string of its text, the way an application may choose to.
struct BooleanTextConverter {
    // The conditional gives a character pointer, so the result is a JSON string and not a JSON
    // boolean.
    static nlohmann::json ToJson(bool value) { return value ? "True" : "False"; }
    // The standard converter also accepts the text of a bool, so it can read back what ToJson
    // writes.
    static bool FromJson(const nlohmann::json& json) { return SettingsConverter<bool>::FromJson(json); }
};

class SettingsStoreTest : public ::testing::Test {
protected:
    ApplicationDataContainer Local() const { return ApplicationData::Current().LocalSettings(); }
    void StoreValueText(const std::string& key, const std::string& jsonText)
    {
        // Goes past the store's own Write, so that text which Write would not produce can be
        // planted too.
        Local().Insert(key, Object(Composite({{"Value", Object(jsonText)}})));
    }

    // Declared before store_, so the temporary home is in place when the store is built and is
    // removed only after the store is gone.
    TestSupport::TempHome home_;
    SettingsStore store_;
};

TEST_F(SettingsStoreTest, WritesOneCompositeWithTheJsonTextUnderValueAndReadsItBack)
{
    struct Case {
        const char* key;
        std::function<void(SettingsStore&)> write;
        const char* storedText;
        std::function<bool(const SettingsStore&)> readsBack;
    };
    // Each read passes a default unlike the written value, so a store that fell back to the
    // default would fail: Flag is written as false and read with true. Two days are stored as
    // days, hours, minutes and seconds, "2.00:00:00".
    const Case cases[] = {
        {"Flag", [](SettingsStore& s) { s.Write("Flag", false); }, "false",
         [](const SettingsStore& s) { return s.Read("Flag", true) == false; }},
        {"Count", [](SettingsStore& s) { s.Write<std::int32_t>("Count", -1); }, "-1",
         [](const SettingsStore& s) { return s.Read<std::int32_t>("Count", 7) == -1; }},
        {"Name", [](SettingsStore& s) { s.Write<std::string>("Name", "smilyWithColor"); }, "\"smilyWithColor\"",
         [](const SettingsStore& s) { return s.Read<std::string>("Name", "basic") == "smilyWithColor"; }},
        {"Duration", [](SettingsStore& s) { s.Write("Duration", TimeSpan::FromDays(2)); }, "\"2.00:00:00\"",
         [](const SettingsStore& s) { return s.Read("Duration", TimeSpan::Zero()) == TimeSpan::FromDays(2); }},
        {"Text", [](SettingsStore& s) { s.Write<bool, BooleanTextConverter>("Text", true); }, "\"True\"",
         [](const SettingsStore& s) { return s.Read<bool, BooleanTextConverter>("Text", false); }},
    };
    for (const Case& c : cases) {
        c.write(store_);

        const std::optional<Object> entry = Local().Lookup(c.key);
        // Asserted, because the next line opens the entry as a composite.
        ASSERT_TRUE(entry && entry->Is<CompositeValue>()) << c.key;
        EXPECT_EQ(entry->AsComposite(), Composite({{"Value", Object(c.storedText)}})) << c.key;
        EXPECT_TRUE(c.readsBack(store_)) << c.key;
    }
}

TEST_F(SettingsStoreTest, AbsentKeyGivesTheDefault)
{
    EXPECT_TRUE(store_.Read("Missing", true));
    EXPECT_EQ(store_.Read<std::int32_t>("Missing", -1), -1);
    EXPECT_EQ(store_.Read<std::string>("Missing", "Light"), "Light");
    EXPECT_EQ(store_.Read("Missing", TimeSpan::FromDays(2)), TimeSpan::FromDays(2));
    EXPECT_FALSE(Local().HasKey("Missing")) << "reading writes nothing";
}

TEST_F(SettingsStoreTest, BooleansAndIntegersReadFromTheirTextAndFromJsonValues)
{
    struct Case {
        const char* storedText;
        std::function<bool(const SettingsStore&)> readsAsExpected;
    };
    const auto asBool = [](bool expected) {
        // The default is the opposite of the expected value, so only the stored text can make the
        // comparison true.
        return [expected](const SettingsStore& s) { return s.Read("Key", !expected) == expected; };
    };
    const auto asInt = [](std::int32_t expected) {
        // A default unlike the value, without overflowing at the ends of the range.
        const std::int32_t other = expected == 0 ? 1 : 0;
        return [expected, other](const SettingsStore& s) { return s.Read<std::int32_t>("Key", other) == expected; };
    };
    // Text is accepted in any of the shown cases, and numbers with or without quotation marks, up
    // to both ends of the 32-bit range. The lowest value is written as a subtraction because
    // 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"\"True\"", asBool(true)},
        {"\"false\"", asBool(false)},
        {"\"TRUE\"", asBool(true)},
        {"true", asBool(true)},
        {"false", asBool(false)},
        {"\"98\"", asInt(98)},
        {"\"-1\"", asInt(-1)},
        {"25", asInt(25)},
        {"-2147483648", asInt(-2147483647 - 1)},
        {"\"2147483647\"", asInt(2147483647)},
    };
    for (const Case& c : cases) {
        StoreValueText("Key", c.storedText);
        EXPECT_TRUE(c.readsAsExpected(store_)) << c.storedText;
    }
}

TEST_F(SettingsStoreTest, TextThatDoesNotConvertFails)
{
    struct Case {
        const char* storedText;
        std::function<void(const SettingsStore&)> read;
    };
    // The type to read follows from the default: a bool here and a TimeSpan for asDuration, while
    // the other two name theirs.
    const auto asBool = [](const SettingsStore& s) { (void)s.Read("Key", true); };
    const auto asInt = [](const SettingsStore& s) { (void)s.Read<std::int32_t>("Key", 0); };
    const auto asText = [](const SettingsStore& s) { (void)s.Read<std::string>("Key", ""); };
    const auto asDuration = [](const SettingsStore& s) { (void)s.Read("Key", TimeSpan::Zero()); };
    // An integer takes no fraction and no bool, and 2147483648 is one above its range. A bool
    // takes neither "yes" nor the number 1, and a string does not take a bare number.
    const Case cases[] = {
        {"\"abc\"", asInt}, {"\"12.5\"", asInt},      {"12.5", asInt},      {"2147483648", asInt},
        {"\"\"", asInt},    {"true", asInt},          {"\"yes\"", asBool},  {"1", asBool},
        {"25", asText},     {"\"soon\"", asDuration}, {"not json", asText}, {"", asBool},
    };
    for (const Case& c : cases) {
        StoreValueText("Key", c.storedText);
        EXPECT_THROW(c.read(store_), SettingsFormatError) << c.storedText;
    }
}

TEST_F(SettingsStoreTest, DeepOrHugeJsonFailsWithAShortMessage)
{
    // Deep enough to exhaust the stack of code that calls itself once for each level.
    constexpr std::size_t Deep = 200'000;
    // Repeats open, then puts inner, then repeats close: depth 3 with brackets gives "[[[]]]", and
    // depth 2 with the object form gives {"a":{"a":1}}.
    const auto nested = [](std::size_t depth, const std::string& open, const std::string& inner,
                           const std::string& close) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) {
            text += open;
        }
        text += inner;
        for (std::size_t i = 0; i < depth; ++i) {
            text += close;
        }
        return text;
    };
    struct Case {
        const char* name;
        std::string storedText;
        std::function<void(const SettingsStore&)> read;
    };
    const auto asBool = [](const SettingsStore& s) { (void)s.Read("Key", true); };
    const auto asInt = [](const SettingsStore& s) { (void)s.Read<std::int32_t>("Key", 0); };
    const auto asDuration = [](const SettingsStore& s) { (void)s.Read("Key", TimeSpan::Zero()); };
    // Arrays at the limit fail as well, but for another reason: they may be parsed, and an array
    // is no bool. The huge texts are not nested at all; they check that the message does not carry
    // the stored text along.
    const Case cases[] = {
        {"arrays nested 200000 deep", nested(Deep, "[", "", "]"), asBool},
        {"objects nested 200000 deep", nested(Deep, "{\"a\":", "1", "}"), asInt},
        {"unclosed arrays 200000 deep", std::string(Deep, '['), asDuration},
        {"arrays just past the limit", nested(SettingsStore::MaxJsonDepth + 1, "[", "", "]"), asBool},
        {"arrays at the limit", nested(SettingsStore::MaxJsonDepth, "[", "", "]"), asBool},
        {"a huge text", "\"" + std::string(Deep, '7') + "x\"", asInt},
        {"a huge text that is no JSON", std::string(Deep, 'x'), asInt},
        {"a huge unclosed text", "\"" + std::string(Deep, 'x'), asInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreValueText("Key", c.storedText);
        // Caught by hand and not with EXPECT_THROW, because the message itself is examined.
        try {
            c.read(store_);
            ADD_FAILURE() << "read without failing";
        } catch (const SettingsFormatError& error) {
            // A message quoting a text of 200000 characters would be far longer than this. The
            // output of a failed check is cut to 400 characters for the same reason.
            EXPECT_LT(std::string(error.what()).size(), 400u) << std::string(error.what()).substr(0, 400);
        }
    }
}

TEST_F(SettingsStoreTest, BracketsInsideTextAreNotNesting)
{
    // In JSON the backslash and the quotation mark in the middle are both escaped. A depth count
    // that took that quotation mark for the end of the string would go on to count the 1001 braces
    // after it as nesting.
    const std::string text = std::string(1000, '[') + "\\\"{" + std::string(1000, '{');
    store_.Write("Key", text);

    EXPECT_EQ(store_.Read<std::string>("Key", ""), text);
}

TEST_F(SettingsStoreTest, SlicedTextIsJoinedOnRead)
{
    // The quotation marks are in the first and the last part, so no part is valid JSON alone; the
    // three have to be joined in order before parsing.
    Local().Insert("Key", Object(Composite({{"Count", Object(std::int32_t{3})},
                                            {"Part0", Object("\"Bl")},
                                            {"Part1", Object("ac")},
                                            {"Part2", Object("k\"")}})));

    EXPECT_EQ(store_.Read<std::string>("Key", ""), "Black");
}

TEST_F(SettingsStoreTest, LongTextIsWrittenInSlicesOfWholeCharactersAndReadBack)
{
    // 9000 two-byte characters: the JSON text is 9002 characters, 18002 bytes.
    std::string value;
    for (int i = 0; i < 9000; ++i) {
        // The two bytes of a single character in UTF-8, so a cut at a fixed number of bytes could
        // fall between them.
        value += "\xC3\xA9";
    }

    store_.Write("Key", value);

    const CompositeValue entry = Local().Lookup("Key")->AsComposite();
    EXPECT_FALSE(entry.HasKey("Value"));
    // 9002 characters at up to 8000 a slice make two: 8000 in the first and 1002 in the second.
    EXPECT_EQ(entry.Lookup("Count"), Object(std::int32_t{2}));
    const std::string part0 = entry.Lookup("Part0").As<std::string>();
    const std::string part1 = entry.Lookup("Part1").As<std::string>();
    // The first slice is one byte for the quotation mark plus 7999 * 2, which is 15999 bytes. The
    // remaining 2003 bytes are in the second.
    EXPECT_EQ(part0.size(), 1U + 7999U * 2U) << "8000 characters: the quotation mark and 7999 others";
    EXPECT_EQ(part0 + part1, "\"" + value + "\"");
    EXPECT_EQ(store_.Read<std::string>("Key", ""), value);
}

TEST_F(SettingsStoreTest, EveryWriteReplacesTheWholeEntry)
{
    store_.Write("Key", std::string(20000, 'x'));
    // With its quotation marks the text has 20002 characters, which makes slices of 8000, 8000 and
    // 4002, so Part2 is the last.
    ASSERT_TRUE(Local().Lookup("Key")->AsComposite().HasKey("Part2"));

    store_.Write("Key", std::string("short"));

    // Equality with a composite of one member means that no Count or part of the long text is
    // left, which a later read could take for slices.
    EXPECT_EQ(Local().Lookup("Key")->AsComposite(), Composite({{"Value", Object("\"short\"")}}));
}

TEST_F(SettingsStoreTest, EntryOfAnotherFormFails)
{
    struct Case {
        const char* name;
        Object entry;
    };
    // In the last case Count promises two slices and only Part0 is there; the read has to fail and
    // not return a shortened text.
    const Case cases[] = {
        {"plain value", Object(std::int32_t{25})},
        {"composite without value", Object(Composite({{"Other", Object("1")}}))},
        {"value that is no text", Object(Composite({{"Value", Object(std::int32_t{25})}}))},
        {"missing slice", Object(Composite({{"Count", Object(std::int32_t{2})}, {"Part0", Object("\"a")}}))},
    };
    for (const Case& c : cases) {
        Local().Insert("Key", c.entry);
        EXPECT_THROW((void)store_.Read<std::string>("Key", ""), SettingsFormatError) << c.name;
    }
}

TEST_F(SettingsStoreTest, FailingContainerReachesTheCaller)
{
    // Puts a directory where the container's file belongs, so it cannot be opened as a file. This
    // comes before the store is first used.
    std::filesystem::create_directories(Local().File());

    // A failing container is not treated like an absent key, so the default true is not returned.
    EXPECT_THROW((void)store_.Read("Key", true), SettingsStoreError);
    EXPECT_THROW(store_.Write("Key", true), SettingsStoreError);
}

TEST(SettingsStoreContainerTest, WritesTheContainerItWasGiven)
{
    TestSupport::TempFolder folder;
    // A container on a file of its own, without the fixture and its temporary home, so the store
    // has to work with what it is given.
    const ApplicationDataContainer container(folder.Path() / "other.sqlite");
    SettingsStore store(container);

    store.Write<std::int32_t>("SS_BattLessPercent", 25);

    EXPECT_EQ(container.Lookup("SS_BattLessPercent"), Object(Composite({{"Value", Object("25")}})));
    // The default, 21, differs from the stored 25, so the result must come from the container.
    EXPECT_EQ(store.Read<std::int32_t>("SS_BattLessPercent", 21), 25);
}

} // namespace
