#pragma once

#include "app/viewmodels/LookAndFeelRadioState.h"
#include "framework/qt/QtNamedPage.h"

#include <QObject>
#include <QQuickItem>

#include <vector>

namespace Zandrell::ViewModels {
class SettingsPageViewModel;
}

namespace Zandrell::Views::SettingsPageView {

// The theme: two radio buttons over LookAndFeelPartViewModel::CurrentTheme. Each arrival checks
// the stored theme's button, and that check changes nothing.
class LookAndFeel final : public Framework::Qt::QtNamedPage<LookAndFeel> {
public:
    explicit LookAndFeel(ViewModels::SettingsPageViewModel& viewModel);

    // The named elements in connection order.
    static const Framework::Qt::QtNameTable<LookAndFeel>& Names();

    void OnNavigatedTo(const Platform::Object& parameter, Framework::Navigation::NavigationMode mode) override;

    bool CanThemeRadioEventFire() const { return radios_.CanThemeRadioEventFire(); }

private:
    void ThemeRadio_Checked(QObject& sender);

    ViewModels::LookAndFeelRadioState radios_;

    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateWide_ = nullptr;
    QQuickItem* radioDark_ = nullptr;
    QQuickItem* radioLight_ = nullptr;
};

} // namespace Zandrell::Views::SettingsPageView
