#pragma once

#include "platform/foundation/Object.h"

#include <cstdint>
#include <functional>

namespace Zandrell::ViewModels {

class LiveTilesPartViewModel;

// Which style radio button the live-tile page checks on arrival.
enum class LiveTileRadio { RadioBasic, RadioBasicColor, RadioSmily, RadioSmilyColor };

// The logic of the live-tile page's four radio buttons, without Qt: the page's field
// CanRadioEventFire and its two handlers live here. On the user-interface thread only.
//
// What the page (a Qt class) must do:
// - Hold one LiveTilesRadioState per page instance, made by its constructor (only construction
//   clears the flag, so a page kept in the navigation cache absorbs only its first check), with
//   the part view model of the SettingsPageViewModel the page was handed (the locator's):
//     radios_([&viewModel]() -> ViewModels::LiveTilesPartViewModel& {
//         return *viewModel.LiveTilesPartViewModel(); })
//   and the default tile job (the locator's MainPageViewModel::UpdateLiveTile).
// - Give its radio buttons the Tags RadioBasicTag (1), RadioBasicColorTag (2), RadioSmilyTag (3)
//   and RadioSmilyColorTag (4).
// - In its OnNavigatedTo override, call OnNavigatedTo() and check the radio button it names.
// - Route the Checked event of the four radio buttons to OnChecked(tag), with the sender's Tag
//   boxed (an integer or its text). Checked means what the platform means: raised whenever a
//   button becomes checked, by the user or by the page's own check, and not when it already was
//   (in QML: checkedChanged with checked true, not clicked or toggled). OnChecked throws
//   nothing.
class LiveTilesRadioState {
public:
    static constexpr std::int32_t RadioBasicTag = 1;
    static constexpr std::int32_t RadioBasicColorTag = 2;
    static constexpr std::int32_t RadioSmilyTag = 3;
    static constexpr std::int32_t RadioSmilyColorTag = 4;

    using ViewModelSource = std::function<LiveTilesPartViewModel&()>;
    // Starts one tile job and returns at once.
    using TileJobStarter = std::function<void()>;

    // AppState::Locator()->MainPageViewModel().UpdateLiveTile(): the main page's tile job on the
    // pool, which stores the style under "CurrentLiveTile" and rewrites the tile and the badge.
    // Fails while start-up has not kept the locator.
    static TileJobStarter LocatorTileJob();

    // CanRadioEventFire starts false.
    explicit LiveTilesRadioState(ViewModelSource viewModel, TileJobStarter startTileJob = LocatorTileJob());

    bool CanRadioEventFire() const { return canRadioEventFire_; }

    // Reads CurrentLiveTile: basic -> RadioBasic, basicWithColor -> RadioBasicColor, smily ->
    // RadioSmily, smilyWithColor -> RadioSmilyColor. Leaves CanRadioEventFire alone. A failing
    // read propagates.
    LiveTileRadio OnNavigatedTo();

    // While CanRadioEventFire is false: sets it to true and does nothing else. Otherwise takes
    // the tag as a whole number, 1..4 setting CurrentLiveTile to basic, basicWithColor, smily,
    // smilyWithColor and any other number leaving it, then starts exactly one tile job. Every
    // failure is dropped: a tag that is no number starts nothing, a failing store starts no
    // job, a failing start leaves the style stored.
    void OnChecked(const Platform::Object& tag) noexcept;

private:
    ViewModelSource viewModel_;
    TileJobStarter startTileJob_;
    bool canRadioEventFire_ = false;
};

} // namespace Zandrell::ViewModels
