/*
 * Puts items into other items by parent and anchors, and finds items by objectName, first among
 * QObject children and then among visual children.
 */
#include "framework/qt/QtItemPlacement.h"

#include <QQmlProperty>
#include <QQuickItem>

#include <stdexcept>
#include <vector>

namespace Framework::Qt {

namespace {

// Anchors are reached by property name, as QQuickItem has no public C++ interface for them. A null
// target clears the fill.
void SetFill(QQuickItem& item, QQuickItem* target)
{
    if (!QQmlProperty(&item, QStringLiteral("anchors.fill")).write(QVariant::fromValue(target))) {
        throw std::logic_error("An item without anchors cannot be placed");
    }
}

} // namespace

void QtItemPlacement::Fill(QQuickItem& item, QQuickItem& host)
{
    // An item can anchor only to its parent or a sibling, so the parent is set first here and
    // cleared last in Remove.
    item.setParentItem(&host);
    SetFill(item, &host);
}

void QtItemPlacement::Remove(QQuickItem& item)
{
    SetFill(item, nullptr);
    item.setParentItem(nullptr);
}

QQuickItem& QtItemPlacement::FindItem(QObject& root, const QString& name)
{
    QQuickItem* found = root.objectName() == name ? qobject_cast<QQuickItem*>(&root) : nullptr;
    if (found == nullptr) {
        found = root.findChild<QQuickItem*>(name);
    }
    // Items that other markup placed here are in the item tree only.
    std::vector<QQuickItem*> pending;
    if (auto* item = qobject_cast<QQuickItem*>(&root)) {
        pending.push_back(item);
    }
    // Depth first, last child first: of the children a and b, b's subtree is searched before a's.
    while (found == nullptr && !pending.empty()) {
        QQuickItem* next = pending.back();
        pending.pop_back();
        for (QQuickItem* child : next->childItems()) {
            if (child->objectName() == name) {
                found = child;
                break;
            }
            pending.push_back(child);
        }
    }
    if (found == nullptr) {
        throw std::runtime_error("The markup has no item named \"" + name.toStdString() + "\"");
    }
    return *found;
}

} // namespace Framework::Qt
