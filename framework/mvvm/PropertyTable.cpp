/*
 * Looks up properties and commands by name in the two lists given at construction and runs the
 * found entry's stored accessor on the caller's target. GetValue, SetValue and GetCommand share
 * one path: a Find method gives a pointer or null, Require turns null into a BindingError, and the
 * accessor does the rest.
 */
#include "framework/mvvm/PropertyTable.h"

#include <algorithm>
#include <utility>

namespace Framework::Mvvm {

namespace {

template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name)
{
    // The scan runs in list order, so of two entries with the same name the first wins.
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry>
const Entry& Require(const Entry* entry, const char* what, std::string_view name)
{
    if (entry == nullptr) {
        throw BindingError(std::string("no bindable ") + what + " named \"" + std::string(name) + "\"");
    }
    return *entry;
}

} // namespace

PropertyTable::PropertyTable(std::vector<Property> properties, std::vector<Command> commands)
    : properties_(std::move(properties)), commands_(std::move(commands))
{}

const PropertyTable::Property* PropertyTable::FindProperty(std::string_view name) const
{
    return FindByName(properties_, name);
}

const PropertyTable::Command* PropertyTable::FindCommand(std::string_view name) const
{
    return FindByName(commands_, name);
}

Platform::Object PropertyTable::GetValue(const BindableBase& target, std::string_view name) const
{
    return Require(FindProperty(name), "property", name).get(target);
}

void PropertyTable::SetValue(BindableBase& target, std::string_view name, const Platform::Object& value) const
{
    const Property& property = Require(FindProperty(name), "property", name);
    // Calling an empty std::function would throw std::bad_function_call, so a read-only property
    // is caught here first.
    if (!property.set) {
        throw BindingError("the bindable property \"" + property.name + "\" is read-only");
    }
    property.set(target, value);
}

Commands::ICommand* PropertyTable::GetCommand(BindableBase& target, std::string_view name) const
{
    return Require(FindCommand(name), "command", name).get(target);
}

const PropertyTable& PropertyTable::Empty()
{
    static const PropertyTable empty;
    return empty;
}

} // namespace Framework::Mvvm
