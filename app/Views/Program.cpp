/*
 * Puts the Qt program together and runs it. Main claims the data folder, leaves early when another
 * copy holds it, and otherwise makes the host, the locator, the registrations and the App before
 * it enters the event loop. Prepare ties page types and view models to Qt classes, and MakeViews
 * supplies the views that start-up asks for. Their factories hold the locator by reference, so it
 * has to outlive them; Locator sees to that by never freeing it.
 */
#include "app/Views/Program.h"

#include "app/App.h"
#include "app/AppViews.h"
#include "app/Views/AppPageView/AboutPage.h"
#include "app/Views/AppPageView/GraphPage.h"
#include "app/Views/AppPageView/StatisticsPage.h"
#include "app/Views/AppPageView/StatusPage.h"
#include "app/Views/Busy.h"
#include "app/Views/MainPage.h"
#include "app/Views/SettingsPage.h"
#include "app/Views/SettingsPageView/LiveTiles.h"
#include "app/Views/SettingsPageView/LockScreen.h"
#include "app/Views/SettingsPageView/LookAndFeel.h"
#include "app/Views/SettingsPageView/Notifications.h"
#include "app/Views/Shell.h"
#include "app/Views/Splash.h"
#include "app/Views/ViewsModule.h"
#include "app/controls/qt/ControlsModule.h"
#include "app/models/Battery/BatteryItemList.h"
#include "app/viewmodels/GraphPageViewModel.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/SettingItem.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "app/viewmodels/ViewModelLocator.h"
#include "framework/qt/QtModalDialog.h"
#include "framework/qt/QtValueConverter.h"
#include "framework/qt/QtWindow.h"
#include "framework/startup/SplashScreen.h"
#include "platform/appmodel/Package.h"
#include "platform/appmodel/SingleInstance.h"
#include "platform/storage/ApplicationData.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QtDebug>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>

namespace Zandrell {

using Platform::ApplicationModel::InstanceRequest;
using Platform::ApplicationModel::SingleInstance;
using ViewModels::PageTypes;

namespace {

// One copy per data folder: a second start would import the hand-off file again. Nothing when
// the guard cannot be had; the start then goes on without it.
std::optional<SingleInstance> ClaimDataFolder()
{
    try {
        return SingleInstance::Claim(Platform::Storage::ApplicationData::Current().Root());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zandrell: cannot make sure that no other copy runs on this data folder: %s\n",
                     error.what());
        return std::nullopt;
    }
}

void ReportRunningCopy(const SingleInstance& instance)
{
    // The starting text stands for every answer other than Raised and NotOurs, so a copy that
    // stays silent is reported without a claim about its window.
    const char* outcome = "it did not answer, so its window may not have come to the front";
    if (instance.Answer() == InstanceRequest::Answer::Raised) {
        outcome = "its window was raised";
    } else if (instance.Answer() == InstanceRequest::Answer::NotOurs) {
        outcome = "another user's program holds its channel, so it was not asked to show its window";
    }
    std::printf("%s is already running on %s; %s.\n",
                Platform::ApplicationModel::Package::Current().DisplayName.c_str(), instance.Root().c_str(), outcome);
}

// Later starts on this data folder raise the window, from the event loop.
std::unique_ptr<QSocketNotifier> RaiseOnRequest(SingleInstance& instance, Framework::Qt::QtWindow& window)
{
    auto* channel = instance.Channel();
    // Having no channel is not fatal: the reason goes to the error stream, and the program runs on
    // without being raised by later starts.
    if (channel == nullptr) {
        std::fprintf(stderr, "zandrell: a later start cannot bring this window to the front: %s\n",
                     instance.ListenError().message().c_str());
        return nullptr;
    }
    // A socket notifier works through its thread's event dispatcher, so this function is called
    // after the host has been made.
    auto notifier = std::make_unique<QSocketNotifier>(channel->Handle(), QSocketNotifier::Read);
    // The lambda keeps the channel's address and a reference to the window, so the returned
    // notifier must be destroyed before either of them.
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [channel, &window] {
        // Qt does not support exceptions that leave a slot, so a failure ends here as a warning
        // and the event loop goes on.
        try {
            channel->ServePending([&window] { window.Raise(); });
        } catch (const std::exception& error) {
            qWarning("Raising the window failed: %s", error.what());
        }
    });
    return notifier;
}

} // namespace

ViewModels::ViewModelLocator& Program::Locator()
{
    // Never destroyed: pool threads may still finish a cycle against it while the process ends.
    static auto* locator = new ViewModels::ViewModelLocator();
    return *locator;
}

// Has to run before the host runs the App, because start-up navigates to a page registered here
// and its markup relies on these types. The locator is captured by reference in every factory.
void Program::Prepare(Framework::Qt::QtApplicationHost& host, ViewModels::ViewModelLocator& locator)
{
    Controls::Quick::ControlsModule::Use();
    Views::ViewsModule::Use();
    Framework::Qt::QtValueConverter::RegisterOpaque<Models::Battery::BatteryItemList>();
    // The markup sees an item as a map, read by these keys: an intDate of 7 with a RangeFactor of
    // 2 becomes intDate 7 and RangeFactor 2. The map holds copies, so a later change to the item
    // does not reach it.
    Framework::Qt::QtValueConverter::RegisterRecord<ViewModels::AppPage::DateTimeItem>(
        [](const ViewModels::AppPage::DateTimeItem& item) {
            return QVariantMap{{QStringLiteral("intDate"), item.intDate},
                               {QStringLiteral("RangeFactor"), item.RangeFactor}};
        });
    Framework::Qt::QtValueConverter::RegisterList<const ViewModels::AppPage::DateTimeItem>();
    Framework::Qt::QtValueConverter::RegisterRecord<ViewModels::AppPage::GraphTimeDateItem>(
        [](const ViewModels::AppPage::GraphTimeDateItem& item) {
            return QVariantMap{{QStringLiteral("time"), QString::fromStdString(item.time)},
                               {QStringLiteral("date"), QString::fromStdString(item.date)}};
        });
    host.Window().Window().setTitle(QString::fromStdString(Platform::ApplicationModel::Package::Current().DisplayName));

    auto& pages = host.Pages();
    // The factories ask the locator for a view model when they are called, not at registration.
    // Each call makes a new page object.
    pages.Register(PageTypes::MainPage(), "MainPage",
                   [&locator] { return std::make_shared<Views::MainPage>(locator.MainPageViewModel()); });

    // The settings area and the about page all bind the one SettingsPageViewModel and reach
    // its part view models and the category list through it.
    Framework::Qt::QtValueConverter::RegisterBindable<ViewModels::SettingsPartViewModel>();
    Framework::Qt::QtValueConverter::RegisterBindable<ViewModels::LiveTilesPartViewModel>();
    Framework::Qt::QtValueConverter::RegisterBindable<ViewModels::LookAndFeelPartViewModel>();
    Framework::Qt::QtValueConverter::RegisterBindable<ViewModels::NotificationsPartViewModel>();
    Framework::Qt::QtValueConverter::RegisterBindable<ViewModels::LockScreenPartViewModel>();
    Framework::Qt::QtValueConverter::RegisterBindable<ViewModels::AboutPartViewModel>();
    // SettingItem brings its own list of bindings, while the part view models above are registered
    // without one. The list registration that follows covers collections of these items.
    Framework::Qt::QtValueConverter::RegisterBindable<ViewModels::SettingItem>(ViewModels::SettingItem::Bindings());
    Framework::Qt::QtValueConverter::RegisterList<ViewModels::SettingItem>();
    pages.Register(PageTypes::SettingsPage(), "SettingsPage",
                   [&locator] { return std::make_shared<Views::SettingsPage>(locator.SettingsPageViewModel()); });
    pages.Register(PageTypes::LookAndFeel(), "LookAndFeel", [&locator] {
        return std::make_shared<Views::SettingsPageView::LookAndFeel>(locator.SettingsPageViewModel());
    });
    pages.Register(PageTypes::Notifications(), "Notifications", [&locator] {
        return std::make_shared<Views::SettingsPageView::Notifications>(locator.SettingsPageViewModel());
    });
    pages.Register(PageTypes::LiveTiles(), "LiveTiles", [&locator] {
        return std::make_shared<Views::SettingsPageView::LiveTiles>(locator.SettingsPageViewModel());
    });
    pages.Register(PageTypes::LockScreen(), "LockScreen", [&locator] {
        return std::make_shared<Views::SettingsPageView::LockScreen>(locator.SettingsPageViewModel());
    });
    pages.Register(PageTypes::AboutPage(), "AboutPage", [&locator] {
        return std::make_shared<Views::AppPageView::AboutPage>(locator.SettingsPageViewModel());
    });
    // The three pages from here on have a view model each, unlike the settings pages above.
    pages.Register(PageTypes::StatusPage(), "StatusPage", [&locator] {
        return std::make_shared<Views::AppPageView::StatusPage>(locator.StatusPageViewModel());
    });
    pages.Register(PageTypes::StatisticsPage(), "StatisticsPage", [&locator] {
        return std::make_shared<Views::AppPageView::StatisticsPage>(locator.StatisticsPageViewModel());
    });
    pages.Register(PageTypes::GraphPage(), "GraphPage", [&locator] {
        return std::make_shared<Views::AppPageView::GraphPage>(locator.GraphPageViewModel());
    });

    // BusyOverlay gets its own factory beside the one that MakeViews gives to App. Both build a
    // Busy on the same locator's BusyViewModel, so a change to how the overlay is made belongs in
    // both.
    Views::BusyOverlay::SetFactory([&locator] { return std::make_shared<Views::Busy>(locator.BusyViewModel()); });
}

AppViews Program::MakeViews(ViewModels::ViewModelLocator& locator)
{
    AppViews views;
    views.Splash = [] { return std::make_shared<Views::Splash>(Framework::Startup::SplashScreen{}); };
    views.ModalDialog = [] { return std::make_shared<Framework::Qt::QtModalDialog>(); };
    // The navigation service arrives as an argument because it does not exist yet when the views
    // are put together; App makes it during initialisation.
    views.Shell = [](Framework::Navigation::INavigationService& navigation) {
        return std::make_shared<Views::Shell>(navigation);
    };
    views.Busy = [&locator] { return std::make_shared<Views::Busy>(locator.BusyViewModel()); };
    return views;
}

int Program::Main(int argc, char** argv)
{
    // Before anything reads or writes the data folder.
    std::optional<SingleInstance> instance = ClaimDataFolder();
    // There are three cases: without a guard the start goes on, as the first copy it goes on too,
    // and as a later copy it reports and ends. That end is a normal one, hence the exit code 0.
    if (instance && !instance->IsFirst()) {
        ReportRunningCopy(*instance);
        return 0;
    }

    // The style has to be chosen before any markup that uses Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Framework::Qt::QtApplicationHost host(argc, argv);
    QGuiApplication::setApplicationName(
        QString::fromStdString(Platform::ApplicationModel::Package::Current().DisplayName));
    // The icon lies beside the program, and applicationDirPath needs an existing application
    // object, so this comes after the host.
    QGuiApplication::setWindowIcon(
        QIcon(QGuiApplication::applicationDirPath() + QStringLiteral("/Assets/Square44x44Logo.png")));
    host.Window().Window().resize(1100, 760);

    auto& locator = Locator();
    Prepare(host, locator);
    App app(MakeViews(locator), locator);
    // Declared after instance and host, and therefore destroyed before them: its handler uses the
    // channel of the one and the window of the other. Without a guard there is no channel to
    // watch, and the pointer stays null.
    const auto raiseOnRequest = instance ? RaiseOnRequest(*instance, host.Window()) : nullptr;
    return host.Run(app);
}

} // namespace Zandrell
