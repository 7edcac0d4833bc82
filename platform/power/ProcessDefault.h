#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace Platform::Power {

// One shared instance per process, made on first use; tests put their own in place.
template <class T>
class ProcessDefault {
public:
    explicit ProcessDefault(std::function<std::shared_ptr<T>()> create) : create_(std::move(create)) {}

    std::shared_ptr<T> Get()
    {
        std::lock_guard lock(mutex_);
        if (!current_) {
            current_ = create_();
        }
        return current_;
    }

    // nullptr drops the instance, so the next Get() makes a new default.
    void Override(std::shared_ptr<T> instance)
    {
        std::unique_lock lock(mutex_);
        std::swap(current_, instance);
        lock.unlock();
        // The old instance may stop a thread whose handlers call Get(): release it unlocked.
        instance.reset();
    }

private:
    std::mutex mutex_;
    std::function<std::shared_ptr<T>()> create_;
    std::shared_ptr<T> current_;
};

} // namespace Platform::Power
