/*
 * Opens the settings page that belongs to a clicked list entry. The parameter is unpacked in two
 * steps, from click arguments to setting item, and the item's name then selects the page; a step
 * that yields nothing ends the command without navigating.
 */
#include "app/commands/Settings/SettingsItemClickedCommand.h"

#include "app/AppState.h"
#include "app/viewmodels/PageTypes.h"
#include "app/viewmodels/SettingItem.h"
#include "app/viewmodels/SettingsName.h"
#include "framework/async/StartAndForget.h"
#include "framework/controls/ItemClickEventArgs.h"
#include "framework/navigation/INavigationService.h"
#include "framework/navigation/PageType.h"

#include <memory>
#include <optional>

namespace Zandrell::Commands::Settings {

namespace {

using Framework::Navigation::PageType;
using ViewModels::PageTypes;
using ViewModels::SettingsName;

std::optional<PageType> PageOf(SettingsName name)
{
    switch (name) {
    case SettingsName::LookAndFeel:
        return PageTypes::LookAndFeel();
    case SettingsName::Notification:
        return PageTypes::Notifications();
    case SettingsName::LiveTiles:
        return PageTypes::LiveTiles();
    case SettingsName::LockScreen:
        return PageTypes::LockScreen();
    }
    // Reached only by a value outside the cases above. Without a default label, compilers can warn
    // when a new SettingsName has no page here.
    return std::nullopt;
}

} // namespace

void SettingsItemClickedCommand::Execute(const Platform::Object& parameter)
{
    const auto args = parameter.AsReference<const Framework::Controls::ItemClickEventArgs>();
    if (!args) {
        return;
    }
    // The clicked item is itself a boxed object, so it needs its own check before its name can be
    // read.
    const auto item = args->ClickedItem.AsReference<const ViewModels::SettingItem>();
    if (!item) {
        return;
    }
    const std::optional<PageType> page = PageOf(item->SettingsName);
    Framework::Navigation::INavigationService* navigation = AppState::NavService();
    // Navigation needs both a known page and a service, and its outcome is not awaited.
    if (page && navigation != nullptr) {
        Framework::StartAndForget(navigation->Navigate(*page));
    }
}

} // namespace Zandrell::Commands::Settings
