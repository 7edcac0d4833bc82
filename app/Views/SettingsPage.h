#pragma once

#include "framework/qt/QtNamedPage.h"

#include <QObject>
#include <QVariant>

#include <vector>

namespace Zandrell::ViewModels {
class SettingsPageViewModel;
}

namespace Zandrell::Views {

// The settings categories. A click on a category hands the item to the view model's
// SettingsItemClickedCommand as the list's click arguments, which opens its sub-page.
class SettingsPage final : public Framework::Qt::QtNamedPage<SettingsPage> {
public:
    explicit SettingsPage(ViewModels::SettingsPageViewModel& viewModel);

    // The named elements in connection order.
    static const Framework::Qt::QtNameTable<SettingsPage>& Names();

private:
    void SettingItems_ItemClick(const QVariant& item);

    ViewModels::SettingsPageViewModel& viewModel_;

    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateWide_ = nullptr;
};

} // namespace Zandrell::Views
