/*
 * Fills the settings page's category list, passes the back-button switch through to the settings
 * service, and runs the timed busy overlay. The overlay's text travels from SetBusyText into
 * busyText_, which decides whether ShowBusyCommand can execute and is copied into a coroutine when
 * it does. The command is made lazily, so the code that touches it has to cope with its absence.
 */
#include "app/viewmodels/SettingsPartViewModel.h"

#include "app/overlays/BusyOverlay.h"
#include "app/services/SettingsServices/SettingsService.h"
#include "framework/async/Delay.h"
#include "framework/async/StartAndForget.h"
#include "framework/async/Task.h"
#include "framework/mvvm/PropertyTableBuilder.h"

#include <utility>

namespace Zandrell::ViewModels {

namespace {

std::shared_ptr<SettingItem> MakeItem(SettingsName name, const char* heading, const char* content, const char* icon)
{
    auto item = std::make_shared<SettingItem>();
    item->SettingsName = name;
    item->HeadingName = heading;
    item->HeadingcContent = content;
    item->IconText = icon;
    return item;
}

// Holds only its own copy of the text, so it may outlive the view model.
Framework::Task<void> ShowBusyForAWhile(std::string text)
{
    // If raising the overlay throws, the coroutine ends here and neither the wait nor the lowering
    // runs.
    Views::BusyOverlay::SetBusy(true, text);
    co_await Framework::Delay(SettingsPartViewModel::ShowBusyDuration);
    Views::BusyOverlay::SetBusy(false, std::string());
}

} // namespace

SettingsPartViewModel::SettingsPartViewModel()
    : busyText_(InitialBusyText), settings_(&Services::SettingsServices::SettingsService::Instance()),
      settingItems_(std::make_shared<SettingItemList>())
{
    // Needs settingItems_ to point at a list already, which the initializer above has seen to. The
    // list is filled in place, without a "SettingItems" notification.
    AddSettingItems();
}

void SettingsPartViewModel::AddSettingItems()
{
    // The icons are code points of the symbol font: U+E25A, U+E730, U+E8A9, U+E8EF.
    settingItems_->clear();
    settingItems_->push_back(MakeItem(SettingsName::LookAndFeel, "Look And Feel", "Theme", "\xEE\x89\x9A"));
    settingItems_->push_back(
        MakeItem(SettingsName::Notification, "Alerts / Notifications", "Notifications", "\xEE\x9C\xB0"));
    settingItems_->push_back(MakeItem(SettingsName::LiveTiles, "Live Tiles", "Live Tile Management", "\xEE\xA2\xA9"));
    settingItems_->push_back(
        MakeItem(SettingsName::LockScreen, "Lock Screen", "Lock Screen Management", "\xEE\xA3\xAF"));
}

void SettingsPartViewModel::SetSettingItems(std::shared_ptr<SettingItemList> value)
{
    // The comparison is between pointers, so editing the current list and assigning it again
    // announces nothing; a visible change needs a new list object.
    Set(settingItems_, std::move(value), "SettingItems");
}

bool SettingsPartViewModel::UseShellBackButton() const
{
    return settings_->UseShellBackButton();
}

void SettingsPartViewModel::SetUseShellBackButton(bool value)
{
    // Written before the notification because a listener that reads the property back goes through
    // to the service and must find the new value there.
    settings_->SetUseShellBackButton(value);
    RaisePropertyChanged("UseShellBackButton");
}

void SettingsPartViewModel::SetBusyText(std::string value)
{
    Set(busyText_, std::move(value), "BusyText");
    // Comes after the text is stored, since the command's test reads busyText_. The null check
    // avoids making the command just to notify it; one made later reads the current text anyway.
    if (showBusyCommand_) {
        showBusyCommand_->RaiseCanExecuteChanged();
    }
}

Framework::Commands::DelegateCommand& SettingsPartViewModel::ShowBusyCommand()
{
    if (!showBusyCommand_) {
        // Both lambdas use this view model, so the command must not be executed or queried after
        // it is gone. The text is read at execution and copied into the coroutine: changing
        // BusyText during the wait does not alter the running overlay's text.
        showBusyCommand_ = std::make_unique<Framework::Commands::DelegateCommand>(
            [this] { Framework::StartAndForget(ShowBusyForAWhile(busyText_)); }, [this] { return !busyText_.empty(); });
    }
    return *showBusyCommand_;
}

const Framework::Mvvm::PropertyTable& SettingsPartViewModel::Bindings() const
{
    using VM = SettingsPartViewModel;
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<VM>()
            .Property("SettingItems", &VM::SettingItems, &VM::SetSettingItems)
            .Property("UseShellBackButton", &VM::UseShellBackButton, &VM::SetUseShellBackButton)
            .Property("BusyText", &VM::BusyText, &VM::SetBusyText)
            .Command("ShowBusyCommand", &VM::ShowBusyCommand)
            .Command("SettingsItemClickedCommand", &VM::SettingsItemClickedCommand)
            .Command("OpenLockScreenSettingCommand", &VM::OpenLockScreenSettingCommand)
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
