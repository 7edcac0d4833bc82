/*
 * Forwards each call to a container of the current ApplicationData, copying the key into a
 * std::string. Saving, reading and taking use the local container; only the presence check can
 * look in the roaming one.
 */
#include "shared/ApplicationSettingsHelper.h"

#include "platform/storage/ApplicationData.h"

#include <string>

namespace Shared {

using Platform::Storage::ApplicationData;

void ApplicationSettingsHelper::SaveSettingsValue(std::string_view key, const Platform::Object& value)
{
    ApplicationData::Current().LocalSettings().Insert(std::string(key), value);
}

Platform::Object ApplicationSettingsHelper::ReadSettingsValue(std::string_view key)
{
    return ApplicationData::Current().LocalSettings().Lookup(std::string(key)).value_or(Platform::Object());
}

bool ApplicationSettingsHelper::Contains(std::string_view key, bool localSettings)
{
    const ApplicationData data = ApplicationData::Current();
    return (localSettings ? data.LocalSettings() : data.RoamingSettings()).HasKey(std::string(key));
}

Platform::Object ApplicationSettingsHelper::ReadResetSettingsValue(std::string_view key)
{
    // A single Take call both fetches and removes the entry, so no separate Lookup is made here.
    return ApplicationData::Current().LocalSettings().Take(std::string(key)).value_or(Platform::Object());
}

} // namespace Shared
