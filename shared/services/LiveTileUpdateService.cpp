/*
 * Builds the live tile's texts and pictures from battery figures and sends them out as two queued
 * notifications plus an optional badge. CreateLiveTileInfo prepares a plain record, and the caller
 * may adjust it before handing it to UpdateLiveTile. From there the record passes through a shared
 * document builder, which calls one function for the medium and one for the wide layout. The first
 * notification shows percentage, status and time of day; the second shows the remaining time and
 * the time since the last charge. Elements are passed by value as handles, so what is appended
 * through a copy ends up in the document.
 */
#include "shared/services/LiveTileUpdateService.h"

#include "platform/foundation/DateTime.h"
#include "platform/foundation/DebugLog.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/notifications/BadgeNotification.h"
#include "platform/notifications/BadgeTemplateType.h"
#include "platform/notifications/BadgeUpdateManager.h"
#include "platform/notifications/TileNotification.h"
#include "platform/notifications/TileUpdateManager.h"
#include "shared/StringsConstant.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace Shared::Services {

using Models::LiveTileConfig;
using Models::LiveTileInfo;
using Platform::Globalization::CultureInfo;
using Platform::Notifications::XmlDocument;
using Platform::Notifications::XmlElement;

namespace {

// Truncated towards zero; a value without a whole-number form saturates instead of being
// undefined (not-a-number is 0).
std::int32_t WholePercent(double per)
{
    // Tested first because not-a-number fails both range comparisons below and would reach the
    // cast.
    if (std::isnan(per)) {
        return 0;
    }
    const double whole = std::trunc(per);
    // Both limits are exactly representable as a double, so the comparisons are exact and the
    // final cast stays within range.
    if (whole <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (whole >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(whole);
}

std::string DurationText(const std::optional<std::string>& minutes)
{
    double value = 0;
    if (minutes && !minutes->empty()) {
        // Missing, empty and unparsable text all end up as 0 minutes, so the tile gets a duration
        // text in each case.
        value = CultureInfo::CurrentCulture().ParseDouble(*minutes).value_or(0);
    }
    return StringsConstant::MinutesToTimeConvertor(value);
}

// Levels 1 (70 % and more) to 4 (under 10 %), index 0 to 3.
std::size_t LevelIndex(std::int32_t percent)
{
    // Tested from the lowest limit upwards, so each test only needs its upper bound: 9 gives 3, 10
    // gives 2, 69 gives 1 and 70 gives 0. Negative values fall into the lowest level and values
    // above 100 into the highest.
    if (percent < 10) {
        return 3;
    }
    if (percent < 40) {
        return 2;
    }
    if (percent < 70) {
        return 1;
    }
    return 0;
}

const std::array<std::string_view, 4>* PicturesOf(LiveTileConfig style)
{
    // Static storage keeps the tables alive after the return, as the caller receives a pointer to
    // one of them. Within each table the order has to match LevelIndex, fullest level first.
    static constexpr std::array<std::string_view, 4> basic{
        StringsConstant::B_l1_ImgSource, StringsConstant::B_l2_ImgSource, StringsConstant::B_l3_ImgSource,
        StringsConstant::B_l4_ImgSource};
    static constexpr std::array<std::string_view, 4> basicWithColor{
        StringsConstant::BC_l1_ImgSource, StringsConstant::BC_l2_ImgSource, StringsConstant::BC_l3_ImgSource,
        StringsConstant::BC_l4_ImgSource};
    static constexpr std::array<std::string_view, 4> smily{
        StringsConstant::S_l1_ImgSource, StringsConstant::S_l2_ImgSource, StringsConstant::S_l3_ImgSource,
        StringsConstant::S_l4_ImgSource};
    static constexpr std::array<std::string_view, 4> smilyWithColor{
        StringsConstant::SC_l1_ImgSource, StringsConstant::SC_l2_ImgSource, StringsConstant::SC_l3_ImgSource,
        StringsConstant::SC_l4_ImgSource};
    switch (style) {
    case LiveTileConfig::basic:
        return &basic;
    case LiveTileConfig::basicWithColor:
        return &basicWithColor;
    case LiveTileConfig::smily:
        return &smily;
    case LiveTileConfig::smilyWithColor:
        return &smilyWithColor;
    }
    // Reached only by a value that is none of the enumerators; the caller then falls back to the
    // general app pictures.
    return nullptr;
}

XmlElement AppendText(XmlElement parent, const std::string& text, const char* hintStyle)
{
    XmlElement element = parent.AppendChild("text");
    element.SetAttribute("hint-style", hintStyle);
    element.SetInnerText(text);
    // Returned so that a caller can add further attributes, as GenerateSubgroup_1 does for the
    // alignment.
    return element;
}

XmlElement AppendBinding(XmlElement visual, const char* tileTemplate)
{
    // One binding describes the layout for one tile size, and the template name selects that size.
    XmlElement binding = visual.AppendChild("binding");
    binding.SetAttribute("template", tileTemplate);
    return binding;
}

using BindingBuilder = void (*)(XmlElement visual, const LiveTileInfo& info);

XmlDocument TileContent(const LiveTileInfo& info, BindingBuilder medium, BindingBuilder wide)
{
    XmlDocument document;
    // Both layouts go under the same visual element, so one notification serves the medium and the
    // wide tile.
    const XmlElement visual = document.CreateDocumentElement("tile").AppendChild("visual");
    medium(visual, info);
    wide(visual, info);
    return document;
}

// Each value above its label.
void AppendTimeTexts(XmlElement binding, const LiveTileInfo& info, const char* remainingLabel, const char* sinceLabel)
{
    AppendText(binding, info.TotalRemainigTime, "caption");
    AppendText(binding, remainingLabel, "captionSubtle");
    AppendText(binding, info.TimeSinceLastCharge, "caption");
    AppendText(binding, sinceLabel, "captionSubtle");
}

XmlElement AppendSubgroup(XmlElement group)
{
    XmlElement subgroup = group.AppendChild("subgroup");
    // Weights are relative within a group: two subgroups of weight 1 share the width equally, as
    // on the first wide tile, and a single one takes all of it.
    subgroup.SetAttribute("hint-weight", "1");
    return subgroup;
}

} // namespace

LiveTileInfo LiveTileUpdateService::CreateLiveTileInfo(double per, const std::string& BatStatus,
                                                       const std::optional<std::string>& TotalRemainigTime,
                                                       const std::optional<std::string>& TimeSinceLastChargeMinutes,
                                                       LiveTileConfig LiveTilesConfig)
{
    // The whole number is used for both the picture and the text, so they agree: 69.99 becomes 69,
    // which shows "69" with the second-level picture rather than the first.
    const std::int32_t percent = WholePercent(per);
    LiveTileInfo info;
    info.TotalRemainigTime = DurationText(TotalRemainigTime);
    info.TimeSinceLastCharge = DurationText(TimeSinceLastChargeMinutes);
    if (const auto* pictures = PicturesOf(LiveTilesConfig)) {
        info.AppMediumImageSource = (*pictures)[LevelIndex(percent)];
        // The styled pictures are the same for both sizes; only the fallback below has a separate
        // wide one.
        info.AppWideImageSource = info.AppMediumImageSource;
    } else {
        info.AppMediumImageSource = StringsConstant::AppMediumImageSource;
        info.AppWideImageSource = StringsConstant::AppWideImageSource;
    }
    // The invariant culture keeps the AM and PM markers, which some cultures leave empty; without
    // them a 12-hour time would be ambiguous. 15:05 becomes "03:05 PM".
    info.TimeStamp = Platform::DateTime::Now().ToString("hh:mm tt", CultureInfo::InvariantCulture());
    // Kept without a percent sign because the badge takes the bare number; the tile layouts append
    // the sign themselves.
    info.Percent = CultureInfo::CurrentCulture().FormatInteger(percent);
    info.Status = BatStatus;
    // Off until the caller decides, as this method does not receive the badge setting.
    info.IsBadgeNotificationOn = false;
    return info;
}

void LiveTileUpdateService::UpdateLiveTile(const LiveTileInfo& liveTileInfo)
{
    using namespace Platform::Notifications;
    try {
        TileUpdater tileUpdater = TileUpdateManager::CreateTileUpdaterForApplication();
        // With the queue on, the tile cycles through its notifications; without it the second
        // update would simply replace the first.
        tileUpdater.EnableNotificationQueue(true);
        // Drops the notifications of earlier updates, so outdated figures do not stay in the
        // rotation.
        tileUpdater.Clear();

        TileNotification first(GenerateTileContent_1(liveTileInfo));
        // The tags differ because a queued notification replaces an earlier one with the same tag;
        // equal tags would leave just one of the two.
        first.SetTag("1");
        tileUpdater.Update(first);

        TileNotification second(GenerateTileContent_2(liveTileInfo));
        second.SetTag("2");
        tileUpdater.Update(second);

        // Cleared outside the condition, so a badge from an earlier update disappears once the
        // switch is off. An exception in the tile part above skips this as well.
        BadgeUpdateManager::CreateBadgeUpdaterForApplication().Clear();
        if (liveTileInfo.IsBadgeNotificationOn) {
            UpdateBadgeNumber(liveTileInfo.Percent);
        }
    } catch (...) {
        Platform::DebugLog::Swallowed("notifications");
        // Both callers carry on without the tile.
    }
}

void LiveTileUpdateService::UpdateBadgeNumber(const std::string& per)
{
    using namespace Platform::Notifications;
    BadgeUpdater badgeUpdater = BadgeUpdateManager::CreateBadgeUpdaterForApplication();
    badgeUpdater.Clear();
    // The system template already has the structure of a numeric badge, so only its value
    // attribute has to be filled in.
    XmlDocument badge = BadgeUpdateManager::GetTemplateContent(BadgeTemplateType::BadgeNumber);
    for (XmlElement element : badge.GetElementsByTagName("badge")) {
        element.SetAttribute("value", per);
    }
    // The document is moved into the notification and must not be used afterwards.
    badgeUpdater.Update(BadgeNotification(std::move(badge)));
}

XmlDocument LiveTileUpdateService::GenerateTileContent_1(const LiveTileInfo& liveTileInfo)
{
    // Medium comes first and wide second; both builders share one signature, so swapping them
    // would compile but put the contents into the wrong order.
    return TileContent(liveTileInfo, &GenerateTileBindingMedium_1, &GenerateTileBindingWide_1);
}

XmlDocument LiveTileUpdateService::GenerateTileContent_2(const LiveTileInfo& liveTileInfo)
{
    return TileContent(liveTileInfo, &GenerateTileBindingMedium_2, &GenerateTileBindingWide_2);
}

void LiveTileUpdateService::GenerateTileBindingMedium_1(XmlElement visual, const LiveTileInfo& liveTileInfo)
{
    // The text column is the only subgroup here; the medium tile has no picture beside it.
    XmlElement group = AppendBinding(visual, "TileMedium").AppendChild("group");
    GenerateSubgroup_1(group, liveTileInfo.TimeStamp, liveTileInfo.Percent + "%", liveTileInfo.Status);
}

void LiveTileUpdateService::GenerateTileBindingWide_1(XmlElement visual, const LiveTileInfo& liveTileInfo)
{
    XmlElement binding = AppendBinding(visual, "TileWide");
    // These three hints supply the lines of the lock screen's detailed status and belong on the
    // wide binding, not on a text element. With "57", "Discharging" and "03:05 PM" the first line
    // reads "Battery : 57% (Discharging) - 03:05 PM".
    binding.SetAttribute("hint-lockDetailedStatus1", "Battery : " + liveTileInfo.Percent + "% (" + liveTileInfo.Status +
                                                         ") - " + liveTileInfo.TimeStamp);
    binding.SetAttribute("hint-lockDetailedStatus2", "Time Left : " + liveTileInfo.TotalRemainigTime);
    binding.SetAttribute("hint-lockDetailedStatus3", "Charge Since : " + liveTileInfo.TimeSinceLastCharge);
    XmlElement group = binding.AppendChild("group");
    // Subgroups are laid out in the order they are added, so the texts stand left of the picture.
    GenerateSubgroup_1(group, liveTileInfo.TimeStamp, liveTileInfo.Percent + "%", liveTileInfo.Status);
    GenerateImgSubgroup_1(group, liveTileInfo.AppWideImageSource);
}

void LiveTileUpdateService::GenerateSubgroup_1(XmlElement group, const std::string& timeStampStr,
                                               const std::string& percent, const std::string& status)
{
    XmlElement subgroup = AppendSubgroup(group);
    // The percentage gets the larger style and the top position; the status and the time follow in
    // a subdued one.
    AppendText(subgroup, percent, "subtitle").SetAttribute("hint-align", "left");
    AppendText(subgroup, status, "captionSubtle").SetAttribute("hint-align", "left");
    AppendText(subgroup, timeStampStr, "captionSubtle").SetAttribute("hint-align", "left");
}

void LiveTileUpdateService::GenerateImgSubgroup_1(XmlElement group, const std::string& imgSrc)
{
    // The picture gets its own subgroup to form a second column; placed in the text subgroup it
    // would appear below the texts.
    XmlElement image = AppendSubgroup(group).AppendChild("image");
    image.SetAttribute("src", imgSrc);
    // Lets the picture fill its column up to the edges instead of keeping the default margin.
    image.SetAttribute("hint-removeMargin", "true");
}

void LiveTileUpdateService::GenerateTileBindingMedium_2(XmlElement visual, const LiveTileInfo& liveTileInfo)
{
    // The labels are shortened for the narrow medium tile, while the values are the same as on the
    // wide one.
    AppendTimeTexts(AppendBinding(visual, "TileMedium"), liveTileInfo, "Rem. Time", "Last Char. Time");
}

void LiveTileUpdateService::GenerateTileBindingWide_2(XmlElement visual, const LiveTileInfo& liveTileInfo)
{
    // The texts sit directly in the binding without a group, so they stack in a single column
    // across the full width.
    AppendTimeTexts(AppendBinding(visual, "TileWide"), liveTileInfo, "Remaining Time", "Time Since Last Charge");
}

} // namespace Shared::Services
