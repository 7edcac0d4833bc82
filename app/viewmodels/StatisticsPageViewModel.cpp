/*
 * Turns the stored battery samples into the statistics page's figures for a chosen period.
 * StartCalculating filters the samples, takes a battery reading, stores both under the mutex,
 * raises the choice number and starts three pool jobs. Each job takes a snapshot through
 * CurrentChoice(), computes without touching shown values, and hands its results to PublishFor,
 * which applies them only if its number is still the current one. The bindings read the shown
 * values through getters, and the button brushes are set directly when a choice is made.
 */
#include "app/viewmodels/StatisticsPageViewModel.h"
#include "app/viewmodels/PeriodButtonBrushes.h"

#include "app/AppState.h"
#include "app/models/Battery/BatteryItem.h"
#include "app/services/BatteryService/BatteryService.h"
#include "app/services/GlobalService.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/mvvm/PropertyTableBuilder.h"
#include "framework/threading/DispatcherWrapper.h"
#include "platform/foundation/DebugLog.h"
#include "platform/globalization/CultureInfo.h"
#include "shared/StringsConstant.h"
#include "shared/helpers/Rounding.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace Zandrell::ViewModels::AppPage {

namespace {

using Models::TimeCollection;
using Models::Battery::BatteryItemList;
using Models::Battery::BatteryItemPtr;
using Platform::DateTime;
using Services::GlobalService;
using Shared::StringsConstant;

constexpr const char* ChosenBackground = PeriodButtonBrushes::ChosenBackground;
constexpr const char* ChosenForeground = PeriodButtonBrushes::ChosenForeground;
constexpr const char* OtherBackground = PeriodButtonBrushes::OtherBackground;
constexpr const char* OtherForeground = PeriodButtonBrushes::OtherForeground;
// Makes seven dates with today included: if today is the 10th, the first date counted is the 4th.
constexpr int WeekDaysBeforeToday = 6;
// A total of this many minutes or fewer is too little to share out.
constexpr double MinTotalMinutes = 10;

// Rounding first keeps floating-point error from costing a whole percent: 29 of 100 computes as
// 28.999999999999996, which becomes 29 here but would be cut to 28 without the rounding. An
// ordinary fraction is still dropped, so 1 of 3 gives 33.33 and then 33. The total must not be
// zero.
double WholeShare(double part, double total)
{
    return std::trunc(Shared::Helpers::Rounding::Round(part / total * 100, 2));
}

// Both ends are inclusive, so passing the same date twice selects that one day. Null entries are
// dropped and the order of the input is kept, which leaves a newest-first list newest first. The
// range test relies on date numbers that grow with the calendar.
BatteryItemList DatedFrom(const BatteryItemList& all, std::int32_t first, std::int32_t last)
{
    BatteryItemList chosen;
    std::copy_if(all.begin(), all.end(), std::back_inserter(chosen),
                 [&](const BatteryItemPtr& item) { return item && item->Date() >= first && item->Date() <= last; });
    return chosen;
}

// Gives a binding an empty object in place of an empty string, so a text that has not been set yet
// reads as no value.
Platform::Object TextOrNothing(const std::string& text)
{
    return text.empty() ? Platform::Object() : Platform::Object(text);
}

} // namespace

// Leaves the page readable before any choice: the list is empty but not null, and the three
// buttons carry the unchosen brushes. Exactly one of the two ad flags is true, depending on
// whether the device is a desktop.
StatisticsPageViewModel::StatisticsPageViewModel()
    : timePeriodClickCommand_(*this), batteryItemsDescByDate_(std::make_shared<const BatteryItemList>())
{
    ResetMenuStyle();
    const bool desktop = AppState::CurrDeviceFamily() == Models::CurrentDeviceFamily::Desktop;
    isMobileAdControlVisible_ = !desktop;
    isDesktopAdControlVisible_ = desktop;
}

// Delegates first so that the members and brushes are set up in one place; the delegated
// constructor's body asks services_ for nothing, so supplying the parts afterwards is early
// enough.
StatisticsPageViewModel::StatisticsPageViewModel(Services::BatteryService::BatteryService& batteryService,
                                                 std::shared_ptr<Platform::Power::Battery> battery,
                                                 Framework::IDispatcher& dispatcher, Framework::ThreadPool& pool)
    : StatisticsPageViewModel()
{
    services_.Use(batteryService, std::move(battery), nullptr, dispatcher, pool);
}

// ---- Navigation ----

Framework::Task<void> StatisticsPageViewModel::OnNavigatedToAsync(Platform::Object /*parameter*/,
                                                                  Framework::Navigation::NavigationMode /*mode*/,
                                                                  Framework::Navigation::StateDictionary& /*state*/)
{
    SetCurrentDateTime(DateTime::Now());
    // StartCalculating does not store the period it is given, so a button click leaves
    // CurrTimeCollection() as it was and the next visit starts from the same default. Navigation
    // does not wait for the jobs started here.
    StartCalculating(CurrTimeCollection());
    co_return;
}

Framework::Task<void> StatisticsPageViewModel::OnNavigatedFromAsync(Framework::Navigation::StateDictionary& /*state*/,
                                                                    bool /*suspending*/)
{
    co_return;
}

Framework::Task<void> StatisticsPageViewModel::OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args)
{
    args.SetCancel(false);
    co_return;
}

// ---- A choice of period ----

void StatisticsPageViewModel::StartCalculating(TimeCollection period)
{
    try {
        // Fetched before the buttons are reset, so a failure to get the samples leaves the menu as
        // it was.
        const BatteryItemList all = services_.BatteryService().OverAllBatteryItemsDescByDate();
        ResetMenuStyle();
        const std::int32_t today = StringsConstant::GetDateInInt(DateTime::Now());
        BatteryItemList chosen;
        switch (period) {
        case TimeCollection::Today:
            SetButton(1, ChosenBackground, ChosenForeground);
            chosen = DatedFrom(all, today, today);
            break;
        case TimeCollection::Weekly:
            SetButton(2, ChosenBackground, ChosenForeground);
            // No upper bound: a sample dated after today (a clock set back) still counts.
            chosen = DatedFrom(all, StringsConstant::GetDateInInt(DateTime::Now().AddDays(-WeekDaysBeforeToday)),
                               std::numeric_limits<std::int32_t>::max());
            break;
        // Overall, and any other value that is neither Today nor Weekly, takes the whole list.
        default:
            SetButton(3, ChosenBackground, ChosenForeground);
            chosen = all;
            break;
        }
        // Taken outside the lock, so readers of shown values are not held up by the battery. If it
        // throws, the list, the reading and the choice number are all still those of the previous
        // choice.
        auto reading =
            std::make_shared<const Shared::Models::BatteryReportItem>(services_.AggregateBattery()->GetReport());
        {
            // The list and the reading change under one lock so that CurrentChoice() cannot pair
            // the new samples with the old reading. Jobs still running keep the previous list
            // alive through their own pointers.
            std::lock_guard lock(ShownMutex());
            batteryItemsDescByDate_ = std::make_shared<const BatteryItemList>(std::move(chosen));
            batteryReportItem_ = std::move(reading);
        }
        // Must come after the new list is in place and before the jobs start, because each job
        // copies the number. With choice 1 still computing, the second choice makes this 2, and
        // whatever the first one's jobs then try to publish is dropped.
        ++choiceNumber_;
        Init_AvgChargeRate();
        Init_TotalPluggedInCount();
        Init_ChargOrDisTiming();
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // Ends this choice; the values of the previous one stay shown.
    }
}

void StatisticsPageViewModel::ResetMenuStyle()
{
    // Clears all three buttons without needing to know which was chosen. It has to run before the
    // chosen button is set, or it would wipe that button's brushes too.
    for (int button = 1; button <= 3; ++button) {
        SetButton(button, OtherBackground, OtherForeground);
    }
}

// Buttons count from 1 and the arrays from 0: button 2 writes index 1 and notifies
// "SelectedBGBrush_Menu2" and "SelectedFGBrush_Menu2". The number is not checked, so it must be 1,
// 2 or 3. The names built here must match those in Bindings().
void StatisticsPageViewModel::SetButton(int button, const char* background, const char* foreground)
{
    const std::string number = std::to_string(button);
    SetShown(selectedBgBrush_[button - 1], std::string(background), ("SelectedBGBrush_Menu" + number).c_str());
    SetShown(selectedFgBrush_[button - 1], std::string(foreground), ("SelectedFGBrush_Menu" + number).c_str());
}

std::string StatisticsPageViewModel::SelectedBGBrush(int button) const
{
    return Shown(selectedBgBrush_[button - 1]);
}

std::string StatisticsPageViewModel::SelectedFGBrush(int button) const
{
    return Shown(selectedFgBrush_[button - 1]);
}

// ---- The jobs (on the pool; a failed job ends there, the pool swallows it) ----

void StatisticsPageViewModel::Init_AvgChargeRate()
{
    // The snapshot is taken on the calling thread while the lambda is being made, not when the job
    // gets to run. The job therefore works on the choice it was started for, even if the pool is
    // slow to reach it.
    services_.StartJob([this, choice = CurrentChoice()] {
        const double avgDis = GlobalService::GetAverageDischargeSpeedPer(*choice.items, choice.reading.get());
        const double avgChg = GlobalService::GetAverageChargeSpeedPer(*choice.items, choice.reading.get());
        // Both rates are computed before publishing, so they change together or not at all. The
        // action refers to the job's local variables, so it has to finish before PublishFor
        // returns.
        PublishFor(choice.number, [&] {
            SetAvgDischargeRatePercent(avgDis);
            SetAvgChargeRatePercent(avgChg);
        });
    });
}

void StatisticsPageViewModel::Init_TotalPluggedInCount()
{
    // The count is turned into text inside the job, using the culture that is current when the job
    // runs.
    services_.StartJob([this, choice = CurrentChoice()] {
        const std::string count = Platform::Globalization::CultureInfo::CurrentCulture().FormatInteger(
            GlobalService::GetPluggedInCount(*choice.items));
        PublishFor(choice.number, [&] { SetTotalPluggedInCount(count); });
    });
}

void StatisticsPageViewModel::Init_ChargOrDisTiming()
{
    services_.StartJob([this, choice = CurrentChoice()] {
        const double charging = GlobalService::GetTotalTimeOnCharger(*choice.items);
        const double discharging = GlobalService::GetTotalTimeOnDischarging(*choice.items);
        const double idle = GlobalService::GetTotalTimeOnIdle(*choice.items);
        const CharOrDisTimePer shares = ClaculateChargingTimePer(charging, discharging, idle);
        // The shares and the totals come from the same three sums and are published in one action,
        // so the page does not mix percentages of one choice with times of another.
        PublishFor(choice.number, [&] {
            SetDischargingTimePer(shares.dischargingTimePer);
            SetChargingTimePer(shares.chargingTimePer);
            SetIdleTimePer(shares.idleTimePer);
            SetTotalChargingTime(charging);
            SetTotalDischargingTime(discharging);
            SetTotalIdleTime(idle);
        });
    });
}

CharOrDisTimePer StatisticsPageViewModel::ClaculateChargingTimePer(double charging, double discharging, double idle)
{
    // Starts as all zeros, which is the result when the total is too small; the strict comparison
    // leaves a total of exactly 10 there. With 300 discharging, 200 charging and 100 idle, the
    // total is 600: discharging gets 50, charging 33.33 cut to 33, and idle 100 - 83 = 17. Taking
    // idle as the remainder makes the three add up to 100 despite the cuts.
    CharOrDisTimePer shares;
    const double total = discharging + charging + idle;
    if (total > MinTotalMinutes) {
        shares.dischargingTimePer = WholeShare(discharging, total);
        shares.chargingTimePer = WholeShare(charging, total);
        shares.idleTimePer = 100 - (shares.chargingTimePer + shares.dischargingTimePer);
    }
    return shares;
}

// ---- Reading, list, choice ----

std::shared_ptr<const Shared::Models::BatteryReportItem> StatisticsPageViewModel::batteryReportItem() const
{
    return Shown(batteryReportItem_);
}

std::shared_ptr<const BatteryItemList> StatisticsPageViewModel::BatteryItemsDescByDate() const
{
    return Shown(batteryItemsDescByDate_);
}

StatisticsPageViewModel::Choice StatisticsPageViewModel::CurrentChoice() const
{
    // One lock covers both pointers, so they belong to the same choice. Before the first choice
    // the result is number 0, the empty list and a null reading.
    std::lock_guard lock(ShownMutex());
    return Choice{choiceNumber_.load(), batteryItemsDescByDate_, batteryReportItem_};
}

// ---- Where things run ----

void StatisticsPageViewModel::PublishFor(std::uint64_t choice, const std::function<void()>& action) const
{
    // Tested where the choices are made, so no choice can come between the test and the change.
    services_.Publish([&] {
        if (choiceNumber_.load() == choice) {
            action();
        }
    });
}

// ---- Bindings ----

const Framework::Mvvm::PropertyTable& StatisticsPageViewModel::Bindings() const
{
    using VM = StatisticsPageViewModel;
    // No entry has a setter, so bindings can only read. The lambdas stand where the getter's type
    // does not suit a binding: the period goes out as its number, and the two texts go through
    // TextOrNothing.
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("IsMobileAdControlVisible", &VM::IsMobileAdControlVisible)
            .Property("IsDesktopAdControlVisible", &VM::IsDesktopAdControlVisible)
            .Property("CurrentDateTime", &VM::CurrentDateTime)
            .Property("CurrTimeCollection",
                      [](const VM& vm) { return static_cast<std::int32_t>(vm.CurrTimeCollection()); })
            .Property("BatteryPercent", &VM::BatteryPercent)
            .Property("BatteryStatusStr", [](const VM& vm) { return TextOrNothing(vm.BatteryStatusStr()); })
            .Property("AvgDischargeRatePercent", &VM::AvgDischargeRatePercent)
            .Property("AvgChargeRatePercent", &VM::AvgChargeRatePercent)
            .Property("DischargingTimePer", &VM::DischargingTimePer)
            .Property("ChargingTimePer", &VM::ChargingTimePer)
            .Property("IdleTimePer", &VM::IdleTimePer)
            .Property("TotalPluggedInCount", [](const VM& vm) { return TextOrNothing(vm.TotalPluggedInCount()); })
            .Property("TotalChargingTime", &VM::TotalChargingTime)
            .Property("TotalDischargingTime", &VM::TotalDischargingTime)
            .Property("TotalIdleTime", &VM::TotalIdleTime)
            .Property("SelectedBGBrush_Menu1", &VM::SelectedBGBrush_Menu1)
            .Property("SelectedBGBrush_Menu2", &VM::SelectedBGBrush_Menu2)
            .Property("SelectedBGBrush_Menu3", &VM::SelectedBGBrush_Menu3)
            .Property("SelectedFGBrush_Menu1", &VM::SelectedFGBrush_Menu1)
            .Property("SelectedFGBrush_Menu2", &VM::SelectedFGBrush_Menu2)
            .Property("SelectedFGBrush_Menu3", &VM::SelectedFGBrush_Menu3)
            .Command("TimePeriodClickCommand", &VM::TimePeriodClickCommand)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels::AppPage
