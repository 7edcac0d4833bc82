#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::System {

// What the system profile says about the device. The device family is "Windows.Desktop", or
// "Windows.Mobile" on a handset or tablet, from the machine's SMBIOS chassis type; the
// environment variable ZANDRELL_DEVICE_FAMILY, when set and not empty, gives the text instead.
class AnalyticsInfo {
public:
    static constexpr std::string_view DesktopFamily = "Windows.Desktop";
    static constexpr std::string_view MobileFamily = "Windows.Mobile";
    static constexpr std::string_view ChassisTypeFile = "/sys/class/dmi/id/chassis_type";

    static std::string DeviceFamily();

    // Nothing (no chassis information) counts as a desktop.
    static std::string_view DeviceFamilyOfChassis(std::optional<int> chassisType);
    // The chassis type in the file; nothing when it is missing, unreadable or not a number.
    static std::optional<int> ReadChassisType(const std::filesystem::path& file);
};

} // namespace Platform::System
