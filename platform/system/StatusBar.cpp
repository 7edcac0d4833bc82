/*
 * Keeps one process-wide bar, made on first use, whose atomic counter records hide requests.
 */
#include "platform/system/StatusBar.h"

namespace Platform::System {

StatusBar& StatusBar::GetForCurrentView()
{
    static StatusBar bar;
    return bar;
}

void StatusBar::HideAsync()
{
    ++hideCount_;
}

} // namespace Platform::System
