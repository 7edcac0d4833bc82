#pragma once

#include "app/viewmodels/SettingsName.h"
#include "framework/mvvm/BindableBase.h"
#include "framework/mvvm/PropertyTable.h"

#include <memory>
#include <string>
#include <vector>

namespace Zandrell::ViewModels {

// One category of the settings page's list: a plain record of four public fields that never
// raises a change notification. It is a BindableBase only so that the Qt layer can show a list
// of them: register the table once with
//   QtValueConverter::RegisterBindable<SettingItem>(SettingItem::Bindings());
//   QtValueConverter::RegisterList<SettingItem>();
// An item is shared (the list holds shared pointers), so a click can hand the item itself to
// SettingsItemClickedCommand, boxed as a reference.
struct SettingItem : Framework::Mvvm::BindableBase {
    ViewModels::SettingsName SettingsName = ViewModels::SettingsName::LookAndFeel;
    std::string HeadingName;
    // The sub-heading; the name is spelled so.
    std::string HeadingcContent;
    // One character of a symbol font (UTF-8), the category's icon.
    std::string IconText;

    // SettingsName (as its number), HeadingName, HeadingcContent, IconText; all read-write.
    static const Framework::Mvvm::PropertyTable& Bindings();
};

using SettingItemList = std::vector<std::shared_ptr<SettingItem>>;

} // namespace Zandrell::ViewModels
