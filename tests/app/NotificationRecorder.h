/*
 * Subscribes to a bindable object's property-changed event on construction, collects the raised
 * names in a list and unsubscribes on destruction.
 */
#pragma once

#include "framework/mvvm/BindableBase.h"
#include "platform/foundation/Event.h"

#include <string>
#include <vector>

namespace AppTests {

// The property names one bindable object raises, in order, while the recorder lives.
class NotificationRecorder {
public:
    explicit NotificationRecorder(Framework::Mvvm::BindableBase& target) : target_(target)
    {
        token_ = target_.PropertyChanged().Add([this](const std::string& name) { names_.push_back(name); });
    }
    ~NotificationRecorder() { target_.PropertyChanged().Remove(token_); }
    // The handler captures this, so a copy would receive no names and would remove the original's
    // token.
    NotificationRecorder(const NotificationRecorder&) = delete;
    NotificationRecorder& operator=(const NotificationRecorder&) = delete;

    const std::vector<std::string>& Names() const { return names_; }
    void Clear() { names_.clear(); }

private:
    // Held by reference and used in the destructor, so the target must outlive the recorder.
    Framework::Mvvm::BindableBase& target_;
    Platform::EventToken token_ = 0;
    std::vector<std::string> names_;
};

} // namespace AppTests
