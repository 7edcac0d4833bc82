#pragma once

#include "app/mvvm/ViewModelBase.h"

#include <mutex>
#include <type_traits>
#include <utility>

namespace Zandrell::Mvvm {

// The base of a page's view model whose shown values are written on the user-interface thread
// and read by jobs on pool threads: every value is read and written whole under one lock, and
// the notification is raised after it is let go.
class SharedValuesViewModelBase : public ViewModelBase {
protected:
    SharedValuesViewModelBase() = default;

    template <class T>
    T Shown(const T& field) const
    {
        std::lock_guard lock(shownMutex_);
        return field;
    }

    // Raises the name only when the value changed; not-a-number (no estimate) coming again is
    // no change.
    template <class T>
    void SetShown(T& field, T value, const char* name)
    {
        {
            std::lock_guard lock(shownMutex_);
            if (IsSame(field, value)) {
                return;
            }
            field = std::move(value);
        }
        RaisePropertyChanged(name);
    }

    // For reading or writing several values as one.
    std::mutex& ShownMutex() const { return shownMutex_; }

private:
    template <class T>
    static bool IsSame(const T& stored, const T& value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            return stored == value || (stored != stored && value != value);
        } else {
            return stored == value;
        }
    }

    mutable std::mutex shownMutex_;
};

} // namespace Zandrell::Mvvm
