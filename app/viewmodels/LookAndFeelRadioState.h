#pragma once

#include "platform/foundation/Object.h"

#include <cstdint>
#include <functional>

namespace Zandrell::ViewModels {

class LookAndFeelPartViewModel;

// Which theme radio button the look-and-feel page checks on arrival.
enum class ThemeRadio { None, RadioDark, RadioLight };

// The logic of the look-and-feel page's two radio buttons (RadioDark, RadioLight), without Qt:
// the page's field CanThemeRadioEventFire and its two handlers live here. On the user-interface
// thread only.
//
// What the page (a Qt class) must do:
// - Hold one LookAndFeelRadioState per page instance, made by its constructor with the part view
//   model of the SettingsPageViewModel the page was handed (the locator's):
//     radios_([&viewModel]() -> ViewModels::LookAndFeelPartViewModel& {
//         return *viewModel.LookAndFeelPartViewModel(); })
// - Give its radio buttons the Tags RadioDarkTag (1) and RadioLightTag (2).
// - In its OnNavigatedTo override (every arrival), call OnNavigatedTo() and check the radio
//   button it names; check neither for ThemeRadio::None (the stored theme Black).
// - Route the Checked event of both radio buttons to OnChecked(tag), with the sender's Tag
//   boxed (an integer or its text). Checked means what the platform means: raised whenever a
//   button becomes checked, by the user or by the page's own check in OnNavigatedTo, and not
//   when it already was (in QML: checkedChanged with checked true, not clicked or toggled).
//   The check made on arrival raises it once and OnChecked absorbs that.
// - Let no exception out of the handler: OnChecked passes on what the theme setter throws.
class LookAndFeelRadioState {
public:
    static constexpr std::int32_t RadioDarkTag = 1;
    static constexpr std::int32_t RadioLightTag = 2;

    using ViewModelSource = std::function<LookAndFeelPartViewModel&()>;

    // CanThemeRadioEventFire starts false.
    explicit LookAndFeelRadioState(ViewModelSource viewModel);

    bool CanThemeRadioEventFire() const { return canThemeRadioEventFire_; }

    // Sets CanThemeRadioEventFire to false, then reads CurrentTheme: Dark -> RadioDark,
    // Light -> RadioLight, any other (Black) -> None. A failing read propagates.
    ThemeRadio OnNavigatedTo();

    // While CanThemeRadioEventFire is false: sets it to true and does nothing else. Otherwise
    // the tag as a whole number: 1 sets CurrentTheme to Dark, 2 to Light; any other number, or
    // a tag that is no number, does nothing. A failure of the setter propagates.
    void OnChecked(const Platform::Object& tag);

private:
    ViewModelSource viewModel_;
    bool canThemeRadioEventFire_ = false;
};

} // namespace Zandrell::ViewModels
