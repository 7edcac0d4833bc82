/*
 * Describes a settings entry to the binding layer through one table of named accessors, shared by
 * all items.
 */
#include "app/viewmodels/SettingItem.h"

#include "framework/mvvm/PropertyTableBuilder.h"

#include <utility>

namespace Zandrell::ViewModels {

const Framework::Mvvm::PropertyTable& SettingItem::Bindings()
{
    using Item = SettingItem;
    // The lambdas capture nothing and receive the item as an argument, so one static table serves
    // any item. Getters return copies, and setters assign the field without raising a
    // notification. The enclosing namespace is spelled out for the SettingsName type because
    // inside this class the bare name means the field.
    static const Framework::Mvvm::PropertyTable table =
        Framework::Mvvm::PropertyTableBuilder<Item>()
            .Property(
                "SettingsName", [](const Item& item) { return item.SettingsName; },
                [](Item& item, ViewModels::SettingsName value) { item.SettingsName = value; })
            .Property(
                "HeadingName", [](const Item& item) { return item.HeadingName; },
                [](Item& item, std::string value) { item.HeadingName = std::move(value); })
            .Property(
                "HeadingcContent", [](const Item& item) { return item.HeadingcContent; },
                [](Item& item, std::string value) { item.HeadingcContent = std::move(value); })
            .Property(
                "IconText", [](const Item& item) { return item.IconText; },
                [](Item& item, std::string value) { item.IconText = std::move(value); })
            .Build();
    return table;
}

} // namespace Zandrell::ViewModels
