#pragma once

namespace Zandrell::ViewModels {

// The resource keys of the period buttons' brushes on the graph and statistics pages: the
// chosen button, and the two others.
struct PeriodButtonBrushes {
    static constexpr const char* ChosenBackground = "Acent_Brush";
    static constexpr const char* ChosenForeground = "White_Brush";
    static constexpr const char* OtherBackground = "Acent_BrushTrans";
    static constexpr const char* OtherForeground = "Acent_Brush";
};

} // namespace Zandrell::ViewModels
