#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace QtTests {

// Only a guard against a hang: every wait ends long before it when things work.
inline constexpr std::chrono::seconds kGuard{20};

// Runs the GUI thread's events until done() holds; false when the guard time passed first.
inline bool SpinUntil(const std::function<bool()>& done, std::chrono::milliseconds guard = kGuard)
{
    const auto until = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Frees what deleteLater left, as the end of a turn of the event loop would.
inline void FreeDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A markup file of these tests, as a URL.
inline std::string Markup(const char* file)
{
    return std::string("file://") + ZANDRELL_TEST_SOURCE_DIR + "/framework_qt/Views/" + file;
}

// A left click in the middle of the item, through the window as the user's would come, on the
// scene as drawn (grabbing the window lays it out first).
inline void Click(QQuickWindow& window, const QQuickItem& item)
{
    window.grabWindow();
    const QPointF point = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    const QPointF global = window.mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, point, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
}

inline void PressKey(QQuickWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&window, &release);
}

} // namespace QtTests
