/*
 * Checks that a back press counts as handled only when a handler sets Handled. Handlers hang on
 * static state shared by the whole process, so the test removes both of its own.
 */
#include "platform/system/HardwareButtons.h"

#include <gtest/gtest.h>

namespace {

using Platform::Object;
using Platform::System::BackPressedEventArgs;
using Platform::System::HardwareButtons;

TEST(HardwareButtonsTest, APressIsHandledOnlyWhenAHandlerSaysSo)
{
    EXPECT_FALSE(HardwareButtons::RaiseBackPressed());

    int calls = 0;
    const auto passing = HardwareButtons::BackPressed().Add([&calls](const Object& sender, BackPressedEventArgs& e) {
        ++calls;
        EXPECT_TRUE(sender.IsEmpty());
        EXPECT_FALSE(e.Handled);
    });
    EXPECT_FALSE(HardwareButtons::RaiseBackPressed());
    const auto handling =
        HardwareButtons::BackPressed().Add([](const Object&, BackPressedEventArgs& e) { e.Handled = true; });
    EXPECT_TRUE(HardwareButtons::RaiseBackPressed());
    // The passing handler saw two raises: one alone, one beside the handling one.
    EXPECT_EQ(calls, 2);

    HardwareButtons::BackPressed().Remove(handling);
    HardwareButtons::BackPressed().Remove(passing);
    EXPECT_FALSE(HardwareButtons::RaiseBackPressed());
    EXPECT_EQ(calls, 2);
}

} // namespace
