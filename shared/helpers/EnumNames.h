#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Shared::Helpers {

// Enumerations that are stored by member name specialise this with their names in value order:
//   template <> struct EnumNames<Theme> { static constexpr std::array<std::string_view, 3> Names{...}; };
template <class E>
struct EnumNames;

// The member's name; a value outside the members is written as its number.
template <class E>
std::string EnumToName(E value)
{
    const auto index = static_cast<long long>(value);
    const auto& names = EnumNames<E>::Names;
    if (index >= 0 && index < static_cast<long long>(names.size())) {
        return std::string(names[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}

// The member with exactly this name (case-sensitive), or nothing.
template <class E>
std::optional<E> EnumFromName(std::string_view name)
{
    const auto& names = EnumNames<E>::Names;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) {
            return static_cast<E>(index);
        }
    }
    return std::nullopt;
}

} // namespace Shared::Helpers
