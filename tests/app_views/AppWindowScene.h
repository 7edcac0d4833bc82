#pragma once

#include "app/viewmodels/ViewModelLocator.h"
#include "framework/qt/QtApplicationHost.h"
#include "framework/qt/QtPage.h"
#include "platform/foundation/DateTime.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/BatteryStatus.h"
#include "testing/platform/FakeBattery.h"
#include "testing/platform/FakePowerManager.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace AppViewsTests {

// The whole application in this process, offscreen: a fresh package root, a battery and power
// manager that show the simulated battery at an instant the test moves on (each move is one
// report event), task registrations kept in the package root, and the program's own pages,
// views and resources. One scene per process (a second one throws).
class AppWindowScene {
public:
    // The simulated battery starts at that local time.
    explicit AppWindowScene(const Platform::DateTime& localStart);
    ~AppWindowScene();
    AppWindowScene(const AppWindowScene&) = delete;
    AppWindowScene& operator=(const AppWindowScene&) = delete;

    // Starts the App and runs the event loop; the script runs in the loop once the start has
    // opened the main page, and ends the run by returning. False when the guard time passed.
    bool Run(const std::function<void(AppWindowScene&)>& script);

    // Spins the loop until done() holds; false when the guard time passed first.
    static bool SpinUntil(const std::function<bool()>& done);
    // Moves the simulated battery on and raises one report event.
    void AdvanceSimulatedBattery(Platform::TimeSpan span);
    // Shows this report and these power manager values instead of the simulated battery's,
    // until the next move; raises no event.
    void ShowReport(const Platform::Power::BatteryReport& report, Platform::Power::BatteryStatus managerStatus,
                    Platform::TimeSpan remainingDischargeTime);

    Framework::Qt::QtApplicationHost& Host() { return *host_; }
    Zandrell::ViewModels::ViewModelLocator& Locator() { return *locator_; }
    Framework::Qt::QtPage* ShownPage() const;
    // Saves what the window shows into the build's screenshots folder; returns the image.
    QImage Screenshot(const std::string& name);

    static std::int64_t StoredRows();
    // Stores a sample as an earlier start would have, for pages that show a few days.
    static void StoreSample(const Platform::DateTime& local, const std::string& status, std::int32_t rate,
                            std::int32_t remaining);

private:
    void ShowSimulatedBattery();

    TestSupport::TempHome home_;
    TestSupport::TempFolder units_;
    TestSupport::ScopedEnvironment unitFolder_;
    TestSupport::ScopedEnvironment systemctl_;
    std::shared_ptr<Platform::Power::FakeBattery> battery_;
    std::shared_ptr<Platform::Power::FakePowerManager> powerManager_;
    Platform::DateTime simulatedAt_;
    std::unique_ptr<Framework::Qt::QtApplicationHost> host_;
    // Kept for the process's life: the view models in it may still be used by a pool thread.
    Zandrell::ViewModels::ViewModelLocator* locator_;
};

} // namespace AppViewsTests
