/*
 * Checks the conversion between boxed platform objects and Qt variants in both directions.
 * ToVariant handles plain values, date-times, and references whose type was registered, which
 * become adapters parented to owner_; ToObject reverses this and throws for a value that has no
 * boxed form. The suite registers TestItem and its list type once, before the tests that need
 * adapters. Two tests are tables of cases, where the name of a case appears in the failure
 * message.
 */
#include "framework/qt/QtValueConverter.h"

#include "framework/qt/QtBindingAdapter.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "tests/framework_qt/TestItem.h"

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace {

using Framework::Qt::QtBindingAdapter;
using Framework::Qt::QtValueConverter;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Object;
using QtTests::TestItem;
using QtTests::TestItemList;

class QtValueConverterTest : public ::testing::Test {
protected:
    // Registers the item type with its binding table, and the list type on top of it, once for the
    // whole suite.
    static void SetUpTestSuite()
    {
        QtValueConverter::RegisterBindable<TestItem>(TestItem::Table());
        QtValueConverter::RegisterList<TestItem>();
    }

    // Parent of the adapters that ToVariant creates; they are deleted with it when a test ends.
    QObject owner_;
};

TEST_F(QtValueConverterTest, PlainBoxedValuesBecomeTheirQtCounterparts)
{
    struct Case {
        const char* name;
        Object boxed;
        QVariant expected;
    };
    const Case cases[] = {
        {"empty", Object(), QVariant()},
        {"boolean", Object(true), QVariant(true)},
        {"int32", Object(std::int32_t{-7}), QVariant(int{-7})},
        {"int64", Object(std::int64_t{1} << 40), QVariant(qint64{1} << 40)},
        {"double", Object(2.5), QVariant(2.5)},
        {"text", Object("Grüße"), QVariant(QStringLiteral("Grüße"))},
    };
    for (const Case& c : cases) {
        const QVariant shown = QtValueConverter::ToVariant(c.boxed, &owner_);
        // The type is compared on its own because QVariant's equality converts between numeric
        // types: an int -7 equals a 64-bit -7, so a wrong width would go unnoticed.
        EXPECT_EQ(shown.metaType(), c.expected.metaType()) << c.name;
        EXPECT_EQ(shown, c.expected) << c.name;
    }
}

TEST_F(QtValueConverterTest, DateTimesKeepTheirClockTimeAndKindBothWays)
{
    // The two values differ in kind, and the first carries 250 milliseconds, so a conversion that
    // dropped either would show.
    const DateTime utc(2024, 3, 5, 13, 45, 10, 250, DateTimeKind::Utc);
    const DateTime local(2024, 7, 1, 8, 5, 0, 0, DateTimeKind::Local);

    const QDateTime shownUtc = QtValueConverter::ToVariant(Object(utc), &owner_).toDateTime();
    const QDateTime shownLocal = QtValueConverter::ToVariant(Object(local), &owner_).toDateTime();

    // QDateTime compares moments in time, so equal values may still differ in their time
    // specification; that is why it is checked separately.
    EXPECT_EQ(shownUtc.timeSpec(), Qt::UTC);
    EXPECT_EQ(shownUtc, QDateTime(QDate(2024, 3, 5), QTime(13, 45, 10, 250), Qt::UTC));
    EXPECT_EQ(shownLocal.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(shownLocal, QDateTime(QDate(2024, 7, 1), QTime(8, 5), Qt::LocalTime));

    const Object backUtc = QtValueConverter::ToObject(shownUtc);
    const Object backLocal = QtValueConverter::ToObject(shownLocal);
    EXPECT_EQ(backUtc.As<DateTime>(), utc);
    // The kind has its own check, so the test does not depend on whether equality of DateTime
    // takes it into account.
    EXPECT_EQ(backUtc.As<DateTime>().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(backLocal.As<DateTime>(), local);
    EXPECT_EQ(backLocal.As<DateTime>().Kind(), DateTimeKind::Local);
}

TEST_F(QtValueConverterTest, QmlValuesBecomeBoxedValuesOfTheirKind)
{
    struct Case {
        const char* name;
        QVariant shown;
        Object expected;
    };
    // The width follows the Qt type: an int fits 32 bits, while the unsigned 4,000,000,000 exceeds
    // the 32-bit maximum of 2,147,483,647 and is boxed as 64-bit. The string "1" stays text.
    // Undefined, null and a null object pointer all become the empty object.
    const Case cases[] = {
        {"undefined", QVariant(), Object()},
        {"null", QVariant::fromValue(nullptr), Object()},
        {"boolean", QVariant(false), Object(false)},
        {"int", QVariant(int{42}), Object(std::int32_t{42})},
        {"unsigned int", QVariant(uint{4'000'000'000U}), Object(std::int64_t{4'000'000'000LL})},
        {"long long", QVariant(qint64{-5}), Object(std::int64_t{-5})},
        {"double", QVariant(0.25), Object(0.25)},
        {"string", QVariant(QStringLiteral("1")), Object("1")},
        {"null object", QVariant::fromValue(static_cast<QObject*>(nullptr)), Object()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtValueConverter::ToObject(c.shown), c.expected) << c.name;
    }
}

TEST_F(QtValueConverterTest, QmlValuesWithoutBoxedFormAreRefused)
{
    EXPECT_THROW(QtValueConverter::ToObject(QVariant(QPointF(1, 2))), Platform::InvalidCastError);
    // The largest unsigned 64-bit number is about twice the signed maximum, so boxing it as int64
    // would change its value; it is refused instead.
    EXPECT_THROW(QtValueConverter::ToObject(QVariant(std::numeric_limits<qulonglong>::max())),
                 Platform::InvalidCastError);
    QObject plain;
    // An object that is not an adapter has no boxed reference behind it to give back.
    EXPECT_THROW(QtValueConverter::ToObject(QVariant::fromValue(&plain)), Platform::InvalidCastError);
}

TEST_F(QtValueConverterTest, AReferenceOfARegisteredTypeBecomesAnAdapterThatGivesItBack)
{
    auto item = std::make_shared<TestItem>("first");
    const Object boxed = Object::FromReference(item);

    const QVariant shown = QtValueConverter::ToVariant(boxed, &owner_);

    auto* adapter = qobject_cast<QtBindingAdapter*>(shown.value<QObject*>());
    // A null result means the variant held no object or one of another class; later lines
    // dereference it.
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->parent(), &owner_);
    EXPECT_EQ(adapter->value(QStringLiteral("Name")), QVariant(QStringLiteral("first")));
    EXPECT_EQ(QtValueConverter::ToObject(shown), boxed) << "the same object comes back";
}

TEST_F(QtValueConverterTest, AReferenceToARegisteredListBecomesAListOfAdaptersInOrder)
{
    // The null at the end checks that a missing item keeps its place.
    auto list = std::make_shared<TestItemList>(
        TestItemList{std::make_shared<TestItem>("a"), std::make_shared<TestItem>("b"), nullptr});

    const QVariantList shown = QtValueConverter::ToVariant(Object::FromReference(list), &owner_).toList();

    // The null entry counts too, so positions match those of the source list.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(qobject_cast<QtBindingAdapter*>(shown[0].value<QObject*>())->value(QStringLiteral("Name")),
              QVariant("a"));
    EXPECT_EQ(qobject_cast<QtBindingAdapter*>(shown[1].value<QObject*>())->value(QStringLiteral("Name")),
              QVariant("b"));
    EXPECT_FALSE(shown[2].isValid()) << "a null item is undefined";
}

TEST_F(QtValueConverterTest, AReferenceOfAnUnregisteredTypeIsUndefined)
{
    // A type local to this test cannot have been registered anywhere else.
    struct Unregistered {};
    EXPECT_FALSE(
        QtValueConverter::ToVariant(Object::FromReference(std::make_shared<Unregistered>()), &owner_).isValid());
    // Giving up on a type must not leave an adapter behind under the owner.
    EXPECT_TRUE(owner_.children().isEmpty());
}

} // namespace
