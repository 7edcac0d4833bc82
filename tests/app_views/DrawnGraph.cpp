/*
 * Checks a drawn graph against the item that holds it: one drawn point gives the scale, from which
 * the height of 100 % is worked out and mapped through the graph's transform.
 */
#include "tests/app_views/DrawnGraph.h"

#include "app/controls/Point.h"
#include "app/controls/qt/AreaGraphItem.h"

#include <QPointF>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace AppViewsTests {

// The level drawn is read back from the lead-in, which stands at the first sample's level.
void ExpectDrawnToItsBox(const Zandrell::Controls::Quick::AreaGraphItem& graph, const QQuickItem& box)
{
    const auto samples = graph.DataSourceList();
    const auto& shapes = graph.Graph().Children();
    ASSERT_TRUE(samples && !samples->empty());
    ASSERT_GE(shapes.size(), 2u) << "a drawing";
    const double level = samples->front()->Percentage();
    ASSERT_GT(level, 0);
    const Zandrell::Controls::Point first = shapes[1].Figure.Lines.at(0);
    // The drawing's y counts up from 0 % at the bottom, so a first sample of 50 % drawn at y 120
    // puts 100 % at 240. The check above keeps the divisor from being zero.
    const double drawnFull = first.Y * 100 / level;
    EXPECT_NEAR(drawnFull, box.height(), 0.01) << "100 % drawn at the box's height";
    EXPECT_NEAR(graph.mapToItem(&box, QPointF(0, drawnFull)).y(), 0, 0.01) << "100 % on the box's top";
    EXPECT_NEAR(graph.mapToItem(&box, QPointF(0, 0)).y(), box.height(), 0.01) << "0 % on the box's bottom";
    EXPECT_NEAR(graph.mapToItem(&box, QPointF(first.X, first.Y)).y(), box.height() * (1 - level / 100), 0.01)
        << "the first sample at its level";
}

} // namespace AppViewsTests
