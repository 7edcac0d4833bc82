/*
 * Binds each pair of accessors to a constant entry that holds a key, a fallback value and a
 * converter. A getter only reads its entry. A setter writes its entry first; the alert and badge
 * entries then copy the value to a raw key, while the cache, back-button and theme setters go on
 * to change the running application. Those three need the bootstrapper, the window or the shell to
 * exist already: when one is missing they throw, but the new value has been stored by then and
 * later reads return it.
 */
#include "app/services/SettingsServices/SettingsService.h"

#include "app/services/SettingsServices/MemberNameConverter.h"
#include "app/services/SettingsServices/ShellMenuRegistry.h"
#include "app/services/SettingsServices/TextConverter.h"
#include "framework/async/StartAndForget.h"
#include "framework/controls/IHamburgerMenu.h"
#include "framework/controls/IWindowWrapper.h"
#include "framework/navigation/INavigationService.h"
#include "framework/settings/SettingsConverter.h"
#include "framework/settings/SettingsStore.h"
#include "framework/startup/Bootstrapper.h"
#include "platform/foundation/Object.h"
#include "shared/ApplicationSettingsHelper.h"
#include "shared/StringsConstant.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Zandrell::Services::SettingsServices {

namespace {

using Framework::Controls::ApplicationTheme;
using Framework::Controls::ElementTheme;
using Framework::Settings::SettingsConverter;
using Framework::Settings::SettingsStore;
using Framework::Startup::Bootstrapper;
using Platform::TimeSpan;
using Shared::StringsConstant;
using Shared::Models::LiveTileConfig;

// One typed entry; its key is the property's name. The store is made for every call: the
// package root is read afresh each time (as for the raw settings), and a container is only a
// name, so this costs nothing.
template <class T, class Converter = TextConverter<T>>
struct Entry {
    // Changing a key's text cuts the setting off from what is already stored under the old one, so
    // its reads go back to the fallback.
    const char* key;
    T otherwise;

    T Read() const { return SettingsStore().Read<T, Converter>(key, otherwise); }
    void Write(const T& value) const { SettingsStore().Write<T, Converter>(key, value); }
};

// An alert setting or the badge switch: the background runs read only the raw copy.
template <class T>
struct CopiedEntry {
    Entry<T> typed;
    std::string_view rawKey;

    // Only the typed entry is consulted, so a value changed under the raw key alone never shows up
    // here. The fallback is not copied either: until the first Write, this entry puts nothing
    // under its raw key.
    T Read() const { return typed.Read(); }
    void Write(T value) const
    {
        // If this throws, the raw copy keeps its old value. If the raw save below throws instead,
        // the getters already return the new value while the raw key still holds the old one, and
        // writing the same value again brings the two together.
        typed.Write(value);
        // The two forms differ: 98 goes to the typed entry as the text "98" but to the raw key as
        // a boxed std::int32_t, so a raw reader must ask for the number and not for a string.
        Shared::ApplicationSettingsHelper::SaveSettingsValue(rawKey, Platform::Object(value));
    }
};

// This entry and the next name SettingsConverter outright, which bypasses the "True"/"False" and
// digit texts that the other bool and integer entries store.
constexpr Entry<TimeSpan, SettingsConverter<TimeSpan>> CacheMaxDurationEntry{"CacheMaxDuration",
                                                                             SettingsService::CacheMaxDurationDefault};
constexpr Entry<bool, SettingsConverter<bool>> UseShellBackButtonEntry{"UseShellBackButton",
                                                                       SettingsService::UseShellBackButtonDefault};
// The default is given twice for two different cases: the converter's applies to a stored name
// that matches no member, the entry's to an absent entry. Keep them equal. Since case matters, a
// stored "dark" is not "Dark" and reads as Light.
constexpr Entry<Theme, MemberNameConverter<Theme, SettingsService::AppThemeDefault>> AppThemeEntry{
    "AppTheme", SettingsService::AppThemeDefault};
constexpr Entry<LiveTileConfig, MemberNameConverter<LiveTileConfig, LiveTileConfig::basic>> AppLiveTileEntry{
    "AppLiveTile", LiveTileConfig::basic};
// The fallback of -1 keeps "nothing stored yet" distinct from a stored count of 0.
constexpr Entry<std::int32_t> AppRunCountEntry{"AppRunCount", SettingsService::AppRunCountDefault};
constexpr Entry<bool> IsAppVerChangedEntry{"IsAppVerChanged", false};
constexpr Entry<bool> IsRateAndReviewCompleteEntry{"IsRateAndReviewComplete", false};

// The inner braces hold the typed key and its fallback, and the raw key follows. The full, low and
// badge switches start on, the other alert switches off.
constexpr CopiedEntry<bool> IsBattFullSet{{"SS_IsBattFullSet", true}, StringsConstant::IsBattFullNotifOn};
constexpr CopiedEntry<bool> IsBattLowSet{{"SS_IsBattLowSet", true}, StringsConstant::IsBattLowNotifOn};
constexpr CopiedEntry<bool> IsBattGrtPerSet{{"SS_IsBattGrtPerSet", false}, StringsConstant::IsBattGrtPerNotifOn};
// A switch and its number are separate entries, so turning an alert off leaves its number as it
// was. Numbers are stored as given, with no range applied here.
constexpr CopiedEntry<std::int32_t> BattGrtPercent{{"SS_BattGrtPercent", 98}, StringsConstant::BattGrtPercentValue};
constexpr CopiedEntry<bool> IsBattLessPerSet{{"SS_IsBattLessPerSet", false}, StringsConstant::IsBattLessPerNotifOn};
constexpr CopiedEntry<std::int32_t> BattLessPercent{{"SS_BattLessPercent", 21}, StringsConstant::BattLessPercentValue};
constexpr CopiedEntry<bool> IsBattGrtDisRateSet{{"SS_IsBattGrtDisRateSet", false},
                                                StringsConstant::IsBattGrtDisRateNotifOn};
constexpr CopiedEntry<std::int32_t> BattGrtDisRate{{"SS_BattGrtDisRate", 40}, StringsConstant::BattGrtDisRateValue};
constexpr CopiedEntry<bool> IsBattRemDisTimeSet{{"SS_IsBattRemDisTimeSet", false},
                                                StringsConstant::IsBattRemDisTimeNotifOn};
constexpr CopiedEntry<std::int32_t> BattRemDisTimeValue{{"SS_BattRemDisTimeValue", 30},
                                                        StringsConstant::BattRemDisTimeValue};
constexpr CopiedEntry<bool> IsBattRemCharTimeSet{{"SS_IsBattRemCharTimeSet", false},
                                                 StringsConstant::IsBattRemCharTimeSetNotifOn};
constexpr CopiedEntry<std::int32_t> BattRemCharTimeValue{{"SS_BattRemCharTimeValue", 15},
                                                         StringsConstant::BattRemCharTimeValue};
constexpr CopiedEntry<bool> IsBadgeNotificationOn{{"SS_IsBadgeNotificationOn", true},
                                                  StringsConstant::IsBadgeNotificationOn};

// Turns a missing bootstrapper into an exception so that callers can use the reference without a
// check. The setters call this after storing, so the exception does not undo the write.
Bootstrapper& CurrentBootstrapper()
{
    Bootstrapper* bootstrapper = Bootstrapper::Current();
    if (bootstrapper == nullptr) {
        throw std::logic_error("no bootstrapper has been made");
    }
    return *bootstrapper;
}

// Tested apart from the bootstrapper itself because one can exist before it has a navigation
// service.
Framework::Navigation::INavigationService& NavigationServiceOf(const Bootstrapper& bootstrapper)
{
    Framework::Navigation::INavigationService* navigationService = bootstrapper.NavigationService();
    if (navigationService == nullptr) {
        throw std::logic_error("the bootstrapper has no navigation service yet");
    }
    return *navigationService;
}

// Runs on the user-interface thread; looks the bootstrapper up again, since a queued job may
// run after the one of the setter's time is gone.
void ApplyShellBackButton(bool show)
{
    // When this runs as a queued job the setter has already returned, so an exception from either
    // lookup cannot reach the setter's caller.
    Bootstrapper& bootstrapper = CurrentBootstrapper();
    bootstrapper.SetShowShellBackButton(show);
    bootstrapper.UpdateShellBackButton();
    // The refresh is started and not waited for, so it may still be going on when this function
    // returns.
    Framework::StartAndForget(NavigationServiceOf(bootstrapper).Refresh());
}

// Gives the element for immediate use, as the theme setter does, and is not meant to be kept: the
// next call looks up the window and its content afresh.
Framework::Controls::IFrameworkElement& WindowRootContent()
{
    Framework::Controls::IWindowWrapper* window = Framework::Controls::IWindowWrapper::Current();
    if (window == nullptr) {
        throw std::logic_error("the theme is applied on a window's user-interface thread only");
    }
    const auto content = window->Content();
    if (content == nullptr) {
        throw std::logic_error("the window has no root content to apply the theme to");
    }
    return *content;
}

// The registry does not own the menu, so the reference holds only while the shell that registered
// it is alive.
Framework::Controls::IHamburgerMenu& ShellMenu()
{
    Framework::Controls::IHamburgerMenu* menu = ShellMenuRegistry::Current();
    if (menu == nullptr) {
        throw std::logic_error("no shell has registered its hamburger menu");
    }
    return *menu;
}

} // namespace

SettingsService& SettingsService::Instance()
{
    // Never destroyed: a pool job may still store a setting while the process exits.
    static SettingsService* const instance = new SettingsService;
    return *instance;
}

TimeSpan SettingsService::CacheMaxDuration() const
{
    return CacheMaxDurationEntry.Read();
}

void SettingsService::SetCacheMaxDuration(TimeSpan value)
{
    CacheMaxDurationEntry.Write(value);
    // Comes after the write, so without a bootstrapper the caller gets an exception although the
    // duration is already stored.
    CurrentBootstrapper().SetCacheMaxDuration(value);
}

bool SettingsService::UseShellBackButton() const
{
    return UseShellBackButtonEntry.Read();
}

void SettingsService::SetUseShellBackButton(bool value)
{
    UseShellBackButtonEntry.Write(value);
    // Both lookups run on the calling thread, so a missing bootstrapper or navigation service is
    // reported to the caller straight away. The job captures only the bool, by value, and
    // therefore refers to nothing that could be gone when it runs.
    NavigationServiceOf(CurrentBootstrapper()).Dispatcher().RunWithoutWaiting([value] { ApplyShellBackButton(value); });
}

Theme SettingsService::AppTheme() const
{
    return AppThemeEntry.Read();
}

void SettingsService::SetAppTheme(Theme value)
{
    AppThemeEntry.Write(value);
    // Only Light maps to the light look. Black is applied as Dark on the root content and the
    // menu, yet it is stored as "Black", so AppTheme() still returns Black.
    const bool light = value == Theme::Light;
    WindowRootContent().SetRequestedTheme(light ? ElementTheme::Light : ElementTheme::Dark);
    // Comes last, so if no menu is registered this throws after the root content has already
    // changed its theme.
    ShellMenu().RefreshStyles(light ? ApplicationTheme::Light : ApplicationTheme::Dark, true);
}

LiveTileConfig SettingsService::AppLiveTile() const
{
    return AppLiveTileEntry.Read();
}

// Stores the choice and nothing more; no tile is updated from here.
void SettingsService::SetAppLiveTile(LiveTileConfig value)
{
    AppLiveTileEntry.Write(value);
}

std::int32_t SettingsService::AppRunCount() const
{
    return AppRunCountEntry.Read();
}

// Counting is left to the caller, who reads the old count and passes in the new one. From the
// fallback of -1, adding one gives 0.
void SettingsService::SetAppRunCount(std::int32_t value)
{
    AppRunCountEntry.Write(value);
}

// A stored marker, not a comparison: it returns what was last set, and false if nothing was.
bool SettingsService::IsAppVerChanged() const
{
    return IsAppVerChangedEntry.Read();
}

void SettingsService::SetIsAppVerChanged(bool value)
{
    IsAppVerChangedEntry.Write(value);
}

bool SettingsService::IsRateAndReviewComplete() const
{
    return IsRateAndReviewCompleteEntry.Read();
}

void SettingsService::SetIsRateAndReviewComplete(bool value)
{
    IsRateAndReviewCompleteEntry.Write(value);
}

bool SettingsService::SS_IsBattFullSet() const
{
    return IsBattFullSet.Read();
}

void SettingsService::SetSS_IsBattFullSet(bool value)
{
    IsBattFullSet.Write(value);
}

bool SettingsService::SS_IsBattLowSet() const
{
    return IsBattLowSet.Read();
}

void SettingsService::SetSS_IsBattLowSet(bool value)
{
    IsBattLowSet.Write(value);
}

bool SettingsService::SS_IsBattGrtPerSet() const
{
    return IsBattGrtPerSet.Read();
}

void SettingsService::SetSS_IsBattGrtPerSet(bool value)
{
    IsBattGrtPerSet.Write(value);
}

// Gives 98 until a number has been stored, whether or not the matching switch is on, so callers
// must ask SS_IsBattGrtPerSet() as well.
std::int32_t SettingsService::SS_BattGrtPercent() const
{
    return BattGrtPercent.Read();
}

void SettingsService::SetSS_BattGrtPercent(std::int32_t value)
{
    BattGrtPercent.Write(value);
}

bool SettingsService::SS_IsBattLessPerSet() const
{
    return IsBattLessPerSet.Read();
}

void SettingsService::SetSS_IsBattLessPerSet(bool value)
{
    IsBattLessPerSet.Write(value);
}

std::int32_t SettingsService::SS_BattLessPercent() const
{
    return BattLessPercent.Read();
}

void SettingsService::SetSS_BattLessPercent(std::int32_t value)
{
    BattLessPercent.Write(value);
}

bool SettingsService::SS_IsBattGrtDisRateSet() const
{
    return IsBattGrtDisRateSet.Read();
}

void SettingsService::SetSS_IsBattGrtDisRateSet(bool value)
{
    IsBattGrtDisRateSet.Write(value);
}

std::int32_t SettingsService::SS_BattGrtDisRate() const
{
    return BattGrtDisRate.Read();
}

void SettingsService::SetSS_BattGrtDisRate(std::int32_t value)
{
    BattGrtDisRate.Write(value);
}

bool SettingsService::SS_IsBattRemDisTimeSet() const
{
    return IsBattRemDisTimeSet.Read();
}

void SettingsService::SetSS_IsBattRemDisTimeSet(bool value)
{
    IsBattRemDisTimeSet.Write(value);
}

std::int32_t SettingsService::SS_BattRemDisTimeValue() const
{
    return BattRemDisTimeValue.Read();
}

void SettingsService::SetSS_BattRemDisTimeValue(std::int32_t value)
{
    BattRemDisTimeValue.Write(value);
}

bool SettingsService::SS_IsBattRemCharTimeSet() const
{
    return IsBattRemCharTimeSet.Read();
}

// Leaves BattRemCharTimeValue alone, so switching off and on again brings back the number chosen
// before, or 15 if none was stored.
void SettingsService::SetSS_IsBattRemCharTimeSet(bool value)
{
    IsBattRemCharTimeSet.Write(value);
}

std::int32_t SettingsService::SS_BattRemCharTimeValue() const
{
    return BattRemCharTimeValue.Read();
}

void SettingsService::SetSS_BattRemCharTimeValue(std::int32_t value)
{
    BattRemCharTimeValue.Write(value);
}

bool SettingsService::SS_IsBadgeNotificationOn() const
{
    return IsBadgeNotificationOn.Read();
}

void SettingsService::SetSS_IsBadgeNotificationOn(bool value)
{
    IsBadgeNotificationOn.Write(value);
}

} // namespace Zandrell::Services::SettingsServices
