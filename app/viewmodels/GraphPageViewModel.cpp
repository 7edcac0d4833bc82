#include "app/viewmodels/GraphPageViewModel.h"

#include "app/AppState.h"
#include "app/models/Battery/BatteryItem.h"
#include "app/services/BatteryService/BatteryService.h"
#include "app/viewmodels/PeriodButtonBrushes.h"
#include "framework/mvvm/PropertyTableBuilder.h"
#include "platform/foundation/DebugLog.h"
#include "shared/StringsConstant.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace Zandrell::ViewModels::AppPage {

namespace {

using Models::TimeDaysCollection;
using Models::Battery::BatteryItemList;
using Models::Battery::BatteryItemPtr;
using Platform::DateTime;
using Shared::StringsConstant;

constexpr const char* ChosenBackground = PeriodButtonBrushes::ChosenBackground;
constexpr const char* ChosenForeground = PeriodButtonBrushes::ChosenForeground;
constexpr const char* OtherBackground = PeriodButtonBrushes::OtherBackground;
constexpr const char* OtherForeground = PeriodButtonBrushes::OtherForeground;
constexpr std::int32_t SlotsPerDay = 144;

// The hour of one label and how many days before today its day is.
struct LabelCell {
    const char* time;
    int daysAgo;
};

constexpr LabelCell LabelTable[3][6] = {
    {{"2 AM", 0}, {"6 AM", 0}, {"10 AM", 0}, {"2 PM", 0}, {"6 PM", 0}, {"10 PM", 0}},
    {{"4 AM", 1}, {"12 PM", 1}, {"8 PM", 1}, {"4 AM", 0}, {"12 PM", 0}, {"8 PM", 0}},
    {{"6 AM", 2}, {"6 PM", 2}, {"6 AM", 1}, {"6 PM", 1}, {"6 AM", 0}, {"6 PM", 0}},
};

std::string DayLabel(const DateTime& day)
{
    static constexpr const char* Names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return std::string(Names[static_cast<int>(day.DayOfWeek())]) + " " + std::to_string(day.Day());
}

// Oldest first from a newest-first list.
std::shared_ptr<const BatteryItemList> OldestFirst(const BatteryItemList& all, bool (*keep)(std::int32_t, std::int32_t),
                                                   std::int32_t date)
{
    BatteryItemList chosen;
    std::copy_if(all.rbegin(), all.rend(), std::back_inserter(chosen),
                 [&](const BatteryItemPtr& item) { return item && keep(item->Date(), date); });
    return std::make_shared<const BatteryItemList>(std::move(chosen));
}

bool SameDate(std::int32_t sample, std::int32_t date)
{
    return sample == date;
}

// No upper bound: a sample dated after today (a clock set back) still counts.
bool FromDate(std::int32_t sample, std::int32_t date)
{
    return sample >= date;
}

} // namespace

GraphPageViewModel::GraphPageViewModel() : timeDayPeriodClickCommand_(*this), stringDateChangeCommand_(*this)
{
    currTimeCollection_ = TimeDaysCollection::Since72Hours;
    ResetMenuStyle();
    const bool desktop = AppState::CurrDeviceFamily() == Models::CurrentDeviceFamily::Desktop;
    isMobileAdControlVisible_ = !desktop;
    isDesktopAdControlVisible_ = desktop;
}

GraphPageViewModel::GraphPageViewModel(Services::BatteryService::BatteryService& batteryService) : GraphPageViewModel()
{
    services_.Use(batteryService);
}

// ---- Navigation ----

Framework::Task<void> GraphPageViewModel::OnNavigatedToAsync(Platform::Object /*parameter*/,
                                                             Framework::Navigation::NavigationMode /*mode*/,
                                                             Framework::Navigation::StateDictionary& /*state*/)
{
    SetCurrentDateTime(DateTime::Now());
    InitializeDateComboBox();
    StartCalculating(CurrTimeCollection());
    co_return;
}

Framework::Task<void> GraphPageViewModel::OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args)
{
    args.SetCancel(false);
    co_return;
}

// ---- The period graph ----

void GraphPageViewModel::StartCalculating(TimeDaysCollection period)
{
    const BatteryItemList all = services_.BatteryService().OverAllBatteryItemsDescByDate();
    ResetMenuStyle();
    int button = 3;
    std::int32_t range = 3 * SlotsPerDay;
    bool (*keep)(std::int32_t, std::int32_t) = FromDate;
    std::int32_t first = 0;
    switch (period) {
    case TimeDaysCollection::Today:
        button = 1;
        range = SlotsPerDay;
        keep = SameDate;
        first = StringsConstant::GetDateInInt(DateTime::Today());
        break;
    case TimeDaysCollection::Since24Hours:
        button = 2;
        range = 2 * SlotsPerDay;
        first = StringsConstant::GetDateInInt(DateTime::Now().AddDays(-1));
        break;
    default:
        first = StringsConstant::GetDateInInt(DateTime::Now().AddDays(-2));
        break;
    }
    SetButton(button, ChosenBackground, ChosenForeground);
    CreateGraphTimeDateItem(button);
    SetRangeFactor(range);
    SetComplexDayBatteryItems(OldestFirst(all, keep, first));
}

void GraphPageViewModel::CreateGraphTimeDateItem(int whichTime)
{
    if (whichTime < 1 || whichTime > 3) {
        return;
    }
    for (int label = 1; label <= 6; ++label) {
        const LabelCell& cell = LabelTable[whichTime - 1][label - 1];
        SetLabel(label, std::make_shared<const AppPage::GraphTimeDateItem>(
                            AppPage::GraphTimeDateItem{cell.time, DayLabel(DateTime::Now().AddDays(-cell.daysAgo))}));
    }
}

void GraphPageViewModel::SetLabel(int label, LabelPtr value)
{
    Set(graphTimeDateItem_[label - 1], std::move(value), "GraphTimeDateItem" + std::to_string(label));
}

void GraphPageViewModel::ResetMenuStyle()
{
    for (int button = 1; button <= 3; ++button) {
        SetButton(button, OtherBackground, OtherForeground);
    }
}

void GraphPageViewModel::SetButton(int button, const char* background, const char* foreground)
{
    const std::string number = std::to_string(button);
    Set(selectedBgBrush_[button - 1], std::string(background), "SelectedBGBrush_Menu" + number);
    Set(selectedFgBrush_[button - 1], std::string(foreground), "SelectedFGBrush_Menu" + number);
}

// ---- The date list and the day graph ----

void GraphPageViewModel::InitializeDateComboBox()
{
    try {
        const BatteryItemList all = services_.BatteryService().OverAllBatteryItemsDescByDate();
        if (all.empty()) {
            return;
        }
        auto dates = std::make_shared<DateTimeItemList>();
        std::unordered_set<std::int32_t> seen;
        for (const BatteryItemPtr& item : all) {
            if (item && seen.insert(item->Date()).second) {
                dates->push_back(std::make_shared<const DateTimeItem>(DateTimeItem{item->Date(), SlotsPerDay}));
            }
        }
        std::shared_ptr<const DateTimeItem> newest = dates->empty() ? nullptr : dates->front();
        SetDateTimeList(std::move(dates));
        if (newest) {
            SetSelectedDate(std::move(newest));
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // What was set before stays.
    }
}

void GraphPageViewModel::GetSingleBatteryDataFromDatabase(std::int32_t date)
{
    try {
        const BatteryItemList all = services_.BatteryService().OverAllBatteryItemsDescByDate();
        if (all.empty()) {
            return;
        }
        SetSimpleDayBatteryItems(OldestFirst(all, SameDate, date));
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        // The day graph keeps what it showed.
    }
}

// ---- Bindings ----

const Framework::Mvvm::PropertyTable& GraphPageViewModel::Bindings() const
{
    using VM = GraphPageViewModel;
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("IsMobileAdControlVisible", &VM::IsMobileAdControlVisible)
            .Property("IsDesktopAdControlVisible", &VM::IsDesktopAdControlVisible)
            .Property("CurrentDateTime", &VM::CurrentDateTime)
            .Property("CurrTimeCollection", &VM::CurrTimeCollection)
            .Property("RangeFactor", &VM::RangeFactor)
            .Property("ComplexDayBatteryItems", &VM::ComplexDayBatteryItems)
            .Property("SimpleDayBatteryItems", &VM::SimpleDayBatteryItems)
            .Property("DateTimeList", &VM::DateTimeList)
            .Property("SelectedDate", &VM::SelectedDate, &VM::SetSelectedDate)
            .Property("GraphTimeDateItem1", &VM::GraphTimeDateItem1)
            .Property("GraphTimeDateItem2", &VM::GraphTimeDateItem2)
            .Property("GraphTimeDateItem3", &VM::GraphTimeDateItem3)
            .Property("GraphTimeDateItem4", &VM::GraphTimeDateItem4)
            .Property("GraphTimeDateItem5", &VM::GraphTimeDateItem5)
            .Property("GraphTimeDateItem6", &VM::GraphTimeDateItem6)
            .Property("SelectedBGBrush_Menu1", &VM::SelectedBGBrush_Menu1)
            .Property("SelectedBGBrush_Menu2", &VM::SelectedBGBrush_Menu2)
            .Property("SelectedBGBrush_Menu3", &VM::SelectedBGBrush_Menu3)
            .Property("SelectedFGBrush_Menu1", &VM::SelectedFGBrush_Menu1)
            .Property("SelectedFGBrush_Menu2", &VM::SelectedFGBrush_Menu2)
            .Property("SelectedFGBrush_Menu3", &VM::SelectedFGBrush_Menu3)
            .Command("TimeDayPeriodClickCommand", &VM::TimeDayPeriodClickCommand)
            .Command("StringDateChangeCommand", &VM::StringDateChangeCommand)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels::AppPage
