/*
 * Opens the status, statistics and graph pages from the main page's commands and compares what
 * they show with their view models. Most tests first store a made-up battery history of three
 * days, which the app's start then takes in; one shows a chosen report instead. Expected texts are
 * made by running the view model's value through a converter, so the tests check that the value
 * reaches the page in the right form. Values that background jobs publish are awaited with
 * SpinUntil before they are compared.
 */
#include "app/Views/AppPageView/GraphPage.h"
#include "app/Views/AppPageView/StatisticsPage.h"
#include "app/Views/AppPageView/StatusPage.h"
#include "app/Views/MainPage.h"
#include "app/controls/qt/AreaGraphItem.h"
#include "app/converters/ChargeRateToStringConvertor.h"
#include "app/converters/DoubleToPercentStringConvertors.h"
#include "app/converters/IntDateToStringDateConvertor.h"
#include "app/converters/MinutesToTimeStringConvertor.h"
#include "app/viewmodels/GraphPageViewModel.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/StatisticsPageViewModel.h"
#include "app/viewmodels/StatusPageViewModel.h"
#include "framework/qt/QtWindow.h"
#include "platform/foundation/DateTime.h"
#include "platform/foundation/TimeSpan.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/power/BatteryReport.h"
#include "platform/power/BatteryStatus.h"
#include "shared/StringsConstant.h"
#include "tests/app_views/AppWindowScene.h"
#include "tests/app_views/DrawnGraph.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using AppViewsTests::AppWindowScene;
using Platform::DateTime;

// The order counts here and in the two lists below: ExpectElements compares by index, so the name
// at index i belongs to connection i + 1.
const std::vector<std::string> kStatusPageElements{"AdaptiveVisualStateGroup",
                                                   "VisualStateNarrow",
                                                   "VisualStateNormal",
                                                   "VisualStateNormalWide",
                                                   "VisualStateWide",
                                                   "DesktopAdControl",
                                                   "PhoneAdControl",
                                                   "CurrentStatusGrid",
                                                   "Grid2",
                                                   "CurrentStatusGridTranslateY"};

const std::vector<std::string> kStatisticsPageElements{"AdaptiveVisualStateGroup",
                                                       "VisualStateNarrow",
                                                       "VisualStateNormal",
                                                       "VisualStateNormalWide",
                                                       "VisualStateWide",
                                                       "DesktopAdControl",
                                                       "PhoneAdControl",
                                                       "Grid1",
                                                       "Grid2",
                                                       "Grid3",
                                                       "Grid4"};

const std::vector<std::string> kGraphPageElements{"AdaptiveVisualStateGroup",
                                                  "VisualStateNarrow",
                                                  "VisualStateNormal",
                                                  "VisualStateNormalWide",
                                                  "VisualStateWide",
                                                  "DesktopAdControl",
                                                  "PhoneAdControl",
                                                  "Grid1",
                                                  "Grid2",
                                                  "AreaGraphSimpleRootGrid",
                                                  "AreaGraphControlSimple",
                                                  "AreaGraphComplexRootGrid",
                                                  "AreaGraphControlComplex"};

// Today so far and the two days before, one sample every 15 minutes: discharging at about 12 %
// an hour down to a quarter, charging at 40 % an hour up to full, an hour idle on the charger.
// The start imports them from the hand-off file. Anchored at the real clock, which the pages read.
void StoreThreeDays()
{
    // The full charge in mWh, to which the rates below relate: 5400 / 45000 is 12 % an hour or 3
    // points in 15 minutes, and 18000 / 45000 is 40 % an hour or 10 points. The level steps have
    // to change together with the rates.
    constexpr std::int32_t kFull = 45'000;
    // Ending a minute ago keeps every stored sample in the past.
    const DateTime end = DateTime::Now().AddMinutes(-1);
    double level = 70;
    int idleSteps = 0;
    bool charging = false;
    // The level starts at 70 and reaches 25 after 15 samples. Eight charging samples then bring it
    // to 100, four idle ones follow, and the next fall from 100 to 25 takes 25 samples. From there
    // on the pattern repeats every 37 samples, or 9 hours and 15 minutes.
    for (DateTime at = DateTime::Today().AddDays(-2).AddMinutes(5); at < end; at = at.AddMinutes(15)) {
        std::string status;
        std::int32_t rate = 0;
        // Idle is tested first, so the four steps set at full charge run out before anything else.
        // As charging was cleared at the same time, discharging comes next.
        if (idleSteps > 0) {
            status = "Idle";
            --idleSteps;
        } else if (charging) {
            status = "Charging";
            rate = 18'000;
            // The cap matters on the last step: from 25 the level climbs to 95, and another 10
            // would make 105.
            level = std::min(100.0, level + 10);
            if (level >= 100) {
                charging = false;
                idleSteps = 4;
            }
        } else {
            status = "Discharging";
            rate = 5'400;
            level -= 3;
            // The sample that reaches 25 is still stored as discharging; the change takes effect
            // with the next one.
            charging = level <= 25;
        }
        // The level is stored as remaining capacity: 25 % becomes 11250 mWh.
        AppWindowScene::StoreSample(at, status, rate, static_cast<std::int32_t>(level / 100 * kFull));
    }
}

// Uses the current culture, so the expected text follows the language and number format the test
// runs under. The converter is taken as an rvalue so that callers can pass a temporary.
QString Converted(Framework::Data::IValueConverter&& converter, const Platform::Object& value)
{
    const Platform::Object text =
        converter.Convert(value, "String", {}, Platform::Globalization::CultureInfo::CurrentCulture().Name());
    return QString::fromStdString(text.As<std::string>());
}

// Items a repeater made have the page's items as visual parents only.
QObject* FindIn(QQuickItem& item, const QString& name)
{
    // The QObject tree is searched first. If that finds nothing, the walk goes down the visual
    // children and repeats both searches in each, so objects inside an item made by a repeater are
    // found too.
    if (QObject* found = item.findChild<QObject*>(name)) {
        return found;
    }
    for (QQuickItem* child : item.childItems()) {
        // findChild looks only at descendants, so the child's own name has to be compared here.
        if (child->objectName() == name) {
            return child;
        }
        if (QObject* found = FindIn(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

QObject* Named(const Framework::Qt::QtPage& page, const QString& name)
{
    return FindIn(page.Item(), name);
}

// A missing object gives a text with its name in it, so a failed comparison tells which one was
// not found.
QString TextOf(const Framework::Qt::QtPage& page, const QString& name)
{
    const QObject* found = Named(page, name);
    return found == nullptr ? QStringLiteral("<missing %1>").arg(name) : found->property("text").toString();
}

// A missing button or background gives an invalid colour, which is not equal to any valid one.
QColor ButtonBackground(const Framework::Qt::QtPage& page, const QString& button)
{
    const QObject* found = Named(page, button);
    if (found == nullptr) {
        return {};
    }
    const auto* background = found->property("background").value<QQuickItem*>();
    return background == nullptr ? QColor() : background->property("color").value<QColor>();
}

// A failed ASSERT returns from this helper only, and the calling test carries on with its own
// checks. The sizes come first because the loop indexes both lists.
void ExpectElements(const std::vector<QObject*>& elements, const std::vector<std::string>& names)
{
    ASSERT_EQ(elements.size(), names.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        ASSERT_NE(elements[i], nullptr) << names[i];
        EXPECT_EQ(elements[i]->objectName().toStdString(), names[i]) << "connection " << i + 1;
    }
}

// From the main page once its entry animation has run: the wait before it must not outlive the
// scene.
template <class Page>
Page* OpenPage(AppWindowScene& s, Framework::Commands::ICommand& goTo)
{
    // Null is the answer both when the main page is not the one shown and when its panel does not
    // come in, so callers have to check the result before using it.
    auto* main = dynamic_cast<Zandrell::Views::MainPage*>(s.ShownPage());
    if (main == nullptr || !AppWindowScene::SpinUntil([&] {
            return main->NamedElement("CommonSettingGrid")->property("opacity").toDouble() == 1.0;
        })) {
        return nullptr;
    }
    goTo.Execute({});
    // Set by the condition below on each pass, so the page that ended the wait is the one returned
    // and no second cast is needed.
    Page* page = nullptr;
    const bool shown = AppWindowScene::SpinUntil([&] {
        page = dynamic_cast<Page*>(s.ShownPage());
        return page != nullptr;
    });
    return shown ? page : nullptr;
}

TEST(PagesWindowTest, StatusPageShowsTheReportThroughTheConverters)
{
    // The scene's clock starts at the real time because the stored samples are laid out around it;
    // a fixed date would set the two apart. The samples are stored before Run, whose start reads
    // them in.
    AppWindowScene scene(DateTime::Now());
    StoreThreeDays();
    const bool ran = scene.Run([](AppWindowScene& s) {
        auto* page = OpenPage<Zandrell::Views::AppPageView::StatusPage>(
            s, s.Locator().MainPageViewModel().GoTo_StatusPage_Command());
        ASSERT_NE(page, nullptr) << "the main page's command opens the status page";
        ExpectElements(page->ConnectedElements(), kStatusPageElements);

        auto& vm = s.Locator().StatusPageViewModel();
        // The time since the last charge comes from a pool job over the imported samples.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return vm.TimeSinceLastCharge() > 0; }));
        EXPECT_FALSE(vm.BatteryStatusStr().empty());
        // This and the comparisons below take the expected value from the view model, so they test
        // the way from there to the text and not the number itself.
        EXPECT_EQ(TextOf(*page, "BatteryStatusText").toStdString(), vm.BatteryStatusStr());
        EXPECT_EQ(TextOf(*page, "BatteryPercentText"),
                  Converted(Zandrell::Converters::DoubleToPercentStringConvertors(), vm.BatteryPercent()));
        EXPECT_EQ(TextOf(*page, "BatteryHealthText"), QStringLiteral("90%")) << "45000 of 50000 mWh";
        EXPECT_EQ(vm.BattPhyPerBrush(), "BrushBatteryLevel2");
        EXPECT_EQ(TextOf(*page, "ChargeRatePercentText"),
                  Converted(Zandrell::Converters::ChargeRateToStringConvertor(), vm.ChargeRatePercent()));
        EXPECT_EQ(TextOf(*page, "RemainingTimeText"),
                  Converted(Zandrell::Converters::MinutesToTimeStringConvertor(), vm.RemainingTimeInMinutes()));
        EXPECT_EQ(TextOf(*page, "CRRemainingTimeText"),
                  Converted(Zandrell::Converters::MinutesToTimeStringConvertor(), vm.CR_RemainingTimeInMinutes()));
        // Both sides are read again on each pass, since the value can change in the view model
        // before the text follows it.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] {
            return TextOf(*page, "TimeSinceLastChargeText") ==
                   Converted(Zandrell::Converters::MinutesToTimeStringConvertor(), vm.TimeSinceLastCharge());
        })) << TextOf(*page, "TimeSinceLastChargeText").toStdString();
        EXPECT_NE(TextOf(*page, "TimeSinceLastChargeText"), QStringLiteral("..."));
        EXPECT_TRUE(TextOf(*page, "DesignCapacityText").endsWith(QStringLiteral(" mWh")));
        // The thousands separator depends on the culture, so everything but digits is removed:
        // "50,000 mWh" and "50.000 mWh" both become 50000.
        EXPECT_EQ(TextOf(*page, "DesignCapacityText").remove(QRegularExpression(QStringLiteral("[^0-9]"))),
                  QStringLiteral("50000"));
        s.Screenshot("status-page");
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

TEST(PagesWindowTest, StatusPageShowsBothRemainingTimesWhenThePowerManagerAndTheReportDisagree)
{
    AppWindowScene scene(DateTime::Now());
    const bool ran = scene.Run([](AppWindowScene& s) {
        // The report says charging at 9000 mW with half of 45000 mWh left; the power manager
        // says discharging with 200 minutes to go.
        s.ShowReport(
            Platform::Power::BatteryReport(Platform::Power::BatteryStatus::Charging, {50'000, 45'000, 22'500, 9'000}),
            Platform::Power::BatteryStatus::Discharging, Platform::TimeSpan::FromMinutes(200));
        auto* page = OpenPage<Zandrell::Views::AppPageView::StatusPage>(
            s, s.Locator().MainPageViewModel().GoTo_StatusPage_Command());
        ASSERT_NE(page, nullptr);
        auto& vm = s.Locator().StatusPageViewModel();
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return vm.CR_RemainingTimeInMinutes() > 0; }));
        EXPECT_DOUBLE_EQ(vm.RemainingTimeInMinutes(), 200) << "from the power manager";
        // 22500 of 45000 mWh is 50 %, and 9000 mW against 45000 mWh is 20 % an hour, so the
        // missing 50 points take 2.5 hours or 150 minutes. As this differs from the power
        // manager's 200, texts that were swapped would be noticed.
        EXPECT_DOUBLE_EQ(vm.CR_RemainingTimeInMinutes(), 150) << "(100 - 50) * 60 / 20 from the report";
        using Zandrell::Converters::MinutesToTimeStringConvertor;
        EXPECT_EQ(TextOf(*page, "RemainingTimeText"), Converted(MinutesToTimeStringConvertor(), 200.0));
        EXPECT_EQ(TextOf(*page, "CRRemainingTimeText"), Converted(MinutesToTimeStringConvertor(), 150.0));
        s.Screenshot("status-page-disagreeing");
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

TEST(PagesWindowTest, StatisticsPageOpensOnWeeklyAndFollowsThePeriodButtons)
{
    AppWindowScene scene(DateTime::Now());
    StoreThreeDays();
    const bool ran = scene.Run([](AppWindowScene& s) {
        auto* page = OpenPage<Zandrell::Views::AppPageView::StatisticsPage>(
            s, s.Locator().MainPageViewModel().GoTo_StatisticsPage_Command());
        ASSERT_NE(page, nullptr) << "the main page's command opens the statistics page";
        ExpectElements(page->ConnectedElements(), kStatisticsPageElements);

        auto& vm = s.Locator().StatisticsPageViewModel();
        // The background expected on the button of the active period, and on no other period
        // button.
        const QColor chosen = QColor(0x00, 0x63, 0xb1);
        // What the shown texts must read once the period's jobs have published.
        auto shownMatches = [&] {
            using Zandrell::Converters::ChargeRateToStringConvertor;
            using Zandrell::Converters::DoubleToPercentStringConvertors;
            using Zandrell::Converters::MinutesToTimeStringConvertor;
            // The texts and the view model's values are read at the time of the call, so the same
            // function can be waited on again after each change of period.
            return TextOf(*page, "ChargingSharePercent") ==
                       Converted(DoubleToPercentStringConvertors(), vm.ChargingTimePer()) &&
                   TextOf(*page, "DischargingSharePercent") ==
                       Converted(DoubleToPercentStringConvertors(), vm.DischargingTimePer()) &&
                   TextOf(*page, "IdleSharePercent") ==
                       Converted(DoubleToPercentStringConvertors(), vm.IdleTimePer()) &&
                   TextOf(*page, "ChargingShareTime") ==
                       Converted(MinutesToTimeStringConvertor(), vm.TotalChargingTime()) &&
                   TextOf(*page, "AvgChargeRateText") ==
                       Converted(ChargeRateToStringConvertor(), vm.AvgChargeRatePercent()) &&
                   TextOf(*page, "AvgDischargeRateText") ==
                       Converted(ChargeRateToStringConvertor(), vm.AvgDischargeRatePercent()) &&
                   TextOf(*page, "TotalPluggedInCountText").toStdString() == vm.TotalPluggedInCount();
        };

        // The view model's figures are awaited first. Texts and values could also agree before the
        // jobs have published anything, and then the next wait would end too early.
        ASSERT_TRUE(AppWindowScene::SpinUntil(
            [&] { return !vm.TotalPluggedInCount().empty() && vm.TotalDischargingTime() > 0; }));
        ASSERT_TRUE(AppWindowScene::SpinUntil(shownMatches));
        EXPECT_EQ(ButtonBackground(*page, "WeeklyButton"), chosen) << "every visit opens on Weekly";
        // The stored pattern starts to charge five times within its first two days, so two is a
        // low bound that holds at any time of day.
        EXPECT_GE(std::stoi(vm.TotalPluggedInCount()), 2) << "three days of cycles";
        // The shares must add up to exactly 100, with no allowance for rounding.
        EXPECT_EQ(vm.ChargingTimePer() + vm.DischargingTimePer() + vm.IdleTimePer(), 100);
        s.Screenshot("statistics-page");
        // The count on Weekly is the measure for the other periods in the loop.
        const std::size_t weekly = vm.BatteryItemsDescByDate()->size();

        struct Case {
            const char* parameter;
            const char* button;
        };
        // Weekly is already active when the page opens, so it comes last: there the click has to
        // bring about a real change, back from Overall.
        for (const Case& c : {Case{"1", "TodayButton"}, Case{"3", "OverallButton"}, Case{"2", "WeeklyButton"}}) {
            SCOPED_TRACE(c.parameter);
            vm.TimePeriodClickCommand().Execute(std::string(c.parameter));
            // The colours are read right after the command, without a wait, so the buttons must
            // have changed by the time Execute returns. The texts depend on jobs and are awaited
            // at the end of the loop.
            EXPECT_EQ(ButtonBackground(*page, c.button), chosen);
            for (const char* other : {"TodayButton", "WeeklyButton", "OverallButton"}) {
                if (QString::fromUtf8(other) != QString::fromUtf8(c.button)) {
                    EXPECT_NE(ButtonBackground(*page, other), chosen) << other;
                }
            }
            const std::size_t count = vm.BatteryItemsDescByDate()->size();
            if (std::string(c.parameter) == "1") {
                // The week also holds the samples of the two days before, 96 for each day of 24
                // hours.
                EXPECT_LT(count, weekly) << "today holds fewer samples than the week";
            } else {
                // Not an exact match, as the app may have added samples since the first count.
                EXPECT_GE(count, weekly);
            }
            EXPECT_TRUE(AppWindowScene::SpinUntil(shownMatches));
        }
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

TEST(PagesWindowTest, GraphPageDrawsThePeriodAndTheDayAndFollowsThePeriodButtons)
{
    AppWindowScene scene(DateTime::Now());
    StoreThreeDays();
    const bool ran = scene.Run([](AppWindowScene& s) {
        auto* page = OpenPage<Zandrell::Views::AppPageView::GraphPage>(
            s, s.Locator().MainPageViewModel().GoTo_GraphPage_Command());
        ASSERT_NE(page, nullptr) << "the main page's command opens the graph page";
        const std::vector<QObject*> elements = page->ConnectedElements();
        ExpectElements(elements, kGraphPageElements);
        auto* simpleRoot = qobject_cast<QQuickItem*>(page->NamedElement("AreaGraphSimpleRootGrid"));
        auto* simple =
            qobject_cast<Zandrell::Controls::Quick::AreaGraphItem*>(page->NamedElement("AreaGraphControlSimple"));
        auto* complexRoot = qobject_cast<QQuickItem*>(page->NamedElement("AreaGraphComplexRootGrid"));
        auto* complex =
            qobject_cast<Zandrell::Controls::Quick::AreaGraphItem*>(page->NamedElement("AreaGraphControlComplex"));
        ASSERT_TRUE(simpleRoot && simple && complexRoot && complex);

        auto& vm = s.Locator().GraphPageViewModel();
        // The visit opens the three days; its list reaches the graph, its width the grid's.
        ASSERT_TRUE(AppWindowScene::SpinUntil(
            [&] { return complex->DataSourceList() != nullptr && complexRoot->width() > 0; }));
        // The factor grows by 144 with each day shown: 3 * 144 = 432 for the three days here, and
        // 144 for the single day of the other graph.
        EXPECT_EQ(complex->RangeFactor(), 432);
        EXPECT_EQ(complex->AreaWidth(), complexRoot->width());
        EXPECT_EQ(simple->AreaWidth(), simpleRoot->width());
        EXPECT_EQ(complex->DataSourceList()->size(), vm.ComplexDayBatteryItems()->size());
        // Two days of 24 hours give 192 samples at four an hour, so the bound holds even just
        // after midnight.
        EXPECT_GT(complex->DataSourceList()->size(), 100u) << "two whole days and today so far";
        s.Screenshot("graph-page-arrival");
        {
            SCOPED_TRACE("on arrival");
            AppViewsTests::ExpectDrawnToItsBox(*complex, *complexRoot);
        }

        // The date list selects the newest date and draws it in the day graph.
        ASSERT_NE(vm.DateTimeList(), nullptr);
        // Checked before the list is indexed below, where entry 1 is picked.
        ASSERT_GE(vm.DateTimeList()->size(), 3u);
        ASSERT_NE(vm.SelectedDate(), nullptr);
        const std::int32_t today = Shared::StringsConstant::GetDateInInt(DateTime::Now());
        EXPECT_EQ(vm.SelectedDate()->intDate, today);
        // The day graph gets its list only after the date has been selected, so it may still be
        // null at this point.
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return simple->DataSourceList() != nullptr; }))
            << "the selection invokes the date command";
        EXPECT_EQ(simple->RangeFactor(), 144);
        EXPECT_EQ(Named(*page, "DateList")->property("displayText").toString(),
                  Converted(Zandrell::Converters::IntDateToStringDateConvertor(), today));

        // Picking another date in the list hands its entry back to the view model.
        const std::int32_t yesterday = (*vm.DateTimeList())[1]->intDate;
        // Emits the signal with index 1 as its argument, just as a choice in the list would, so
        // the selection has to reach the view model through the page's handler.
        QMetaObject::invokeMethod(Named(*page, "DateList"), "activated", Q_ARG(int, 1));
        ASSERT_TRUE(AppWindowScene::SpinUntil([&] {
            const auto items = simple->DataSourceList();
            // The selected date can change before the new list reaches the graph, so the list's
            // own first item is checked as well, after the tests for null and empty that front()
            // needs.
            return vm.SelectedDate()->intDate == yesterday && items && !items->empty() &&
                   items->front()->Date() == yesterday;
        }));
        const auto day = simple->DataSourceList();
        for (const auto& item : *day) {
            EXPECT_EQ(item->Date(), yesterday);
        }
        EXPECT_EQ(Named(*page, "DateList")->property("displayText").toString(),
                  Converted(Zandrell::Converters::IntDateToStringDateConvertor(), yesterday));
        {
            SCOPED_TRACE("the day graph");
            AppViewsTests::ExpectDrawnToItsBox(*simple, *simpleRoot);
        }

        struct Case {
            const char* parameter;
            int rangeFactor;
            const char* firstTime;
            const char* lastTime;
            int firstDaysAgo;
            const char* screenshot;
        };
        // The times fit six evenly spaced marks: over one day from 2 AM to 10 PM in steps of 4
        // hours, over two days from 4 AM to 8 PM on the second in steps of 8, and over three from
        // 6 AM to 6 PM on the third in steps of 12. The page arrives on three days, so the first
        // case already changes the period.
        for (const Case& c : {Case{"1", 144, "2 AM", "10 PM", 0, "graph-page-today"},
                              Case{"2", 288, "4 AM", "8 PM", 1, "graph-page-24hours"},
                              Case{"3", 432, "6 AM", "6 PM", 2, "graph-page-72hours"}}) {
            SCOPED_TRACE(c.parameter);
            // Taken before the command so that the wait can tell the new list from the old one;
            // the checks below would otherwise run against the previous period.
            const auto before = complex->DataSourceList();
            vm.TimeDayPeriodClickCommand().Execute(std::string(c.parameter));
            ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return complex->DataSourceList() != before; }));
            EXPECT_EQ(complex->RangeFactor(), c.rangeFactor);
            EXPECT_EQ(vm.RangeFactor(), c.rangeFactor);
            EXPECT_EQ(TextOf(*page, "AxisTime1").toStdString(), c.firstTime);
            EXPECT_EQ(TextOf(*page, "AxisTime6").toStdString(), c.lastTime);
            EXPECT_EQ(TextOf(*page, "AxisDate1").toStdString(), vm.GraphTimeDateItem1()->date);
            EXPECT_EQ(TextOf(*page, "AxisDate6").toStdString(), vm.GraphTimeDateItem6()->date);
            // The earliest date the period may hold: with firstDaysAgo at 2 it is the day before
            // yesterday, and for today's graph it is today.
            const std::int32_t first = Shared::StringsConstant::GetDateInInt(DateTime::Now().AddDays(-c.firstDaysAgo));
            const auto drawn = complex->DataSourceList();
            for (const auto& item : *drawn) {
                EXPECT_GE(item->Date(), first);
            }
            s.Screenshot(c.screenshot);
            AppViewsTests::ExpectDrawnToItsBox(*complex, *complexRoot);
        }

        // Each resize of the window, narrower and lower or only lower, redraws at the new height.
        struct Size {
            int width;
            int height;
            const char* screenshot;
        };
        for (const Size& size : {Size{900, 600, "graph-page-smaller"}, Size{900, 680, "graph-page-taller"}}) {
            SCOPED_TRACE(size.screenshot);
            // Read before the resize, because the wait ends when the height differs from it. Both
            // sizes must therefore change the height; a size that changed only the width would
            // never meet the condition.
            const double before = complexRoot->height();
            s.Host().Window().Window().resize(size.width, size.height);
            ASSERT_TRUE(AppWindowScene::SpinUntil([&] { return complexRoot->height() != before; }));
            s.Screenshot(size.screenshot);
            AppViewsTests::ExpectDrawnToItsBox(*complex, *complexRoot);
            AppViewsTests::ExpectDrawnToItsBox(*simple, *simpleRoot);
        }
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

} // namespace
