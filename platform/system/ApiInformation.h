#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Platform::System {

// Which of the platform's optional types this machine offers. The answers come from the
// stand-in's configuration: a Linux desktop offers none of the phone's types (no hardware
// buttons, no phone status bar), so every query answers false unless a test says otherwise.
class ApiInformation {
public:
    ApiInformation() = delete;

    static constexpr std::string_view HardwareButtonsType = "Windows.Phone.UI.Input.HardwareButtons";

    // Exact, case-sensitive full type names.
    static bool IsTypePresent(std::string_view typeName);

    // For tests: these types are present instead of the desktop's configuration; Reset puts it back.
    static void OverridePresentTypes(std::set<std::string, std::less<>> typeNames);
    static void Reset();
};

} // namespace Platform::System
