/*
 * Shows the busy overlay by handing its text and flag to the markup as properties and playing the
 * starting animation at each load. Both change handlers go through ShowValues, which writes the
 * two properties together.
 */
#include "app/Views/Busy.h"

#include "app/Views/Storyboard.h"
#include "app/viewmodels/BusyViewModel.h"

#include <QString>
#include <QVariant>

namespace Zandrell::Views {

Busy::Busy(ViewModels::BusyViewModel& viewModel) : QtElement("ms-appx:///Views/Busy.xaml", &viewModel)
{
    ConnectNamed({{"SB_StartingAnime", SB_StartingAnime},
                  {"AdaptiveVisualStateGroup", AdaptiveVisualStateGroup},
                  {"VisualStateNarrow", VisualStateNarrow},
                  {"VisualStateNormal", VisualStateNormal},
                  {"VisualStateNormalWide", VisualStateNormalWide},
                  {"VisualStateWide", VisualStateWide},
                  {"MainContentGrid", MainContentGrid},
                  {"MainContentGridTranslateY", MainContentGridTranslateY}});
    // The content waits invisible and shifted by 80 until the storyboard moves it. ConnectNamed
    // must have filled both pointers by now.
    Storyboard::SetOpacity(*MainContentGrid, 0);
    Storyboard::SetTranslateY(*MainContentGridTranslateY, 80);
    // Gives the markup its first values without waiting for a change.
    ShowValues();
    Loaded().Add([this] { Storyboard::Begin(*SB_StartingAnime); });
}

void Busy::OnBusyTextChanged()
{
    ShowValues();
}

void Busy::OnIsBusyChanged()
{
    ShowValues();
}

void Busy::ShowValues()
{
    Item().setProperty("busyText", QString::fromStdString(BusyText()));
    Item().setProperty("isBusy", IsBusy());
}

} // namespace Zandrell::Views
