#include "app/Views/Program.h"

#include "app/App.h"
#include "app/AppViews.h"
#include "app/Views/Busy.h"
#include "app/Views/MainPage.h"
#include "app/Views/Shell.h"
#include "app/Views/Splash.h"
#include "app/Views/ViewResources.h"
#include "app/controls/qt/AreaGraphItem.h"
#include "app/controls/qt/RingSegmentItem.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/ViewModelLocator.h"
#include "framework/qt/QtModalDialog.h"
#include "framework/qt/QtValueConverter.h"
#include "app/models/Battery/BatteryItemList.h"
#include "framework/qt/QtWindow.h"
#include "framework/startup/SplashScreen.h"
#include "platform/appmodel/Package.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>
#include <QQuickWindow>

#include <memory>

namespace Zandrell {

using ViewModels::PageTypes;

ViewModels::ViewModelLocator& Program::Locator()
{
    // Never destroyed: pool threads may still finish a cycle against it while the process ends.
    static auto* locator = new ViewModels::ViewModelLocator();
    return *locator;
}

void Program::Prepare(Framework::Qt::QtApplicationHost& host, ViewModels::ViewModelLocator& locator)
{
    Controls::Quick::AreaGraphItem::RegisterQmlType();
    Controls::Quick::RingSegmentItem::RegisterQmlType();
    Framework::Qt::QtValueConverter::RegisterOpaque<Models::Battery::BatteryItemList>();
    Views::ViewResources::Install(host.Window().Engine());
    host.Window().Window().setTitle(QString::fromStdString(Platform::ApplicationModel::Package::Current().DisplayName));

    auto& pages = host.Pages();
    pages.Register(PageTypes::MainPage(), "MainPage",
                   [&locator] { return std::make_shared<Views::MainPage>(locator.MainPageViewModel()); });

    Views::BusyOverlay::SetFactory([&locator] { return std::make_shared<Views::Busy>(locator.BusyViewModel()); });
}

AppViews Program::MakeViews(ViewModels::ViewModelLocator& locator)
{
    AppViews views;
    views.Splash = [] { return std::make_shared<Views::Splash>(Framework::Startup::SplashScreen{}); };
    views.ModalDialog = [] { return std::make_shared<Framework::Qt::QtModalDialog>(); };
    views.Shell = [](Framework::Navigation::INavigationService& navigation) {
        return std::make_shared<Views::Shell>(navigation);
    };
    views.Busy = [&locator] { return std::make_shared<Views::Busy>(locator.BusyViewModel()); };
    return views;
}

int Program::Main(int argc, char** argv)
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Framework::Qt::QtApplicationHost host(argc, argv);
    QGuiApplication::setApplicationName(QString::fromStdString(Platform::ApplicationModel::Package::Current().DisplayName));
    QGuiApplication::setWindowIcon(QIcon(QGuiApplication::applicationDirPath() + QStringLiteral("/Assets/Square44x44Logo.png")));
    host.Window().Window().resize(1100, 760);

    auto& locator = Locator();
    Prepare(host, locator);
    App app(MakeViews(locator), locator);
    return host.Run(app);
}

} // namespace Zandrell
