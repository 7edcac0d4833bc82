/*
 * Maps a boxed bool to a boxed Visibility number and back.
 */
#include "app/converters/BooleanToVisibilityConverter.h"

#include "app/converters/Visibility.h"

#include <cstdint>

namespace Zandrell::Converters {

Platform::Object BooleanToVisibilityConverter::Convert(const Platform::Object& value, const std::string&,
                                                       const Platform::Object&, const std::string&) const
{
    // The type test comes first, so As runs only on a real bool.
    const bool shown = value.Is<bool>() && value.As<bool>();
    return static_cast<std::int32_t>(shown ? Visibility::Visible : Visibility::Collapsed);
}

Platform::Object BooleanToVisibilityConverter::ConvertBack(const Platform::Object& value, const std::string&,
                                                           const Platform::Object&, const std::string&) const
{
    // Only a 32-bit integer counts, the type that Convert boxes; a double 0.0 gives false although
    // Visible is 0.
    return value.Is<std::int32_t>() && value.As<std::int32_t>() == static_cast<std::int32_t>(Visibility::Visible);
}

} // namespace Zandrell::Converters
