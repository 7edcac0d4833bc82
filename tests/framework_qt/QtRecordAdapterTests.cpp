/*
 * Checks how immutable records are shown to QML as property maps and converted back. The suite
 * registers a function that turns a DayRecord into named values, and a list type for such records.
 * Each test boxes a shared pointer, passes it through QtValueConverter::ToVariant with owner_ as
 * the parent, and inspects the resulting adapter. The way back through ToObject must yield the
 * original reference, and writes to the map must not stick.
 */
#include "framework/qt/QtRecordAdapter.h"

#include "framework/qt/QtValueConverter.h"
#include "platform/foundation/Object.h"

#include <QObject>
#include <QQmlPropertyMap>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using Framework::Qt::QtRecordAdapter;
using Framework::Qt::QtValueConverter;
using Platform::Object;

struct DayRecord {
    std::int32_t day = 0;
    std::string name;
};

class QtRecordAdapterTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The registrations are made through static
    // functions, not on an object of the fixture, so each test can rely on them.
    static void SetUpTestSuite()
    {
        QtValueConverter::RegisterRecord<DayRecord>([](const DayRecord& record) {
            return QVariantMap{{QStringLiteral("day"), record.day},
                               {QStringLiteral("name"), QString::fromStdString(record.name)}};
        });
        // The element type is const because the lists hold shared_ptr<const DayRecord>.
        QtValueConverter::RegisterList<const DayRecord>();
    }

    // Becomes the QObject parent of the adapters, which are therefore deleted along with the
    // fixture at the end of each test.
    QObject owner_;
};

TEST_F(QtRecordAdapterTest, ARecordShowsItsFieldsAndComesBackAsTheSameReference)
{
    const auto record = std::make_shared<const DayRecord>(DayRecord{20270101, "Fri 1"});
    const QVariant shown = QtValueConverter::ToVariant(Object::FromReference(record), &owner_);
    // The cast gives null for an object of another class as well as for no object, so the
    // assertion below covers both.
    auto* map = qobject_cast<QtRecordAdapter*>(shown.value<QObject*>());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->value(QStringLiteral("day")), QVariant(20270101));
    EXPECT_EQ(map->value(QStringLiteral("name")), QVariant(QStringLiteral("Fri 1")));
    EXPECT_EQ(map->parent(), &owner_);

    const Object back = QtValueConverter::ToObject(shown);
    // Shared pointers compare by address, so a copy with equal fields would fail here.
    EXPECT_EQ(back.AsReference<DayRecord>(), record) << "the record itself, not a copy";
}

TEST_F(QtRecordAdapterTest, AListOfConstRecordsBecomesAListOfTheirMaps)
{
    using List = std::vector<std::shared_ptr<const DayRecord>>;
    const auto list =
        std::make_shared<const List>(List{std::make_shared<const DayRecord>(DayRecord{20261231, "Thu 31"}),
                                          std::make_shared<const DayRecord>(DayRecord{20270101, "Fri 1"})});
    // toList() gives an empty list when the variant holds none, so the size check also catches a
    // failed conversion.
    const QVariantList shown = QtValueConverter::ToVariant(Object::FromReference(list), &owner_).toList();
    ASSERT_EQ(shown.size(), 2);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const auto* map = qobject_cast<QtRecordAdapter*>(shown[i].value<QObject*>());
        ASSERT_NE(map, nullptr) << i;
        EXPECT_EQ(map->value(QStringLiteral("day")).toInt(), (*list)[static_cast<std::size_t>(i)]->day);
        // Each entry leads back to its own record, at the same position as in the source list.
        EXPECT_EQ(QtValueConverter::ToObject(shown[i]).AsReference<DayRecord>(), (*list)[static_cast<std::size_t>(i)]);
    }
}

TEST_F(QtRecordAdapterTest, AWriteFromQmlKeepsTheField)
{
    const auto record = std::make_shared<const DayRecord>(DayRecord{20270101, "Fri 1"});
    // The base class is enough here, since the test only writes and reads properties.
    auto* map = qobject_cast<QQmlPropertyMap*>(
        QtValueConverter::ToVariant(Object::FromReference(record), &owner_).value<QObject*>());
    ASSERT_NE(map, nullptr);
    // What QML's write reaches: the map asks updateValue what to store.
    map->setProperty("day", 1);
    // The write of 1 must change neither the value QML reads nor the record behind it.
    EXPECT_EQ(map->value(QStringLiteral("day")), QVariant(20270101));
    EXPECT_EQ(record->day, 20270101);
}

} // namespace
