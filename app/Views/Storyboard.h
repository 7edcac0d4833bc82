#pragma once

#include <QObject>

#include <functional>

namespace Zandrell::Views {

// What the views' code does with the animations and transforms of their markup: a storyboard
// is any QML animation, a composite transform a Translate.
class Storyboard {
public:
    Storyboard() = delete;

    // Starts it from the beginning, also when it ran before.
    static void Begin(QObject& storyboard);
    // Calls the handler each time the storyboard completes, for as long as context lives.
    static void OnCompleted(QObject& storyboard, QObject& context, std::function<void()> handler);
    static void SetTranslateY(QObject& transform, double y);
    static void SetOpacity(QObject& item, double opacity);
};

} // namespace Zandrell::Views
