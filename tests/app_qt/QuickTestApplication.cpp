/*
 * Builds the single QGuiApplication inside a static initialiser, choosing platform and graphics
 * API before it exists; argc and argv are static because Qt refers to them for the application's
 * whole life.
 */
#include "QuickTestApplication.h"

#include "app/controls/qt/ControlsModule.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

QGuiApplication& QuickTestApplication::Instance()
{
    static int argc = 1;
    static char name[] = "app_qt_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        auto* app = new QGuiApplication(argc, argv);
        Zandrell::Controls::Quick::ControlsModule::Use();
        return app;
    }();
    return *application;
}
