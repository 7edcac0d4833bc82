#pragma once

#include "app/overlays/BusyOverlay.h"
#include "framework/qt/QtElement.h"

#include <QObject>
#include <QQuickItem>

namespace Zandrell::ViewModels {
class BusyViewModel;
}

namespace Zandrell::Views {

// The busy overlay on Qt Quick: a busy text while one is set, otherwise the update notes of
// its view model with a button that closes them. Its content comes in with an animation each
// time it is loaded.
class Busy final : public Framework::Qt::QtElement, public BusyOverlay {
public:
    explicit Busy(ViewModels::BusyViewModel& viewModel);

    QObject* SB_StartingAnime = nullptr;
    QObject* AdaptiveVisualStateGroup = nullptr;
    QObject* VisualStateNarrow = nullptr;
    QObject* VisualStateNormal = nullptr;
    QObject* VisualStateNormalWide = nullptr;
    QObject* VisualStateWide = nullptr;
    QQuickItem* MainContentGrid = nullptr;
    QObject* MainContentGridTranslateY = nullptr;

protected:
    void OnBusyTextChanged() override;
    void OnIsBusyChanged() override;

private:
    void ShowValues();
};

} // namespace Zandrell::Views
