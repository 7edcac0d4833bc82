// Every name that a page's markup reads from its view models is listed in the property table of
// the view model it reads it from: a misspelt binding fails here instead of showing "..." or
// nothing on screen. The markup is read as the build packs it, from the source folder.
#include "app/Views/ViewResources.h"
#include "app/viewmodels/AboutPartViewModel.h"
#include "app/viewmodels/BusyViewModel.h"
#include "app/viewmodels/GraphPageViewModel.h"
#include "app/viewmodels/LockScreenPartViewModel.h"
#include "app/viewmodels/MainPageViewModel.h"
#include "app/viewmodels/NotificationsPartViewModel.h"
#include "app/viewmodels/SettingItem.h"
#include "app/viewmodels/SettingsPageViewModel.h"
#include "app/viewmodels/SettingsPartViewModel.h"
#include "app/viewmodels/StatisticsPageViewModel.h"
#include "app/viewmodels/StatusPageViewModel.h"
#include "framework/mvvm/PropertyTable.h"
#include "platform/foundation/DateTime.h"
#include "tests/app_views/AppWindowScene.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using AppViewsTests::AppWindowScene;
using Framework::Mvvm::PropertyTable;

std::string Markup(const std::string& relative)
{
    const std::filesystem::path file =
        std::filesystem::path(ZANDRELL_TEST_SOURCE_DIR) / ".." / "app" / "Views" / relative;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> Listed(const PropertyTable& table)
{
    std::set<std::string> names;
    for (const auto& property : table.Properties()) {
        names.insert(property.name);
    }
    for (const auto& command : table.Commands()) {
        names.insert(command.name);
    }
    return names;
}

// The names read after the prefix ("page.dataContext.", or key: "...", as a regular expression
// whose first group is the name).
std::set<std::string> Read(const std::string& markup, const std::string& pattern)
{
    std::set<std::string> names;
    const QRegularExpression expression(QString::fromStdString(pattern));
    for (auto it = expression.globalMatch(QString::fromStdString(markup)); it.hasNext();) {
        names.insert(it.next().captured(1).toStdString());
    }
    return names;
}

// What a page reads through one way in, and the table that must list it.
struct Reach {
    std::string pattern;
    const PropertyTable* table;
    // The way in is used at least once: a page that drops it is told, so the case is kept true.
    bool used = true;
};

struct PageCase {
    std::string markup;
    std::vector<Reach> reaches;
};

void ExpectListed(const PageCase& page)
{
    SCOPED_TRACE(page.markup);
    const std::string markup = Markup(page.markup);
    ASSERT_FALSE(markup.empty()) << "the markup is there";
    for (const Reach& reach : page.reaches) {
        SCOPED_TRACE(reach.pattern);
        const std::set<std::string> read = Read(markup, reach.pattern);
        EXPECT_EQ(!read.empty(), reach.used);
        const std::set<std::string> listed = Listed(*reach.table);
        for (const std::string& name : read) {
            EXPECT_TRUE(listed.contains(name)) << "\"" << name << "\" is read but not a bindable name";
        }
    }
}

const std::string kContext = R"(\b(?:page|root)\.dataContext\.(\w+))";

std::string Through(const std::string& prefix)
{
    return R"(\b)" + QRegularExpression::escape(QString::fromStdString(prefix)).toStdString() + R"((\w+))";
}

TEST(BindingNamesTest, EveryNameAPageReadsIsInItsViewModelsTable)
{
    AppWindowScene scene(Platform::DateTime(2027, 3, 20, 10, 0, 0, 0, Platform::DateTimeKind::Local));
    const bool ran = scene.Run([](AppWindowScene& s) {
        auto& locator = s.Locator();
        auto& settings = locator.SettingsPageViewModel();
        const PropertyTable& settingsTable = settings.Bindings();
        const PropertyTable& part = settings.SettingsPartViewModel()->Bindings();
        const PropertyTable& notifications = settings.NotificationsPartViewModel()->Bindings();
        const PropertyTable& lockScreen = settings.LockScreenPartViewModel()->Bindings();
        const PropertyTable& about = settings.AboutPartViewModel()->Bindings();
        const std::vector<PageCase> pages{
            {"MainPage.qml", {{kContext, &locator.MainPageViewModel().Bindings()}}},
            {"Busy.qml", {{kContext, &locator.BusyViewModel().Bindings()}}},
            {"AppPageView/StatusPage.qml", {{kContext, &locator.StatusPageViewModel().Bindings()}}},
            {"AppPageView/StatisticsPage.qml", {{kContext, &locator.StatisticsPageViewModel().Bindings()}}},
            {"AppPageView/GraphPage.qml", {{kContext, &locator.GraphPageViewModel().Bindings()}}},
            {"AppPageView/AboutPage.qml", {{kContext, &settingsTable}, {Through("page.about."), &about}}},
            {"SettingsPage.qml",
             {{kContext, &settingsTable},
              {Through("page.dataContext.SettingsPartViewModel."), &part},
              {Through("list.part."), &part},
              {Through("card.modelData."), &Zandrell::ViewModels::SettingItem::Bindings()}}},
            {"SettingsPageView/Notifications.qml",
             {{kContext, &settingsTable},
              {R"(\bkey: \"(\w+)\")", &notifications},
              {R"(\bvalueKey: \"(\w+)\")", &notifications}}},
            {"SettingsPageView/LockScreen.qml",
             {{kContext, &settingsTable},
              {Through("page.dataContext.LockScreenPartViewModel."), &lockScreen},
              {Through("page.dataContext.SettingsPartViewModel."), &part}}},
        };
        for (const PageCase& page : pages) {
            ExpectListed(page);
        }
    });
    EXPECT_TRUE(ran) << "the run ended within its guard time";
}

// Converters and brushes go by name too: every name the markup gives them is one the resources
// hold, in every QML file of the views, the style included.
TEST(BindingNamesTest, EveryConverterAndBrushTheMarkupNamesIsAResource)
{
    const Zandrell::Views::ViewResources resources;
    const std::filesystem::path views = std::filesystem::path(ZANDRELL_TEST_SOURCE_DIR) / ".." / "app" / "Views";
    std::size_t files = 0;
    std::set<std::string> converters;
    std::set<std::string> brushes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(views)) {
        if (entry.path().extension() != ".qml") {
            continue;
        }
        ++files;
        SCOPED_TRACE(entry.path().string());
        const std::string markup = Markup(std::filesystem::relative(entry.path(), views).string());
        for (const std::string& name : Read(markup, R"(Resources\.(?:convert|text)\(\"(\w+)\")")) {
            converters.insert(name);
            EXPECT_TRUE(resources.HasConverter(QString::fromStdString(name))) << "no converter \"" << name << "\"";
        }
        for (const std::string& name : Read(markup, R"(Resources\.brush\(\"(\w+)\")")) {
            brushes.insert(name);
            EXPECT_TRUE(resources.HasBrush(QString::fromStdString(name))) << "no brush \"" << name << "\"";
        }
    }
    EXPECT_GE(files, 13u) << "the pages, the shell, the overlays and the style";
    EXPECT_GE(converters.size(), 5u) << "the pages name their converters";
    EXPECT_GE(brushes.size(), 3u);
    EXPECT_FALSE(resources.HasConverter(QStringLiteral("ChargeRateToStringConverter"))) << "one letter off";
}

// The check itself: a name that no table lists is found, one that a table lists is not.
TEST(BindingNamesTest, AMisspeltNameIsFoundAndAListedOneIsNot)
{
    const std::string markup = R"(Label { text: page.dataContext.BatteryPercnt; color: page.dataContext.Color })";
    const std::set<std::string> read = Read(markup, kContext);
    EXPECT_EQ(read, (std::set<std::string>{"BatteryPercnt", "Color"}));
    EXPECT_EQ(Read("x: list.part.BusyText; y: list.partly.No", Through("list.part.")),
              (std::set<std::string>{"BusyText"}));
}

} // namespace
