#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::System {

// Which of the platform's optional types and contracts this machine offers. The answers come from the
// stand-in's configuration: a Linux desktop offers none of the phone's types (no hardware
// buttons, no phone status bar) nor its contract, so every query answers false unless a test
// says otherwise.
class ApiInformation {
public:
    ApiInformation() = delete;

    static constexpr std::string_view HardwareButtonsType = "Windows.Phone.UI.Input.HardwareButtons";
    static constexpr std::string_view PhoneContract = "Windows.Phone.PhoneContract";

    // A contract in the version the machine offers.
    struct ApiContract {
        std::string Name;
        std::uint16_t Major = 0;
        std::uint16_t Minor = 0;
    };

    // Exact, case-sensitive full type names.
    static bool IsTypePresent(std::string_view typeName);
    // Whether the contract (exact, case-sensitive name) is offered in the version asked for or a
    // later one: a later version keeps the earlier ones' members.
    static bool IsApiContractPresent(std::string_view contractName, std::uint16_t majorVersion,
                                     std::uint16_t minorVersion);

    // For tests: these types or contracts are present instead of the desktop's configuration;
    // Reset puts both back.
    static void OverridePresentTypes(std::set<std::string, std::less<>> typeNames);
    static void OverridePresentContracts(std::vector<ApiContract> contracts);
    static void Reset();
};

} // namespace Platform::System
