#pragma once

#include "app/commands/PageViews/GraphPage/StringDateChangeCommand.h"
#include "app/commands/PageViews/GraphPage/TimeDayPeriodClickCommand.h"
#include "app/models/Battery/BatteryItemList.h"
#include "app/models/TimeDaysCollection.h"
#include "app/mvvm/ViewModelBase.h"
#include "app/viewmodels/PageServices.h"
#include "framework/async/Task.h"
#include "framework/mvvm/PropertyTable.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/StateDictionary.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zandrell::Services::BatteryService {
class BatteryService;
}

namespace Zandrell::ViewModels::AppPage {

// One entry of the graph page's date list.
struct DateTimeItem {
    std::int32_t intDate = 0; // yyyyMMdd
    std::int32_t RangeFactor = 144;
};

// One axis label of the period graph.
struct GraphTimeDateItem {
    std::string time;
    std::string date;
};

using DateTimeItemList = std::vector<std::shared_ptr<const DateTimeItem>>;

// The graph page: the charge level over a period of whole calendar days (today, yesterday and
// today, the last three days) with six axis labels, and over one chosen date. Reads only the
// battery service's in-memory samples, never the database. Every visit opens the three-day
// period and selects the newest date.
//
// Threads: everything runs on the user-interface thread; the service's list is only copied.
// Lists and labels are new objects at every assignment and compare by identity, so each
// assignment notifies; nobody changes them afterwards. A brush is its application resource key.
class GraphPageViewModel : public Mvvm::ViewModelBase {
public:
    using ItemsPtr = std::shared_ptr<const Models::Battery::BatteryItemList>;
    using LabelPtr = std::shared_ptr<const GraphTimeDateItem>;

    // The locator's battery service, looked up when used.
    GraphPageViewModel();
    // Its own battery service, which must outlive the view model.
    explicit GraphPageViewModel(Services::BatteryService::BatteryService& batteryService);

    Framework::Task<void> OnNavigatedToAsync(Platform::Object parameter, Framework::Navigation::NavigationMode mode,
                                             Framework::Navigation::StateDictionary& state) override;
    // Never cancels leaving the page.
    Framework::Task<void> OnNavigatingFromAsync(Framework::Navigation::NavigatingEventArgs& args) override;

    // The period graph: brushes, labels and range first, the samples last, since the graph
    // redraws on a new list but not on a new range. Catches nothing.
    void StartCalculating(Models::TimeDaysCollection period);
    // The day graph: the samples of that yyyyMMdd date, oldest first. Failures are swallowed.
    void GetSingleBatteryDataFromDatabase(std::int32_t date);

    bool IsMobileAdControlVisible() const { return isMobileAdControlVisible_; }
    bool IsDesktopAdControlVisible() const { return isDesktopAdControlVisible_; }
    Platform::DateTime CurrentDateTime() const { return currentDateTime_; }
    void SetCurrentDateTime(Platform::DateTime value) { Set(currentDateTime_, value, "CurrentDateTime"); }
    Models::TimeDaysCollection CurrTimeCollection() const { return currTimeCollection_; }
    void SetCurrTimeCollection(Models::TimeDaysCollection value)
    {
        Set(currTimeCollection_, value, "CurrTimeCollection");
    }
    std::int32_t RangeFactor() const { return rangeFactor_; }
    void SetRangeFactor(std::int32_t value) { Set(rangeFactor_, value, "RangeFactor"); }
    // Oldest first; null before the first visit.
    ItemsPtr ComplexDayBatteryItems() const { return complexDayBatteryItems_; }
    void SetComplexDayBatteryItems(ItemsPtr value)
    {
        Set(complexDayBatteryItems_, std::move(value), "ComplexDayBatteryItems");
    }
    // Oldest first; null until a date is picked.
    ItemsPtr SimpleDayBatteryItems() const { return simpleDayBatteryItems_; }
    void SetSimpleDayBatteryItems(ItemsPtr value)
    {
        Set(simpleDayBatteryItems_, std::move(value), "SimpleDayBatteryItems");
    }
    std::shared_ptr<const DateTimeItemList> DateTimeList() const { return dateTimeList_; }
    void SetDateTimeList(std::shared_ptr<const DateTimeItemList> value)
    {
        Set(dateTimeList_, std::move(value), "DateTimeList");
    }
    std::shared_ptr<const DateTimeItem> SelectedDate() const { return selectedDate_; }
    void SetSelectedDate(std::shared_ptr<const DateTimeItem> value)
    {
        Set(selectedDate_, std::move(value), "SelectedDate");
    }
    // Label n of 1..6, left to right; null before the first visit.
    LabelPtr GraphTimeDateItemAt(int label) const { return graphTimeDateItem_[label - 1]; }
    LabelPtr GraphTimeDateItem1() const { return GraphTimeDateItemAt(1); }
    LabelPtr GraphTimeDateItem2() const { return GraphTimeDateItemAt(2); }
    LabelPtr GraphTimeDateItem3() const { return GraphTimeDateItemAt(3); }
    LabelPtr GraphTimeDateItem4() const { return GraphTimeDateItemAt(4); }
    LabelPtr GraphTimeDateItem5() const { return GraphTimeDateItemAt(5); }
    LabelPtr GraphTimeDateItem6() const { return GraphTimeDateItemAt(6); }
    // Button n of 1..3: today, 24 hours, 72 hours.
    std::string SelectedBGBrush(int button) const { return selectedBgBrush_[button - 1]; }
    std::string SelectedFGBrush(int button) const { return selectedFgBrush_[button - 1]; }
    std::string SelectedBGBrush_Menu1() const { return SelectedBGBrush(1); }
    std::string SelectedBGBrush_Menu2() const { return SelectedBGBrush(2); }
    std::string SelectedBGBrush_Menu3() const { return SelectedBGBrush(3); }
    std::string SelectedFGBrush_Menu1() const { return SelectedFGBrush(1); }
    std::string SelectedFGBrush_Menu2() const { return SelectedFGBrush(2); }
    std::string SelectedFGBrush_Menu3() const { return SelectedFGBrush(3); }

    Commands::PageViews::GraphPage::TimeDayPeriodClickCommand& TimeDayPeriodClickCommand()
    {
        return timeDayPeriodClickCommand_;
    }
    Commands::PageViews::GraphPage::StringDateChangeCommand& StringDateChangeCommand()
    {
        return stringDateChangeCommand_;
    }

    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    void InitializeDateComboBox();
    void ResetMenuStyle();
    void CreateGraphTimeDateItem(int whichTime);
    void SetButton(int button, const char* background, const char* foreground);
    void SetLabel(int label, LabelPtr value);

    template <class T>
    void Set(T& field, T value, const std::string& name)
    {
        if (field == value) {
            return;
        }
        field = std::move(value);
        RaisePropertyChanged(name);
    }

    Commands::PageViews::GraphPage::TimeDayPeriodClickCommand timeDayPeriodClickCommand_;
    Commands::PageViews::GraphPage::StringDateChangeCommand stringDateChangeCommand_;

    // Only the battery service is ever given.
    PageServices services_;

    bool isMobileAdControlVisible_ = false;
    bool isDesktopAdControlVisible_ = false;
    Platform::DateTime currentDateTime_;
    Models::TimeDaysCollection currTimeCollection_ = Models::TimeDaysCollection::Since72Hours;
    std::int32_t rangeFactor_ = 0;
    ItemsPtr complexDayBatteryItems_;
    ItemsPtr simpleDayBatteryItems_;
    std::shared_ptr<const DateTimeItemList> dateTimeList_;
    std::shared_ptr<const DateTimeItem> selectedDate_;
    std::array<LabelPtr, 6> graphTimeDateItem_;
    std::string selectedBgBrush_[3];
    std::string selectedFgBrush_[3];
};

} // namespace Zandrell::ViewModels::AppPage
