#include "platform/system/ApiInformation.h"

#include <mutex>
#include <optional>
#include <utility>

namespace Platform::System {

namespace {

std::mutex configurationMutex;
std::optional<std::set<std::string, std::less<>>> overridden;

} // namespace

bool ApiInformation::IsTypePresent(std::string_view typeName)
{
    std::lock_guard lock(configurationMutex);
    return overridden && overridden->contains(typeName);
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
}

} // namespace Platform::System
