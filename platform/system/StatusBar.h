#pragma once

#include <atomic>

namespace Platform::System {

// The phone's status bar. A Linux desktop has none, and ApiInformation reports the phone
// contract absent, so nothing calls this outside tests: hiding only counts, so that a test can
// see whether it was asked.
class StatusBar {
public:
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    // The one view's bar.
    static StatusBar& GetForCurrentView();

    // Complete once it returns.
    void HideAsync();
    // How often it was hidden since the process started.
    int HideCount() const { return hideCount_.load(); }

private:
    StatusBar() = default;

    std::atomic<int> hideCount_{0};
};

} // namespace Platform::System
