/*
 * Pins down Object, a box that holds nothing or one value of a known kind, and CompositeValue, a
 * set of named Objects that can itself be boxed. KindCases lists sample values and Readers lists
 * typed reads, and the first tests cross the two to show that a read never converts. The rest
 * cover equality, references, which share their object, and composites, which are copied when
 * boxed.
 */
#include "platform/foundation/Object.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using Platform::CompositeValue;
using Platform::InvalidCastError;
using Platform::Object;
using Kind = Platform::Object::Kind;

namespace {

// Has no equality operator, so two references to it can be compared by identity only.
struct Widget {
    int size = 0;
};

// Builds a fresh composite on each call; the equality tests rely on two calls giving equal members
// in separate objects.
CompositeValue SampleComposite()
{
    CompositeValue composite;
    composite.Insert("Value", std::string("\"True\""));
    composite.Insert("Count", std::int32_t{3});
    return composite;
}

struct KindCase {
    const char* name;
    Object value;
    Kind kind;
};

// Covers each kind at least once. The string literal has its own case because a character pointer
// converts to bool by a built-in rule, which C++ prefers to building a std::string, so without a
// constructor of its own it would be boxed as a Boolean.
std::vector<KindCase> KindCases()
{
    return {
        {"empty", Object(), Kind::Empty},
        {"bool", Object(true), Kind::Boolean},
        {"int32", Object(std::int32_t{40}), Kind::Int32},
        {"int literal", Object(40), Kind::Int32},
        {"int64", Object(std::int64_t{40}), Kind::Int64},
        {"double", Object(7.0), Kind::Double},
        {"std::string", Object(std::string("text")), Kind::String},
        {"string literal", Object("text"), Kind::String},
        {"date-time", Object(Platform::DateTime()), Kind::DateTime},
        {"time span", Object(Platform::TimeSpan(5)), Kind::TimeSpan},
        {"composite", Object(SampleComposite()), Kind::Composite},
        {"reference", Object::FromReference(std::make_shared<Widget>()), Kind::Reference},
    };
}

// Each As<T> that a boxed value may be asked for, with the one kind it accepts.
struct Reader {
    Kind accepts;
    std::function<void(const Object&)> read;
};

// Has no entry for Empty or Reference, so an empty box and a reference must refuse all eight
// reads.
std::vector<Reader> Readers()
{
    return {
        {Kind::Boolean, [](const Object& o) { (void)o.As<bool>(); }},
        {Kind::Int32, [](const Object& o) { (void)o.As<std::int32_t>(); }},
        {Kind::Int64, [](const Object& o) { (void)o.As<std::int64_t>(); }},
        {Kind::Double, [](const Object& o) { (void)o.As<double>(); }},
        {Kind::String, [](const Object& o) { (void)o.As<std::string>(); }},
        {Kind::DateTime, [](const Object& o) { (void)o.As<Platform::DateTime>(); }},
        {Kind::TimeSpan, [](const Object& o) { (void)o.As<Platform::TimeSpan>(); }},
        {Kind::Composite, [](const Object& o) { (void)o.As<CompositeValue>(); }},
    };
}

} // namespace

TEST(ObjectTest, EachConstructorBoxesItsKind)
{
    for (const KindCase& c : KindCases()) {
        EXPECT_EQ(c.value.GetKind(), c.kind) << c.name;
        EXPECT_EQ(c.value.IsEmpty(), c.kind == Kind::Empty) << c.name;
    }
}

TEST(ObjectTest, AsReadsOnlyTheKindHeldWithoutConversion)
{
    for (const KindCase& c : KindCases()) {
        // Twelve cases times eight readers make 96 reads. Ten succeed, one for each case other
        // than the empty one and the reference; the other 86 must throw, even Int32 read as Int64,
        // where nothing would be lost.
        for (const Reader& reader : Readers()) {
            if (reader.accepts == c.kind) {
                EXPECT_NO_THROW(reader.read(c.value)) << c.name;
            } else {
                EXPECT_THROW(reader.read(c.value), InvalidCastError)
                    << c.name << " read as " << Object::KindName(reader.accepts);
            }
        }
    }
}

TEST(ObjectTest, IsAgreesWithTheKind)
{
    // Is must answer for the very kinds that As accepts, so callers can test before reading and
    // not meet InvalidCastError.
    for (const KindCase& c : KindCases()) {
        EXPECT_EQ(c.value.Is<bool>(), c.kind == Kind::Boolean) << c.name;
        EXPECT_EQ(c.value.Is<std::int32_t>(), c.kind == Kind::Int32) << c.name;
        EXPECT_EQ(c.value.Is<std::int64_t>(), c.kind == Kind::Int64) << c.name;
        EXPECT_EQ(c.value.Is<double>(), c.kind == Kind::Double) << c.name;
        EXPECT_EQ(c.value.Is<std::string>(), c.kind == Kind::String) << c.name;
        EXPECT_EQ(c.value.Is<Platform::DateTime>(), c.kind == Kind::DateTime) << c.name;
        EXPECT_EQ(c.value.Is<Platform::TimeSpan>(), c.kind == Kind::TimeSpan) << c.name;
        EXPECT_EQ(c.value.Is<CompositeValue>(), c.kind == Kind::Composite) << c.name;
    }
}

TEST(ObjectTest, AsGivesTheValueBoxed)
{
    EXPECT_TRUE(Object(true).As<bool>());
    EXPECT_EQ(Object(std::int32_t{-7}).As<std::int32_t>(), -7);
    // The smallest 64-bit value would not survive a detour through 32 bits.
    EXPECT_EQ(Object(std::numeric_limits<std::int64_t>::min()).As<std::int64_t>(),
              std::numeric_limits<std::int64_t>::min());
    // A quarter is exact in binary, so plain equality is enough.
    EXPECT_EQ(Object(0.25).As<double>(), 0.25);
    EXPECT_EQ(Object("text").As<std::string>(), "text");
    EXPECT_EQ(Object(Platform::TimeSpan(123)).As<Platform::TimeSpan>().Ticks(), 123);
    EXPECT_EQ(Object(SampleComposite()).As<CompositeValue>(), SampleComposite());
}

TEST(ObjectTest, CastErrorNamesBothKinds)
{
    try {
        (void)Object(std::int32_t{1}).As<std::int64_t>();
        FAIL() << "no error";
    } catch (const InvalidCastError& error) {
        // The kind held comes first and the kind asked for second.
        EXPECT_STREQ(error.what(), "cannot read a boxed Int32 as Int64");
    }
}

TEST(ObjectTest, NullPointersBoxNothing)
{
    // Null text becomes an empty box and not a String of length zero; the equality test below
    // keeps those two apart.
    EXPECT_TRUE(Object(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(Object::FromReference(std::shared_ptr<Widget>()).IsEmpty());
}

TEST(ObjectTest, EqualityNeedsTheSameKindAndValue)
{
    struct EqualityCase {
        const char* name;
        Object left;
        Object right;
        bool equal;
    };
    // Shared by both sides of the same-reference case, while the distinct case makes two widgets
    // with equal members that still compare unequal.
    const auto widget = std::make_shared<Widget>();
    // No number is promoted for a comparison: Int32 1 differs from Int64 1, Int64 1 from 1.0, and
    // Int32 1 from true, though C++ itself would call each pair equal.
    const EqualityCase cases[] = {
        {"empties", Object(), Object(), true},
        {"same int32", Object(5), Object(5), true},
        {"other int32", Object(5), Object(6), false},
        {"int32 and int64", Object(std::int32_t{1}), Object(std::int64_t{1}), false},
        {"int64 and double", Object(std::int64_t{1}), Object(1.0), false},
        {"int32 and bool", Object(1), Object(true), false},
        {"bools", Object(false), Object(false), true},
        {"texts", Object("a"), Object(std::string("a")), true},
        {"text and empty", Object(""), Object(), false},
        {"doubles", Object(0.5), Object(0.5), true},
        {"time spans", Object(Platform::TimeSpan(9)), Object(Platform::TimeSpan(9)), true},
        {"other time spans", Object(Platform::TimeSpan(9)), Object(Platform::TimeSpan(8)), false},
        {"composites of equal members", Object(SampleComposite()), Object(SampleComposite()), true},
        {"composites of other members", Object(SampleComposite()), Object(CompositeValue()), false},
        {"same reference", Object::FromReference(widget), Object::FromReference(widget), true},
        {"equal but distinct objects", Object::FromReference(std::make_shared<Widget>()),
         Object::FromReference(std::make_shared<Widget>()), false},
    };
    for (const EqualityCase& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
        // Swapping the sides must not change the answer.
        EXPECT_EQ(c.right == c.left, c.equal) << c.name;
    }
}

TEST(ObjectTest, ReferenceGivesBackTheObjectOnlyAsItsType)
{
    const auto widget = std::make_shared<Widget>();
    const Object boxed = Object::FromReference(widget);
    ASSERT_EQ(boxed.AsReference<Widget>(), widget);
    // Written through the box and seen through the original pointer: boxing a reference copies the
    // pointer, not the widget.
    boxed.AsReference<Widget>()->size = 12;
    EXPECT_EQ(widget->size, 12);
    // A wrong type gives a null pointer here, whereas As throws; the same goes for a box that
    // holds no reference at all.
    EXPECT_EQ(boxed.AsReference<std::string>(), nullptr);
    EXPECT_EQ(Object(5).AsReference<Widget>(), nullptr);
    // Copying the box shares the widget too.
    const Object copy = boxed;
    EXPECT_EQ(copy.AsReference<Widget>(), widget);
}

TEST(ObjectTest, BoxedCompositeIsASnapshotOfTheMembers)
{
    CompositeValue composite = SampleComposite();
    // Boxed before the two changes below, none of which may reach the copy inside.
    const Object boxed(composite);
    composite.Insert("Late", std::int32_t{1});
    composite.Remove("Count");
    const CompositeValue& inside = boxed.AsComposite();
    // Size alone proves little: the outer composite gained "Late" and lost "Count", so it has two
    // members as well. The two key checks tell them apart.
    EXPECT_EQ(inside.Size(), 2u);
    EXPECT_TRUE(inside.HasKey("Count"));
    EXPECT_FALSE(inside.HasKey("Late"));
}

TEST(ObjectTest, CompositeMembersByName)
{
    CompositeValue composite;
    EXPECT_EQ(composite.Size(), 0u);
    // Looking up a missing name gives an empty Object and does not throw.
    EXPECT_TRUE(composite.Lookup("Value").IsEmpty());
    composite.Insert("Value", std::int32_t{1});
    // Replaces the member along with its kind, from Int32 to String. Names are case-sensitive, so
    // "value" is a second member and three inserts leave a size of 2.
    composite.Insert("Value", std::string("two"));
    composite.Insert("value", true);
    EXPECT_EQ(composite.Size(), 2u);
    EXPECT_EQ(composite.Lookup("Value"), Object("two"));
    EXPECT_EQ(composite.Lookup("value"), Object(true));
    EXPECT_TRUE(composite.Remove("Value"));
    // The result tells whether there was something to remove, so a repeat is harmless and returns
    // false.
    EXPECT_FALSE(composite.Remove("Value"));
    EXPECT_FALSE(composite.HasKey("Value"));
}

TEST(ObjectTest, KindNamesAreDistinct)
{
    const Kind kinds[] = {Kind::Empty,  Kind::Boolean,  Kind::Int32,    Kind::Int64,     Kind::Double,
                          Kind::String, Kind::DateTime, Kind::TimeSpan, Kind::Composite, Kind::Reference};
    // Matched to kinds by index, and the loop runs over the size of kinds, so a new kind needs an
    // entry at the same place in both arrays.
    const char* expected[] = {"Empty",  "Boolean",  "Int32",    "Int64",     "Double",
                              "String", "DateTime", "TimeSpan", "Composite", "Reference"};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_STREQ(Object::KindName(kinds[i]), expected[i]);
    }
}
