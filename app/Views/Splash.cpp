/*
 * Prepares the splash view: it sets the start position of the opening animation, fills in the
 * application's name and version, and starts the animation once the view has loaded.
 */
#include "app/Views/Splash.h"

#include "app/Views/Storyboard.h"
#include "platform/appmodel/Package.h"

#include <QString>

namespace Zandrell::Views {

Splash::Splash(const Framework::Startup::SplashScreen& /*splashScreen*/) : QtElement("ms-appx:///Views/Splash.xaml")
{
    ConnectNamed({{"SB_StartingAnime", SB_StartingAnime},
                  {"TopGrid", TopGrid},
                  {"BottomGrid", BottomGrid},
                  {"BottomGridTranslateY", BottomGridTranslateY},
                  {"progressBar", progressBar},
                  {"TopGridTranslateY", TopGridTranslateY},
                  {"txtAppName", txtAppName},
                  {"txtVer", txtVer}});
    // Both grids start transparent and 60 units off their place, the top one above and the bottom
    // one below.
    Storyboard::SetOpacity(*TopGrid, 0);
    Storyboard::SetTranslateY(*TopGridTranslateY, -60);
    Storyboard::SetOpacity(*BottomGrid, 0);
    Storyboard::SetTranslateY(*BottomGridTranslateY, 60);
    const auto& package = Platform::ApplicationModel::Package::Current();
    const auto& version = package.Id.Version;
    txtAppName->setProperty("text", QString::fromStdString(package.DisplayName));
    txtVer->setProperty(
        "text",
        QStringLiteral("%1.%2.%3.%4").arg(version.Major).arg(version.Minor).arg(version.Build).arg(version.Revision));
    Loaded().Add([this] { Storyboard::Begin(*SB_StartingAnime); });
}

} // namespace Zandrell::Views
