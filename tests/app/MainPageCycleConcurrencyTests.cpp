/*
 * Runs many battery cycles at once against one main page scene and checks that the lists stay
 * whole and that no thread waits forever. Four threads raise report events while a registered
 * recipient makes the cycle's thread wait for the user-interface thread. One test also reads the
 * bound lists during the cycles, the other leaves and enters the page. The results are checked as
 * sets of sample addresses, after the raising threads are joined and the pool is drained.
 */
#include "app/messages/ChargingDischargingAnimationMessage.h"
#include "app/models/Battery/BatteryItem.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "framework/mvvm/Messenger.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/power/BatteryStatus.h"
#include "tests/app/MainPageScene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <set>
#include <thread>
#include <vector>

namespace {

using AppTests::MainPageScene;
using AppTests::NotificationLog;
using Status = Platform::Power::BatteryStatus;
using Zandrell::Models::Battery::BatteryItem;
using Zandrell::Models::Battery::BatteryItemList;

constexpr std::size_t Raisers = 4;
constexpr std::size_t ReportsEach = 30;

// What the main page does with the cycle's message: one more wait for the user-interface
// thread, on the cycle's thread.
class PageLikeRecipient {
public:
    explicit PageLikeRecipient(Framework::IDispatcher& ui) : ui_(ui)
    {
        Framework::Mvvm::Messenger::Default().Register<Zandrell::Messages::ChargingDischargingAnimationMessage>(
            this, [this](const Zandrell::Messages::ChargingDischargingAnimationMessage&) { ui_.RunAndWait([] {}); });
    }
    // The registered handler captures this object's address, so it has to be unregistered before
    // the object goes. A copy would not be registered at all, hence the deleted copy operations.
    ~PageLikeRecipient() { Framework::Mvvm::Messenger::Default().Unregister(this); }
    PageLikeRecipient(const PageLikeRecipient&) = delete;
    PageLikeRecipient& operator=(const PageLikeRecipient&) = delete;

private:
    Framework::DispatcherWrapper ui_;
};

// Report events from several watcher-like threads at once.
void RaiseFromSeveralThreads(MainPageScene& scene)
{
    std::vector<std::thread> raisers;
    for (std::size_t r = 0; r < Raisers; ++r) {
        raisers.emplace_back([&scene] {
            for (std::size_t i = 0; i < ReportsEach; ++i) {
                scene.battery->RaiseReportUpdated();
            }
        });
    }
    for (std::thread& raiser : raisers) {
        raiser.join();
    }
}

// A sample listed twice collapses to one entry, so a set smaller than its list reveals the
// duplicate. Addresses are compared, not values: two samples with equal readings still count as
// two.
std::set<const BatteryItem*> Samples(const BatteryItemList& list)
{
    std::set<const BatteryItem*> samples;
    for (const auto& item : list) {
        EXPECT_NE(item, nullptr);
        samples.insert(item.get());
    }
    EXPECT_EQ(samples.size(), list.size()) << "a sample stands twice";
    return samples;
}

TEST(MainPageCycleConcurrencyTest, OverlappingCyclesKeepTheListsWholeAndRebuildOnceInThree)
{
    MainPageScene scene(4);
    PageLikeRecipient mainPage(scene.ui);
    scene.battery->SetReport(MainPageScene::Report(Status::Charging, 1500, 30000));
    scene.SetPower(Status::Charging, 60);
    // Attached before the first visit, because that visit's cycle makes the first rebuild and
    // belongs in the count.
    NotificationLog log(scene.vm->PropertyChanged(), scene.ui.ThreadId());
    scene.NavigateTo();

    // Meanwhile the user-interface thread keeps reading what the page binds to.
    std::atomic<bool> raising{true};
    std::thread reader([&] {
        while (raising) {
            scene.ui.PostAndWait(Framework::DispatcherPriority::Normal, [&] {
                Samples(scene.vm->BatteryItemsDescByDate());
                if (const auto today = scene.vm->TodayBatteryItems()) {
                    Samples(*today);
                }
            });
        }
    });
    RaiseFromSeveralThreads(scene);
    // The reader loops until this flag drops; joining it first would never return.
    raising = false;
    reader.join();
    scene.DrainPool();

    // One sample from the first visit and 4 * 30 = 120 from the raised reports: 121.
    const std::size_t stored = 1 + Raisers * ReportsEach;
    EXPECT_EQ(MainPageScene::StoredRows(), static_cast<std::int64_t>(stored));
    const BatteryItemList page = scene.vm->BatteryItemsDescByDate();
    EXPECT_EQ(page.size(), stored);
    EXPECT_EQ(Samples(page), Samples(scene.service->BatteryItemsDescByDate()));
    EXPECT_EQ(Samples(scene.vm->OverAllBatteryItemsDescByDate()),
              Samples(scene.service->OverAllBatteryItemsDescByDate()));
    // Rebuilds fall on stored cycles 1, 4, 7 and so on up to 121, which makes (121 + 2) / 3 = 41.
    EXPECT_EQ(log.Count("TodayBatteryItems"), (stored + 2) / 3);
    EXPECT_TRUE(log.AllOnExpectedThread());
}

TEST(MainPageCycleConcurrencyTest, LeavingAndEnteringDuringCyclesNeverDeadlocks)
{
    MainPageScene scene(4);
    PageLikeRecipient mainPage(scene.ui);
    scene.battery->SetReport(MainPageScene::Report(Status::Charging, 1500, 30000));
    scene.SetPower(Status::Charging, 60);
    scene.NavigateTo();

    std::thread raising([&] { RaiseFromSeveralThreads(scene); });
    for (int visit = 0; visit < 20; ++visit) {
        scene.NavigateAway();
        scene.NavigateTo();
    }
    raising.join();
    scene.DrainPool();

    EXPECT_EQ(scene.battery->ReportUpdated().Count(), 1u);
    // Reports raised while the page is away start no cycle, so the number stored varies from run
    // to run. The service's list is therefore measured against the database, and the page's
    // samples only have to be among the service's.
    const std::set<const BatteryItem*> service = Samples(scene.service->OverAllBatteryItemsDescByDate());
    EXPECT_EQ(static_cast<std::int64_t>(service.size()), MainPageScene::StoredRows());
    for (const BatteryItem* sample : Samples(scene.vm->OverAllBatteryItemsDescByDate())) {
        EXPECT_TRUE(service.contains(sample));
    }
}

} // namespace
