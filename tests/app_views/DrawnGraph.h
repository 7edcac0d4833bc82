#pragma once

class QQuickItem;

namespace Zandrell::Controls::Quick {
class AreaGraphItem;
}

namespace AppViewsTests {

// For a graph that rises from the bottom of its box: its last drawing puts 100 % on the box's
// top and 0 % on its bottom, at whatever size the layout gave the box last, through the item's
// own transform. Records failures; the graph must hold samples and a drawing.
void ExpectDrawnToItsBox(const Zandrell::Controls::Quick::AreaGraphItem& graph, const QQuickItem& box);

} // namespace AppViewsTests
