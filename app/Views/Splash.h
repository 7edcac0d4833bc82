#pragma once

#include "framework/qt/QtElement.h"
#include "framework/startup/SplashScreen.h"

#include <QObject>
#include <QQuickItem>

namespace Zandrell::Views {

// What the window shows while the application starts: the package's name and version.
class Splash final : public Framework::Qt::QtElement {
public:
    // The platform's splash screen is not used.
    explicit Splash(const Framework::Startup::SplashScreen& splashScreen);

    QObject* SB_StartingAnime = nullptr;
    QQuickItem* TopGrid = nullptr;
    QQuickItem* BottomGrid = nullptr;
    QObject* BottomGridTranslateY = nullptr;
    QQuickItem* progressBar = nullptr;
    QObject* TopGridTranslateY = nullptr;
    QQuickItem* txtAppName = nullptr;
    QQuickItem* txtVer = nullptr;
};

} // namespace Zandrell::Views
