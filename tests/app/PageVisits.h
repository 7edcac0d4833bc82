#pragma once

#include "app/viewmodels/PageTypes.h"
#include "framework/navigation/NavigatingEventArgs.h"
#include "framework/navigation/NavigationMode.h"
#include "framework/navigation/StateDictionary.h"
#include "framework/threading/IDispatcher.h"
#include "tests/framework/AsyncTestSupport.h"

#include <gtest/gtest.h>

namespace AppTests {

// Leaves the page back to the main page as the navigation service does, on the user-interface
// thread: the leaving is offered as cancelled, and no page takes that up.
template <class TViewModel>
void LeavePage(Framework::IDispatcher& ui, TViewModel& page, Framework::Navigation::StateDictionary& state)
{
    Framework::Navigation::NavigatingEventArgs args(Framework::Navigation::NavigationMode::Back,
                                                    Zandrell::ViewModels::PageTypes::MainPage(), {});
    args.SetCancel(true);
    AsyncTests::GetWithin(AsyncTests::StartOn(ui, [&] { return page.OnNavigatingFromAsync(args); }));
    EXPECT_FALSE(args.Cancel()) << "leaving a page is never cancelled";
    AsyncTests::GetWithin(AsyncTests::StartOn(ui, [&] { return page.OnNavigatedFromAsync(state, false); }));
}

// The period button shown as chosen (1..3), or 0 when none or several are; the brushes of the
// others are checked on the way.
template <class TViewModel>
int ChosenPeriodButton(const TViewModel& page)
{
    int chosen = 0;
    for (int button = 1; button <= 3; ++button) {
        const bool isChosen = page.SelectedBGBrush(button) == "Acent_Brush";
        EXPECT_EQ(page.SelectedFGBrush(button), isChosen ? "White_Brush" : "Acent_Brush");
        if (!isChosen) {
            EXPECT_EQ(page.SelectedBGBrush(button), "Acent_BrushTrans");
        } else if (chosen != 0) {
            return 0;
        } else {
            chosen = button;
        }
    }
    return chosen;
}

} // namespace AppTests
