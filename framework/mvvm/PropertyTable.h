#pragma once

#include "framework/commands/ICommand.h"
#include "framework/mvvm/BindingError.h"
#include "platform/foundation/Object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework::Mvvm {

class BindableBase;

// The members a view can bind to on one class of bindable object, each reached by its exact
// name through boxed values, so that the view layer needs no code per property. Built once
// per class (see PropertyTableBuilder) and applied to any instance of that class.
class PropertyTable {
public:
    struct Property {
        std::string name;
        std::function<Platform::Object(const BindableBase&)> get;
        // Empty for a read-only property.
        std::function<void(BindableBase&, const Platform::Object&)> set;
    };
    struct Command {
        std::string name;
        // The command, owned by the bindable object; null when it has none.
        std::function<Commands::ICommand*(BindableBase&)> get;
    };

    PropertyTable() = default;
    PropertyTable(std::vector<Property> properties, std::vector<Command> commands);

    const std::vector<Property>& Properties() const { return properties_; }
    const std::vector<Command>& Commands() const { return commands_; }
    // Null when the name is not listed.
    const Property* FindProperty(std::string_view name) const;
    const Command* FindCommand(std::string_view name) const;

    // Throw BindingError for a name that is not listed; SetValue also for a read-only
    // property, and Platform::InvalidCastError when the value does not fit the property.
    Platform::Object GetValue(const BindableBase& target, std::string_view name) const;
    void SetValue(BindableBase& target, std::string_view name, const Platform::Object& value) const;
    Commands::ICommand* GetCommand(BindableBase& target, std::string_view name) const;

    // The table of a class that lists nothing.
    static const PropertyTable& Empty();

private:
    std::vector<Property> properties_;
    std::vector<Command> commands_;
};

} // namespace Framework::Mvvm
