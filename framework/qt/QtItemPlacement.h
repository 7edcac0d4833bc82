#pragma once

#include <QString>

class QObject;
class QQuickItem;

namespace Framework::Qt {

// Where the framework puts the items of its elements inside the items that hold them.
class QtItemPlacement {
public:
    QtItemPlacement() = delete;

    // Makes the item a child of the host that fills it, drawn over the host's own children.
    static void Fill(QQuickItem& item, QQuickItem& host);
    // Takes the item out of the item tree, and so out of its window.
    static void Remove(QQuickItem& item);
    // The item with that objectName: root itself, else one of root's object tree (its own
    // markup's), else one of its item tree; throws std::runtime_error naming it when none is.
    static QQuickItem& FindItem(QObject& root, const QString& name);
};

} // namespace Framework::Qt
