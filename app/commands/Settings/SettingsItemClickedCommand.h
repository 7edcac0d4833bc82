#pragma once

#include "app/utility/AlwaysExecutableCommand.h"
#include "platform/foundation/Object.h"

namespace Zandrell::Commands::Settings {

// The settings page's category list: opens the sub-page of the clicked category through
// AppState::NavService(), with no navigation parameter: LookAndFeel, Notifications, LiveTiles or
// LockScreen (PageTypes).
class SettingsItemClickedCommand final : public Utility::AlwaysExecutableCommand {
public:
    // The parameter is the list's click arguments, a reference to a
    // Framework::Controls::ItemClickEventArgs whose ClickedItem is a reference to a
    // ViewModels::SettingItem. Anything else, a category outside 0..3, or no navigation service
    // yet does nothing. Waits for nothing and drops the navigation's answer.
    void Execute(const Platform::Object& parameter) override;
};

} // namespace Zandrell::Commands::Settings
