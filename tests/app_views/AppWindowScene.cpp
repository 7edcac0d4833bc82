/*
 * Runs the whole application inside a test process against a fake battery and power manager. The
 * constructor installs environment overrides and fakes, then creates the host and prepares the
 * program; Run starts the App and calls the script from the event loop once a page is shown.
 * simulatedAt_ is the instant behind every simulated reading, and ShowSimulatedBattery copies that
 * reading into both fakes. The destructor takes the host down before it clears the process-wide
 * pointers.
 */
#include "tests/app_views/AppWindowScene.h"

#include "tests/framework_qt/QtTestSupport.h"

#include "app/App.h"
#include "app/Views/Program.h"
#include "framework/qt/QtFrame.h"
#include "framework/qt/QtWindow.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/Battery.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/BatteryStatus.h"
#include "platform/power/PowerManager.h"
#include "platform/power/SimulatedBatteryModel.h"
#include "shared/StringsConstant.h"
#include "shared/handoff/HandoffFile.h"
#include "shared/handoff/HandoffRecordFormat.h"
#include "shared/models/BatteryReportItem.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace AppViewsTests {

namespace {

// Limit for one SpinUntil. Run allows twice as much, so a single stuck wait can fail on its own
// before the whole run is cut off.
constexpr std::chrono::seconds kGuard{30};

// Kept for the life of the process, as the program keeps its own: a cycle or job on a pool
// thread may still use a view model after the scene has gone.
Zandrell::ViewModels::ViewModelLocator* KeptLocator()
{
    // Locators are added and never deleted, and the vector itself is never destroyed, so no static
    // destructor at exit pulls them away from a pool thread.
    static auto* kept = new std::vector<Zandrell::ViewModels::ViewModelLocator*>();
    return kept->emplace_back(new Zandrell::ViewModels::ViewModelLocator());
}

} // namespace

// Members are initialised in the order of the header, so units_ exists before its path is read,
// and the environment is set before the locator is made. /bin/false does nothing but fail, so it
// stands in for systemctl without touching any real service.
AppWindowScene::AppWindowScene(const Platform::DateTime& localStart)
    : unitFolder_("ZANDRELL_SYSTEMD_USER_DIR", units_.Path().string()), systemctl_("ZANDRELL_SYSTEMCTL", "/bin/false"),
      battery_(std::make_shared<Platform::Power::FakeBattery>()),
      powerManager_(std::make_shared<Platform::Power::FakePowerManager>()), locator_(KeptLocator())
{
    // Qt's animation timers do not survive a second application object in one process; ctest
    // runs each test in a process of its own.
    static bool made = false;
    // exchange returns the old value and sets the flag in one step. The throw comes before any
    // process-wide override, so a refused scene leaves the first one's fakes in place.
    if (std::exchange(made, true)) {
        throw std::logic_error("One window scene per process: run the window tests through ctest, "
                               "or one at a time with --gtest_filter");
    }
    simulatedAt_ = localStart.ToUniversalTime();
    Platform::Power::Battery::OverrideAggregateBattery(battery_);
    Platform::Power::PowerManager::OverrideCurrent(powerManager_);
    // Fills the fakes before the program is prepared, so its first reading is already the
    // simulated one.
    ShowSimulatedBattery();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    static int argc = 1;
    static char name[] = "app_views_tests";
    static char* argv[] = {name, nullptr};
    host_ = std::make_unique<Framework::Qt::QtApplicationHost>(argc, argv);
    host_->Window().Window().resize(1100, 760);
    Zandrell::Program::Prepare(*host_, *locator_);
}

AppWindowScene::~AppWindowScene()
{
    // The host goes first, while the fakes and the App's static pointers are still there for
    // anything that runs during its shutdown.
    host_.reset();
    Platform::Power::Battery::OverrideAggregateBattery(nullptr);
    Platform::Power::PowerManager::OverrideCurrent(nullptr);
    Zandrell::App::NavService = nullptr;
    Zandrell::App::Locator = nullptr;
}

bool AppWindowScene::Run(const std::function<void(AppWindowScene&)>& script)
{
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    // Fires only while an event loop runs. A script that blocks without spinning the loop is not
    // interrupted.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(kGuard * 2);
    // A timer of its own rather than a posted call: the script spins the event loop, and a
    // loop spun from inside a posted event does not deliver those posted before it.
    QTimer poll;
    poll.setInterval(std::chrono::milliseconds(20));
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ShownPage() == nullptr) {
            return;
        }
        // Must precede the script: the script spins the loop itself, and a poll still running
        // would start it a second time.
        poll.stop();
        script(*this);
        QCoreApplication::quit();
    });
    poll.start();
    Zandrell::App app(Zandrell::Program::MakeViews(*locator_), *locator_);
    host_->Run(app);
    // Stays false after a timeout even if the script went on to finish.
    return !timedOut;
}

bool AppWindowScene::SpinUntil(const std::function<bool()>& done)
{
    return QtTests::SpinUntil(done, kGuard);
}

void AppWindowScene::AdvanceSimulatedBattery(Platform::TimeSpan span)
{
    // Order matters: the new values are in the fakes before the event is raised, so handlers that
    // read them see the new instant.
    simulatedAt_ = simulatedAt_ + span;
    ShowSimulatedBattery();
    battery_->RaiseReportUpdated();
}

void AppWindowScene::ShowReport(const Platform::Power::BatteryReport& report,
                                Platform::Power::BatteryStatus managerStatus, Platform::TimeSpan remainingDischargeTime)
{
    // Leaves simulatedAt_ and the charge percent alone, so the next advance carries on from the
    // earlier instant.
    battery_->SetReport(report);
    powerManager_->SetBatteryStatus(managerStatus);
    powerManager_->SetRemainingDischargeTime(remainingDischargeTime);
}

void AppWindowScene::ShowSimulatedBattery()
{
    const auto snapshot = Platform::Power::SimulatedBatteryModel::At(simulatedAt_);
    battery_->SetReport(snapshot.Report());
    powerManager_->SetBatteryStatus(snapshot.Report().Status());
    // A snapshot without a whole percent is shown as 0.
    powerManager_->SetRemainingChargePercent(snapshot.WholePercent().value_or(0));
    powerManager_->SetRemainingDischargeTime(snapshot.RemainingDischargeTime());
}

Framework::Qt::QtPage* AppWindowScene::ShownPage() const
{
    auto* frame = Framework::Qt::QtFrame::Find(Zandrell::App::NavService);
    // Null until the start has opened a page; Run's poll relies on this.
    return frame == nullptr ? nullptr : frame->ShownPage();
}

QImage AppWindowScene::Screenshot(const std::string& name)
{
    const QImage image = host_->Window().Window().grabWindow();
    const std::filesystem::path folder = std::filesystem::path(ZANDRELL_TEST_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    // The result of the save is not checked, and a repeated name overwrites the earlier picture.
    image.save(QString::fromStdString((folder / (name + ".png")).string()));
    return image;
}

std::int64_t AppWindowScene::StoredRows()
{
    try {
        // Read-only mode does not create a missing database but throws, which becomes -1. That
        // keeps "not readable yet" apart from 0, an empty table.
        SQLite::Database database(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READONLY);
        database.setBusyTimeout(5000);
        return database.execAndGet("SELECT COUNT(*) FROM BatteryItem").getInt64();
    } catch (const std::exception&) {
        // Not there yet, or the application is creating it right now.
        return -1;
    }
}

void AppWindowScene::StoreSample(const Platform::DateTime& local, const std::string& status, std::int32_t rate,
                                 std::int32_t remaining)
{
    // Any text other than the two names compared here counts as Idle.
    const auto parsed = status == "Charging"      ? Platform::Power::BatteryStatus::Charging
                        : status == "Discharging" ? Platform::Power::BatteryStatus::Discharging
                                                  : Platform::Power::BatteryStatus::Idle;
    // Callers pass the rate as a positive amount; discharging turns 8000 into -8000.
    const Shared::Models::BatteryReportItem reading(Platform::Power::BatteryReport(
        parsed, {50'000, 45'000, remaining, parsed == Platform::Power::BatteryStatus::Discharging ? -rate : rate}));
    // The sample goes to the handoff file, not to the database, so this call by itself does not
    // change StoredRows.
    Shared::Handoff::HandoffFile::Append(Shared::StringsConstant::BGFileLocation(),
                                         Shared::Handoff::HandoffRecordFormat::Compose(
                                             reading, local, Platform::Globalization::CultureInfo::CurrentCulture()));
}

} // namespace AppViewsTests
