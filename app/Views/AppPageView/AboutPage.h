#pragma once

#include "framework/qt/QtNamedPage.h"

#include <QObject>

#include <vector>

namespace Zandrell::ViewModels {
class SettingsPageViewModel;
}

namespace Zandrell::Views::AppPageView {

// The package's logo, name, publisher and version (AboutPartViewModel), and its web link.
class AboutPage final : public Framework::Qt::QtNamedPage<AboutPage> {
public:
    explicit AboutPage(ViewModels::SettingsPageViewModel& viewModel);

    // The named elements in connection order.
    static const Framework::Qt::QtNameTable<AboutPage>& Names();

private:
    // The markup cannot open an address by itself here: the link's click opens the view
    // model's RateMe through the launcher.
    void RateMe_Click();

    ViewModels::SettingsPageViewModel& viewModel_;

    QObject* adaptiveVisualStateGroup_ = nullptr;
    QObject* visualStateNarrow_ = nullptr;
    QObject* visualStateNormal_ = nullptr;
    QObject* visualStateNormalWide_ = nullptr;
    QObject* visualStateWide_ = nullptr;
};

} // namespace Zandrell::Views::AppPageView
