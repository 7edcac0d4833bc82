/*
 * Maps page types to a name and a factory, keeping both types and names unique, so that Find turns
 * a name into the type that Create takes.
 */
#include "framework/qt/QtPageRegistry.h"

#include <stdexcept>
#include <utility>

namespace Framework::Qt {

void QtPageRegistry::Register(Navigation::PageType type, std::string name, Factory factory)
{
    if (!factory) {
        throw std::invalid_argument("A page registration needs a factory");
    }
    // If A is registered as "Home" and then B as "Home", A's entry goes and Create returns null
    // for A.
    std::erase_if(pages_, [&](const auto& entry) { return entry.second.name == name; });
    pages_.insert_or_assign(type, Entry{std::move(name), std::move(factory)});
}

std::shared_ptr<QtPage> QtPageRegistry::Create(Navigation::PageType type) const
{
    const auto found = pages_.find(type);
    return found == pages_.end() ? nullptr : found->second.factory();
}

std::optional<Navigation::PageType> QtPageRegistry::Find(std::string_view name) const
{
    for (const auto& [type, entry] : pages_) {
        if (entry.name == name) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace Framework::Qt
