/*
 * Tests the Qt Quick area graph at three levels: its properties, the geometry it builds and the
 * pixels it paints. Samples carry a ten-minute slot and a percentage; the item turns them into
 * filled figures, which the tests read through Graph() or by grabbing the window. The fixture
 * supplies a white window and a fixed time zone, and the paint fixture adds a graph of known
 * scale. Several tests depend on which property changes redraw: a new list does, while a new
 * colour waits for the next redraw.
 */
#include "QuickTestApplication.h"

#include "app/controls/qt/AreaGraphItem.h"
#include "platform/foundation/DateTime.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdlib>
#include <memory>
#include <string>

using Platform::DateTime;
using Platform::DateTimeKind;
using Zandrell::Controls::Quick::AreaGraphItem;
using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Models::Battery::BatteryItemList;

namespace {

// The slot is the minute of the day divided by ten, rounded down: 12:05 gives 725 / 10 = 72, the
// same slot as 12:00. The day is fixed, so samples differ in time and level alone.
std::shared_ptr<BatteryItem> Sample(int hour, int minute, double percentage)
{
    auto item = std::make_shared<BatteryItem>();
    item->SetDateTimeStamp(DateTime(2027, 3, 10, hour, minute, 0, 0, DateTimeKind::Local));
    item->SetDate(20270310);
    item->SetTimeRangeGroup((hour * 60 + minute) / 10);
    item->SetPercentage(percentage);
    return item;
}

std::string Describe(QColor color)
{
    return color.name(QColor::HexArgb).toStdString();
}

// Compares red, green and blue with a little room for rounding in the renderer; alpha is left out
// of the comparison.
bool Near(QColor actual, QColor expected)
{
    const int tolerance = 3;
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// A white window that shows one graph at its top left corner.
class AreaGraphItemTest : public ::testing::Test {
protected:
    AreaGraphItemTest()
    {
        // Qt needs the application object before a window can be made, so this line has to come
        // first.
        QuickTestApplication::Instance();
        window_ = std::make_unique<QQuickWindow>();
        window_->setColor(Qt::white);
        window_->resize(640, 240);
    }

    QImage Render()
    {
        window_->show();
        QElapsedTimer timer;
        timer.start();
        // Exposure arrives through the event loop, so events are pumped until it does. After five
        // seconds the loop gives up and the grab is tried anyway; the paint test then checks the
        // image for null.
        while (!window_->isExposed() && timer.elapsed() < 5000) {
            QCoreApplication::processEvents();
        }
        return window_->grabWindow();
    }

    // Set before the constructor body runs, and so before the fixture asks for the application.
    // With local time equal to UTC, the local time stamps made here and the JavaScript and
    // QDateTime values name the same moments on any machine.
    TestSupport::ScopedEnvironment zone_{"TZ", "UTC0"};
    std::unique_ptr<QQuickWindow> window_;
};

TEST_F(AreaGraphItemTest, StartsWithTheControlsDefaults)
{
    AreaGraphItem item;

    EXPECT_EQ(item.property("areaWidth").toDouble(), 0.0);
    EXPECT_EQ(item.property("areaHeight").toDouble(), 100.0);
    EXPECT_EQ(item.property("rangeFactor").toInt(), 144);
    EXPECT_EQ(item.property("colorBrush").value<QColor>(), QColor(0x80, 0x80, 0x80));
    ASSERT_NE(item.DataSourceList(), nullptr);
    EXPECT_TRUE(item.DataSourceList()->empty());
}

// The graph sits at the window's origin, so x and y are graph units as well as image pixels, given
// a device pixel ratio of 1.
struct Probe {
    const char* name;
    int x;
    int y;
    QColor expected;
};

const QColor Red(255, 0, 0);
const QColor Faded(255, 153, 153); // 40 % red over white
const QColor White(255, 255, 255);

void ExpectPixels(const QImage& image, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes) {
        const QColor actual = image.pixelColor(p.x, p.y);
        EXPECT_TRUE(Near(actual, p.expected)) << p.name << " at (" << p.x << ", " << p.y << "): " << Describe(actual)
                                              << " instead of " << Describe(p.expected);
    }
}

// 576 units across 144 slots (x = 4 × slot), 200 high (y = 2 × percentage), in red.
class AreaGraphItemPaintTest : public AreaGraphItemTest {
protected:
    // The window's content item becomes the parent and owns the item, so the returned pointer is
    // valid as long as window_ lives. The colour goes in before the list because a colour set
    // after the drawing would not show until another redraw.
    AreaGraphItem* Show(BatteryItemList samples)
    {
        auto* item = new AreaGraphItem(window_->contentItem());
        item->SetColorBrush(Red);
        item->SetAreaHeight(200);
        item->SetAreaWidth(576);
        item->SetDataSourceList(std::make_shared<BatteryItemList>(std::move(samples)));
        return item;
    }
};

// Slots 36 and 72 at 50 %, slot 108 at 80 %: the areas hang from the top edge down to the level.
TEST_F(AreaGraphItemPaintTest, PaintsTheFilledAreasOfTheGeometry)
{
    AreaGraphItem* item = Show({Sample(6, 0, 50), Sample(12, 0, 50), Sample(18, 0, 80)});
    ASSERT_EQ(item->Graph().Children().size(), 3u);
    EXPECT_EQ(item->implicitWidth(), 576.0);
    EXPECT_EQ(item->implicitHeight(), 200.0);

    const QImage image = Render();
    ASSERT_FALSE(image.isNull());
    const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots";
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + "/AreaGraphItem.png"));

    // The samples land at (144, 100), (288, 100) and (432, 160). Halfway up the rising stretch, at
    // x = 360, the level is y = 130, so the probes at 120 and 140 lie on either side of it. The
    // tail starts at x = 432 and ends at y = 160, between its probes at 80 and 180.
    ExpectPixels(image, {
                            {"lead-in above the first level", 72, 50, Red},
                            {"below the lead-in", 72, 150, White},
                            {"where lead-in and main meet", 145, 50, Red},
                            {"main area at the flat part", 216, 50, Red},
                            {"below the flat part", 216, 150, White},
                            {"main area above the rising line", 360, 120, Red},
                            {"below the rising line", 360, 140, White},
                            {"tail above the last level", 504, 80, Faded},
                            {"below the tail", 504, 180, White},
                            {"right of the graph", 610, 50, White},
                            {"below the graph", 300, 220, White},
                        });
}

// Out of order, the main figure winds twice around (200, 80): the even-odd rule leaves it empty.
TEST_F(AreaGraphItemPaintTest, ACrossingFigureFillsByTheEvenOddRule)
{
    // In list order the points are (144, 160), (432, 160), (432, 40), (72, 40), (72, 120) and
    // (300, 120). From (200, 80) a line to the right crosses the edges at x = 300 and x = 432, an
    // even count, so the point stays white; from each of the other probes it crosses one edge.
    Show({Sample(6, 0, 80), Sample(18, 0, 80), Sample(18, 5, 20), Sample(3, 0, 20), Sample(3, 5, 60),
          Sample(12, 30, 60)});

    ExpectPixels(Render(), {
                               {"wound twice", 200, 80, White},
                               {"wound once, right", 400, 140, Red},
                               {"wound once, below", 200, 140, Red},
                               {"wound once, above", 200, 20, Red},
                           });
}

// As on a page: the width follows the holding item's width, which is known only after creation,
// so the drawing comes after the colour, range and list are in place.
TEST_F(AreaGraphItemTest, QmlSetsThePropertiesAndAnArrayOfSamples)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // JavaScript counts months from zero, so month 2 in the sample is March, matching the DateTime
    // expected below.
    component.setData(R"(
        import QtQuick
        import Zandrell.Controls 1.0
        Item {
            AreaGraph {
                objectName: "graph"
                areaWidth: parent.width
                areaHeight: 100
                rangeFactor: 144
                colorBrush: "#0000ff"
                dataSourceList: [
                    { Date: 20270310, DateTimeStamp: new Date(2027, 2, 10, 12, 5), TimeRangeGroup: 72, Percentage: 50 }
                ]
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* item = root->findChild<AreaGraphItem*>("graph");
    ASSERT_NE(item, nullptr);
    // The root item has no width yet, so areaWidth is 0 and nothing has been drawn.
    EXPECT_TRUE(item->Graph().Children().empty());

    auto* holder = qobject_cast<QQuickItem*>(root.get());
    holder->setParentItem(window_->contentItem());
    // Changing the width makes the binding pass 288 to areaWidth, which triggers the drawing at
    // 288 / 144 = 2 units per slot.
    holder->setWidth(288);

    const auto samples = item->DataSourceList();
    ASSERT_NE(samples, nullptr);
    ASSERT_EQ(samples->size(), 1u);
    const BatteryItem& sample = *samples->front();
    EXPECT_EQ(sample.Date(), 20270310);
    EXPECT_EQ(sample.DateTimeStamp(), DateTime(2027, 3, 10, 12, 5, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(sample.TimeRangeGroup(), 72);
    EXPECT_EQ(sample.Percentage(), 50.0);

    ASSERT_EQ(item->Graph().Children().size(), 3u);
    const auto& main = item->Graph().Children().front();
    EXPECT_EQ(main.Fill, (Zandrell::Controls::Color{0, 0, 0xFF, 0xFF}));
    ASSERT_EQ(main.Figure.Lines.size(), 3u);
    // Slot 72 at 2 units gives x = 144, and 50 % of the height of 100 gives y = 50.
    EXPECT_DOUBLE_EQ(main.Figure.Lines[1].X, 144);
    EXPECT_DOUBLE_EQ(main.Figure.Lines[1].Y, 50);

    const QImage image = Render();
    EXPECT_TRUE(Near(image.pixelColor(72, 25), QColor(0, 0, 255))) << Describe(image.pixelColor(72, 25));
    EXPECT_TRUE(Near(image.pixelColor(72, 75), Qt::white)) << Describe(image.pixelColor(72, 75));
}

TEST_F(AreaGraphItemTest, AcceptsObjectsWithTheSampleFieldsAndAListInAVariant)
{
    AreaGraphItem item;
    item.SetAreaWidth(288);

    // The shape in which the binding layer shows a sample: a property map named by its fields.
    QQmlPropertyMap object;
    object.insert("Date", 20270310);
    object.insert("DateTimeStamp", QDateTime(QDate(2027, 3, 10), QTime(6, 0)));
    object.insert("TimeRangeGroup", 36);
    object.insert("Percentage", 25.5);
    item.setProperty("dataSourceList", QVariantList{QVariant::fromValue(static_cast<QObject*>(&object))});
    ASSERT_EQ(item.DataSourceList()->size(), 1u);
    EXPECT_EQ(item.DataSourceList()->front()->TimeRangeGroup(), 36);
    EXPECT_EQ(item.DataSourceList()->front()->Percentage(), 25.5);
    EXPECT_EQ(item.DataSourceList()->front()->DateTimeStamp(), DateTime(2027, 3, 10, 6, 0, 0, 0, DateTimeKind::Local));
    // The width of 288 gives 2 units per slot, so slot 36 lies at x = 72.
    EXPECT_DOUBLE_EQ(item.Graph().Children().front().Figure.Lines.at(0).X, 72);

    // A list held in a variant keeps its identity: the same object again does not redraw.
    auto held = std::make_shared<BatteryItemList>(BatteryItemList{Sample(12, 0, 50)});
    item.setProperty("dataSourceList", QVariant::fromValue(held));
    EXPECT_DOUBLE_EQ(item.Graph().Children().front().Figure.Lines.at(0).X, 144);
    // Changes the sample inside the list the item already holds. A redraw would move the point to
    // x = 0, so an unchanged 144 below shows that setting the same list did nothing.
    held->front()->SetTimeRangeGroup(0);
    item.setProperty("dataSourceList", QVariant::fromValue(held));
    EXPECT_DOUBLE_EQ(item.Graph().Children().front().Figure.Lines.at(0).X, 144);

    // An invalid variant clears the list to null, which differs from the empty list a new item
    // starts with.
    item.setProperty("dataSourceList", QVariant());
    EXPECT_EQ(item.DataSourceList(), nullptr);
    EXPECT_EQ(item.property("dataSourceList"), QVariant());
}

// The control sees the item's size changes: a new width redraws, AreaWidth's own width does not.
TEST_F(AreaGraphItemTest, ASizeChangeOfAnotherWidthRedraws)
{
    auto* item = new AreaGraphItem(window_->contentItem());
    item->SetAreaWidth(288);
    item->SetDataSourceList(std::make_shared<BatteryItemList>(BatteryItemList{Sample(12, 0, 50)}));
    const QColor blue(0, 0, 255);
    item->SetColorBrush(blue);

    // The width equals AreaWidth, so only the height is new and the figures keep the grey they
    // were drawn with before the colour was set.
    item->setSize(QSizeF(288, 50));
    EXPECT_EQ(item->Graph().Children().front().Fill, Zandrell::Controls::Color::Gray());

    // A width other than 288 forces the redraw that picks up the waiting blue; the graph itself
    // keeps AreaWidth as its width.
    item->setSize(QSizeF(400, 50));
    EXPECT_EQ(item->Graph().Children().front().Fill, (Zandrell::Controls::Color{0, 0, 0xFF, 0xFF}));
    EXPECT_EQ(item->Graph().Width(), 288.0);
}

} // namespace
