#pragma once

#include "platform/foundation/Event.h"

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

namespace Framework::Mvvm {

// Base of everything a page binds to: a property-changed event carrying the property's exact
// name, raised on the thread that changed the property.
class BindableBase {
public:
    BindableBase() = default;
    virtual ~BindableBase() = default;
    BindableBase(const BindableBase&) = delete;
    BindableBase& operator=(const BindableBase&) = delete;

    Platform::Event<const std::string&>& PropertyChanged() { return propertyChanged_; }

    void RaisePropertyChanged(const std::string& propertyName) { propertyChanged_.Invoke(propertyName); }

protected:
    // Stores the value and raises the event only when it differs from the stored one. The name
    // becomes a string only for a subscriber: a loaded list sets a dozen fields on thousands of
    // items nobody watches yet.
    template <class T, class U>
    bool Set(T& field, U&& value, std::string_view propertyName)
    {
        if (AreEqual(field, value)) {
            return false;
        }
        field = std::forward<U>(value);
        if (propertyChanged_.HasHandlers()) {
            RaisePropertyChanged(std::string(propertyName));
        }
        return true;
    }

private:
    template <class T, class U>
    static bool AreEqual(const T& stored, const U& value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            // Value equality as the bound views see it: not-a-number equals itself.
            if (std::isnan(stored) && std::isnan(static_cast<T>(value))) {
                return true;
            }
        }
        return stored == value;
    }

    Platform::Event<const std::string&> propertyChanged_;
};

} // namespace Framework::Mvvm
