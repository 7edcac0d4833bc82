// One start of the window application in this process, as Program::Main makes it, with a
// watch on the window's frames: when the splash is first drawn, when the main page is first
// drawn with values computed, when one of them is first visible (the page's panels come in
// after fixed waits), the longest wait between two frames from the splash to the values frame,
// the memory afterwards and,
// optionally, the CPU time over an idle stretch that begins once the page's entrance animation
// is over. Prints one line of key=value figures and exits.
//   StartupBench [IDLE_SECONDS]
//   StartupBench --fill ROWS     adds ROWS samples, one a minute back from now, and exits
// Run it with the environment of a headless start (bench/startup_bench.sh sets it up); times
// count from ZANDRELL_BENCH_LAUNCH (the launcher's $EPOCHREALTIME just before exec), else from
// the kernel's process start time, which has only clock-tick resolution.

#include "app/App.h"
#include "app/Views/MainPage.h"
#include "app/Views/Program.h"
#include "app/database/Battery/BatteryDatabase.h"
#include "app/viewmodels/ViewModelLocator.h"
#include "bench/SampleRows.h"
#include "framework/qt/QtApplicationHost.h"
#include "framework/qt/QtFrame.h"
#include "framework/qt/QtModalDialog.h"
#include "framework/qt/QtWindow.h"
#include "platform/appmodel/Package.h"
#include "platform/foundation/DateTime.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/StringsConstant.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::system_clock;

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Fields 14 and 15 of /proc/self/stat (user and system time) and 22 (start time), in ticks.
struct Stat {
    long long cpuTicks = 0;
    long long startTicks = 0;
};

Stat ReadStat()
{
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold spaces: count fields from after its closing parenthesis.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    Stat stat;
    for (int i = 3; rest >> field; ++i) {
        if (i == 14 || i == 15) {
            stat.cpuTicks += std::stoll(field);
        } else if (i == 22) {
            stat.startTicks = std::stoll(field);
            break;
        }
    }
    return stat;
}

double StatusMiB(const std::string& key)
{
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    return 0;
}

Clock::time_point LaunchTime()
{
    if (const char* launch = std::getenv("ZANDRELL_BENCH_LAUNCH")) {
        return Clock::time_point(std::chrono::microseconds(std::llround(std::stod(launch) * 1e6)));
    }
    // Boot time plus the start time since boot.
    std::ifstream uptime("/proc/uptime");
    double sinceBoot = 0;
    uptime >> sinceBoot;
    const double started = static_cast<double>(ReadStat().startTicks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    return Clock::now() - std::chrono::microseconds(std::llround((sinceBoot - started) * 1e6));
}

void Fill(long long rows)
{
    Zandrell::Database::Battery::BatteryDatabase().Initialize();
    Bench::FillSampleRows(rows);
}

// First times, relative to the launch; negative until seen.
struct Marks {
    double splashFrame = -1;
    double dataLoaded = -1;
    double pageShown = -1;
    double splashGone = -1;
    double valuesFrame = -1;
    double visibleFrame = -1;
    double maxGap = 0;
    int framesWhileLoading = 0;
};

// Whether the item is drawn at all: shown, and neither it nor a parent fully transparent.
bool IsDrawn(const QQuickItem* item)
{
    if (!item->isVisible()) {
        return false;
    }
    for (; item != nullptr; item = item->parentItem()) {
        if (item->opacity() <= 0) {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const Clock::time_point mainEntered = Clock::now();
    if (argc == 3 && std::string_view(argv[1]) == "--fill") {
        Fill(std::stoll(argv[2]));
        return 0;
    }
    const Clock::time_point launched = LaunchTime();
    const double idleSeconds = argc > 1 ? std::stod(argv[1]) : 0;
    auto since = [launched] { return Ms(Clock::now() - launched); };

    // Program::Main, step for step, with the watch added before the run.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    int qtArgc = 1;
    Framework::Qt::QtApplicationHost host(qtArgc, argv);
    QGuiApplication::setApplicationName(
        QString::fromStdString(Platform::ApplicationModel::Package::Current().DisplayName));
    host.Window().Window().resize(1100, 760);
    auto& locator = Zandrell::Program::Locator();
    Zandrell::Program::Prepare(host, locator);
    Zandrell::App app(Zandrell::Program::MakeViews(locator), locator);
    const double hostMade = since();

    Marks marks;
    QQuickWindow& window = host.Window().Window();
    // Decided on the GUI thread before each frame's sync, read when that frame is out (the
    // render loop may swap on a thread of its own).
    std::atomic<bool> splashInFrame{false};
    std::atomic<bool> valuesInFrame{false};
    std::atomic<bool> valueVisibleInFrame{false};
    QPointer<QQuickItem> percentText;
    std::mutex marksMutex;
    double lastFrame = -1;

    QObject::connect(&window, &QQuickWindow::afterAnimating, [&] {
        const double now = since();
        splashInFrame = host.Window().Splash() != nullptr;
        if (Zandrell::App::Locator == nullptr) {
            return;
        }
        std::lock_guard lock(marksMutex);
        if (marks.dataLoaded < 0 && locator.BatteryService().IsAppInitDataLoded()) {
            marks.dataLoaded = now;
        }
        auto* frame = Framework::Qt::QtFrame::Find(Zandrell::App::NavService);
        const bool mainShown =
            frame != nullptr && dynamic_cast<Zandrell::Views::MainPage*>(frame->ShownPage()) != nullptr;
        if (mainShown && marks.pageShown < 0) {
            marks.pageShown = now;
        }
        if (!splashInFrame && marks.splashGone < 0) {
            marks.splashGone = now;
        }
        valuesInFrame = mainShown && !splashInFrame && !locator.MainPageViewModel().BatteryStatusStr().empty();
        // The charge percentage on the ring, with no overlay over the page.
        if (valuesInFrame && percentText == nullptr) {
            percentText = static_cast<Zandrell::Views::MainPage*>(frame->ShownPage())
                              ->Item()
                              .findChild<QQuickItem*>(QStringLiteral("BatteryPercentText"));
        }
        auto* root = dynamic_cast<Framework::Qt::QtModalDialog*>(host.Window().Content().get());
        valueVisibleInFrame = valuesInFrame && percentText != nullptr && IsDrawn(percentText) &&
                              !percentText->property("text").toString().isEmpty() && root != nullptr &&
                              !root->IsModal();
    });

    // The entrance animation runs about 1.6 s after the page is shown.
    constexpr auto settle = std::chrono::seconds(3);
    QTimer idleEnd;
    idleEnd.setSingleShot(true);
    long long idleStartTicks = 0;
    double rss = 0;
    int idleFrames = -1;
    QObject::connect(&idleEnd, &QTimer::timeout, [&] { QCoreApplication::quit(); });
    auto startIdle = [&] {
        idleStartTicks = ReadStat().cpuTicks;
        std::lock_guard lock(marksMutex);
        idleFrames = 0;
        idleEnd.start(std::chrono::milliseconds(std::llround(idleSeconds * 1000)));
    };

    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            const double now = since();
            std::lock_guard lock(marksMutex);
            if (marks.visibleFrame >= 0) {
                if (idleFrames >= 0) {
                    ++idleFrames;
                }
                return;
            }
            if (marks.valuesFrame >= 0) {
                if (valueVisibleInFrame) {
                    marks.visibleFrame = now;
                    // Out of the render loop: the rest runs on the GUI thread.
                    QMetaObject::invokeMethod(
                        &idleEnd,
                        [&] {
                            rss = StatusMiB("VmRSS");
                            if (idleSeconds > 0) {
                                QTimer::singleShot(settle, &idleEnd, startIdle);
                            } else {
                                QCoreApplication::quit();
                            }
                        },
                        Qt::QueuedConnection);
                }
                return;
            }
            if (marks.splashFrame < 0) {
                if (splashInFrame) {
                    marks.splashFrame = now;
                    lastFrame = now;
                }
                return;
            }
            marks.maxGap = std::max(marks.maxGap, now - lastFrame);
            lastFrame = now;
            ++marks.framesWhileLoading;
            if (valuesInFrame) {
                marks.valuesFrame = now;
            }
        },
        Qt::DirectConnection);

    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(std::chrono::seconds(30) + settle + std::chrono::milliseconds(std::llround(idleSeconds * 1000)));

    const int code = host.Run(app);
    const double hwm = StatusMiB("VmHWM");
    const double tick = 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
    const double idleCpu = idleSeconds > 0 ? static_cast<double>(ReadStat().cpuTicks - idleStartTicks) * tick : -1;
    std::lock_guard lock(marksMutex);
    std::printf("main=%.1f host=%.1f splash=%.1f loaded=%.1f page=%.1f splash_gone=%.1f values=%.1f visible=%.1f "
                "max_gap=%.1f frames=%d rss_mib=%.1f hwm_mib=%.1f idle_cpu_ms=%.0f idle_frames=%d\n",
                Ms(mainEntered - launched), hostMade, marks.splashFrame, marks.dataLoaded, marks.pageShown,
                marks.splashGone, marks.valuesFrame, marks.visibleFrame, marks.maxGap, marks.framesWhileLoading, rss,
                hwm, idleCpu, idleFrames);
    std::fflush(nullptr);
    // As the application itself: pool and watcher threads may still be running.
    std::_Exit(code == 0 && marks.visibleFrame >= 0 ? 0 : 1);
}
