#include "platform/system/AnalyticsInfo.h"

#include <cstdlib>
#include <fstream>

namespace Platform::System {

namespace {

// SMBIOS chassis types of a handheld (11) and a tablet (30). Convertibles (31) and detachables
// (32) come with a keyboard and are used as laptops, which belong to the desktop family.
constexpr int HandHeld = 11;
constexpr int Tablet = 30;

} // namespace

std::string AnalyticsInfo::DeviceFamily()
{
    if (const char* overridden = std::getenv("ZANDRELL_DEVICE_FAMILY"); overridden != nullptr && *overridden != '\0') {
        return overridden;
    }
    return std::string(DeviceFamilyOfChassis(ReadChassisType(ChassisTypeFile)));
}

std::string_view AnalyticsInfo::DeviceFamilyOfChassis(std::optional<int> chassisType)
{
    return chassisType == HandHeld || chassisType == Tablet ? MobileFamily : DesktopFamily;
}

std::optional<int> AnalyticsInfo::ReadChassisType(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    int chassisType = 0;
    if (!(stream >> chassisType)) {
        return std::nullopt;
    }
    return chassisType;
}

} // namespace Platform::System
