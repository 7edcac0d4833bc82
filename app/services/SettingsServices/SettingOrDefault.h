#pragma once

#include "app/services/SettingsServices/SettingsService.h"
#include "platform/foundation/DebugLog.h"

#include <exception>

namespace Zandrell::Services::SettingsServices {

// For start-up, which must go on whatever a stored value holds: the getter's value, or
// `otherwise` when the reading fails (a damaged entry, one of another kind, a text that does
// not convert, a container that cannot be read). The service itself still passes failures on.
template <class T>
T SettingOrDefault(T (SettingsService::*getter)() const, const T& otherwise)
{
    try {
        return (SettingsService::Instance().*getter)();
    } catch (const std::exception&) {
        Platform::DebugLog::Swallowed("settings");
        return otherwise;
    }
}

} // namespace Zandrell::Services::SettingsServices
