#pragma once

#include "framework/qt/QtPage.h"

#include <QObject>

#include <vector>

namespace Zandrell::ViewModels {
class SettingsPageViewModel;
}

namespace Zandrell::Views::SettingsPageView {

// The badge switch (LockScreenPartViewModel) and the way to the desktop's lock-screen settings.
class LockScreen final : public Framework::Qt::QtPage {
public:
    explicit LockScreen(ViewModels::SettingsPageViewModel& viewModel);

    // The named elements in connection order.
    std::vector<QObject*> ConnectedElements() const;

private:
    QObject* AdaptiveVisualStateGroup = nullptr;
    QObject* VisualStateNarrow = nullptr;
    QObject* VisualStateNormal = nullptr;
    QObject* VisualStateNormalWide = nullptr;
    QObject* VisualStateWide = nullptr;
};

} // namespace Zandrell::Views::SettingsPageView
