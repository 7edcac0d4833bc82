#pragma once

#include "framework/mvvm/BindableBase.h"
#include "framework/mvvm/Messenger.h"
#include "framework/mvvm/PropertyTable.h"

namespace Framework::Mvvm {

// The toolkit's base of view models: change notification (Set, RaisePropertyChanged) and the
// table through which a view binds the view model's members.
class BindableViewModel : public BindableBase {
public:
    // What a view may bind to; a view model that lists members overrides this.
    virtual const PropertyTable& Bindings() const { return PropertyTable::Empty(); }

protected:
    // No messenger.
    BindableViewModel() = default;
    explicit BindableViewModel(Messenger& messenger) : messenger_(&messenger) {}

    // Null when made without one.
    Messenger* MessengerInstance() const { return messenger_; }

private:
    Messenger* messenger_ = nullptr;
};

} // namespace Framework::Mvvm
