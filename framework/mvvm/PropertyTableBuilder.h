#pragma once

#include "framework/commands/ICommand.h"
#include "framework/mvvm/BindableBase.h"
#include "framework/mvvm/Boxing.h"
#include "framework/mvvm/PropertyTable.h"

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Framework::Mvvm {

// Lists the bindable members of one class, a line each, typically in a function-local static:
//   static const PropertyTable table = PropertyTableBuilder<BusyViewModel>()
//       .Property("BusyText", &BusyViewModel::BusyText, &BusyViewModel::SetBusyText)
//       .Property("Version", &BusyViewModel::Version)
//       .Command("CloseBusyCommand", &BusyViewModel::CloseBusyCommand)
//       .Build();
// A getter is anything invocable on a const Owner (a member function, a lambda); its result
// type is the property's type, which the setter receives unboxed. A command getter may give
// a pointer, a reference, or a shared or unique pointer to the command.
template <class Owner>
class PropertyTableBuilder {
    static_assert(std::derived_from<Owner, BindableBase>, "bindable members belong to a BindableBase");

public:
    template <class Getter>
    PropertyTableBuilder& Property(std::string name, Getter getter)
    {
        properties_.push_back({std::move(name), MakeGetter(std::move(getter)), nullptr});
        return *this;
    }

    template <class Getter, class Setter>
    PropertyTableBuilder& Property(std::string name, Getter getter, Setter setter)
    {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter&, const Owner&>>;
        properties_.push_back({std::move(name), MakeGetter(std::move(getter)),
                               [setter = std::move(setter)](BindableBase& target, const Platform::Object& value) {
                                   std::invoke(setter, Self(target), Boxing::Unbox<Value>(value));
                               }});
        return *this;
    }

    template <class Getter>
    PropertyTableBuilder& Command(std::string name, Getter getter)
    {
        commands_.push_back({std::move(name), [getter = std::move(getter)](BindableBase& target) {
                                 return CommandPointer(std::invoke(getter, Self(target)));
                             }});
        return *this;
    }

    PropertyTable Build() { return PropertyTable(std::move(properties_), std::move(commands_)); }

private:
    // A table is only ever applied to its own class; a mismatch throws std::bad_cast.
    static const Owner& Self(const BindableBase& target) { return dynamic_cast<const Owner&>(target); }
    static Owner& Self(BindableBase& target) { return dynamic_cast<Owner&>(target); }

    template <class Getter>
    static std::function<Platform::Object(const BindableBase&)> MakeGetter(Getter getter)
    {
        return [getter = std::move(getter)](const BindableBase& target) {
            return Boxing::Box(std::invoke(getter, Self(target)));
        };
    }

    template <class Result>
    static Commands::ICommand* CommandPointer(Result&& result)
    {
        using Plain = std::remove_cvref_t<Result>;
        if constexpr (std::is_pointer_v<Plain>) {
            return result;
        } else if constexpr (std::derived_from<Plain, Commands::ICommand>) {
            static_assert(std::is_lvalue_reference_v<Result>, "a command getter must not return a temporary command");
            return &result;
        } else {
            return result.get();
        }
    }

    std::vector<PropertyTable::Property> properties_;
    std::vector<PropertyTable::Command> commands_;
};

} // namespace Framework::Mvvm
