/*
 * Runs battery readings through LiveTileUpdateService and compares the resulting texts, picture
 * paths and files with fixed expectations. CreateLiveTileInfo turns a percentage, a status, two
 * minute texts and a style into a LiveTileInfo, the two GenerateTileContent methods turn that into
 * XML, and UpdateLiveTile writes the XML and the badge under the home's Platform folder. The
 * fixture supplies a temporary home, an en-US culture and a fake clock. The time text is taken
 * while the info is created, so a test has to set the clock before that call.
 */
#include "shared/services/LiveTileUpdateService.h"

#include "platform/foundation/ScopedClockOverride.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/notifications/NotificationFiles.h"
#include "support/TempHome.h"
#include "testing/platform/FakeClock.h"
#include "tests/platform/NotificationTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

using NotificationTestSupport::Xml;
using Platform::DateTime;
using Platform::FakeClock;
using Platform::Globalization::ScopedCultureOverride;
using Platform::Notifications::NotificationFiles;
using Shared::Models::LiveTileConfig;
using Shared::Models::LiveTileInfo;
using Shared::Services::LiveTileUpdateService;

namespace {

// Members are built in declaration order, which matters twice: clock_ must exist before
// clockOverride_ receives it, and home_, built first, is destroyed last, after the culture and
// clock overrides have ended.
class LiveTileUpdateServiceTest : public ::testing::Test {
protected:
    // The constructor body runs once the members are ready, so clock_ can be used here although it
    // is declared further down. Tests that set no time of their own see 12:05.
    LiveTileUpdateServiceTest() { SetLocalTime(12, 5); }

    // The 30 seconds are deliberate input: the expected texts hold hours and minutes alone, so
    // 12:05:30 must give "12:05 PM", neither rounded up nor with seconds added.
    void SetLocalTime(int hour, int minute) { clock_->SetLocal(DateTime(2027, 3, 5, hour, minute, 30)); }

    std::filesystem::path PlatformFolder() const { return home_.Path() / "Platform"; }

    // When Read returns no text, the result is a default-constructed document. A comparison with
    // expected content then fails as an ordinary mismatch instead of dereferencing an empty
    // optional.
    Platform::Notifications::XmlDocument FileDocument(const std::filesystem::path& file) const
    {
        const std::optional<std::string> text = NotificationFiles::Read(file);
        return text ? Xml(*text) : Platform::Notifications::XmlDocument();
    }

    TestSupport::TempHome home_;
    ScopedCultureOverride culture_{"en-US"};

private:
    // The pointer is shared with the override, so SetLocalTime changes the time of the clock
    // already installed and no new override is needed in the middle of a test.
    std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
    Platform::ScopedClockOverride clockOverride_{clock_};
};

TEST_F(LiveTileUpdateServiceTest, ThePictureFollowsTheStyleAndTheLevelOfTheWholePercentage)
{
    struct Level {
        double per;
        const char* percent;
        // Number in the picture's file name, which falls as the battery fills: 4 below 10 %, 3
        // from 10, 2 from 40 and 1 from 70.
        int level;
    };
    // The values sit on both sides of each boundary. 9.99 must give the text "9" and level 4;
    // rounding it to 10 would change both the text and the picture.
    const Level levels[] = {{9.99, "9", 4},   {10, "10", 3}, {39.99, "39", 3}, {40, "40", 2},
                            {69.99, "69", 2}, {70, "70", 1}, {100, "100", 1},  {0, "0", 4}};
    struct Style {
        LiveTileConfig style;
        const char* folder;
        const char* prefix;
    };
    const Style styles[] = {{LiveTileConfig::basic, "basic", "bl"},
                            {LiveTileConfig::basicWithColor, "basicColor", "bcl"},
                            {LiveTileConfig::smily, "smily", "sl"},
                            {LiveTileConfig::smilyWithColor, "smilyColor", "scl"}};
    for (const Style& style : styles) {
        // Each style is tried with each level, 32 combinations, and the trace names the pair that
        // failed.
        for (const Level& level : levels) {
            SCOPED_TRACE(std::string(style.folder) + " " + level.percent);
            const LiveTileInfo info =
                LiveTileUpdateService::CreateLiveTileInfo(level.per, "Charging", "45", "60", style.style);
            const std::string picture = std::string("ms-appx:///Assets/LiveTileIcons/") + style.folder + "/" +
                                        style.prefix + std::to_string(level.level) + ".png";
            EXPECT_EQ(info.Percent, level.percent);
            EXPECT_EQ(info.AppMediumImageSource, picture);
            EXPECT_EQ(info.AppWideImageSource, picture);
            EXPECT_EQ(info.Status, "Charging");
            EXPECT_EQ(info.Caller, "");
            // A new info has the badge switched off. Code that wants a badge sets the flag itself
            // before UpdateLiveTile, as the update tests below do.
            EXPECT_FALSE(info.IsBadgeNotificationOn);
        }
    }
}

TEST_F(LiveTileUpdateServiceTest, AStyleOutsideTheFourShowsTheApplicationLogos)
{
    for (const int style : {4, -1}) {
        SCOPED_TRACE(style);
        // With an unknown style the medium and wide tiles get different files, unlike the four
        // styles, which share one picture. The percentage does not depend on the style, so 55.5 is
        // still cut to "55".
        const LiveTileInfo info =
            LiveTileUpdateService::CreateLiveTileInfo(55.5, "Idle", "45", "60", static_cast<LiveTileConfig>(style));
        EXPECT_EQ(info.AppMediumImageSource, "ms-appx:///Assets/Square150x150Logo.png");
        EXPECT_EQ(info.AppWideImageSource, "ms-appx:///Assets/Wide310x150Logo.png");
        EXPECT_EQ(info.Percent, "55");
    }
}

TEST_F(LiveTileUpdateServiceTest, TheTimeIsShownOnTheTwelveHourClockInAnyCulture)
{
    struct Case {
        int hour;
        int minute;
        const char* shown;
    };
    // Noon and midnight both show as 12, told apart by PM and AM. Hours below ten keep a leading
    // zero, so 13:07 becomes "01:07 PM".
    const Case cases[] = {
        {12, 5, "12:05 PM"}, {0, 5, "12:05 AM"}, {13, 7, "01:07 PM"}, {9, 30, "09:30 AM"}, {23, 59, "11:59 PM"}};
    // Replaces the fixture's en-US for the rest of this test. German normally writes times on a
    // 24-hour clock, so a format that followed the current culture would fail here.
    ScopedCultureOverride german("de-DE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        SetLocalTime(c.hour, c.minute);
        EXPECT_EQ(LiveTileUpdateService::CreateLiveTileInfo(50, "Idle", "", "", LiveTileConfig::basic).TimeStamp,
                  c.shown);
    }
}

TEST_F(LiveTileUpdateServiceTest, MinuteTextsAreReadInTheCurrentCultureAndShownAsDurations)
{
    struct Case {
        const char* culture;
        std::optional<std::string> minutes;
        const char* shown;
    };
    // Fractions of a minute are dropped: 125.9 counts as 125, which is 2 h 5 min. 1500 is 1440 for
    // one day plus 60, and the zero minutes are still written: "1d 1h 0m". Three dots appear for
    // absent, empty or unreadable text, for less than one whole minute and for values too large
    // for a duration. The decimal sign belongs to the culture, so "125,9" is read in German and
    // "125.9" is not.
    const Case cases[] = {
        {"en-US", std::nullopt, "..."}, {"en-US", "", "..."},          {"en-US", "abc", "..."},
        {"en-US", "0", "..."},          {"en-US", "0.99", "..."},      {"en-US", "45", "45m"},
        {"en-US", "125.9", "2h 5m"},    {"en-US", "1500", "1d 1h 0m"}, {"en-US", "Infinity", "..."},
        {"en-US", "1E+300", "..."},     {"en-US", "-90", "-30m"},      {"de-DE", "125,9", "2h 5m"},
        {"de-DE", "125.9", "..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " " + c.minutes.value_or("(absent)"));
        // Lives for one pass of the loop, so the culture of one case cannot reach the next.
        ScopedCultureOverride current(c.culture);
        // The text under test goes in as the remaining time, with a plain "45" in the other place.
        // The second call swaps the two, which proves that both fields use the same conversion and
        // that neither takes the other's value.
        const LiveTileInfo remaining =
            LiveTileUpdateService::CreateLiveTileInfo(50, "Idle", c.minutes, "45", LiveTileConfig::basic);
        EXPECT_EQ(remaining.TotalRemainigTime, c.shown);
        EXPECT_EQ(remaining.TimeSinceLastCharge, "45m");
        const LiveTileInfo since =
            LiveTileUpdateService::CreateLiveTileInfo(50, "Idle", "45", c.minutes, LiveTileConfig::basic);
        EXPECT_EQ(since.TotalRemainigTime, "45m");
        EXPECT_EQ(since.TimeSinceLastCharge, c.shown);
    }
}

TEST_F(LiveTileUpdateServiceTest, TheTwoTileNotificationsAreExactlyTheseDocuments)
{
    struct Case {
        const char* name;
        // Hour on the fake clock; the minute is 5 in both cases, so 12 gives "12:05 PM" and 0
        // gives "12:05 AM".
        int hour;
        double per;
        const char* status;
        std::optional<std::string> remaining;
        std::optional<std::string> since;
        LiveTileConfig style;
        // Expected result of GenerateTileContent_1: percentage, status and time, with the picture
        // and the lock screen texts on the wide tile.
        const char* first;
        // Expected result of GenerateTileContent_2: the two durations, with shorter captions on
        // the medium tile than on the wide one.
        const char* second;
    };
    // In the first case 87.45 is shown as 87% and selects picture 1 of the smily set, because it
    // is at least 70. The duration texts appear in both documents, as lock screen details in the
    // first and as tile text in the second.
    const Case cases[] = {
        {"charging, smily", 12, 87.45, "Charging", "125.9", "1500", LiveTileConfig::smily, R"(
            <tile><visual>
              <binding template="TileMedium"><group><subgroup hint-weight="1">
                <text hint-style="subtitle" hint-align="left">87%</text>
                <text hint-style="captionSubtle" hint-align="left">Charging</text>
                <text hint-style="captionSubtle" hint-align="left">12:05 PM</text>
              </subgroup></group></binding>
              <binding template="TileWide" hint-lockDetailedStatus1="Battery : 87% (Charging) - 12:05 PM"
                       hint-lockDetailedStatus2="Time Left : 2h 5m" hint-lockDetailedStatus3="Charge Since : 1d 1h 0m">
                <group>
                  <subgroup hint-weight="1">
                    <text hint-style="subtitle" hint-align="left">87%</text>
                    <text hint-style="captionSubtle" hint-align="left">Charging</text>
                    <text hint-style="captionSubtle" hint-align="left">12:05 PM</text>
                  </subgroup>
                  <subgroup hint-weight="1">
                    <image src="ms-appx:///Assets/LiveTileIcons/smily/sl1.png" hint-removeMargin="true"/>
                  </subgroup>
                </group>
              </binding>
            </visual></tile>)",
         R"(
            <tile><visual>
              <binding template="TileMedium">
                <text hint-style="caption">2h 5m</text><text hint-style="captionSubtle">Rem. Time</text>
                <text hint-style="caption">1d 1h 0m</text><text hint-style="captionSubtle">Last Char. Time</text>
              </binding>
              <binding template="TileWide">
                <text hint-style="caption">2h 5m</text><text hint-style="captionSubtle">Remaining Time</text>
                <text hint-style="caption">1d 1h 0m</text><text hint-style="captionSubtle">Time Since Last Charge</text>
              </binding>
            </visual></tile>)"},
        // No times, and a style outside the four: dots, and the wide logo on the wide tile.
        {"discharging, no times", 0, 9.99, "Discharging", std::nullopt, "abc", static_cast<LiveTileConfig>(9), R"(
            <tile><visual>
              <binding template="TileMedium"><group><subgroup hint-weight="1">
                <text hint-style="subtitle" hint-align="left">9%</text>
                <text hint-style="captionSubtle" hint-align="left">Discharging</text>
                <text hint-style="captionSubtle" hint-align="left">12:05 AM</text>
              </subgroup></group></binding>
              <binding template="TileWide" hint-lockDetailedStatus1="Battery : 9% (Discharging) - 12:05 AM"
                       hint-lockDetailedStatus2="Time Left : ..." hint-lockDetailedStatus3="Charge Since : ...">
                <group>
                  <subgroup hint-weight="1">
                    <text hint-style="subtitle" hint-align="left">9%</text>
                    <text hint-style="captionSubtle" hint-align="left">Discharging</text>
                    <text hint-style="captionSubtle" hint-align="left">12:05 AM</text>
                  </subgroup>
                  <subgroup hint-weight="1"><image src="ms-appx:///Assets/Wide310x150Logo.png" hint-removeMargin="true"/></subgroup>
                </group>
              </binding>
            </visual></tile>)",
         R"(
            <tile><visual>
              <binding template="TileMedium">
                <text hint-style="caption">...</text><text hint-style="captionSubtle">Rem. Time</text>
                <text hint-style="caption">...</text><text hint-style="captionSubtle">Last Char. Time</text>
              </binding>
              <binding template="TileWide">
                <text hint-style="caption">...</text><text hint-style="captionSubtle">Remaining Time</text>
                <text hint-style="caption">...</text><text hint-style="captionSubtle">Time Since Last Charge</text>
              </binding>
            </visual></tile>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before CreateLiveTileInfo, which stores the time as text in the info.
        SetLocalTime(c.hour, 5);
        const LiveTileInfo info =
            LiveTileUpdateService::CreateLiveTileInfo(c.per, c.status, c.remaining, c.since, c.style);
        EXPECT_EQ(LiveTileUpdateService::GenerateTileContent_1(info), Xml(c.first));
        EXPECT_EQ(LiveTileUpdateService::GenerateTileContent_2(info), Xml(c.second));
    }
}

TEST_F(LiveTileUpdateServiceTest, AnUpdateReplacesBothNotificationsAndTheBadge)
{
    struct Case {
        bool badgeOn;
        const char* badge; // nullptr: no badge document
    };
    const Case cases[] = {{true, "<badge value='87'/>"}, {false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badgeOn);
        // Both cases share one home, and the first pass removes files, so the old state is laid
        // down again on each pass: a third tile and a badge of 12 that the update has to clear
        // away.
        std::filesystem::create_directories(PlatformFolder() / "tiles");
        NotificationFiles::WriteAtomically(PlatformFolder() / "tiles" / "3.xml", "<tile/>");
        NotificationFiles::WriteAtomically(PlatformFolder() / "badge.xml", "<badge value='12'/>");

        LiveTileInfo info =
            LiveTileUpdateService::CreateLiveTileInfo(87.45, "Charging", "125.9", "1500", LiveTileConfig::basic);
        info.IsBadgeNotificationOn = c.badgeOn;
        LiveTileUpdateService::UpdateLiveTile(info);

        // The files are compared with the generators' own output, whose exact content is pinned by
        // the test above. What matters here is which document lands in which file.
        EXPECT_EQ(FileDocument(PlatformFolder() / "tiles" / "1.xml"),
                  LiveTileUpdateService::GenerateTileContent_1(info));
        EXPECT_EQ(FileDocument(PlatformFolder() / "tiles" / "2.xml"),
                  LiveTileUpdateService::GenerateTileContent_2(info));
        // Overwriting 1.xml and 2.xml would leave this one behind, so its absence shows that older
        // tiles are cleared.
        EXPECT_FALSE(std::filesystem::exists(PlatformFolder() / "tiles" / "3.xml"));
        // With the badge on, 87.45 is written as 87 over the old 12. With it off, the old file has
        // to disappear and not stay at 12.
        if (c.badge != nullptr) {
            EXPECT_EQ(FileDocument(PlatformFolder() / "badge.xml"), Xml(c.badge));
        } else {
            EXPECT_FALSE(std::filesystem::exists(PlatformFolder() / "badge.xml"));
        }
    }
}

TEST_F(LiveTileUpdateServiceTest, AFailingTileStopsTheUpdateQuietly)
{
    std::filesystem::create_directories(PlatformFolder());
    // A regular file takes the place of the tiles folder, so no tile can be written beneath it.
    // The Platform folder must exist first because a stream creates no directories, and the
    // temporary stream is closed at the end of this statement, before the update starts.
    std::ofstream(PlatformFolder() / "tiles") << "not a folder";
    NotificationFiles::WriteAtomically(PlatformFolder() / "badge.xml", "<badge value='12'/>");
    LiveTileInfo info = LiveTileUpdateService::CreateLiveTileInfo(87.45, "Charging", "1", "1", LiveTileConfig::basic);
    // With the badge on, an update that carried on past the tile would turn the 12 into 87, so the
    // unchanged file below is real evidence.
    info.IsBadgeNotificationOn = true;
    EXPECT_NO_THROW(LiveTileUpdateService::UpdateLiveTile(info));
    // The badge steps come after the tile, so they did not run.
    EXPECT_EQ(FileDocument(PlatformFolder() / "badge.xml"), Xml("<badge value='12'/>"));
}

TEST_F(LiveTileUpdateServiceTest, TheBadgeNumberIsTheGivenText)
{
    LiveTileUpdateService::UpdateBadgeNumber("42");
    EXPECT_EQ(FileDocument(PlatformFolder() / "badge.xml"), Xml("<badge value='42'/>"));
    // The second call replaces the number in the same file. No tile and no LiveTileInfo are
    // involved.
    LiveTileUpdateService::UpdateBadgeNumber("7");
    EXPECT_EQ(FileDocument(PlatformFolder() / "badge.xml"), Xml("<badge value='7'/>"));
}

} // namespace
