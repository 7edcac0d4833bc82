#pragma once

#include "framework/qt/QtNamedPage.h"

#include <QObject>

#include <vector>

namespace Zandrell::ViewModels {
class SettingsPageViewModel;
}

namespace Zandrell::Views::SettingsPageView {

// The alert rules of the background runs: switches and values bound to
// NotificationsPartViewModel, each change stored at once for the next run.
class Notifications final : public Framework::Qt::QtNamedPage<Notifications> {
public:
    explicit Notifications(ViewModels::SettingsPageViewModel& viewModel);

    // The named elements in connection order.
    static const Framework::Qt::QtNameTable<Notifications>& Names();

private:
    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateNormalWide_ = nullptr;
    QObject* visualStateWide_ = nullptr;
};

} // namespace Zandrell::Views::SettingsPageView
