#include "shared/StringsConstant.h"

#include "platform/appmodel/Package.h"
#include "platform/foundation/DebugLog.h"
#include "platform/globalization/CultureInfo.h"
#include "platform/storage/ApplicationData.h"

#include <cmath>
#include <limits>

namespace Shared {

namespace {
std::string InLocalFolder(std::string_view name)
{
    return (Platform::Storage::ApplicationData::Current().LocalFolder() / std::string(name)).string();
}
} // namespace

std::string StringsConstant::BattryDatabase()
{
    return InLocalFolder("zandrell.sqlite");
}

std::string StringsConstant::SettingsDatabase()
{
    return InLocalFolder("settings.sqlite");
}

std::string StringsConstant::BGFileLocation()
{
    return InLocalFolder(BGFileName);
}

std::string StringsConstant::FeedbackEmailID()
{
    return Platform::ApplicationModel::Package::Current().FeedbackEmail;
}

std::int32_t StringsConstant::GetDateInInt(const Platform::DateTime& datetime)
{
    return datetime.Year() * 10000 + datetime.Month() * 100 + datetime.Day();
}

std::int32_t StringsConstant::GetTimeInInt(const Platform::DateTime& datetime)
{
    return datetime.Hour() * 60 + datetime.Minute();
}

std::string StringsConstant::GetAppVersion()
{
    const auto& version = Platform::ApplicationModel::Package::Current().Id.Version;
    return std::to_string(version.Major) + "." + std::to_string(version.Minor) + "." + std::to_string(version.Build) +
           "." + std::to_string(version.Revision);
}

std::string StringsConstant::MinutesToTimeConvertor(double value)
{
    try {
        const double whole = std::trunc(value);
        if (!std::isfinite(whole) || whole < std::numeric_limits<std::int32_t>::min() ||
            whole > std::numeric_limits<std::int32_t>::max()) {
            return "...";
        }
        const auto minutes = static_cast<std::int32_t>(whole);
        if (minutes == 0) {
            return "...";
        }
        // Each part keeps the sign of the value, so a negative duration shows only its minutes.
        const std::int32_t days = minutes / 1440;
        const std::int32_t hours = minutes / 60 % 24;
        const std::int32_t rest = minutes % 60;
        const auto& culture = Platform::Globalization::CultureInfo::CurrentCulture();
        if (days > 0) {
            return culture.FormatInteger(days) + "d " + culture.FormatInteger(hours) + "h " +
                   culture.FormatInteger(rest) + "m";
        }
        if (hours > 0) {
            return culture.FormatInteger(hours) + "h " + culture.FormatInteger(rest) + "m";
        }
        return culture.FormatInteger(rest) + "m";
    } catch (...) {
        Platform::DebugLog::Swallowed("ui");
        return "...";
    }
}

} // namespace Shared
