#pragma once

#include "platform/power/BatterySnapshot.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace Platform::Power {

// Polls a battery and calls back when a reading differs in what a user notices: the status, the
// whole percentage or a capacity. Rate noise alone does not count, so changes come about once
// per percent.
class BatteryWatcher {
public:
    using Source = std::function<BatterySnapshot()>;
    using Handler = std::function<void()>;

    static constexpr std::chrono::milliseconds DefaultInterval = std::chrono::seconds(30);

    BatteryWatcher(Source source, Handler changed);
    // Stops the thread and waits for it, unless called from the handler on that thread.
    ~BatteryWatcher();
    BatteryWatcher(const BatteryWatcher&) = delete;
    BatteryWatcher& operator=(const BatteryWatcher&) = delete;

    // Takes the first reading here, then polls on a thread of its own. Later calls do nothing.
    void Start(std::chrono::milliseconds interval = DefaultInterval);

    // One poll on the calling thread; the handler runs when the reading changed since the last
    // poll (the first poll only takes the reading). Returns whether it ran.
    bool Poll();

    static bool IsNoticeableChange(const BatterySnapshot& previous, const BatterySnapshot& current);

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread thread_;
};

} // namespace Platform::Power
