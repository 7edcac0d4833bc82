/*
 * Drives the graph page's view model as a view would: a visit, clicks on the period buttons and
 * choices in the date list, each run on the scene's user-interface thread. Samples are first saved
 * through the battery service, and the page then picks from what the service holds. A period click
 * fills the complex graph with its range and labels, while a date selection followed by the
 * date-change command fills the simple day graph. Graph lists are compared by pointer as well as
 * by content, since a redraw needs a new list. The scene's fake clock decides which dates each
 * period covers.
 */
#include "app/App.h"
#include "app/models/CurrentDeviceFamily.h"
#include "app/models/TimeDaysCollection.h"
#include "app/viewmodels/GraphPageViewModel.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/ViewModelLocator.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/Object.h"
#include "shared/StringsConstant.h"
#include "tests/app/MainPageScene.h"
#include "tests/app/PageVisits.h"
#include "tests/framework/AsyncTestSupport.h"
#include "tests/support/TempHome.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using AppTests::MainPageScene;
using AppTests::NotificationLog;
using Framework::Navigation::NavigationMode;
using Platform::DateTime;
using Platform::Object;
using Zandrell::Models::TimeDaysCollection;
using Zandrell::Models::Battery::BatteryItemList;
using Zandrell::Models::Battery::BatteryItemPtr;
using Zandrell::ViewModels::AppPage::DateTimeItem;
using Zandrell::ViewModels::AppPage::GraphPageViewModel;

// The year is fixed at 2027, which the weekday names and the whole-number dates in the tests
// depend on.
DateTime Local(int month, int day, int hour, int minute)
{
    return DateTime(2027, month, day, hour, minute, 0, 0, Platform::DateTimeKind::Local);
}

using Labels = std::vector<std::pair<std::string, std::string>>;

// The graph page's view model over the main page scene's battery service and user-interface thread.
class GraphScene : public MainPageScene {
public:
    // The page is built on the service owned by the base class. As a member of the derived class
    // it is destroyed before that service.
    GraphScene() { page = std::make_unique<GraphPageViewModel>(*service); }

    // Starts the navigation on the user-interface thread and waits here for its end, so the page
    // can be read as soon as this returns.
    void Visit()
    {
        AsyncTests::GetWithin(
            AsyncTests::StartOn(ui, [&] { return page->OnNavigatedToAsync({}, NavigationMode::New, state); }));
    }
    void Leave() { AppTests::LeavePage(ui, *page, state); }
    void Click(const Object& parameter)
    {
        OnUi([&] { page->TimeDayPeriodClickCommand().Execute(parameter); });
    }
    // Runs only the command that follows a new selection; the selected date itself must have been
    // set before.
    void DateChanged()
    {
        OnUi([&] { page->StringDateChangeCommand().Execute(Object()); });
    }

    int ChosenButton() const { return AppTests::ChosenPeriodButton(*page); }
    Labels ShownLabels() const
    {
        Labels labels;
        // The page numbers its labels from 1 to 6. A missing label becomes "(none)", so the result
        // has six entries and a mismatch shows its position.
        for (int label = 1; label <= 6; ++label) {
            const auto item = page->GraphTimeDateItemAt(label);
            labels.emplace_back(item ? item->time : "(none)", item ? item->date : "(none)");
        }
        return labels;
    }
    // Needs a date list to be present, so tests check for null first. It also checks the range of
    // each entry along the way.
    std::vector<std::int32_t> ListedDates() const
    {
        std::vector<std::int32_t> dates;
        for (const auto& entry : *page->DateTimeList()) {
            EXPECT_EQ(entry->RangeFactor, 144);
            dates.push_back(entry->intDate);
        }
        return dates;
    }

    std::unique_ptr<GraphPageViewModel> page;
};

// Chronological; saved in this order, so the service holds them newest first. The last one is
// dated after today, as with a clock set back.
struct History {
    explicit History(GraphScene& scene)
    {
        // The tests name samples by their index here: 0 is the 17th, 1 the 18th, 2 the 19th, 3 and
        // 4 the 20th, and 5 the 21st. Adding or moving a date shifts the expected indices in the
        // tables below.
        for (const DateTime& when : {Local(3, 17, 12, 0), Local(3, 18, 0, 10), Local(3, 19, 23, 50),
                                     Local(3, 20, 0, 20), Local(3, 20, 9, 0), Local(3, 21, 8, 0)}) {
            samples.push_back(scene.SaveEarlierSample(when, "Discharging"));
        }
    }
    // Returns the saved samples themselves in the order asked for. The lists hold shared pointers,
    // so comparing with them checks identity, not equal values.
    BatteryItemList Pick(const std::vector<std::size_t>& indices) const
    {
        BatteryItemList picked;
        for (std::size_t index : indices) {
            picked.push_back(samples[index]);
        }
        return picked;
    }
    BatteryItemList samples;
};

TEST(GraphPageDispatcherTest, BeforeTheFirstVisitNothingIsShown)
{
    GraphScene scene;
    const GraphPageViewModel& page = *scene.page;
    EXPECT_EQ(page.CurrTimeCollection(), TimeDaysCollection::Since72Hours);
    EXPECT_EQ(page.RangeFactor(), 0);
    EXPECT_EQ(page.ComplexDayBatteryItems(), nullptr);
    EXPECT_EQ(page.SimpleDayBatteryItems(), nullptr);
    EXPECT_EQ(page.DateTimeList(), nullptr);
    EXPECT_EQ(page.SelectedDate(), nullptr);
    for (int label = 1; label <= 6; ++label) {
        EXPECT_EQ(page.GraphTimeDateItemAt(label), nullptr) << label;
    }
    EXPECT_EQ(scene.ChosenButton(), 0);
    EXPECT_TRUE(page.IsDesktopAdControlVisible());
    EXPECT_FALSE(page.IsMobileAdControlVisible());

    // Set before the second view model is built, so that one is created for a mobile device.
    Zandrell::App::CurrDeviceFamily = Zandrell::Models::CurrentDeviceFamily::Mobile;
    const GraphPageViewModel mobile(*scene.service);
    EXPECT_TRUE(mobile.IsMobileAdControlVisible());
    EXPECT_FALSE(mobile.IsDesktopAdControlVisible());
}

TEST(GraphPageDispatcherTest, EachPeriodShowsItsLabelsRangeButtonAndSamples)
{
    struct Row {
        const char* name;
        DateTime now;
        const char* parameter;
        int button;
        std::int32_t range;
        Labels labels;
        std::vector<std::size_t> samples; // into History, oldest first
    };
    // With now on the 20th, today takes only that date, so the sample of the 21st is left out. The
    // longer periods have a first date but no last one: 24 hours starts on the 19th, 72 hours on
    // the 18th, and both include the 21st. In the late row sample 3 is over 47 hours old and still
    // counts, because its date is yesterday's.
    const Row rows[] = {
        {"today",
         Local(3, 20, 10, 0),
         "1",
         1,
         144,
         {{"2 AM", "Sat 20"},
          {"6 AM", "Sat 20"},
          {"10 AM", "Sat 20"},
          {"2 PM", "Sat 20"},
          {"6 PM", "Sat 20"},
          {"10 PM", "Sat 20"}},
         {3, 4}},
        {"24 hours",
         Local(3, 20, 10, 0),
         "2",
         2,
         288,
         {{"4 AM", "Fri 19"},
          {"12 PM", "Fri 19"},
          {"8 PM", "Fri 19"},
          {"4 AM", "Sat 20"},
          {"12 PM", "Sat 20"},
          {"8 PM", "Sat 20"}},
         {2, 3, 4, 5}},
        {"72 hours",
         Local(3, 20, 10, 0),
         "3",
         3,
         432,
         {{"6 AM", "Thu 18"},
          {"6 PM", "Thu 18"},
          {"6 AM", "Fri 19"},
          {"6 PM", "Fri 19"},
          {"6 AM", "Sat 20"},
          {"6 PM", "Sat 20"}},
         {1, 2, 3, 4, 5}},
        // By calendar date: at 23:55 the 24 hours reach back to yesterday just after midnight.
        {"24 hours late",
         Local(3, 21, 23, 55),
         "2",
         2,
         288,
         {{"4 AM", "Sat 20"},
          {"12 PM", "Sat 20"},
          {"8 PM", "Sat 20"},
          {"4 AM", "Sun 21"},
          {"12 PM", "Sun 21"},
          {"8 PM", "Sun 21"}},
         {3, 4, 5}},
        {"today, month boundary",
         Local(4, 1, 10, 0),
         "1",
         1,
         144,
         {{"2 AM", "Thu 1"},
          {"6 AM", "Thu 1"},
          {"10 AM", "Thu 1"},
          {"2 PM", "Thu 1"},
          {"6 PM", "Thu 1"},
          {"10 PM", "Thu 1"}},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GraphScene scene;
        const History history(scene);
        // Start elsewhere so that every value of the row is a change.
        scene.clock->SetLocal(Local(1, 1, 12, 0));
        // The comparison goes through std::string, since two const char pointers would be compared
        // by address. Rows for today start from 72 hours, the others from today.
        scene.Click(Object(row.parameter == std::string("1") ? "3" : "1"));
        // Set again before the click under test, which works out its dates from the clock.
        scene.clock->SetLocal(row.now);

        // Attached after the preparatory click, so it holds only the notifications of the second
        // one.
        NotificationLog log(scene.page->PropertyChanged(), scene.ui.ThreadId());
        scene.Click(Object(row.parameter));

        EXPECT_EQ(scene.ChosenButton(), row.button);
        EXPECT_EQ(scene.page->RangeFactor(), row.range);
        EXPECT_EQ(scene.ShownLabels(), row.labels);
        ASSERT_NE(scene.page->ComplexDayBatteryItems(), nullptr);
        EXPECT_EQ(*scene.page->ComplexDayBatteryItems(), history.Pick(row.samples));
        EXPECT_EQ(scene.page->CurrTimeCollection(), TimeDaysCollection::Since72Hours) << "a click does not change it";

        // The graph redraws on a new list only, so everything else is in place before it.
        const std::vector<std::string> names = log.Names();
        // Stops the test here, as back() on an empty vector is undefined.
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.back(), "ComplexDayBatteryItems");
        EXPECT_EQ(std::count(names.begin(), names.end(), "ComplexDayBatteryItems"), 1);
        for (const char* earlier : {"RangeFactor", "GraphTimeDateItem1", "GraphTimeDateItem6"}) {
            EXPECT_EQ(std::count(names.begin(), names.end(), earlier), 1) << earlier;
        }
        // The brush properties are numbered like the buttons, so button 2 must announce
        // SelectedBGBrush_Menu2.
        const std::string chosen = "SelectedBGBrush_Menu" + std::to_string(row.button);
        EXPECT_NE(std::find(names.begin(), names.end(), chosen), names.end());
        EXPECT_TRUE(log.AllOnExpectedThread());
    }
}

TEST(GraphPageDispatcherTest, APeriodWithoutSamplesGivesAnEmptyCollection)
{
    GraphScene scene;
    const History history(scene);
    scene.Click(Object("3"));
    // Holding on to the old list keeps its address in use, so a different pointer later really
    // means a new list.
    const auto before = scene.page->ComplexDayBatteryItems();
    ASSERT_FALSE(before->empty());

    // Four days after the newest sample, so today has nothing to show.
    scene.clock->SetLocal(Local(3, 25, 10, 0));
    scene.Click(Object("1"));
    const auto after = scene.page->ComplexDayBatteryItems();
    ASSERT_NE(after, nullptr);
    // The empty result must be a new list, not null or the old one emptied, because the graph
    // redraws only for a new list.
    EXPECT_NE(after, before);
    EXPECT_TRUE(after->empty());
    EXPECT_EQ(scene.ChosenButton(), 1);
    EXPECT_EQ(scene.page->RangeFactor(), 144);
    EXPECT_EQ(scene.page->GraphTimeDateItem1()->date, "Thu 25");
}

TEST(GraphPageDispatcherTest, WithNoSamplesAVisitLeavesTheDateListAlone)
{
    GraphScene scene;
    scene.Visit();
    EXPECT_EQ(scene.page->DateTimeList(), nullptr);
    EXPECT_EQ(scene.page->SelectedDate(), nullptr);
    // The period graph is drawn even without samples, as an empty list, while the date list above
    // stays null.
    ASSERT_NE(scene.page->ComplexDayBatteryItems(), nullptr);
    EXPECT_TRUE(scene.page->ComplexDayBatteryItems()->empty());
    EXPECT_EQ(scene.ChosenButton(), 3);
    EXPECT_EQ(scene.page->RangeFactor(), 432);
    EXPECT_EQ(scene.page->GraphTimeDateItem6()->time, "6 PM");

    // Nothing in memory: the day graph keeps its nothing.
    scene.OnUi([&] { scene.page->GetSingleBatteryDataFromDatabase(20270320); });
    // Differs from a date without samples while the service holds others: that draws an empty
    // list, as the selection test shows.
    EXPECT_EQ(scene.page->SimpleDayBatteryItems(), nullptr);
}

TEST(GraphPageDispatcherTest, TheDateListHasEachDateOnceInFirstOccurrenceOrder)
{
    struct Row {
        const char* name;
        std::vector<DateTime> saved; // in saving order; the service puts each one first
        std::vector<std::int32_t> dates;
    };
    // Dates are whole numbers, year x 10000 + month x 100 + day, so 20 March 2027 is 20270320. In
    // the second row the service holds the 1st, 18th, 19th, 18th and 20th; the second 18th is
    // dropped and nothing is sorted.
    const Row rows[] = {
        {"in time order",
         {Local(3, 18, 9, 0), Local(3, 18, 10, 0), Local(3, 19, 9, 0), Local(3, 20, 8, 0), Local(3, 20, 9, 0),
          Local(3, 20, 9, 10)},
         {20270320, 20270319, 20270318}},
        // As after a hand-off import: older records in front of newer ones.
        {"out of order",
         {Local(3, 20, 8, 0), Local(3, 18, 9, 0), Local(3, 19, 9, 0), Local(3, 18, 10, 0), Local(3, 1, 7, 0)},
         {20270301, 20270318, 20270319, 20270320}},
        {"one sample", {Local(3, 20, 8, 0)}, {20270320}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GraphScene scene;
        for (const DateTime& when : row.saved) {
            scene.SaveEarlierSample(when, "Charging");
        }
        scene.Visit();
        ASSERT_NE(scene.page->DateTimeList(), nullptr);
        EXPECT_EQ(scene.ListedDates(), row.dates);
        ASSERT_NE(scene.page->SelectedDate(), nullptr);
        // Compares pointers: the selection has to be the list's own first entry, not an equal
        // copy.
        EXPECT_EQ(scene.page->SelectedDate(), scene.page->DateTimeList()->front()) << "an entry of the list";
        EXPECT_EQ(scene.page->SelectedDate()->intDate, row.dates.front());
    }
}

TEST(GraphPageDispatcherTest, EveryVisitOpensTheThreeDaysAndTheNewestDate)
{
    GraphScene scene;
    const History history(scene);
    scene.Visit();
    EXPECT_EQ(scene.page->CurrentDateTime(), MainPageScene::Morning);
    EXPECT_EQ(scene.ChosenButton(), 3);
    // The newest date is simply the first in the list, even though the 21st lies after the scene's
    // today.
    EXPECT_EQ(scene.page->SelectedDate()->intDate, 20270321);

    // Moves the page away from its opening state, to today and the oldest date, so the next visit
    // has something to reset.
    scene.Click(Object("1"));
    const auto list = scene.page->DateTimeList();
    scene.OnUi([&] { scene.page->SetSelectedDate(list->back()); });
    scene.Leave();

    // Saved last, so the service puts it in front and its date must lead the rebuilt list.
    scene.SaveEarlierSample(Local(3, 22, 7, 0), "Charging");
    scene.clock->SetLocal(MainPageScene::Morning.AddMinutes(5));
    scene.Visit();
    EXPECT_EQ(scene.page->CurrentDateTime(), MainPageScene::Morning.AddMinutes(5));
    EXPECT_EQ(scene.ChosenButton(), 3);
    EXPECT_EQ(scene.page->RangeFactor(), 432);
    // Samples 1 to 5 of the history and the new one; the 17th lies before the three days.
    EXPECT_EQ(scene.page->ComplexDayBatteryItems()->size(), 6U);
    EXPECT_NE(scene.page->DateTimeList(), list) << "rebuilt at every visit";
    EXPECT_EQ(scene.ListedDates(),
              (std::vector<std::int32_t>{20270322, 20270321, 20270320, 20270319, 20270318, 20270317}));
    EXPECT_EQ(scene.page->SelectedDate()->intDate, 20270322);
}

TEST(GraphPageDispatcherTest, OnlyTheThreePeriodTextsChooseAPeriod)
{
    struct Row {
        const char* name;
        Object parameter;
        int button; // 0: the today choice made before stays
    };
    // The parameter is compared as text, so the number 2 works like "2". Nothing is trimmed: " 2"
    // is ignored just as "0", "4" and an empty object are.
    const Row rows[] = {
        {"1", Object("1"), 1},       {"2", Object("2"), 2},
        {"3", Object("3"), 3},       {"number 2", Object(std::int32_t{2}), 2},
        {"0", Object("0"), 0},       {"4", Object("4"), 0},
        {"empty", Object(""), 0},    {"none", Object(), 0},
        {"padded", Object(" 2"), 0}, {"yes", Object(true), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GraphScene scene;
        const History history(scene);
        // Today is chosen first, so an ignored parameter can be told from one that falls back to
        // the 72 hours a visit opens with.
        scene.Click(Object("1"));
        const auto todayList = scene.page->ComplexDayBatteryItems();
        // The command accepts even the parameters it ignores; the choice is made only when it
        // runs.
        EXPECT_TRUE(scene.page->TimeDayPeriodClickCommand().CanExecute(row.parameter));
        scene.Click(row.parameter);
        if (row.button == 0) {
            EXPECT_EQ(scene.ChosenButton(), 1);
            EXPECT_EQ(scene.page->ComplexDayBatteryItems(), todayList);
            EXPECT_EQ(scene.page->RangeFactor(), 144);
        } else {
            EXPECT_EQ(scene.ChosenButton(), row.button);
            // Holds for "1" as well: choosing the current period again still builds a new list.
            EXPECT_NE(scene.page->ComplexDayBatteryItems(), todayList) << "a new list at every choice";
            EXPECT_EQ(scene.page->RangeFactor(), 144 * row.button);
        }
    }
}

TEST(GraphPageDispatcherTest, TheDateListSelectionDrawsTheDayGraph)
{
    GraphScene scene;
    const History history(scene);

    scene.DateChanged();
    EXPECT_EQ(scene.page->SimpleDayBatteryItems(), nullptr) << "nothing selected: nothing to draw";

    scene.Visit();
    EXPECT_EQ(scene.page->SimpleDayBatteryItems(), nullptr) << "a visit leaves the day graph to the date list";

    struct Row {
        std::size_t entry; // of DateTimeList
        std::int32_t date;
        std::vector<std::size_t> samples; // into History, oldest first
    };
    // The list runs 21, 20, 19, 18, 17, so entry 4 is the 17th. Samples come out oldest first, the
    // reverse of the service's order. The last row returns to the 20th to show that a date drawn
    // earlier is drawn again.
    const Row rows[] = {{0, 20270321, {5}}, {1, 20270320, {3, 4}}, {4, 20270317, {0}}, {1, 20270320, {3, 4}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.date);
        const auto entry = scene.page->DateTimeList()->at(row.entry);
        ASSERT_EQ(entry->intDate, row.date);
        const auto before = scene.page->SimpleDayBatteryItems();
        // Listens from before the selection, so a count of 1 covers both steps: selecting the date
        // and running the command must publish the day graph once between them.
        NotificationLog log(scene.page->PropertyChanged(), scene.ui.ThreadId());
        scene.OnUi([&] { scene.page->SetSelectedDate(entry); });
        scene.DateChanged();
        ASSERT_NE(scene.page->SimpleDayBatteryItems(), nullptr);
        EXPECT_NE(scene.page->SimpleDayBatteryItems(), before);
        EXPECT_EQ(*scene.page->SimpleDayBatteryItems(), history.Pick(row.samples));
        EXPECT_EQ(log.Count("SimpleDayBatteryItems"), 1U);
        EXPECT_TRUE(log.AllOnExpectedThread());
    }

    // A date without samples draws an empty day.
    scene.OnUi([&] { scene.page->SetSelectedDate(std::make_shared<const DateTimeItem>(DateTimeItem{20270101, 144})); });
    // The selected entry was made by hand and is not in the date list; the command goes by its
    // date alone.
    scene.DateChanged();
    ASSERT_NE(scene.page->SimpleDayBatteryItems(), nullptr);
    EXPECT_TRUE(scene.page->SimpleDayBatteryItems()->empty());
}

TEST(GraphPageDispatcherTest, TheDayGraphNeverReadsTheDatabase)
{
    GraphScene scene;
    const History history(scene);
    {
        // The inner block closes this connection before the page is used. The samples were saved
        // beforehand, so the service still holds them in memory.
        SQLite::Database database(Shared::StringsConstant::BattryDatabase(), SQLite::OPEN_READWRITE);
        database.exec("DROP TABLE BatteryItem");
    }
    // Confirms that a read of the table now fails; without this the checks below would prove
    // nothing.
    ASSERT_THROW(MainPageScene::StoredRows(), SQLite::Exception) << "the table is gone";

    scene.Visit();
    EXPECT_EQ(scene.page->SelectedDate()->intDate, 20270321);
    EXPECT_EQ(*scene.page->ComplexDayBatteryItems(), history.Pick({1, 2, 3, 4, 5}));
    // Called directly, since a visit does not draw the day graph. Whatever its name says, it has
    // to find the samples of the 20th in memory.
    scene.OnUi([&] { scene.page->GetSingleBatteryDataFromDatabase(20270320); });
    ASSERT_NE(scene.page->SimpleDayBatteryItems(), nullptr);
    EXPECT_EQ(*scene.page->SimpleDayBatteryItems(), history.Pick({3, 4}));
}

TEST(GraphPageDispatcherTest, TheBindingsNameEveryShownValueAndBothCommands)
{
    GraphScene scene;
    const History history(scene);
    scene.Visit();
    const auto& table = scene.page->Bindings();
    // The list passes through the binding as a shared reference, so the pointer must be the page's
    // own.
    const auto list = table.GetValue(*scene.page, "ComplexDayBatteryItems").AsReference<const BatteryItemList>();
    EXPECT_EQ(list, scene.page->ComplexDayBatteryItems());
    EXPECT_EQ(table.GetValue(*scene.page, "RangeFactor").As<std::int32_t>(), 432);
    // The binding gives the enumeration as its number; 2 stands for Since72Hours.
    EXPECT_EQ(table.GetValue(*scene.page, "CurrTimeCollection").As<std::int32_t>(), 2);
    EXPECT_EQ(table.GetValue(*scene.page, "SelectedBGBrush_Menu3").As<std::string>(), "Acent_Brush");
    EXPECT_EQ(table.GetCommand(*scene.page, "TimeDayPeriodClickCommand"), &scene.page->TimeDayPeriodClickCommand());
    EXPECT_EQ(table.GetCommand(*scene.page, "StringDateChangeCommand"), &scene.page->StringDateChangeCommand());

    // The date list's selection comes back through the binding.
    const auto oldest = scene.page->DateTimeList()->back();
    // Writes the shared entry back as a view would, and the page must keep that same object rather
    // than a copy.
    scene.OnUi([&] { table.SetValue(*scene.page, "SelectedDate", Object::FromReference(oldest)); });
    EXPECT_EQ(scene.page->SelectedDate(), oldest);
}

TEST(GraphPageLocatorTest, TheLocatorKeepsOneGraphPage)
{
    // Declared before the locator, so it outlives everything the locator creates.
    TestSupport::TempHome home;
    Zandrell::ViewModels::ViewModelLocator locator;
    GraphPageViewModel& first = locator.GraphPageViewModel();
    // Compares addresses: a second request must return the view model made by the first.
    EXPECT_EQ(&first, &locator.GraphPageViewModel());
    EXPECT_EQ(first.CurrTimeCollection(), TimeDaysCollection::Since72Hours);
}

} // namespace
