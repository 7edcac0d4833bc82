#pragma once

#include "app/commands/Settings/OpenLockScreenSettingCommand.h"
#include "app/commands/Settings/SettingsItemClickedCommand.h"
#include "app/mvvm/ViewModelBase.h"
#include "app/viewmodels/SettingItem.h"
#include "framework/commands/DelegateCommand.h"
#include "framework/mvvm/PropertyTable.h"

#include <chrono>
#include <memory>
#include <string>

namespace Zandrell::Services::SettingsServices {
class SettingsService;
}

namespace Zandrell::ViewModels {

// The settings page: its four categories, the shell back-button switch, and the busy-overlay
// demonstration. Used on the user-interface thread; notifications are raised there.
//
// There is no markup designer on Linux, so the view model always takes
// SettingsService::Instance() (there is no markup designer here to run it in design mode).
class SettingsPartViewModel : public Mvvm::ViewModelBase {
public:
    static constexpr const char* InitialBusyText = "Please wait...";
    // How long ShowBusyCommand keeps the overlay up.
    static constexpr std::chrono::milliseconds ShowBusyDuration{5000};

    // BusyText "Please wait...", the two commands, the settings service, then the four
    // categories in their order.
    SettingsPartViewModel();

    // The four categories; a new list object raises "SettingItems", the same one nothing.
    const std::shared_ptr<SettingItemList>& SettingItems() const { return settingItems_; }
    void SetSettingItems(std::shared_ptr<SettingItemList> value);

    // The typed setting, read each time (default true). A write stores it and updates the
    // shell's back button (SettingsService::SetUseShellBackButton), then raises
    // "UseShellBackButton" on every assignment; a failure of the setter propagates and raises
    // nothing.
    bool UseShellBackButton() const;
    void SetUseShellBackButton(bool value);

    // "BusyText" is raised on a change only; the command's can-execute-changed on every
    // assignment once the command has been made.
    const std::string& BusyText() const { return busyText_; }
    void SetBusyText(std::string value);

    // Made on the first read and kept. Can execute while BusyText is not empty. Execute shows
    // the busy overlay with BusyText (Views::BusyOverlay::SetBusy(true, BusyText)), returns,
    // and ShowBusyDuration later lowers it with no text (SetBusy(false, "")). The wait is a
    // Framework::Delay, so it runs on ITimerService::Current() (tests put a
    // ManualTimerService there) and blocks no thread; the lowering runs on the thread that
    // executed, when that is a user-interface thread (else on the pool). A failure of SetBusy
    // ends the demonstration quietly.
    Framework::Commands::DelegateCommand& ShowBusyCommand();

    Commands::Settings::SettingsItemClickedCommand& SettingsItemClickedCommand() { return settingsItemClickedCommand_; }
    Commands::Settings::OpenLockScreenSettingCommand& OpenLockScreenSettingCommand()
    {
        return openLockScreenSettingCommand_;
    }

    // Properties SettingItems (a reference to the SettingItemList), UseShellBackButton,
    // BusyText; commands ShowBusyCommand, SettingsItemClickedCommand,
    // OpenLockScreenSettingCommand.
    const Framework::Mvvm::PropertyTable& Bindings() const override;

private:
    // Empties the list and appends the four categories of the settings page in their order.
    void AddSettingItems();

    std::string busyText_;
    Commands::Settings::SettingsItemClickedCommand settingsItemClickedCommand_;
    Commands::Settings::OpenLockScreenSettingCommand openLockScreenSettingCommand_;
    Services::SettingsServices::SettingsService* settings_ = nullptr;
    std::shared_ptr<SettingItemList> settingItems_;
    std::unique_ptr<Framework::Commands::DelegateCommand> showBusyCommand_;
};

} // namespace Zandrell::ViewModels
