#pragma once

#include <QGuiApplication>

// The one application object of the Qt tests, made on first use: offscreen, with the software
// scene graph, so nothing needs a display or a GPU.
class QuickTestApplication {
public:
    static QGuiApplication& Instance();
};
