#pragma once

#include "platform/foundation/Object.h"

#include <string_view>

namespace Shared {

// Plain values under the raw keys, in the local settings container that the application and
// its background runs share. Nothing here catches: a failing container reaches the caller,
// which decides (see each caller). Every call opens the container afresh.
class ApplicationSettingsHelper {
public:
    // Adds the entry or replaces its value; the value keeps its kind.
    static void SaveSettingsValue(std::string_view key, const Platform::Object& value);
    // The stored value, or an empty object when the key is absent.
    static Platform::Object ReadSettingsValue(std::string_view key);
    // Whether the key exists in the local (true) or the roaming (false) container.
    static bool Contains(std::string_view key, bool localSettings);
    // The stored value, removed from the container; an empty object when absent.
    static Platform::Object ReadResetSettingsValue(std::string_view key);
};

} // namespace Shared
