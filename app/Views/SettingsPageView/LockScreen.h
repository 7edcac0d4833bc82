#pragma once

#include "framework/qt/QtNamedPage.h"

#include <QObject>

#include <vector>

namespace Zandrell::ViewModels {
class SettingsPageViewModel;
}

namespace Zandrell::Views::SettingsPageView {

// The badge switch (LockScreenPartViewModel) and the way to the desktop's lock-screen settings.
class LockScreen final : public Framework::Qt::QtNamedPage<LockScreen> {
public:
    explicit LockScreen(ViewModels::SettingsPageViewModel& viewModel);

    // The named elements in connection order.
    static const Framework::Qt::QtNameTable<LockScreen>& Names();

private:
    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateNormalWide_ = nullptr;
    QObject* visualStateWide_ = nullptr;
};

} // namespace Zandrell::Views::SettingsPageView
