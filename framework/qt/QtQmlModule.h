#pragma once

class QQmlEngine;

namespace Framework::Qt {

// The QML module Framework.Qt (`import Framework.Qt`): the window's, dialogs' and menu's markup
// and the types views declare properties of. The build generates the module's registration
// into this static library, whose linker keeps it only when something refers to it.
class QtQmlModule {
public:
    // Keeps the registration and lets the engine find the modules compiled into the program
    // (qrc:/<module path>/qmldir).
    static void Use(QQmlEngine& engine);
};

} // namespace Framework::Qt
