/*
 * Turns boxed minutes into a short duration text, leaving the longer forms to the shared helper.
 */
#include "app/converters/MinutesToTimeStringConvertor.h"

#include "app/converters/BoxedNumber.h"
#include "shared/StringsConstant.h"

namespace Zandrell::Converters {

Platform::Object MinutesToTimeStringConvertor::Convert(const Platform::Object& value, const std::string&,
                                                       const Platform::Object&, const std::string&) const
{
    const auto minutes = BoxedNumber::Read(value);
    if (!minutes) {
        return "...";
    }
    // Some time is still left, just not a whole minute.
    if (*minutes > 0 && *minutes < 1) {
        return "< 1m";
    }
    return Shared::StringsConstant::MinutesToTimeConvertor(*minutes);
}

} // namespace Zandrell::Converters
