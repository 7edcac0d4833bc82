/*
 * Checks that the view has a single shared status bar, whose hide count, measured from its
 * starting value, grows with each HideAsync.
 */
#include "platform/system/StatusBar.h"

#include <gtest/gtest.h>

namespace {

using Platform::System::StatusBar;

TEST(StatusBarTest, OneBarForTheViewCountsEachHide)
{
    StatusBar& bar = StatusBar::GetForCurrentView();
    EXPECT_EQ(&StatusBar::GetForCurrentView(), &bar);
    const int before = bar.HideCount();

    bar.HideAsync();
    bar.HideAsync();

    EXPECT_EQ(StatusBar::GetForCurrentView().HideCount(), before + 2);
}

} // namespace
