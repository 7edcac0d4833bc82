/*
 * Answers presence queries from two process-wide tables that start out empty and change only
 * through the overrides and Reset. One mutex guards both, so a query sees a table entirely before
 * or after a change.
 */
#include "platform/system/ApiInformation.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

namespace Platform::System {

namespace {

std::mutex configurationMutex;
std::optional<std::set<std::string, std::less<>>> overridden;
std::vector<ApiInformation::ApiContract> presentContracts;

} // namespace

bool ApiInformation::IsTypePresent(std::string_view typeName)
{
    std::lock_guard lock(configurationMutex);
    // Without an override the answer is false, the same as with an empty set. The transparent
    // comparator lets the set be searched by string_view directly.
    return overridden && overridden->contains(typeName);
}

bool ApiInformation::IsApiContractPresent(std::string_view contractName, std::uint16_t majorVersion,
                                          std::uint16_t minorVersion)
{
    std::lock_guard lock(configurationMutex);
    return std::ranges::any_of(presentContracts, [&](const ApiContract& contract) {
        // The minor version counts only within the same major: asked for 2.3, an entry of 3.0
        // matches and one of 2.2 does not.
        return contract.Name == contractName &&
               (contract.Major > majorVersion || (contract.Major == majorVersion && contract.Minor >= minorVersion));
    });
}

void ApiInformation::OverridePresentContracts(std::vector<ApiContract> contracts)
{
    std::lock_guard lock(configurationMutex);
    presentContracts = std::move(contracts);
}

void ApiInformation::OverridePresentTypes(std::set<std::string, std::less<>> typeNames)
{
    std::lock_guard lock(configurationMutex);
    overridden = std::move(typeNames);
}

void ApiInformation::Reset()
{
    std::lock_guard lock(configurationMutex);
    overridden.reset();
    presentContracts.clear();
}

} // namespace Platform::System
