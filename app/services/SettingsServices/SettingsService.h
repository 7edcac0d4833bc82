#pragma once

#include "app/services/SettingsServices/Theme.h"
#include "platform/foundation/TimeSpan.h"
#include "shared/models/LiveTileConfig.h"

#include <cstdint>

namespace Zandrell::Services::SettingsServices {

// The user's settings and the start-up markers, one typed entry each in the local settings
// container. Nothing is cached and nothing is caught: a getter reads the container each time,
// a setter writes the typed entry first and only then its raw copy or its effect, and any
// failure reaches the caller (a stored enumeration name that is no member reads as the default).
// The raw copies exist because the background runs read only the raw keys.
class SettingsService {
public:
    // One per process, made by the first use from any thread.
    static SettingsService& Instance();

    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;

    // What the getters of the start-up settings give when there is no entry.
    static constexpr Platform::TimeSpan CacheMaxDurationDefault{2 * Platform::TimeSpan::TicksPerDay};
    static constexpr bool UseShellBackButtonDefault = true;
    static constexpr Theme AppThemeDefault = Theme::Light;
    static constexpr std::int32_t AppRunCountDefault = -1;

    // Also sets the current bootstrapper's page-cache duration.
    Platform::TimeSpan CacheMaxDuration() const;
    void SetCacheMaxDuration(Platform::TimeSpan value);

    // Also hands the back-button update to the navigation service's dispatcher without waiting:
    // at once on the user-interface thread, queued from any other.
    bool UseShellBackButton() const;
    void SetUseShellBackButton(bool value);

    // Also applies the theme to the current window's root content and the shell's menu; on the
    // user-interface thread, once the window root and the shell exist.
    Theme AppTheme() const;
    void SetAppTheme(Theme value);

    Shared::Models::LiveTileConfig AppLiveTile() const;
    void SetAppLiveTile(Shared::Models::LiveTileConfig value);

    std::int32_t AppRunCount() const;
    void SetAppRunCount(std::int32_t value);

    bool IsAppVerChanged() const;
    void SetIsAppVerChanged(bool value);

    bool IsRateAndReviewComplete() const;
    void SetIsRateAndReviewComplete(bool value);

    // The alert settings and the badge switch; each setter also copies the value to its raw key.
    bool SS_IsBattFullSet() const;
    void SetSS_IsBattFullSet(bool value);

    bool SS_IsBattLowSet() const;
    void SetSS_IsBattLowSet(bool value);

    bool SS_IsBattGrtPerSet() const;
    void SetSS_IsBattGrtPerSet(bool value);

    std::int32_t SS_BattGrtPercent() const;
    void SetSS_BattGrtPercent(std::int32_t value);

    bool SS_IsBattLessPerSet() const;
    void SetSS_IsBattLessPerSet(bool value);

    std::int32_t SS_BattLessPercent() const;
    void SetSS_BattLessPercent(std::int32_t value);

    bool SS_IsBattGrtDisRateSet() const;
    void SetSS_IsBattGrtDisRateSet(bool value);

    std::int32_t SS_BattGrtDisRate() const;
    void SetSS_BattGrtDisRate(std::int32_t value);

    bool SS_IsBattRemDisTimeSet() const;
    void SetSS_IsBattRemDisTimeSet(bool value);

    std::int32_t SS_BattRemDisTimeValue() const;
    void SetSS_BattRemDisTimeValue(std::int32_t value);

    bool SS_IsBattRemCharTimeSet() const;
    void SetSS_IsBattRemCharTimeSet(bool value);

    std::int32_t SS_BattRemCharTimeValue() const;
    void SetSS_BattRemCharTimeValue(std::int32_t value);

    bool SS_IsBadgeNotificationOn() const;
    void SetSS_IsBadgeNotificationOn(bool value);

private:
    SettingsService() = default;
};

} // namespace Zandrell::Services::SettingsServices
