#include "QuickTestApplication.h"

#include "app/controls/qt/AreaGraphItem.h"
#include "app/controls/qt/RingSegmentItem.h"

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
        Zandrell::Controls::Quick::AreaGraphItem::RegisterQmlType();
        Zandrell::Controls::Quick::RingSegmentItem::RegisterQmlType();
        return app;
    }();
    return *application;
}
